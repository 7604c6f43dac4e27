// A large desktop font: the main window's controls keep the window's own fonts, the menus and the
// panels follow the desktop.
#include <QApplication>
#include <QDockWidget>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>

#include "EditorFixture.h"
#include "ui/HistoryView.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/WindowFont.h"

namespace zq::test {
namespace {

class DesktopFontTest : public EditorTest {
protected:
    void SetUp() override
    {
        // The application font is shared by the whole process, so it is saved before the change
        // for TearDown to put back.
        desktop_ = QApplication::font();
        QFont large = desktop_;
        large.setPointSize(16);
        // Has to come before Start(), so that the window is built with the 16 point font already
        // in force.
        QApplication::setFont(large);
        EditorTest::SetUp();
        Start();
    }
    void TearDown() override
    {
        // The base class destroys the window first, so the font is restored with no window of the
        // case left to react to it.
        EditorTest::TearDown();
        QApplication::setFont(desktop_);
    }

private:
    QFont desktop_;
};

TEST_F(DesktopFontTest, TheControlsKeepTheWindowsFontsTheMenusAndPanelsFollowTheDesktop)
{
    EXPECT_EQ(window->Label1->font().pixelSize(), LabelFont().pixelSize());
    EXPECT_TRUE(window->Label1->font().bold());
    EXPECT_EQ(window->btnFirst->font().pixelSize(), StoredWindowFont().pixelSize());
    // A QFont sized in pixels reports a pointSize() of -1, which passes here; the check above pins
    // the actual size.
    EXPECT_NE(window->btnFirst->font().pointSize(), 16);
    EXPECT_EQ(window->menuBar()->font().pointSize(), 16);
    EXPECT_EQ(FindPart<QMenu>(window, "View1")->font().pointSize(), 16);
    EXPECT_EQ(FindPart<QDockWidget>(window, "dockLevels")->font().pointSize(), 16);
    EXPECT_EQ(FindPart<TLevelOverview>(window, "levelOverview")->font().pointSize(), 16);
    EXPECT_EQ(FindPart<QDockWidget>(window, "dockHistory")->font().pointSize(), 16);
}

} // namespace
} // namespace zq::test
