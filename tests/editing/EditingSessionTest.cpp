// The editing session by itself, as a front end without windows drives it: loads, edits, undo back to
// the exact bytes, saves, the selection it owns, and the questions, answered by a stand-in for the user.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QUndoStack>
#include <gtest/gtest.h>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "editing/CellEdits.h"
#include "editing/CellSelection.h"
#include "editing/CellsClipboard.h"
#include "editing/DocumentSignals.h"
#include "editing/EditingSession.h"
#include "editing/LevelEdits.h"
#include "level/GameContainer.h"
#include "level/CellBlock.h"
#include "level/LevelOperations.h"
#include "platform/Failure.h"
#include "tests/level/DiskImageFixture.h"

namespace zq::test {
namespace {

// Answers each question as told, and writes down what it was asked.
class AnsweringUser final : public SessionQuestions {
public:
    // Unset answers refuse: Cancel here, false for the two flags below and no entry chosen, so a
    // test gets a write or a replacement only by asking for it.
    SaveChangesAnswer saveChanges = SaveChangesAnswer::Cancel;
    bool replace = false;
    bool saveOverChanged = false;
    // Holds the questions in the order they came. Tests compare the whole list, so an extra,
    // missing or repeated question fails them.
    QStringList asked;
    int failuresReported = 0;

    SaveChangesAnswer AskToSaveChanges(const QString& question) override
    {
        asked << question;
        return saveChanges;
    }
    bool AskToReplaceFile(const QString& fileName) override
    {
        // The name is kept just as the session passes it: the tests expect a bare OTHER.PRG here,
        // but the full path in the question about a changed file.
        asked << QStringLiteral("replace ") + fileName;
        return replace;
    }
    bool AskToSaveOverChangedFile(const QString& fileName) override
    {
        asked << QStringLiteral("changed ") + fileName;
        return saveOverChanged;
    }
    // The numbers in programs are indexes into container.entries, and the answer must be such an
    // index too, not a position in the list offered.
    std::optional<std::size_t> ChooseEntry(const std::string& fileName, const GameContainer& container,
                                           const std::vector<std::size_t>& programs) override
    {
        QStringList offered;
        for (const std::size_t program : programs)
            offered << QString::fromStdString(container.entries[program].name);
        // Only the last part of the path is kept, so the expected text does not depend on the
        // temporary folder's name.
        asked << QStringLiteral("choose in %1: %2").arg(QFileInfo(QString::fromStdString(fileName)).fileName(), offered.join(QLatin1Char(' ')));
        // entryChosen is a position in programs and must be below its size, since the subscript is
        // not checked; it is turned into the entry's index here.
        return entryChosen ? std::optional<std::size_t>(programs[*entryChosen]) : std::nullopt;
    }
    void ReportCurrentFailure() override { ++failuresReported; }

