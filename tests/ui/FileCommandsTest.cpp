// Open, Save and Save as with their dialogs answered as a user would.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCompleter>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QTreeView>
#include <QUndoStack>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "EditorFixture.h"
#include "level/AttributeCodes.h"
#include "level/LevelSet.h"
#include "level/NameCodes.h"
#include "level/ProgramFile.h"
#include "platform/ApplicationTitle.h"
#include "platform/BinaryFile.h"

namespace zq::test {
namespace {

// The name of the game file that Start() loads, relative to the working folder; PathOf() turns it
// into a full path where a test needs one.
const QString Zelmo = QStringLiteral("ZELMO.PRG");

// Adds to the editor's fixture what the file tests share: a picture of the whole folder, a way to
// change one cell as a user would, and a way to find that cell again in the bytes of a saved file.
class FileCommandsTest : public EditorTest {
protected:
    // The files of the working folder with their contents.
    std::map<QString, QByteArray> Folder() const
    {
        std::map<QString, QByteArray> files;
        // Hidden files are listed as well, so a temporary file left behind under a dotted name
        // would make two snapshots differ.
        for (const QString& name : QDir(PathOf(QString())).entryList(QDir::Files | QDir::Hidden))
            files[name] = ReadFile(name);
        return files;
    }

    // Paints a coloured brick into grid row 0 of the current level.
    void PaintCell(int column)
    {
        // A tile is 28 pixels wide and 16 high, and grid row 0 lies three tiles down. The 5 keeps
        // the point inside the tile: column 13 is pressed at x = 13 * 28 + 5 = 369, y = 53.
        PressOnPlayfield(column * 28 + 5, 3 * 16 + 5);
        ReleaseOnPlayfield(column * 28 + 5, 3 * 16 + 5);
    }

