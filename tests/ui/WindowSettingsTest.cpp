// The window's size, place and maximized state, and each file dialog's folder, remembered across runs.
#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QTest>

#include "EditorFixture.h"

namespace zq::test {
namespace {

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
    QTRY_COMPARE(window->geometry(), QRect(120, 90, 700, 520));
    Restart();
    EXPECT_FALSE(window->isMaximized());
    EXPECT_EQ(window->geometry(), QRect(120, 90, 700, 520));

    window->showMaximized();
    QTRY_VERIFY(window->isMaximized());
    Restart();
    EXPECT_TRUE(window->isMaximized());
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

} // namespace
} // namespace zq::test
