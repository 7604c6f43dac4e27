// A dark desktop: the window and its panels take their colours from the palette (the playfield keeps
// the game's), the help text stays readable on a page of its own, and F1 opens it.
#include <QAction>
#include <QApplication>
#include <QIcon>
#include <QCheckBox>
#include <QDockWidget>
#include <QLineEdit>
#include <QPushButton>
#include <QPalette>
#include <QStyle>
#include <QStyleFactory>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include "DarkPalette.h"
#include "EditorFixture.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/tools/ToolBox.h"
#include "ui/Unit2.h"

namespace zq::test {
namespace {

// How far apart two colours are for the eye, roughly: the difference of their lightness.
int Contrast(const QColor& one, const QColor& other)
{
    return std::abs(one.lightness() - other.lightness());
}

class DarkPaletteTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        previousPalette_ = QApplication::palette();
        previousStyle_ = QApplication::style()->name();
        QApplication::setStyle(QStyleFactory::create(QStringLiteral("fusion")));
        QApplication::setPalette(DarkPalette());
        Start();
    }

    void TearDown() override
    {
        EditorTest::TearDown();
        QApplication::setStyle(QStyleFactory::create(previousStyle_));
        QApplication::setPalette(previousPalette_);
    }

private:
    QPalette previousPalette_;
    QString previousStyle_;
};

TEST_F(DarkPaletteTest, TheLevelsPanelIsDrawnInThePalettesColoursAndFollowsAChange)
{
    TLevelOverview* overview = FindPart<TLevelOverview>(window, "levelOverview");
    const QRect place = overview->Layout().LevelRect(20);   // not the current level: neither selected nor framed
    const QPoint ground = place.bottomRight() - QPoint(1, 1);
    const QImage dark = overview->Picture();
    EXPECT_EQ(QColor(dark.pixel(ground)), DarkPalette().color(QPalette::Base));
    // The caption is written in the palette's text colour.
    int captionPixels = 0;
    for (int y = place.top(); y < place.top() + 12; ++y)
        for (int x = place.left(); x < place.right(); ++x)
            captionPixels += Contrast(QColor(dark.pixel(x, y)), DarkPalette().color(QPalette::Base)) > 100;
    EXPECT_GT(captionPixels, 10);
    // The current level's caption on the highlight.
    const QRect current = overview->Layout().LevelRect(1);
    EXPECT_EQ(QColor(dark.pixel(current.topLeft() + QPoint(1, 1))), DarkPalette().color(QPalette::Highlight));

    QPalette light = DarkPalette();
    light.setColor(QPalette::Base, QColor(250, 250, 240));
    QApplication::setPalette(light);
    QApplication::processEvents();
    EXPECT_EQ(QColor(overview->Picture().pixel(ground)), QColor(250, 250, 240));
}

// Whether most of an icon's opaque pixels, its strokes, are of a colour's lightness.
bool DrawnIn(const QIcon& icon, const QColor& colour)
{
    const QImage picture = icon.pixmap(24, 24).toImage().convertToFormat(QImage::Format_ARGB32);
    int opaque = 0;
    int inColour = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (qAlpha(picture.pixel(x, y)) == 255) {
                ++opaque;
                inColour += QColor(picture.pixel(x, y)).lightness() == colour.lightness();
            }
    return opaque > 10 && inColour * 2 > opaque;
}

TEST_F(DarkPaletteTest, TheToolBarsIconsAreDrawnInTheTextColourAndFollowAChange)
{
    std::vector<QAction*> actions = FindPart<ToolBox>(window, "tools")->ToolActions();
    actions.push_back(FindPart<ToolBox>(window, "tools")->MirrorAction());
    for (const QAction* action : actions)
        EXPECT_TRUE(DrawnIn(action->icon(), DarkPalette().color(QPalette::WindowText))) << action->objectName().toStdString();

    QPalette paler = DarkPalette();
    paler.setColor(QPalette::WindowText, QColor(20, 20, 20));
    QApplication::setPalette(paler);
    QApplication::processEvents();
    for (const QAction* action : actions)
        EXPECT_TRUE(DrawnIn(action->icon(), QColor(20, 20, 20))) << action->objectName().toStdString();
}

TEST_F(DarkPaletteTest, NoWidgetOfTheMainWindowSetsColoursOfItsOwn)
{
    FindPart<QAction>(window, "LevelsPanel1")->trigger();
    FindPart<QAction>(window, "History1")->trigger();
    for (const QWidget* widget : window->findChildren<QWidget*>()) {
        EXPECT_FALSE(widget->testAttribute(Qt::WA_SetPalette)) << widget->objectName().toStdString() << " "
                                                               << widget->metaObject()->className();
        EXPECT_TRUE(widget->styleSheet().isEmpty()) << widget->objectName().toStdString();
    }
}

TEST_F(DarkPaletteTest, TheUnlimitedLivesBoxStandsOutFromItsGround)
{
    // The indicator's frame and the caption must read against the window's ground.
    const QImage shot = window->cbOrokElet->grab().toImage();
    const QColor ground = window->cbOrokElet->palette().color(QPalette::Window);
    int standingOut = 0;
    const int indicatorWidth = window->cbOrokElet->style()->pixelMetric(QStyle::PM_IndicatorWidth);
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < indicatorWidth && x < shot.width(); ++x)
            standingOut += Contrast(QColor(shot.pixel(x, y)), ground) > 60;
    EXPECT_GT(standingOut, 2 * indicatorWidth) << "the check box's indicator hardly shows";
}

TEST_F(DarkPaletteTest, F1ShowsTheHelpOnAPageOfItsOwnLightColours)
{
    bool shown = false;
    QColor page;
    QColor text;
    QTimer::singleShot(0, [&] {
        for (int tries = 0; tries < 300 && (Form2 == nullptr || QApplication::activeModalWidget() != Form2); ++tries)
            QTest::qWait(10);
        ASSERT_NE(Form2, nullptr);
        shown = Form2->isVisible();
        page = Form2->reHelp->palette().color(QPalette::Base);
        text = Form2->reHelp->palette().color(QPalette::Text);
        Form2->btnVissza->click();
    });
    QTest::keyClick(window->eLevelNumber, Qt::Key_F1);
    EXPECT_TRUE(shown);
    EXPECT_FALSE(Form2->isVisible());
    // The document colours its headings itself, for a light page.
    EXPECT_GT(page.lightness(), 200);
    EXPECT_LT(text.lightness(), 60);
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace zq::test
