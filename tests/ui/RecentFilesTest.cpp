// File, Recent files, and a game file dropped on the window.
#include <QAction>
#include <QDateTime>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLabel>
#include <QMenu>
#include <QMimeData>
#include <QTest>
#include <QUrl>

#include "EditorFixture.h"
#include "ui/EditorSettings.h"
#include "ui/FileDrop.h"
#include "ui/RecentFiles.h"
#include "ui/StatusLine.h"

namespace zq::test {
namespace {

// Follows the recent-files list from the plain list function up to the window's submenu, and then
// a game file dropped on the window. The list function is tested by itself, while the fixtures
// start an editor, open files through the dialog or by drop events, and read the submenu back
// after emitting aboutToShow. The answer to the unsaved-changes question has to be set before the
// action that asks it, and the questions asked pile up in one list over a test. A drop is checked
// by waiting in the event loop, as the file need not be open yet when the drop event returns.
TEST(RecentFileListTest, TheNewestComesFirstEachFileOnceAndAtMostEight)
{
    QStringList list;
    // Ten files go into a list of eight: 1 and 2 drop off the old end, which leaves 10 at the head
    // and 3 last.
    for (int i = 1; i <= 10; ++i)
        list = WithRecentFile(list, QStringLiteral("/games/%1.prg").arg(i));
    ASSERT_EQ(list.size(), 8);
    EXPECT_EQ(list.first(), "/games/10.prg");
    EXPECT_EQ(list.last(), "/games/3.prg");
    // The path is cleaned before it is compared, so this spelling matches the /games/5.prg already
    // listed. That entry moves to the front and no ninth one is added; 10, the former head,
    // becomes second.
    list = WithRecentFile(list, QStringLiteral("/games/../games/5.prg"));
    EXPECT_EQ(list.size(), 8);
    EXPECT_EQ(list.first(), "/games/5.prg");
    EXPECT_EQ(list.count("/games/5.prg"), 1);
    EXPECT_EQ(list[1], "/games/10.prg");
}

// Starts an editor in a folder with three game files of equal content.
class RecentFilesTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // The copies hold the same levels as ZELMO.PRG, so the tests tell the open file by its
        // name, not by what it shows.
        ASSERT_TRUE(QFile::copy(PathOf("ZELMO.PRG"), PathOf("OTHER.PRG")));
        ASSERT_TRUE(QFile::copy(PathOf("ZELMO.PRG"), PathOf("THIRD.PRG")));
        // The start itself opens ZELMO.PRG, so each test begins with one entry in the list.
        Start();
    }
    // The items of the submenu as it shows when opened: caption and whether enabled.
    std::vector<std::pair<QString, bool>> Items() const
    {
        // Emitting the signal by hand brings the items up to date as opening the menu would, with
        // no popup on the screen. The actions are fetched only after it.
        emit FindPart<QMenu>(window, "RecentFiles1")->aboutToShow();
        std::vector<std::pair<QString, bool>> items;
        for (QAction* item : FindPart<QMenu>(window, "RecentFiles1")->actions())
            if (!item->isSeparator())
                items.emplace_back(item->text(), item->isEnabled());
        return items;
    }
    // Searches by object name, since a caption depends on the path and the position. Each call
    // brings the menu up to date first, so "RecentFile2" is whatever stands second at that moment;
    // nullptr when no item has the name.
    QAction* Item(const QString& objectName) const
    {
        emit FindPart<QMenu>(window, "RecentFiles1")->aboutToShow();
        for (QAction* item : FindPart<QMenu>(window, "RecentFiles1")->actions())
            if (item->objectName() == objectName)
                return item;
        return nullptr;
    }
    void OpenThroughDialog(const QString& name)
    {
        // The answer must be in place before the action is triggered: the dialog is shown and
        // answered before trigger() returns, which is why Shown() can be read straight after it.
        FileDialogAnswer answer(Type(name));
        window->Open1->trigger();
        // A failed ASSERT leaves only this helper; the test that called it goes on.
        ASSERT_EQ(answer.Shown(), 1);
        Reactivate();
    }
    // Makes the open file modified, and checks that it did: otherwise a test about unsaved changes
    // could pass with nothing to ask about.
    void MakeAChange()
    {
        PressOnPlayfield(CellX(4), CellY(4), Qt::LeftButton, Qt::ShiftModifier);
        ReleaseOnPlayfield(CellX(4), CellY(4));
        ASSERT_TRUE(window->isWindowModified());
    }
};