    // The byte of a saved file that holds a grid cell, and the cell's two bits in it.
    static int SavedCell(const QByteArray& file, int level, int row, int column)
    {
        // A level takes 64 bytes, a row 4 bytes and a cell 2 bits. Level 1, row 0, column 13 lies
        // in byte GridOffset + 3, since 13 / 4 is 3. The level counts from 1, row and column from
        // 0.
        const auto byte = static_cast<std::uint8_t>(file.at(GridOffset + (level - 1) * 64 + row * 4 + column / 4));
        // The first of the four cells has the lowest bits. For column 13 the remainder is 1, so
        // the byte is shifted right by 2 and the mask keeps bits 2 and 3.
        return (byte >> (2 * (column % 4))) & 3;
    }
};

TEST_F(FileCommandsTest, CancellingADialogChangesAndWritesNothing)
{
    Start();
    // Gives the editor an unsaved change first, so that a cancelled command which wrote, reloaded
    // or cleared the modified mark would be noticed.
    PaintCell(1);
    const auto before = Folder();
    const LevelSet levels = Levels();
    for (QAction* command : {window->Open1, window->Saveas1}) {
        SCOPED_TRACE(command->objectName().toStdString());
        FileDialogAnswer answer(Cancel());
        command->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    EXPECT_EQ(Folder(), before);
    EXPECT_TRUE(Levels() == levels);
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG*");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, TheDialogsFilterGameFilesInTheWorkingFolderAndAskNothing)
{
    Start();
    for (QAction* command : {window->Open1, window->Saveas1}) {
        SCOPED_TRACE(command->objectName().toStdString());
        // The pointer is used after the command has returned, so the dialog must be an object that
        // outlives the command, not one made on its stack.
        QFileDialog* seen = nullptr;
        FileDialogAnswer answer([&](QFileDialog& dialog) {
            seen = &dialog;
            return QString();
        });
        command->trigger();
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->nameFilters(),
                  (QStringList{"Commodore files (*.prg)",
                               "Disk images, PC64 files, tape archives (*.d64 *.d71 *.d81 *.p[0-9][0-9] *.t64 *.gz)"}));
        EXPECT_EQ(seen->selectedNameFilter(), "Commodore files (*.prg)");
        // AnyFile lets the user confirm a name that does not exist. For Save as that is the normal
        // case, and for Open the editor reports the missing file itself.
        EXPECT_EQ(seen->fileMode(), QFileDialog::AnyFile);
        // The toolkit's own overwrite question is off, because the editor asks its own; with both
        // on, the user would be asked twice.
        EXPECT_TRUE(seen->testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(seen->defaultSuffix(), "");
        EXPECT_EQ(QDir(answer.Directory()), QDir(PathOf(QString())));
        EXPECT_EQ(answer.OfferedName(), "");
    }
    EXPECT_EQ(window->dlgOpen->acceptMode(), QFileDialog::AcceptOpen);
    EXPECT_EQ(window->dlgSave->acceptMode(), QFileDialog::AcceptSave);
}

TEST_F(FileCommandsTest, SaveRightAfterStartUpWritesTheGameFileWithoutADialog)
{
    Start();
    // If the cell were filled in the sample already, finding it filled after the save would prove
    // nothing.
    ASSERT_EQ(SavedCell(ReadFile(Zelmo), 1, 0, 13), 0) << "the sample's cell must be empty for this test";
    PaintCell(13);
    // No dialog is expected. The answer is there so that one shown by mistake is cancelled and
    // counted, and does not hold up the test.
    FileDialogAnswer answer(Cancel());
    window->Save1->trigger();
    EXPECT_EQ(answer.Shown(), 0);
    EXPECT_EQ(SavedCell(ReadFile(Zelmo), 1, 0, 13), PackedPair(bcColoured));
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, SaveAsLeavesTheLoadedFileCurrentForTheNextSave)
{
    Start();
    const QByteArray original = ReadFile(Zelmo);
    PaintCell(13);
    {
        FileDialogAnswer answer(Type(QStringLiteral("copy.prg")));
        window->Saveas1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    const QByteArray copy = ReadFile(QStringLiteral("copy.prg"));
    EXPECT_EQ(SavedCell(copy, 1, 0, 13), PackedPair(bcColoured));
    EXPECT_EQ(ReadFile(Zelmo), original);
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG*") << "the loaded file lacks the change";

    // A second change in another cell tells the two files apart: cell 13 is in both, cell 12 must
    // reach only ZELMO.PRG. That the copy keeps its bytes shows that Save did not go to the last
    // file written.
    PaintCell(12);
    {
        FileDialogAnswer none(Cancel());
        window->Save1->trigger();
        EXPECT_EQ(none.Shown(), 0);
    }
    EXPECT_EQ(SavedCell(ReadFile(Zelmo), 1, 0, 12), PackedPair(bcColoured));
    EXPECT_EQ(ReadFile(QStringLiteral("copy.prg")), copy);
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG");

    // The save dialog offers the path last confirmed in it; the open dialog keeps its own.
    {
        FileDialogAnswer again(Cancel());
        window->Saveas1->trigger();
        EXPECT_EQ(again.OfferedName(), "copy.prg");
    }
    // The name confirmed in the save dialog must not turn up here, so the two dialogs cannot share
    // one remembered path.
    FileDialogAnswer open(Cancel());
    window->Open1->trigger();
    EXPECT_EQ(open.OfferedName(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, WithNothingLoadedEverySaveAsks)
{
    RemoveFile(Zelmo);
    Start();
    // Drops the report about the missing game file from the start-up, so that the check at the end
    // sees only what the saves bring up.
    messages.clear();
    {
        FileDialogAnswer answer(Cancel());
        window->Save1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    // Cancelling must not have created the file that the next step is going to write.
    EXPECT_TRUE(Folder().count("first.PRG") == 0);
    {
        FileDialogAnswer answer(Type(QStringLiteral("first")));
        window->Save1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    // A name without a dot gets the game file's extension; a set never loaded is all zero but for the
    // names and the lives instruction.
    const QByteArray saved = ReadFile(QStringLiteral("first.PRG"));
    ASSERT_EQ(saved.size(), 12288);
    // Goes through all 12,288 bytes and works out what each must be: 0xC0 in the block of names,
    // one of three fixed bytes at LivesPatchOffset, zero elsewhere. For LivesPatchOffset + 1 the
    // index is 1 and the byte 0x16.
    for (int offset = 0; offset < saved.size(); ++offset) {
        int expected = 0;
        if (offset >= static_cast<int>(NameOffset) && offset < static_cast<int>(NameOffset + NameBytes))
            expected = 0xC0;
        else if (offset >= static_cast<int>(LivesPatchOffset) && offset < static_cast<int>(LivesPatchOffset) + 3)
            expected = std::array{0xCE, 0x16, 0x0D}[offset - LivesPatchOffset];
        ASSERT_EQ(static_cast<std::uint8_t>(saved.at(offset)), expected) << "offset " << offset;
    }
    FileDialogAnswer answer(Cancel());
    // The dialog comes again although a save has just succeeded: writing a file does not make it
    // the loaded one, so the current file name is still empty.
    window->Save1->trigger();
    EXPECT_EQ(answer.Shown(), 1);
    // The name comes back as it was typed; the extension was added for the file on the disk alone.
    EXPECT_EQ(answer.OfferedName(), "first");
    EXPECT_EQ(CurrentFileName(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, OpeningAMissingFileReportsItAndChangesNothing)
{
    Start();
    PaintCell(13);
    // Moves to level 2 after the change, so a failed load that went back to level 1 or threw the
    // changed levels away would be caught by the checks below.
    window->btnNextLevel->click();
    const LevelSet levels = Levels();
    FileDialogAnswer answer(Type(QStringLiteral("missing.prg")));
    window->Open1->trigger();
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File not found."});
    EXPECT_TRUE(Levels() == levels);
    EXPECT_EQ(CurrentLevel(), 2);
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG*");
}

TEST_F(FileCommandsTest, AFailedSaveIsReportedAndASaveElsewhereWritesTheConvertedCodes)
{
    Start();
    // Both picks have another value in the file than in the editor, which the test uses to see on
    // which side of a failed save the conversion took place.
    PickItem(window->cbRepeat, QStringLiteral("1 X"));
    PickItem(window->cbTuzkerek, QStringLiteral("None"));
    const QString locked = QStringLiteral("locked.prg");
    QFile::copy(PathOf(Zelmo), PathOf(locked));
    QFile::setPermissions(PathOf(locked), QFileDevice::ReadOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    const QByteArray lockedBytes = ReadFile(locked);
    if (::geteuid() == 0) {
        // Permission bits do not stop the superuser: the write is refused the way the system refuses it
        // for anyone else.
        SetWriteCallForTests([](int, const void*, std::size_t) -> ssize_t {
            errno = EACCES;
            return -1;
        });
    }
    {
        FileDialogAnswer answer(Type(locked));
        window->Saveas1->trigger();
    }
    // The hook must be taken out before the second save, which is meant to succeed.
    SetWriteCallForTests(nullptr);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File access denied."});
    EXPECT_EQ(ReadFile(locked), lockedBytes);
    // The failed save must leave the levels in the editor's own codes. Had it converted them in
    // place, the boxes could show something else and the next save would convert them a second
    // time.
    EXPECT_EQ(window->cbRepeat->currentText(), "1 X");
    EXPECT_EQ(window->cbTuzkerek->currentText(), "None");

    FileDialogAnswer answer(Type(QStringLiteral("open.prg")));
    window->Saveas1->trigger();
    const QByteArray saved = ReadFile(QStringLiteral("open.prg"));
    ASSERT_GE(saved.size(), 12288);
    // Level 1 has the first byte of each table: one shot is stored as 255, and in the next line
    // the object type "None" as 4.
    EXPECT_EQ(static_cast<std::uint8_t>(saved.at(ShotCountOffset)), 255);
    EXPECT_EQ(static_cast<std::uint8_t>(saved.at(ObjectTypeOffset)), 4);
    EXPECT_EQ(messages.size(), 1u);
}

// A game file whose name is not UTF-8 is loaded and saved by the bytes of its name, and the caption
// shows the name (with a replacement character for the byte that is no UTF-8). The file dialogs of the
// toolkit cannot list such a name, so the load is called as a dialog's answer would call it.
TEST_F(FileCommandsTest, AGameFileWhoseNameIsNotUtf8OpensAndSaves)
{
    Start();
    // The byte E9 would begin a longer UTF-8 sequence, but the dot after it cannot continue one,
    // so the name is not valid UTF-8. It is kept as raw bytes in a std::string, since a QString
    // could not carry it unchanged.
    const std::string name = QFile::encodeName(PathOf(QString())).toStdString() + "/caf\xe9.prg";
    const QByteArray original = ReadFile(Zelmo);
    {
        // The standard streams take the name as bytes, so the test writes and reads exactly this
        // file without going through the toolkit's decoding.
        std::ofstream out(name, std::ios::binary);
        out.write(original.constData(), original.size());
    }
    LoadProgramFile(Document(), name);
    EXPECT_TRUE(ShownCaption().endsWith(QStringLiteral("/caf\uFFFD.prg")));
    PaintCell(13);
    window->Save1->trigger();
    std::ifstream in(name, std::ios::binary);
    const std::string saved{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    const QByteArray savedBytes(saved.data(), static_cast<qsizetype>(saved.size()));
    EXPECT_EQ(SavedCell(savedBytes, 1, 0, 13), PackedPair(bcColoured));
    EXPECT_EQ(ReadFile(Zelmo), original);
    // A save that went through the displayed name would have made a second file with the
    // replacement character in its name.
    EXPECT_EQ(Folder().count(QStringLiteral("caf\uFFFD.prg")), 0u);
}

TEST_F(FileCommandsTest, SaveAsIntoTheLoadedFileUnderAnySpellingMarksTheLevelsSavedAndAsksNothing)
{
    Start();
    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("sub")));
    // A symbolic link has a path of its own but leads to the loaded file, so comparing the names
    // alone would take it for another file.
    ASSERT_TRUE(QFile::link(PathOf(Zelmo), PathOf(QStringLiteral("link.prg"))));
    const QString hard = QStringLiteral("hard.prg");
    const struct {
        QString typed;
        bool saved;   // the loaded file holds the change afterwards
    } cases[] = {
        {Zelmo, true},
        {QStringLiteral("./ZELMO.PRG"), true},
        {PathOf(Zelmo), true},
        {QStringLiteral("sub/../ZELMO.PRG"), true},
        {QStringLiteral("link.prg"), true},
        // A file with another name is written in place, so its other name holds the change too.
        {hard, true},
    };
    // Each case paints a cell of its own, from column 1 to column 6, so the change left in the
    // file by an earlier case cannot make a later one pass.
    int column = 1;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed.toStdString());
        // The second name is made only when its turn comes, so the cases before it save into a
        // file that has a single name.
        if (c.typed == hard) {
            ASSERT_EQ(::link(QFile::encodeName(PathOf(Zelmo)).constData(), QFile::encodeName(PathOf(hard)).constData()), 0);
        }
        PaintCell(column);
        FileDialogAnswer answer(Type(c.typed));
        window->Saveas1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
        // The modified mark may go only if the loaded file really holds the change, so the mark
        // and the bytes of ZELMO.PRG are checked against the same flag.
        EXPECT_EQ(window->isWindowModified(), !c.saved);
        EXPECT_EQ(SavedCell(ReadFile(Zelmo), 1, 0, column) == PackedPair(bcColoured), c.saved);
        ++column;
    }
    EXPECT_TRUE(replaceQuestions.empty());
    // The save must write through the link; putting a new file in its place would leave ZELMO.PRG
    // without the change.
    EXPECT_TRUE(QFileInfo(PathOf(QStringLiteral("link.prg"))).isSymLink());
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, ACopyInAnotherFileLeavesTheQuestionBeforeClosing)
{
    Start();
    PaintCell(13);
    {
        FileDialogAnswer answer(Type(QStringLiteral("copy.prg")));
        window->Saveas1->trigger();
    }
    saveChangesAnswer = SaveChangesAnswer::Cancel;
    // close() returns false when the window refuses to close, which is what the Cancel set above
    // must lead to.
    EXPECT_FALSE(window->close());
    EXPECT_EQ(questions, std::vector<QString>{"Save changes to ZELMO.PRG before closing?"});
}

TEST_F(FileCommandsTest, SaveAsOverAnotherExistingFileAsksFirstAndNoWritesNothing)
{
    Start();
    const QString other = QStringLiteral("other.prg");
    const QString third = QStringLiteral("third.PRG");
    ASSERT_TRUE(QFile::copy(PathOf(Zelmo), PathOf(other)));
    ASSERT_TRUE(QFile::copy(PathOf(Zelmo), PathOf(third)));
    const QByteArray before = ReadFile(other);
    PaintCell(13);

    // No keeps the dialog open for another name; the file and the unsaved state stay as they were.
    replaceAnswer = false;
    for (const QString& typed : {other, QStringLiteral("third")}) {
        SCOPED_TRACE(typed.toStdString());
        int shown = 0;
        // Gives the name the first time the dialog is shown and no name the second time. Without
        // that second answer the dialog, which stays open after No, could not be left.
        FileDialogAnswer answer([&](QFileDialog&) { return ++shown == 1 ? typed : QString(); });
        window->Saveas1->trigger();
        EXPECT_EQ(answer.Shown(), 2);
    }
    // A name without a dot is asked about by the name it is saved under.
    EXPECT_EQ(replaceQuestions, (std::vector<QString>{"other.prg already exists. Do you want to replace it?",
                                                      "third.PRG already exists. Do you want to replace it?"}));
    EXPECT_EQ(ReadFile(other), before);
    EXPECT_EQ(ReadFile(third), before);
    EXPECT_TRUE(window->isWindowModified());

    replaceAnswer = true;
    {
        FileDialogAnswer answer(Type(other));
        window->Saveas1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
    // The list was not cleared, so this is the third question after the two above: saving over the
    // file again asks again.
    EXPECT_EQ(replaceQuestions.size(), 3u);
    EXPECT_EQ(SavedCell(ReadFile(other), 1, 0, 13), PackedPair(bcColoured));
    // The copy holds the change now, but the loaded ZELMO.PRG does not, so the levels still count
    // as unsaved.
    EXPECT_TRUE(window->isWindowModified());
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, WithNothingLoadedSaveAsksBeforeReplacingAGameFile)
{
    RemoveFile(Zelmo);
    Start();
    messages.clear();
    const QString game = QStringLiteral("game.prg");
    // The copy comes from the shipped data, because the one in the working folder was removed
    // before the start.
    ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"), PathOf(game)));
    const QByteArray before = ReadFile(game);
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    replaceAnswer = false;
    {
        int shown = 0;
        FileDialogAnswer answer([&](QFileDialog&) { return ++shown == 1 ? game : QString(); });
        window->Save1->trigger();
    }
    EXPECT_EQ(replaceQuestions, std::vector<QString>{"game.prg already exists. Do you want to replace it?"});
    EXPECT_EQ(ReadFile(game), before);
    EXPECT_TRUE(window->isWindowModified());

    replaceAnswer = true;
    // The same name as before, this time with Yes as the answer, so the save goes through at the
    // first showing of the dialog.
    FileDialogAnswer answer(Type(game));
    window->Save1->trigger();
    EXPECT_EQ(ReadFile(game).size(), 12288);
    EXPECT_FALSE(window->isWindowModified()) << "with nothing loaded, the file saved into holds the levels";
}

// With nothing loaded the editor holds no game of its own: a save into an existing game file puts in
// only the levels and the lives setting, and the file keeps its load address, its code, the bricks
// under its side walls and whatever follows the first 12,288 bytes.
TEST_F(FileCommandsTest, WithNothingLoadedASaveIntoAGameFileKeepsTheGame)
{
    RemoveFile(Zelmo);
    Start();
    messages.clear();
    QByteArray game = ReadFile(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"));
    // These bytes are marks in places that the save must leave alone. They come back in the
    // expected result, so a save that put a game of its own in the file would show at these
    // offsets.
    game[0] = '\x01';
    game[1] = '\x08';
    game[100] = '\x5A';
    for (int level = 0; level < LevelCount; ++level) {
        // Column 0 has the two lowest bits of a row's first byte, so 03 fills it alone. Column 15
        // of row 15 has the two highest bits of byte 15 * 4 + 3 = 63, so C0 fills that one.
        game[static_cast<int>(GridOffset) + level * 64] = '\x03';        // grey under the left wall, row 0
        game[static_cast<int>(GridOffset) + level * 64 + 63] = '\xC0';   // grey under the right wall, row 15
    }
    // These three bytes are the opposite case: the save has to replace them, so they are given a
    // value that differs from the one expected below.
    for (int i = 0; i < 3; ++i)
        game[static_cast<int>(LivesPatchOffset) + i] = '\xEA';
    game.append(QByteArray(700, '\x77'));
    const QString target = QStringLiteral("game.prg");
    {
        QFile file(PathOf(target));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(game) == game.size());
    }
    Document().SetLevelName(2, "NEWLV");
    QTest::mouseClick(window->btnFill, Qt::LeftButton);

    FileDialogAnswer answer(Type(target));
    window->Saveas1->trigger();
    ASSERT_EQ(replaceQuestions, std::vector<QString>{"game.prg already exists. Do you want to replace it?"});
    EXPECT_TRUE(messages.empty());

    // The expected file starts as the game and is changed only where a save may change it, so
    // whatever is not touched below must come back byte for byte.
    QByteArray expected = game;
    for (int level = 1; level <= LevelCount; ++level) {
        for (int row = 0; row < GridRows; ++row)
            for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column) {
                const int offset = static_cast<int>(GridOffset) + (level - 1) * 64 + row * 4 + column / 4;
                const int shift = 2 * (column % 4);
                const int pair = PackedPair(Levels().LevelGrids[CellIndex(level, row, column)]);
                // Clears the cell's two bits and puts the new pair in. For column 5 that is byte 1
                // of the row with a shift of 2, so the mask takes out 0C and leaves the other
                // three cells alone.
                expected[offset] = static_cast<char>((static_cast<std::uint8_t>(expected[offset]) & ~(3 << shift)) | (pair << shift));
            }
        expected[static_cast<int>(BonusTypeOffset) + level - 1] = static_cast<char>(Levels().BonusTypes[level - 1]);
        expected[static_cast<int>(ObjectTypeOffset) + level - 1] = static_cast<char>(ObjectTypeToFile(Levels().ObjectTypes[level - 1]));
        expected[static_cast<int>(ShotCountOffset) + level - 1] = static_cast<char>(ShotCountToFile(Levels().ShotCounts[level - 1]));
    }
    const auto names = EncodeNames(Levels().LevelNames);
    for (std::size_t i = 0; i < names.size(); ++i)
        expected[static_cast<int>(NameOffset + i)] = static_cast<char>(names[i]);
    expected.replace(static_cast<int>(LivesPatchOffset), 3, QByteArray("\xCE\x16\x0D", 3));
    // Makes sure that the click changed the level; otherwise the comparison could pass with cells
    // that nobody filled.
    ASSERT_EQ(Levels().LevelGrids[CellIndex(1, 0, 1)], bcColoured) << "the fill reached the level";

    const QByteArray saved = ReadFile(target);
    ASSERT_EQ(saved.size(), expected.size());
    // Comparing byte by byte names the first wrong offset, which a failed comparison of the two
    // arrays would not do.
    for (int offset = 0; offset < saved.size(); ++offset)
        ASSERT_EQ(static_cast<std::uint8_t>(saved.at(offset)), static_cast<std::uint8_t>(expected.at(offset))) << "offset " << offset;
    EXPECT_FALSE(window->isWindowModified());
}

// A target that is no game file is refused as a load of it would be, and stays as it was.
TEST_F(FileCommandsTest, WithNothingLoadedASaveIntoAFileThatIsNoGameFileIsRefused)
{
    RemoveFile(Zelmo);
    Start();
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    const struct {
        const char* name;
        QByteArray content;
        const char* message;
    } cases[] = {
        {"notes.prg", QByteArray("level 3: just a note\n"), "Read beyond end of file."},
        {"short.prg", QByteArray(12287, '\x11'), "Read beyond end of file."},
        {"huge.prg", QByteArray(70000, '\x22'), "File too large."},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.name);
        const QString name = QString::fromLatin1(row.name);
        {
            QFile file(PathOf(name));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly) && file.write(row.content) == row.content.size());
        }
        // Removes the start-up report or the previous case's message, so each case is compared
        // with its own message alone.
        messages.clear();
        FileDialogAnswer answer(Type(name));
        window->Saveas1->trigger();
        EXPECT_EQ(MessageTexts(), std::vector<QString>{QString::fromLatin1(row.message)});
        // The refusal has to come before the first byte is written, so the target must still hold
        // its old content.
        EXPECT_EQ(ReadFile(name), row.content);
        EXPECT_TRUE(window->isWindowModified());
    }
}

TEST_F(FileCommandsTest, TheReplaceQuestionIsAModalBoxWithNoAsItsDefault)
{
    Start();
    ASSERT_TRUE(QFile::copy(PathOf(Zelmo), PathOf(QStringLiteral("other.prg"))));
    const QByteArray before = ReadFile(QStringLiteral("other.prg"));
    PaintCell(13);
    // Taking out the responder makes the editor show its real question box, which the timer below
    // then reads and answers.
    SetQuestionResponder(nullptr);
    struct Seen {
        QString caption;
        QString text;
        QMessageBox::StandardButtons buttons;
        QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
        QMessageBox::StandardButton escapeButton = QMessageBox::NoButton;
    };
    // One entry is added for each box that is answered, so the size also tells how many times the
    // question was put.
    std::vector<Seen> seen;
    QTimer boxAnswer;
    QObject::connect(&boxAnswer, &QTimer::timeout, [&] {
        // The file dialog is modal too, and while it is the active one the cast gives null and the
        // tick does nothing.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        seen.push_back({box->windowTitle(), box->text(), box->standardButtons(),
                        box->standardButton(box->defaultButton()), box->standardButton(box->escapeButton())});
        // Return presses the default button, so the unchanged file at the end proves that the
        // default is No in effect and not just in name.
        QTest::keyClick(box, Qt::Key_Return);
    });
    boxAnswer.start(10);
    int shown = 0;
    // After No the file dialog comes back, and this second answer leaves it without a name.
    FileDialogAnswer answer([&](QFileDialog&) { return ++shown == 1 ? QStringLiteral("other.prg") : QString(); });
    window->Saveas1->trigger();
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(seen[0].caption, ApplicationTitle());
    EXPECT_EQ(seen[0].text, "other.prg already exists. Do you want to replace it?");
    EXPECT_EQ(seen[0].buttons, QMessageBox::Yes | QMessageBox::No);
    EXPECT_EQ(seen[0].defaultButton, QMessageBox::No);
    EXPECT_EQ(seen[0].escapeButton, QMessageBox::No);
    EXPECT_EQ(ReadFile(QStringLiteral("other.prg")), before) << "Enter answered No";
}

TEST_F(FileCommandsTest, TheDialogsOfferTheLastConfirmedNameOnlyWhileItsFolderExists)
{
    Start();
    {
        // ZELMO.PRG is a file, so nothing can lie below it. The name is confirmed in the dialog
        // but its folder does not exist, and the open fails with one message.
        FileDialogAnswer answer(Type(QStringLiteral("ZELMO.PRG/x.prg")));
        window->Open1->trigger();
    }
    EXPECT_EQ(messages.size(), 1u);
    {
        FileDialogAnswer answer(Cancel());
        window->Open1->trigger();
        // The confirmed name is dropped together with its folder, and the dialog falls back to the
        // working folder with no name offered.
        EXPECT_EQ(QDir(answer.Directory()), QDir(PathOf(QString())));
        EXPECT_EQ(answer.OfferedName(), "");
    }

    ASSERT_TRUE(QDir(PathOf(QString())).mkdir(QStringLiteral("sub")));
    {
        FileDialogAnswer answer(Type(QStringLiteral("sub/kept.prg")));
        window->Saveas1->trigger();
    }
    {
        FileDialogAnswer answer(Cancel());
        window->Saveas1->trigger();
        EXPECT_EQ(QDir(answer.Directory()), QDir(PathOf(QStringLiteral("sub"))));
        EXPECT_EQ(answer.OfferedName(), "kept.prg");
    }
    // The folder was good when the name was confirmed and is removed afterwards, so the editor has
    // to look again each time the dialog opens.
    ASSERT_TRUE(QDir(PathOf(QStringLiteral("sub"))).removeRecursively());
    FileDialogAnswer answer(Cancel());
    window->Saveas1->trigger();
    EXPECT_EQ(QDir(answer.Directory()), QDir(PathOf(QString())));
    EXPECT_EQ(answer.OfferedName(), "");
}

TEST_F(FileCommandsTest, TheDialogsShowEveryColumnInFullAndKeepTheSizeTheUserGives)
{
    Start();
    for (QAction* command : {window->Open1, window->Saveas1}) {
        SCOPED_TRACE(command->objectName().toStdString());
        // Declared outside the block because the second showing below is compared with the size
        // set during the first.
        QSize given;
        {
            FileDialogAnswer answer([&](QFileDialog& dialog) {
                auto* list = dialog.findChild<QTreeView*>(QStringLiteral("treeView"));
                EXPECT_NE(list, nullptr);
                // A plain check and a return are used because the lambda has to return a QString,
                // and the ASSERT macros work only in functions that return nothing.
                if (list == nullptr)
                    return QString();
                // The dialog's file model reads the folder in the background, so the columns can
                // be measured only after rows have arrived.
                EXPECT_TRUE(QTest::qWaitFor([&] { return list->model()->rowCount(list->rootIndex()) > 0; }));
                // sizeHintForColumn() is protected in QTreeView but public in QAbstractItemView,
                // so it is called through a pointer to the base class.
                QAbstractItemView* view = list;
                for (int column = 0; column < 4; ++column) {
                    EXPECT_FALSE(list->isColumnHidden(column)) << "column " << column;
                    EXPECT_GE(list->header()->sectionSize(column), view->sizeHintForColumn(column)) << "column " << column;
                }
                // The columns together must fit in the visible part, so that no horizontal
                // scrolling is needed to see the last of them.
                EXPECT_GE(list->viewport()->width(), list->header()->length());
                given = dialog.size() + QSize(120, 80);
                dialog.resize(given);
                return QString();
            });
            command->trigger();
        }
        FileDialogAnswer again([&](QFileDialog& dialog) {
            EXPECT_EQ(dialog.size(), given);
            return QString();
        });
        command->trigger();
        EXPECT_EQ(again.Shown(), 1);
    }
}

TEST_F(FileCommandsTest, NothingOfADialogStaysShownAfterItCloses)
{
    Start();
    QWidget* completionList = nullptr;
    FileDialogAnswer answer([&](QFileDialog& dialog) {
        auto* nameEdit = dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        nameEdit->setText(QStringLiteral("ZEL"));
        // Text set by a program does not bring up the completer as typing does, so the list is
        // opened by hand.
        nameEdit->completer()->complete();
        // The list is a popup window of its own, so it could stay on the screen after the dialog
        // is gone; the pointer is kept to look at it then.
        completionList = nameEdit->completer()->popup();
        return QStringLiteral("ZELMO.PRG");
    });
    window->Open1->trigger();
    ASSERT_NE(completionList, nullptr);
    EXPECT_FALSE(completionList->isVisible());
    EXPECT_TRUE(messages.empty());
}

} // namespace
} // namespace zq::test
