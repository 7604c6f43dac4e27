// The window's size, place and maximized state, and each file dialog's folder, remembered across runs.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QTest>

#include "EditorFixture.h"
#include "ui/EditorSettings.h"
#include "ui/PlayfieldZoom.h"
#include "ui/RecentFiles.h"

namespace zq::test {
namespace {

// Starts the editor several times within one test and checks what a later window takes over from
// an earlier one. Start opens a window; Restart closes it, destroys it and opens the next, so what
// a test then sees must have outlived the window that set it. The last test also writes settings
// itself before the first Start, as the state that run finds.
class WindowSettingsTest : public EditorTest {
protected:
    void Restart()
    {
        ASSERT_TRUE(window->close());
        window.reset();
        Start();
    }
};

TEST_F(WindowSettingsTest, AFirstRunIsMaximizedAndALaterRunComesBackAsTheWindowWasLeft)
{
    Start();
    EXPECT_TRUE(window->isMaximized());
    EXPECT_EQ(window->normalGeometry(), QRect(46, 47, 640, 480));
    Restart();
    EXPECT_TRUE(window->isMaximized());

    window->showNormal();
    window->setGeometry(120, 90, 700, 520);
    // A window manager may apply a new geometry late, so the test waits for it; closing sooner
    // could store the old one.
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->geometry() == QRect(120, 90, 700, 520); }));
    Restart();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), QRect(120, 90, 700, 520));

    window->showMaximized();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isMaximized(); }));
    Restart();
    EXPECT_TRUE(window->isMaximized());
    // Maximized, the window must still hold the place it had before, 120, 90 at 700 x 520, to
    // return to.
    EXPECT_EQ(window->normalGeometry(), QRect(120, 90, 700, 520));
}

TEST_F(WindowSettingsTest, EachDialogOpensInTheFolderLastUsedInItWhileThatExists)
{
    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("games")));
    ASSERT_TRUE(QFile::copy(PathOf("ZELMO.PRG"), PathOf("games/OTHER.PRG")));
    Start();
    {
        FileDialogAnswer answer(Type(PathOf("games/OTHER.PRG")));
        window->Open1->trigger();
        ASSERT_EQ(answer.Shown(), 1);
    }
    Reactivate();
    Restart();
    {
        FileDialogAnswer open(Cancel());
        window->Open1->trigger();
        EXPECT_EQ(open.Directory(), PathOf("games"));
    }
    Reactivate();
    {
        // Only the Open dialog has been used, so Save as must still start in the current folder,
        // not in games.
        FileDialogAnswer save(Cancel());
        window->Saveas1->trigger();
        EXPECT_EQ(save.Directory(), QDir::currentPath());
    }
    Reactivate();
    ASSERT_TRUE(QDir(PathOf("games")).removeRecursively());
    {
        FileDialogAnswer open(Cancel());
        window->Open1->trigger();
        EXPECT_EQ(open.Directory(), QDir::currentPath());
    }
}

// Earlier versions kept every choice but the Levels panel in a file of another name: the editor takes
// them over once, keeps a choice made since, and the old file goes.
TEST_F(WindowSettingsTest, ChoicesKeptInTheEarlierFileAreTakenOverOnce)
{
    const QString shownKey = QStringLiteral("levelsPanel/shown");
    // The block ends the QSettings object, whose destructor writes pending changes out, before the
    // file is looked for.
    QString earlierFile;
    {
        QSettings earlier(QSettings::IniFormat, QSettings::UserScope, QStringLiteral("zq-edit"),
                          QStringLiteral("Zq_Edit"));
        earlier.setValue(QStringLiteral("View/Zoom"), 3);
        earlier.setValue(QStringLiteral("File/RecentFiles"), QStringList{PathOf("ZELMO.PRG")});
        earlier.setValue(shownKey, true);
        earlierFile = earlier.fileName();
    }
    ASSERT_TRUE(QFile::exists(earlierFile));
    {
        QSettings now(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zq-edit"),
                      QStringLiteral("Zq_Edit"));
        ASSERT_NE(now.fileName(), earlierFile);
        // The two files disagree on this key, true in the earlier and false here; false must win.
        now.setValue(shownKey, false);
    }
    Start();
    EXPECT_EQ(Zoom().Factor(), 3);
    EXPECT_EQ(window->findChild<RecentFiles*>()->Paths(), QStringList{PathOf("ZELMO.PRG")});
    EXPECT_FALSE(QFile::exists(earlierFile));
    EXPECT_FALSE(EditorSettings().value(shownKey).toBool());

    // 2 differs from the 3 taken over, so a second takeover would show after the restart.
    Zoom().SetFactor(2);
    Restart();
    EXPECT_EQ(Zoom().Factor(), 2);
}

} // namespace
} // namespace zq::test