TEST_F(RecentFilesTest, ListsTheFilesOpenedAndSavedNewestFirstAcrossRuns)
{
    using Shown = std::vector<std::pair<QString, bool>>;
    // The file opened at start is in the list as any open is.
    EXPECT_EQ(Items(), (Shown{{"&1 " + PathOf("ZELMO.PRG"), true}, {"&Clear list", true}}));
    OpenThroughDialog(QStringLiteral("OTHER.PRG"));
    OpenThroughDialog(QStringLiteral("THIRD.PRG"));
    {
        // The block ends the answer's life once the dialog is done, before the menu is looked at.
        FileDialogAnswer answer(Type(QStringLiteral("SAVED.PRG")));
        window->Saveas1->trigger();
    }
    Reactivate();
    // Each open or save put its file in front, so the file opened at start has moved down to
    // fourth. The digit is the place in the list, not a number that stays with the file.
    EXPECT_EQ(Items(), (Shown{{"&1 " + PathOf("SAVED.PRG"), true},
                              {"&2 " + PathOf("THIRD.PRG"), true},
                              {"&3 " + PathOf("OTHER.PRG"), true},
                              {"&4 " + PathOf("ZELMO.PRG"), true},
                              {"&Clear list", true}}));
    // The next run opens ZELMO.PRG at start again: it comes first, the rest kept from the last run.
    window.reset();
    Start();
    EXPECT_EQ(Items(), (Shown{{"&1 " + PathOf("ZELMO.PRG"), true},
                              {"&2 " + PathOf("SAVED.PRG"), true},
                              {"&3 " + PathOf("THIRD.PRG"), true},
                              {"&4 " + PathOf("OTHER.PRG"), true},
                              {"&Clear list", true}}));
}

// Saving the file that heads the list leaves the settings file alone; saving under another name
// writes the new list.
TEST_F(RecentFilesTest, ASaveWritesTheSettingsFileOnlyWhenTheListChanges)
{
    // Puts OTHER.PRG at the head, so that the plain save below is a save of the first file in the
    // list.
    OpenThroughDialog(QStringLiteral("OTHER.PRG"));
    const QString settingsPath = EditorSettings().fileName();
    // A time years back makes a write show whatever the resolution of the file system's clock, and
    // a whole second comes back from the file unchanged.
    const QDateTime longAgo(QDate(2001, 1, 1), QTime(0, 0), Qt::UTC);
    const auto setLongAgo = [&] {
        QFile settingsFile(settingsPath);
        ASSERT_TRUE(settingsFile.open(QIODevice::ReadWrite));
        ASSERT_TRUE(settingsFile.setFileTime(longAgo, QFileDevice::FileModificationTime));
    };
    setLongAgo();
    MakeAChange();
    window->Save1->trigger();
    // Proves that the save took place; without it the unchanged time below could come from a save
    // that did nothing.
    ASSERT_FALSE(window->isWindowModified());
    // Putting OTHER.PRG in front of a list it already heads gives an equal list, so nothing is
    // written.
    EXPECT_EQ(QFileInfo(settingsPath).lastModified(), longAgo);

    {
        FileDialogAnswer answer(Type(QStringLiteral("SAVED.PRG")));
        window->Saveas1->trigger();
    }
    Reactivate();
    EXPECT_NE(QFileInfo(settingsPath).lastModified(), longAgo);
    // Read through a new settings object, newest first, with full paths.
    EXPECT_EQ(EditorSettings().value(QStringLiteral("File/RecentFiles")).toStringList(),
              (QStringList{PathOf("SAVED.PRG"), PathOf("OTHER.PRG"), PathOf("ZELMO.PRG")}));
}

