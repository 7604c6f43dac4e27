// The level panel under styles: the three attribute boxes grow only where the style's combo box needs
// more than their 21 pixels, and the controls below them move down by as much, at every zoom.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProxyStyle>
#include <QPushButton>
#include <QScrollArea>
#include <QStyleFactory>

#include "EditorFixture.h"

namespace zq::test {
namespace {

// A style whose combo boxes ask for 31 pixels of height, as some desktop styles' do: 30 and a pixel
// that a box may be short of.
class TallComboBoxStyle : public QProxyStyle {
public:
    TallComboBoxStyle()
        : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
    {
    }
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override
    {
        QSize hint = QProxyStyle::sizeFromContents(type, option, size, widget);
        if (type == CT_ComboBox)
            hint.setHeight(31);
        return hint;
    }
};

class StyleFittedBoxesTest : public EditorTest {
protected:
    void TearDown() override
    {
        window.reset();
        QApplication::setStyle(QStyleFactory::create(previousStyle_));
        EditorTest::TearDown();
    }
    // The panel's controls from top to bottom, as the window shows them at actual size.
    std::vector<QRect> Places() const
    {
        std::vector<QRect> places;
        for (QWidget* control : std::initializer_list<QWidget*>{
                 window->Label1, window->eLevelNumber, window->Label2, window->cbBonus, window->Label3,
                 window->cbTuzkerek, window->Label4, window->cbRepeat, window->btnFirst, window->btnPrev,
                 window->btnNextLevel, window->btnLast, window->btnChangeName, window->btnFill, window->bntEmpty,
                 window->cbOrokElet})
            places.push_back(control->geometry());
        return places;
    }

    const QString previousStyle_ = QApplication::style()->name();
};

const std::vector<QRect> PartsPlaces = {
    {448, 0, 158, 16},   {448, 16, 37, 21},   {448, 40, 108, 16},  {448, 56, 145, 21},
    {448, 84, 109, 16},  {448, 100, 145, 21}, {448, 124, 113, 16}, {448, 140, 145, 21},
    {448, 164, 80, 25},  {448, 192, 80, 25},  {448, 220, 80, 25},  {448, 248, 80, 25},
    {448, 276, 109, 25}, {448, 304, 75, 25},  {448, 332, 75, 25},  {448, 360, 97, 17},
};

TEST_F(StyleFittedBoxesTest, UnderFusionAndWindowsEveryControlKeepsItsPlaceAndSize)
{
    for (const char* style : {"Fusion", "Windows"}) {
        QApplication::setStyle(QStyleFactory::create(QString::fromLatin1(style)));
        Start();
        EXPECT_EQ(Places(), PartsPlaces) << style << ": the box asks for " << window->cbBonus->sizeHint().height();
        EXPECT_EQ(FindPart<QScrollArea>(window, "clientArea")->widget()->size(), QSize(606, 384)) << style;
        window.reset();
    }
}

TEST_F(StyleFittedBoxesTest, TallerBoxesMoveTheControlsBelowThemDownByAsMuch)
{
    QApplication::setStyle(new TallComboBoxStyle);
    Start();
    std::vector<QRect> expected = PartsPlaces;
    // Each box 9 pixels taller; what lies below the first box 9 lower, below the second 18, below the
    // third 27.
    for (std::size_t i = 3; i < expected.size(); ++i) {
        const int boxesAbove = i < 4 ? 0 : i < 6 ? 1 : i < 8 ? 2 : 3;
        expected[i].translate(0, 9 * boxesAbove);
        if (i == 3 || i == 5 || i == 7)
            expected[i].setHeight(30);
    }
    EXPECT_EQ(Places(), expected);
    EXPECT_EQ(FindPart<QScrollArea>(window, "clientArea")->widget()->size(), QSize(606, 360 + 27 + 17));

    // The zoom moves the panel beside the playfield and keeps its heights.
    window->showNormal();
    window->resize(1400, 1000);
    QApplication::processEvents();
    Zoom().SetFactor(2);
    QApplication::processEvents();
    EXPECT_EQ(window->cbRepeat->geometry(), QRect(896, 158, 145, 30));
    EXPECT_EQ(window->cbOrokElet->geometry(), QRect(896, 387, 97, 17));
}

} // namespace
} // namespace zq::test