    std::optional<std::size_t> entryChosen;   // which of the programs offered, or a cancel
};

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray Contents(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return file.readAll();
}

// The fatal assertions need a function returning void, and they leave only this function: the
// calling test runs on after a failure here. The file is closed on return, so its bytes can be
// read back at once.
void Write(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// Gives each test its own folder, its own copy of the game and a session that has loaded that copy
// with an empty history.
class EditingSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder.isValid());
        game = folder.filePath(QStringLiteral("ZELMO.PRG"));
        // The tests save over the loaded game, so they work on a copy and leave the data folder's
        // file as it is.
        ASSERT_TRUE(QFile::copy(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"), game));
        original = Contents(game);
        session.Load(QFile::encodeName(game).toStdString());
    }

    LevelDocument& Document() { return session.Document(); }

    // Some edits of every kind the history holds: cells, a name, an attribute, whole levels, the lives flag.
    void EditInManyWays()
    {
        // Each call here makes one step, and the undo test counts seven of them; a call added or
        // removed changes that number.
        FillCurrentLevel(session, bcGrey);
        // Breaks up the uniform fill. The flip that follows mirrors rows 0 to 3, so this cell goes
        // from row 0 to row 3 (0 + 3 - 0); flipping a block of equal cells would change nothing.
        session.Edit(QStringLiteral("Paint"), [](LevelDocument& document) { document.SetCell(1, 0, 2, bcAlfal); });
        FlipCells(session, {0, 1, 3, 6}, FlipAxis::Vertically);
        StoreLevelName(session, "QQQ");
        StoreAttribute(session, LevelAttribute::BonusType, 2);
        SwapCurrentLevelWith(session, 7);
        // Negating the present flag makes this a change whatever the loaded game holds; storing
        // the value it already has would change nothing.
        StoreUnlimitedLives(session, !Document().UnlimitedLives());
    }

    QTemporaryDir folder;
    QString game;
    QByteArray original;
    // Must stay declared before session, which refers to it: members are built in this order and
    // destroyed in reverse. Tests change its answers while the session is in use.
    AnsweringUser user;
    EditingSession session{user};
};

// Levels of another level set (another window's) go over the places from the one given as zq-levels copy
// puts them: the bricks inside the outer columns, the name and the attributes, in one step that undo takes
// back; more levels than places change nothing.
TEST_F(EditingSessionTest, LevelsOfAnotherSetGoOverThePlacesFromTheOneGivenInOneStep)
{
    // Starts as a copy of the loaded levels, so that only levels 3 and 4 differ from the
    // document's.
    LevelSet source = Document().Levels();
    for (const int level : {3, 4}) {
        // The outer columns are filled as well, so a paste that wrongly carried them along would
        // show. The two levels get different bricks, so that mixing them up shows too.
        for (int row = 0; row < GridRows; ++row)
            for (int column = 0; column < GridColumns; ++column)
                source.LevelGrids[CellIndex(level, row, column)] = level == 3 ? bcAlfal : bcGrey;
        // Names and attributes are indexed from 0, hence level - 1, while CellIndex takes the
        // level's number itself.
        source.LevelNames[level - 1] = level == 3 ? "SRC3 " : "SRC4 ";
        source.BonusTypes[level - 1] = 3;
        source.ObjectTypes[level - 1] = 2;
        source.ShotCounts[level - 1] = 1;
    }
    const LevelSet before = Document().Levels();
    const struct {
        std::vector<int> levels;
        int first;
        const char* step;
    } cases[] = {
        {{3, 4}, 12, "Paste levels from A.PRG over levels 12 to 13"},
        {{4}, 32, "Paste level from A.PRG over level 32"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        PasteLevelsFrom(session, source, c.levels, c.first, QStringLiteral("A.PRG"));
        EXPECT_EQ(session.History().undoText(), c.step);
        EXPECT_EQ(Document().CurrentLevel(), c.first);
        // Builds the expected levels place by place: in the first case level 3 goes to 12 and
        // level 4 to 13. All other levels must stay as they were.
        LevelSet expected = before;
        for (std::size_t i = 0; i < c.levels.size(); ++i)
            CopyLevel(source, c.levels[i], expected, c.first + static_cast<int>(i));
        EXPECT_TRUE(Document().Levels() == expected);
        const int place = c.first;
        // Checks single values directly as well, without relying on CopyLevel: column 0 lies under
        // the wall and keeps its brick, column 1 is the first that takes the source's.
        EXPECT_EQ(Document().Levels().LevelGrids[CellIndex(place, 0, 0)], before.LevelGrids[CellIndex(place, 0, 0)])
            << "the outer columns stay the place's own";
        EXPECT_EQ(Document().Levels().LevelGrids[CellIndex(place, 0, 1)], source.LevelGrids[CellIndex(c.levels[0], 0, 1)]);
        EXPECT_EQ(Document().Levels().LevelNames[place - 1], source.LevelNames[c.levels[0] - 1]);
        EXPECT_EQ(Document().Levels().ShotCounts[place - 1], 1);
        session.Undo();
        EXPECT_TRUE(Document().Levels() == before);
    }
    // The last paste, though undone, still counts in the stack because it can be redone, so the
    // count is compared with this number and not with zero.
    const int steps = session.History().count();
    // Two levels from place 32 on would need a place 33. The failure has to come before anything
    // is written or recorded.
    EXPECT_THROW(PasteLevelsFrom(session, source, {3, 4}, 32, QStringLiteral("A.PRG")), Failure);
    EXPECT_EQ(session.History().count(), steps);
    EXPECT_TRUE(Document().Levels() == before);
}

TEST_F(EditingSessionTest, UndoingEveryEditGivesBackTheLoadedBytesAndRedoTheEditedOnes)
{
    EditInManyWays();
    ASSERT_TRUE(session.HasUnsavedChanges());
    EXPECT_EQ(session.History().count(), 7);
    const LevelSet edited = Document().Levels();
    const bool editedLives = Document().UnlimitedLives();

    // Goes through the session's Undo, as a front end does, until the stack is back at the state
    // the load left.
    while (session.History().canUndo())
        session.Undo();
    EXPECT_FALSE(session.HasUnsavedChanges());
    const QString copy = folder.filePath(QStringLiteral("UNDONE.PRG"));
    // Nothing has this name yet, so the session agrees without a question, and the list of
    // questions can still be empty at the end.
    ASSERT_TRUE(session.MayReplace(copy, user));
    // Stands in for a file dialog: SaveAs takes its target from here. It refers to the local copy,
    // so it may be called only while this test runs.
    session.SetSaveNameChooser([&] { return copy; });
    ASSERT_TRUE(session.SaveAs());
    EXPECT_EQ(Contents(copy), original);

    // Saving must leave the undone steps in the history, or there would be nothing to redo here.
    while (session.History().canRedo())
        session.Redo();
    EXPECT_TRUE(Document().Levels() == edited);
    EXPECT_EQ(Document().UnlimitedLives(), editedLives);
    EXPECT_TRUE(user.asked.isEmpty());
}

TEST_F(EditingSessionTest, SaveWritesTheEditsIntoTheGameAndMarksThemSaved)
{
    EditInManyWays();
    LevelSet edited = Document().Levels();
    const bool editedLives = Document().UnlimitedLives();
    ASSERT_TRUE(session.Save());
    EXPECT_FALSE(session.HasUnsavedChanges());
    EXPECT_NE(Contents(game), original);

    // A second session reads the file afresh, so the comparison rests on what reached the disk and
    // not on the first session's memory.
    AnsweringUser other;
    EditingSession reader{other};
    reader.Load(QFile::encodeName(game).toStdString());
    // The game's own bytes are read back as the save wrote them, the lives flag among them.
    edited.ProgramImage = reader.Document().Levels().ProgramImage;
    // Taking both fields from the reader leaves them out of the comparison below, which then
    // covers the remaining level data; the lives flag is compared separately.
    edited.ProgramTail = reader.Document().Levels().ProgramTail;
    EXPECT_TRUE(reader.Document().Levels() == edited);
    EXPECT_EQ(reader.Document().UnlimitedLives(), editedLives);
    EXPECT_TRUE(user.asked.isEmpty());
}

TEST_F(EditingSessionTest, AnEditThatChangesNothingIsNoStep)
{
    // The edit moves to level 4 but leaves the level data alone, and only a change to the data
    // becomes a step.
    session.Edit(QStringLiteral("Nothing"), [](LevelDocument& document) { document.SetCurrentLevel(4); });
    EXPECT_EQ(session.History().count(), 0);
    EXPECT_FALSE(session.HasUnsavedChanges());
}

TEST_F(EditingSessionTest, UnsavedChangesAreSettledAsTheUserAnswers)
{
    const struct {
        const char* name;
        SaveChangesAnswer answer;
        bool goesOn;
        bool saved;
    } cases[] = {
        {"Save", SaveChangesAnswer::Save, true, true},
        {"Discard", SaveChangesAnswer::Discard, true, false},
        {"Cancel", SaveChangesAnswer::Cancel, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The Save case writes the game, so each round restores the file first and then loads it.
        // In the other order the session would find its file changed behind its back.
        Write(game, original);
        session.Load(QFile::encodeName(game).toStdString());
        user.asked.clear();
        FillCurrentLevel(session, bcAlfal);

        user.saveChanges = c.answer;
        EXPECT_EQ(session.SettleUnsavedChanges(QStringLiteral("closing")), c.goesOn);
        ASSERT_EQ(user.asked, QStringList{QStringLiteral("Save changes to %1 before closing?").arg(game)});
        EXPECT_EQ(Contents(game) != original, c.saved);
        // Discard only lets the caller go on: the session keeps the edits and still counts them as
        // unsaved.
        EXPECT_EQ(session.HasUnsavedChanges(), !c.saved);
    }
}

TEST_F(EditingSessionTest, NothingIsAskedWithoutUnsavedChanges)
{
    EXPECT_TRUE(session.SettleUnsavedChanges(QStringLiteral("closing")));
    FillCurrentLevel(session, bcAlfal);
    // Undoing the only edit returns to the loaded state, which counts as unchanged just like a
    // fresh load.
    session.Undo();
    EXPECT_TRUE(session.SettleUnsavedChanges(QStringLiteral("closing")));
    EXPECT_TRUE(user.asked.isEmpty());
}

TEST_F(EditingSessionTest, ASaveThatFailsAfterTheUserChoseToSaveIsReportedAndKeepsTheChanges)
{
    FillCurrentLevel(session, bcAlfal);
    // The folder is gone: no save can create its new file there.
    ASSERT_TRUE(QDir(folder.path()).removeRecursively());
    user.saveChanges = SaveChangesAnswer::Save;

    // The failure does not leave as an exception: it goes to the user once, and false tells the
    // caller not to go on closing.
    EXPECT_FALSE(session.SettleUnsavedChanges(QStringLiteral("closing")));
    EXPECT_EQ(user.failuresReported, 1);
    EXPECT_TRUE(session.HasUnsavedChanges());
}

TEST_F(EditingSessionTest, SaveOverAFileChangedByAnotherProgramIsAsked)
{
    FillCurrentLevel(session, bcAlfal);
    QByteArray changed = original;
    // The exclusive or changes the byte whatever its value, 0x00 to 0x55 for example, and keeps
    // the file's size, so the size alone cannot give the change away.
    changed[changed.size() - 1] = char(changed.back() ^ 0x55);
    Write(game, changed);

    user.saveOverChanged = false;
    EXPECT_FALSE(session.Save());
    EXPECT_EQ(user.asked, QStringList{QStringLiteral("changed ") + game});
    EXPECT_EQ(Contents(game), changed);
    EXPECT_TRUE(session.HasUnsavedChanges());

    // The refusal kept the edits unsaved, so the same Save can be tried again and now overwrites
    // the other program's bytes.
    user.saveOverChanged = true;
    EXPECT_TRUE(session.Save());
    EXPECT_NE(Contents(game), changed);
    EXPECT_FALSE(session.HasUnsavedChanges());
}

TEST_F(EditingSessionTest, ReplacingAFileIsAskedOnlyForAnotherFileThatExists)
{
    const QString other = folder.filePath(QStringLiteral("OTHER.PRG"));
    Write(other, "x");
    const struct {
        QString path;
        QStringList asked;
    } cases[] = {
        {game, {}},
        {folder.filePath(QStringLiteral("NEW.PRG")), {}},
        {other, {QStringLiteral("replace OTHER.PRG")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        user.asked.clear();
        user.replace = false;
        // The user refuses each time, so the result is false just where a question was asked. The
        // session's own file exists too but needs no question.
        EXPECT_EQ(session.MayReplace(c.path, user), c.asked.isEmpty());
        EXPECT_EQ(user.asked, c.asked);
    }
}

TEST_F(EditingSessionTest, TheSelectionFollowsTheSessionsLevelAndItsMoveIsOneStep)
{
    CellSelection& selection = session.Selection();
    Document().SetCurrentLevel(2);
    // Leaves the painted cell as the level's only brick, so that its old and new places can be
    // told apart.
    EmptyCurrentLevel(session);
    session.Edit(QStringLiteral("Paint"), [](LevelDocument& document) { document.SetCell(2, 3, 3, bcAlfal); });
    const int stepsBefore = session.History().count();

    selection.Select({3, 3, 4, 4});
    // The arguments are rows, then columns: the two moves take the brick from row 3, column 3 to
    // row 4, column 5. The cells float in between, so both moves share one step.
    ASSERT_TRUE(selection.MoveBy(1, 0));
    ASSERT_TRUE(selection.MoveBy(0, 2));
    EXPECT_TRUE(selection.IsFloating());
    EXPECT_EQ(Document().CurrentCell(4, 5), bcAlfal);
    EXPECT_EQ(Document().CurrentCell(3, 3), bcEmpty);
    EXPECT_EQ(session.History().count(), stepsBefore + 1);

    // Another level puts the cells down and forgets the selection.
    Document().SetCurrentLevel(3);
    EXPECT_TRUE(selection.IsEmpty());
    // One undo takes back both moves and also returns to level 2, where they were made.
    session.Undo();
    EXPECT_EQ(Document().CurrentLevel(), 2);
    EXPECT_EQ(Document().CurrentCell(3, 3), bcAlfal);
    EXPECT_EQ(Document().CurrentCell(4, 5), bcEmpty);
}

// Every view follows the one relay, and draws what a change touched when it is told the change is done:
// each change (an edit, its undo, a load) ends with exactly one changesDone, after all it announced.
TEST_F(EditingSessionTest, EachChangeIsAnnouncedAsOneBatchThatEndsWithChangesDone)
{
    QStringList heard;
    DocumentSignals& relay = session.Signals();
    QObject::connect(&relay, &DocumentSignals::cellsChanged, [&] { heard << QStringLiteral("cells"); });
    QObject::connect(&relay, &DocumentSignals::levelNameChanged, [&] { heard << QStringLiteral("name"); });
    QObject::connect(&relay, &DocumentSignals::levelAttributeChanged, [&] { heard << QStringLiteral("attribute"); });
    QObject::connect(&relay, &DocumentSignals::currentLevelChanged, [&] { heard << QStringLiteral("level"); });
    QObject::connect(&relay, &DocumentSignals::levelSetReplaced, [&] { heard << QStringLiteral("replaced"); });
    QObject::connect(&relay, &DocumentSignals::changesDone, [&] { heard << QStringLiteral("done"); });
    // Returns a copy of what was heard, since the next batch clears the list. The slots run
    // directly during the change, so the list is complete when it returns.
    const auto batch = [&](const auto& change) {
        heard.clear();
        change();
        return heard;
    };

    const QStringList swap = batch([&] { SwapCurrentLevelWith(session, 5); });
    EXPECT_GT(swap.size(), 2) << swap.join(u' ').toStdString();
    EXPECT_EQ(swap.count(QStringLiteral("done")), 1) << swap.join(u' ').toStdString();
    EXPECT_EQ(swap.last(), QStringLiteral("done"));
    // The braces are evaluated from left to right, so the redo finds the step just undone.
    for (const QStringList& heardOnce : {batch([&] { session.Undo(); }), batch([&] { session.Redo(); }),
                                         batch([&] { session.Load(QFile::encodeName(game).toStdString()); })}) {
        SCOPED_TRACE(heardOnce.join(u' ').toStdString());
        EXPECT_EQ(heardOnce.count(QStringLiteral("done")), 1);
        EXPECT_EQ(heardOnce.last(), QStringLiteral("done"));
    }
}

TEST_F(EditingSessionTest, CellsPutOnTheClipboardComeBackWithTheirOrigin)
{
    session.Edit(QStringLiteral("Paint"), [](LevelDocument& document) { document.SetCell(1, 2, 2, bcGrey); });
    const CellRegion from{2, 2, 3, 4};
    PutCellsOnClipboard(CopyCells(Document().Levels(), Document().CurrentLevel(), from), from);
    EXPECT_EQ(ClipboardCellsOrigin(), from);
}

TEST_F(EditingSessionTest, TheGameOfADiskImageWithTwoCandidatesIsAskedAndACancelChangesNothing)
{
    TestDisk disk;
    // Hides the fixture's path of the same name, which is why the path is written this->game
    // below.
    const QByteArray game = Contents(this->game);
    const std::vector<std::uint8_t> program(game.begin(), game.end());
    // Both entries hold the same program under the same type, so nothing but the name tells them
    // apart and the session has to ask.
    disk.Add("ZELMO", 0x82, program);
    disk.Add("ZELMO II", 0x82, program);
    const QString image = folder.filePath(QStringLiteral("TWO.D64"));
    const std::vector<std::uint8_t> bytes = disk.Bytes();
    Write(image, QByteArray(reinterpret_cast<const char*>(bytes.data()), static_cast<qsizetype>(bytes.size())));
    FillCurrentLevel(session, bcGrey);

    EXPECT_FALSE(session.Load(QFile::encodeName(image).toStdString()));
    EXPECT_EQ(user.asked, QStringList{QStringLiteral("choose in TWO.D64: ZELMO ZELMO II")});
    EXPECT_EQ(Document().CurrentFileName(), QFile::encodeName(this->game).toStdString());
    EXPECT_EQ(session.History().count(), 1) << "the edit before the cancel stays";

    // Position 1 is the second program offered, ZELMO II. This load succeeds and clears the
    // history, the earlier fill included.
    user.entryChosen = 1;
    ASSERT_TRUE(session.Load(QFile::encodeName(image).toStdString()));
    EXPECT_EQ(session.GameFile().EntryName(Document().CurrentFileName()), "ZELMO II");
    EXPECT_EQ(session.History().count(), 0);
}

} // namespace
} // namespace zq::test