TEST_F(RecentFilesTest, AMissingFileIsShownDisabledAndClearListEmptiesTheList)
{
    OpenThroughDialog(QStringLiteral("OTHER.PRG"));
    OpenThroughDialog(QStringLiteral("THIRD.PRG"));
    // Removed only after it was opened, so the list still holds it. The entry keeps its place and
    // number and is marked as missing when the menu is about to show.
    ASSERT_TRUE(QFile::remove(PathOf("OTHER.PRG")));
    using Shown = std::vector<std::pair<QString, bool>>;
    EXPECT_EQ(Items(), (Shown{{"&1 " + PathOf("THIRD.PRG"), true},
                              {"&2 " + PathOf("OTHER.PRG") + "  (missing)", false},
                              {"&3 " + PathOf("ZELMO.PRG"), true},
                              {"&Clear list", true}}));
    Item("ClearRecentFiles")->trigger();
    // Lets anything the click has queued run before the menu is read again.
    QCoreApplication::processEvents();
    // An empty list still gives two items, both disabled, rather than an empty menu.
    EXPECT_EQ(Items(), (Shown{{"(no recent files)", false}, {"&Clear list", false}}));
}

TEST_F(RecentFilesTest, ChoosingOneAsksAboutUnsavedChangesFirst)
{
    OpenThroughDialog(QStringLiteral("OTHER.PRG"));
    // The list goes from ZELMO to OTHER, ZELMO and then to ZELMO, OTHER, so the second item is the
    // file that is not open.
    OpenThroughDialog(QStringLiteral("ZELMO.PRG"));
    MakeAChange();
    saveChangesAnswer = SaveChangesAnswer::Cancel;
    Item("RecentFile2")->trigger();
    EXPECT_EQ(questions.size(), 1u);
    // The full path, because the file was last opened through the dialog; after the start alone
    // the name is the bare ZELMO.PRG.
    EXPECT_EQ(QString::fromStdString(CurrentFileName()), PathOf("ZELMO.PRG"));
    EXPECT_TRUE(window->isWindowModified());

    saveChangesAnswer = SaveChangesAnswer::Discard;
    // The cancelled choice left the order alone, so the second item is still OTHER.PRG.
    Item("RecentFile2")->trigger();
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(QString::fromStdString(CurrentFileName()), PathOf("OTHER.PRG"));
    EXPECT_FALSE(window->isWindowModified());
}

// Sends drag and drop events straight to the window and reads its answer from the event's accepted
// flag.
class FileDropTest : public RecentFilesTest {
protected:
    // Drags data over the window's middle; gives whether the window would take it.
    bool DragEnter(QMimeData& data)
    {
        QDragEnterEvent enter(window->rect().center(), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &enter);
        return enter.isAccepted();
    }
    // Takes its own data, so a test can let the drop bring something else than the drag did.
    // DragEnter has to come first, as in a real drag.
    bool Drop(QMimeData& data)
    {
        QDropEvent drop(QPointF(window->rect().center()), Qt::CopyAction, &data, Qt::LeftButton, {});
        QApplication::sendEvent(window.get(), &drop);
        return drop.isAccepted();
    }
    // Takes the addresses as text, so that remote ones can be given as well as local files.
    static void SetUrls(QMimeData& data, const QStringList& urls)
    {
        QList<QUrl> list;
        for (const QString& url : urls)
            list.append(QUrl(url));
        data.setUrls(list);
    }
};

TEST_F(FileDropTest, ADroppedGameFileOpensAfterTheQuestionAboutUnsavedChanges)
{
    QMimeData data;
    SetUrls(data, {QUrl::fromLocalFile(PathOf("OTHER.PRG")).toString()});
    MakeAChange();
    saveChangesAnswer = SaveChangesAnswer::Cancel;
    ASSERT_TRUE(DragEnter(data));
    // Accepted although the answer will be Cancel: accepting says that the drop was taken, and the
    // question comes after it.
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return questions.size() == 1u; }));
    // Cancel leaves the file opened at start in place, still under its bare name.
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");

    saveChangesAnswer = SaveChangesAnswer::Discard;
    ASSERT_TRUE(DragEnter(data));
    ASSERT_TRUE(Drop(data));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QString::fromStdString(CurrentFileName()) == PathOf("OTHER.PRG"); }));
    EXPECT_EQ(questions.size(), 2u);
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : " + PathOf("OTHER.PRG"));
    emit FindPart<QMenu>(window, "RecentFiles1")->aboutToShow();
    EXPECT_EQ(FindPart<QMenu>(window, "RecentFiles1")->actions().first()->text(), "&1 " + PathOf("OTHER.PRG"));
}

