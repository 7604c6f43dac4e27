// The editor on the game kept inside a disk image, a PC64 file or gzipped: the caption names the entry,
// a save puts the game back into its own sectors, Save as writes what the target's suffix says, a
// choice among programs is asked, a damaged image is refused naming the file.
#include <QApplication>
#include <QListWidget>
#include <QTest>
#include <QTimer>

#include "EditorFixture.h"
#include "level/GameContainer.h"
#include "level/GzipStream.h"
#include "level/Pc64File.h"
#include "level/ProgramFile.h"
#include "tests/level/DiskImageFixture.h"
#include "ui/EntryChooser.h"
#include "ui/StartUp.h"

namespace zq::test {
namespace {

class GameImageTest : public EditorTest {
protected:
    std::vector<std::uint8_t> Sample() const
    {
        const QByteArray bytes = ReadFile("ZELMO.PRG");
        return {bytes.begin(), bytes.end()};
    }
    // A disk of a loader, the game (with bytes after its first 12,288) and a text file, plus others.
    TestDisk GameDisk(const std::vector<std::uint8_t>& game)
    {
        TestDisk disk;
        disk.Add("LOADER", 0x82, std::vector<std::uint8_t>(300, 0x60));
        disk.Add("ZELMO", 0x82, game);
        disk.Add("SCORES", 0x81, std::vector<std::uint8_t>(400, 0x41));
        return disk;
    }
    void Write(const QString& name, const std::vector<std::uint8_t>& bytes)
    {
        QFile file(PathOf(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<qint64>(bytes.size()));
    }
    std::vector<std::uint8_t> Bytes(const QString& name) const
    {
        const QByteArray bytes = ReadFile(name);
        return {bytes.begin(), bytes.end()};
    }
    // Paints a coloured brick into an empty cell of level 1 (grid row 0, column 1) with the mouse.
    void Paint() { PressOnPlayfield(CellX(1), CellY(0)); ReleaseOnPlayfield(CellX(1), CellY(0)); }
    // Answers the next dialog for the entry: chooses the row, or cancels with -1.
    void AnswerChooser(int row, QStringList* shown)
    {
        QTimer::singleShot(0, [row, shown] {
            auto* chooser = qobject_cast<EntryChooser*>(QApplication::activeModalWidget());
            ASSERT_NE(chooser, nullptr);
            for (int i = 0; i < chooser->list->count(); ++i)
                shown->push_back(chooser->list->item(i)->text());
            if (row < 0) {
                chooser->reject();
                return;
            }
            chooser->list->setCurrentRow(row);
            chooser->accept();
        });
    }
};

TEST_F(GameImageTest, ASaveWritesTheGameBackIntoItsOwnSectorsOfTheImage)
{
    std::vector<std::uint8_t> game = Sample();
    game.resize(game.size() + 700, 0x99);
    Write("GAME.D64", GameDisk(game).Bytes());
    Start();
    window->Session().Load("GAME.D64");
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : GAME.D64: ZELMO");
    Paint();
    window->Save1->trigger();
    EXPECT_TRUE(MessageTexts().empty());

    // Exactly what a save of the program file writes, in place of the game's first 12,288 bytes.
    std::vector<std::uint8_t> expectedGame = EncodeProgram(Levels(), Document().UnlimitedLives());
    expectedGame.resize(ProgramImageSize);
    expectedGame.insert(expectedGame.end(), game.begin() + ProgramImageSize, game.end());
    EXPECT_NE(std::vector<std::uint8_t>(expectedGame.begin(), expectedGame.begin() + ProgramImageSize),
              std::vector<std::uint8_t>(game.begin(), game.begin() + ProgramImageSize));
    EXPECT_EQ(Bytes("GAME.D64"), GameDisk(expectedGame).Bytes());
}

TEST_F(GameImageTest, SaveAsWritesWhatTheSuffixSays)
{
    const std::vector<std::uint8_t> game = Sample();
    Write("GAME.D64", GameDisk(game).Bytes());
    Start();
    window->Session().Load("GAME.D64");
    Paint();
    const auto saved = [&] {
        std::vector<std::uint8_t> bytes = EncodeProgram(Levels(), Document().UnlimitedLives());
        return bytes;
    };
    {
        FileDialogAnswer answer(Type(PathOf("COPY.P00")));
        window->Saveas1->trigger();
    }
    EXPECT_EQ(Bytes("COPY.P00"), MakePc64File("ZELMO", saved()));
    {
        FileDialogAnswer answer(Type(PathOf("copy.d64.gz")));
        window->Saveas1->trigger();
    }
    EXPECT_EQ(Gunzip(Bytes("copy.d64.gz"), MaxDiskImageBytes), GameDisk(saved()).Bytes());
    {
        FileDialogAnswer answer(Type(PathOf("COPY")));
        window->Saveas1->trigger();
    }
    EXPECT_EQ(Bytes("COPY.PRG"), saved());
    EXPECT_TRUE(MessageTexts().empty());
    {
        FileDialogAnswer answer(Type(PathOf("OTHER.D81")));
        window->Saveas1->trigger();
    }
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_TRUE(MessageTexts()[0].endsWith(
        "OTHER.D81: the game was not loaded from a D81 disk image, so it cannot be saved as one."))
        << MessageTexts()[0].toStdString();
    EXPECT_FALSE(QFile::exists(PathOf("OTHER.D81")));
    // The copies leave the image the game was loaded from as the one Save writes.
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : GAME.D64: ZELMO*");
}

TEST_F(GameImageTest, AChoiceAmongLargeProgramsIsAskedAndACancelChangesNothing)
{
    TestDisk disk = GameDisk(Sample());
    disk.Add("SECOND GAME", 0x82, Sample());
    Write("TWO.D64", disk.Bytes());
    Start();
    QStringList shown;
    AnswerChooser(-1, &shown);
    EXPECT_FALSE(window->Session().Load("TWO.D64"));
    EXPECT_EQ(shown, (QStringList{"LOADER  (2 blocks)", "ZELMO  (49 blocks)", "SECOND GAME  (49 blocks)"}));
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG");

    shown.clear();
    AnswerChooser(2, &shown);
    EXPECT_TRUE(window->Session().Load("TWO.D64"));
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : TWO.D64: SECOND GAME");
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GameImageTest, TheEntryNamedOnTheCommandLineIsOpenedWithoutAQuestion)
{
    TestDisk disk = GameDisk(Sample());
    disk.Add("SECOND GAME", 0x82, Sample());
    Write("TWO.D64", disk.Bytes());
    window = StartEditor("TWO.D64", "second game");
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : TWO.D64: SECOND GAME");
    EXPECT_TRUE(MessageTexts().empty());
}

TEST_F(GameImageTest, ADamagedImageIsRefusedNamingTheFileAndTheFault)
{
    TestDisk disk;
    disk.Add("LOADER", 0x82, std::vector<std::uint8_t>(300, 0x60));
    const auto sectors = disk.Add("ZELMO", 0x82, Sample());
    disk.At(sectors[4].track, sectors[4].sector)[0] = 41;
    Write("GAME.D64", disk.Bytes());
    Start();
    EXPECT_THROW(window->Session().Load("GAME.D64"), Failure);
    try {
        window->Session().Load("GAME.D64");
    } catch (const Failure& failure) {
        EXPECT_STREQ(failure.what(), "GAME.D64: the chain of ZELMO leaves the disk at track 41");
    }
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG");
}

} // namespace
} // namespace zq::test
