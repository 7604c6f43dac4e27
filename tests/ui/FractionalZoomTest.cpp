// The zoom on a screen of 1.5 device pixels a logical pixel: the steps are sizes in whole device
// pixels, named so in the View menu, and every picture pixel is a block of that many device pixels.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QScrollArea>
#include <cmath>
#include <QTest>

#include "EditorFixture.h"
#include "ui/PlayfieldImage.h"
#include "view/Playfield.h"

namespace zq::test {
namespace {

// Read when the application object is made, before the first case: the whole program runs scaled.
const bool scaled = qputenv("QT_SCALE_FACTOR", "1.5");

class FractionalZoomTest : public EditorTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scaled);
        EditorTest::SetUp();
        Start();
        ASSERT_EQ(window->imgScreen->devicePixelRatioF(), 1.5);
    }
    int Factor() const { return Zoom().Factor(); }
    QStringList SizeItems() const
    {
        QStringList captions;
        for (int step = 1; QAction* item = window->findChild<QAction*>(QStringLiteral("ZoomSize%1").arg(step)); ++step)
            captions << item->text() + (item->isChecked() ? QStringLiteral(" (checked)") : QString());
        return captions;
    }
};

TEST_F(FractionalZoomTest, TheStepsAreWholeDevicePixelsNamedInTheViewMenu)
{
    EXPECT_EQ(Factor(), 1);
    EXPECT_EQ(SizeItems(), QStringList({"2 device pixels (checked)", "3 device pixels", "4 device pixels",
                                        "6 device pixels"}));
    // 448 and 384 picture pixels of 2 device pixels, in logical pixels.
    EXPECT_EQ(window->imgScreen->size(), QSize(598, 512));
    EXPECT_EQ(window->Label1->x(), FindPart<QScrollArea>(window, "playfieldArea")->width());

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_EQ(Factor(), 4);
    EXPECT_EQ(window->imgScreen->size(), QSize(448 * 4, 384 * 4));
    EXPECT_FALSE(Item("ZoomIn1")->isEnabled());
    EXPECT_EQ(SizeItems().last(), "6 device pixels (checked)");

    // 4 device pixels: 448 * 4 / 1.5 logical pixels, and the one they touch.
    window->findChild<QAction*>(QStringLiteral("ZoomSize3"))->trigger();
    EXPECT_EQ(Factor(), 3);
    EXPECT_EQ(SizeItems().at(2), "4 device pixels (checked)");
    EXPECT_EQ(window->imgScreen->size(), QSize(1195, 1024));
    Item("ActualSize1")->trigger();
    EXPECT_EQ(Factor(), 1);
    EXPECT_EQ(SizeItems().first(), "2 device pixels (checked)");
}

TEST_F(FractionalZoomTest, EveryPicturePixelIsABlockOfWholeDevicePixels)
{
    const int sizes[] = {2, 3, 4, 6};
    for (int step = 1; step <= 4; ++step) {
        Zoom().SetFactor(step);
        const int size = sizes[step - 1];
        const QImage shown = window->imgScreen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = window->Playfield()
                                    .Picture()
                                    .scaled(448 * size, 384 * size, Qt::IgnoreAspectRatio, Qt::FastTransformation)
                                    .convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown.copy(expected.rect()), expected) << size << " device pixels";
    }
}

// Positions are the widget's exact ones, as the window's event gives them; the picture starts on the
// device pixel nearest to the widget's corner.
TEST_F(FractionalZoomTest, EveryDevicePixelOfABlockIsThatPicturePixel)
{
    for (int step : {1, 2}) {
        Zoom().SetFactor(step);
        const int size = step == 1 ? 2 : 3;
        const QPoint origin = window->imgScreen->mapTo(window.get(), QPoint(0, 0));
        const qreal start = std::floor(origin.y() * 1.5 + 0.5) - origin.y() * 1.5;
        for (int pixel : {0, 1, 100, 383}) {
            for (int device : {pixel * size, pixel * size + size - 1}) {
                const QPointF at(0, (start + device + 0.5) / 1.5);
                EXPECT_EQ(window->imgScreen->PicturePixelAt(at).y(), pixel)
                    << "step " << step << ", device pixel " << device;
            }
        }
    }
}

} // namespace
} // namespace zq::test