// Between two programs on X the drop may bring data that no longer names the file the drag offered.
TEST_F(FileDropTest, ADropOpensTheFileTheDragOfferedWhenItsDataNoLongerNamesIt)
{
    QMimeData offered;
    SetUrls(offered, {QUrl::fromLocalFile(PathOf("OTHER.PRG")).toString()});
    // Holds no addresses at all, so only the earlier drag can tell which file is meant.
    QMimeData emptied;
    ASSERT_TRUE(DragEnter(offered));
    ASSERT_TRUE(Drop(emptied));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QString::fromStdString(CurrentFileName()) == PathOf("OTHER.PRG"); }));
}

// The data of a drag from another program is asked for once, when the drag comes in: by the drop its
// source may have ended, and an answer that comes late may be another drag's. In a series of drags
// each drop opens the file of its own drag, whatever its data names by then.
TEST_F(FileDropTest, EachDropOpensTheFileOfItsOwnDrag)
{
    // Each drag names a file that is not open at that point: from ZELMO to THIRD, to OTHER and
    // back to ZELMO. The wait below can therefore not be met by the file of the drag before.
    const struct {
        const char* dragged;
        const char* atTheDrop;   // what the drop's data names: a late answer of an earlier source, or nothing
    } drags[] = {{"THIRD.PRG", "OTHER.PRG"}, {"OTHER.PRG", nullptr}, {"ZELMO.PRG", "THIRD.PRG"}};
    for (const auto& drag : drags) {
        SCOPED_TRACE(drag.dragged);
        QMimeData offered;
        SetUrls(offered, {QUrl::fromLocalFile(PathOf(drag.dragged)).toString()});
        QMimeData late;
        if (drag.atTheDrop != nullptr)
            SetUrls(late, {QUrl::fromLocalFile(PathOf(drag.atTheDrop)).toString()});
        ASSERT_TRUE(DragEnter(offered));
        ASSERT_TRUE(Drop(late));
        // An EXPECT, so that the later drags are still tried when one fails.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QString::fromStdString(CurrentFileName()) == PathOf(drag.dragged); }))
            << CurrentFileName();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileDropTest, AnythingElseIsRefusedVisibly)
{
    // A real folder, so that its refusal differs from that of a missing file.
    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("folder")));
    struct Case {
        const char* what;
        std::function<void(QMimeData&)> fill;
    };
    // Each case misses one condition for an open: the text and the remote address name a .PRG too,
    // but neither is a file on this machine.
    const Case cases[] = {
        {"text", [](QMimeData& data) { data.setText(QStringLiteral("ZELMO.PRG")); }},
        {"a folder", [&](QMimeData& data) { SetUrls(data, {QUrl::fromLocalFile(PathOf("folder")).toString()}); }},
        {"a missing file", [&](QMimeData& data) { SetUrls(data, {QUrl::fromLocalFile(PathOf("NONE.PRG")).toString()}); }},
        {"two files",
         [&](QMimeData& data) {
             // Both files exist, so it is their number alone that gets them refused.
             SetUrls(data, {QUrl::fromLocalFile(PathOf("OTHER.PRG")).toString(),
                            QUrl::fromLocalFile(PathOf("THIRD.PRG")).toString()});
         }},
        {"a remote address", [](QMimeData& data) { SetUrls(data, {QStringLiteral("https://example.org/ZELMO.PRG")}); }},
    };
    for (const Case& c : cases) {
        // Emptied for each case, or the note of the case before would pass for this one's.
        FindPart<StatusLine>(window, "statusLine")->noteLabel->clear();
        QMimeData data;
        c.fill(data);
        EXPECT_FALSE(DragEnter(data)) << c.what;
        EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->noteLabel->text(), "Not opened: only one game file can be dropped here") << c.what;
        // Sent although the drag was refused, so that the window has to refuse the drop by itself.
        EXPECT_FALSE(Drop(data)) << c.what;
    }
    // Gives an open that was put off to the event loop time to happen; checked at once, the lines
    // below could pass too early.
    QTest::qWait(20);
    EXPECT_TRUE(questions.empty());
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
}

} // namespace
} // namespace zq::test
