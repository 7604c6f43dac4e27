// Open, Save and Save as with their dialogs answered as a user would.
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <cerrno>
#include <fstream>
#include <iterator>
#include <unistd.h>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "level/ProgramFile.h"
#include "platform/BinaryFile.h"

namespace zq::test {
namespace {

const QString Zelmo = QStringLiteral("ZELMO.PRG");

class FileCommandsTest : public EditorTest {
protected:
    // The files of the working folder with their contents.
    std::map<QString, QByteArray> Folder() const
    {
        std::map<QString, QByteArray> files;
        for (const QString& name : QDir(PathOf(QString())).entryList(QDir::Files | QDir::Hidden))
            files[name] = ReadFile(name);
        return files;
    }

    // Paints a coloured brick into grid row 0 of the current level.
    void PaintCell(int column)
    {
        PressOnPlayfield(column * 28 + 5, 3 * 16 + 5);
        ReleaseOnPlayfield(column * 28 + 5, 3 * 16 + 5);
    }

    // The byte of a saved file that holds a grid cell, and the cell's two bits in it.
    static int SavedCell(const QByteArray& file, int level, int row, int column)
    {
        const auto byte = static_cast<std::uint8_t>(file.at(GridOffset + (level - 1) * 64 + row * 4 + column / 4));
        return (byte >> (2 * (column % 4))) & 3;
    }
};

TEST_F(FileCommandsTest, CancellingADialogChangesAndWritesNothing)
{
    Start();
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
        QFileDialog* seen = nullptr;
        FileDialogAnswer answer([&](QFileDialog& dialog) {
            seen = &dialog;
            return QString();
        });
        command->trigger();
        ASSERT_NE(seen, nullptr);
        EXPECT_EQ(seen->nameFilters(), QStringList{"Commodore files (*.prg)"});
        EXPECT_EQ(seen->fileMode(), QFileDialog::AnyFile);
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
    ASSERT_EQ(SavedCell(ReadFile(Zelmo), 1, 0, 13), 0) << "the sample's cell must be empty for this test";
    PaintCell(13);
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
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG");

    PaintCell(12);
    {
        FileDialogAnswer none(Cancel());
        window->Save1->trigger();
        EXPECT_EQ(none.Shown(), 0);
    }
    EXPECT_EQ(SavedCell(ReadFile(Zelmo), 1, 0, 12), PackedPair(bcColoured));
    EXPECT_EQ(ReadFile(QStringLiteral("copy.prg")), copy);

    // The save dialog offers the path last confirmed in it; the open dialog keeps its own.
    {
        FileDialogAnswer again(Cancel());
        window->Saveas1->trigger();
        EXPECT_EQ(again.OfferedName(), "copy.prg");
    }
    FileDialogAnswer open(Cancel());
    window->Open1->trigger();
    EXPECT_EQ(open.OfferedName(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, WithNothingLoadedEverySaveAsks)
{
    RemoveFile(Zelmo);
    Start();
    messages.clear();
    {
        FileDialogAnswer answer(Cancel());
        window->Save1->trigger();
        EXPECT_EQ(answer.Shown(), 1);
    }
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
    for (int offset = 0; offset < saved.size(); ++offset) {
        int expected = 0;
        if (offset >= static_cast<int>(NameOffset) && offset < static_cast<int>(NameOffset + NameBytes))
            expected = 0xC0;
        else if (offset >= static_cast<int>(LivesPatchOffset) && offset < static_cast<int>(LivesPatchOffset) + 3)
            expected = std::array{0xCE, 0x16, 0x0D}[offset - LivesPatchOffset];
        ASSERT_EQ(static_cast<std::uint8_t>(saved.at(offset)), expected) << "offset " << offset;
    }
    FileDialogAnswer answer(Cancel());
    window->Save1->trigger();
    EXPECT_EQ(answer.Shown(), 1);
    EXPECT_EQ(answer.OfferedName(), "first");
    EXPECT_EQ(CurrentFileName(), "");
    EXPECT_TRUE(messages.empty());
}

TEST_F(FileCommandsTest, OpeningAMissingFileReportsItAndChangesNothing)
{
    Start();
    PaintCell(13);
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
    SetWriteCallForTests(nullptr);
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File access denied."});
    EXPECT_EQ(ReadFile(locked), lockedBytes);
    EXPECT_EQ(window->cbRepeat->currentText(), "1 X");
    EXPECT_EQ(window->cbTuzkerek->currentText(), "None");

    FileDialogAnswer answer(Type(QStringLiteral("open.prg")));
    window->Saveas1->trigger();
    const QByteArray saved = ReadFile(QStringLiteral("open.prg"));
    ASSERT_GE(saved.size(), 12288);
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
    const std::string name = QFile::encodeName(PathOf(QString())).toStdString() + "/caf\xe9.prg";
    const QByteArray original = ReadFile(Zelmo);
    {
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
    EXPECT_EQ(Folder().count(QStringLiteral("caf\uFFFD.prg")), 0u);
}

} // namespace
} // namespace zq::test
