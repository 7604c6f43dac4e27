// View, Compare with in the window: the marks over the playfield on exactly the differing cells, the
// Levels panel's marks, the status line, F7 and Shift+F7 wherever the focus is, Edit, Take level, and
// the marks following the changes of both sides.
#include <QAction>
#include <QComboBox>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <set>

#include "EditorFixture.h"
#include "editing/DocumentComparison.h"
#include "editing/DocumentSignals.h"
#include "level/ProgramFile.h"
#include "ui/CompareCommands.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/LevelsPanelAccessible.h"
#include "ui/OverlayMarks.h"
#include "ui/PlayfieldImage.h"
#include "ui/StatusLine.h"

namespace zq::test {
namespace {

class CompareTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        // B.PRG: the shipped game with level 5 changed in three cells between the walls, one under a
        // wall, and level 20 renamed.
        LevelDocument other;
        LoadProgramFile(other, "ZELMO.PRG");
        for (const GridCell cell : DifferingCells)
            other.SetCell(5, cell.row, cell.column, Flipped(other.Levels(), 5, cell));
        other.SetCell(5, 9, 0, Flipped(other.Levels(), 5, {9, 0}));
        other.SetLevelName(20, "OTHER");
        ASSERT_TRUE(SaveProgramFile(other, "B.PRG"));
        Start();
        if (!FindPart<QDockWidget>(window, "dockLevels")->isVisible())
            Item("LevelsPanel1")->trigger();
    }
    static BrickCode Flipped(const LevelSet& levels, int level, GridCell cell)
    {
        return levels.LevelGrids[CellIndex(level, cell.row, cell.column)] == bcEmpty ? bcGrey : bcEmpty;
    }
    void CompareWithB()
    {
        FileDialogAnswer answer(Type(QStringLiteral("B.PRG")));
        Item("CompareOtherFile1")->trigger();
        ASSERT_EQ(answer.Shown(), 1);
        Reactivate();
    }
    CompareCommands* Compare() const { return FindPart<CompareCommands>(window, "compareCommands"); }
    StatusLine* Status() const { return FindPart<StatusLine>(window, "statusLine"); }
    TLevelOverview* Overview() const { return FindPart<TLevelOverview>(window, "levelOverview"); }
    QString ComparisonShown() const { return Status()->comparisonLabel->text(); }
    QString NoteShown() const { return Status()->noteLabel->text(); }
    const std::vector<GridCell>& MarkedCells() const { return Compare()->Marks().Cells(); }
    bool PanelMarks(int level)
    {
        // The bar under the thumbnail, in the middle of the place's bottom margin.
        const QRect place = Overview()->Layout().LevelRect(level);
        const QImage& picture = Overview()->Picture();
        const qreal ratio = picture.devicePixelRatio();
        return picture.pixelColor(QPoint(place.center().x(), place.bottom() - 1) * ratio) ==
               Overview()->Layout().Colours().differingMark;
    }
    // The grid cells in which the playfield as shown differs from before.
    std::set<std::pair<int, int>> CellsChangedOnScreen(const QImage& before) const
    {
        const QImage now = window->imgScreen->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(now.size(), before.size());
        const int scale = window->imgScreen->DevicePixelsAt(window->imgScreen->Scale());
        std::set<std::pair<int, int>> cells;
        for (int y = 0; y < std::min(now.height(), before.height()); ++y)
            for (int x = 0; x < std::min(now.width(), before.width()); ++x)
                if (now.pixel(x, y) != before.pixel(x, y))
                    cells.insert({y / (16 * scale) - 3, x / (28 * scale)});
        return cells;
    }
    QImage Shown() const { return window->imgScreen->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    static constexpr GridCell DifferingCells[] = {{0, 1}, {7, 8}, {15, 14}};
};

TEST_F(CompareTest, MarksExactlyTheDifferingCellsOverThePlayfieldAndNeverInItsPicture)
{
    window->Document().SetCurrentLevel(5);
    const QImage before = Shown();
    const QImage picture = window->Playfield().Picture().copy();
    EXPECT_FALSE(Item("TakeLevel1")->isEnabled());
    EXPECT_TRUE(Item("CompareNone1")->isChecked());

    CompareWithB();
    EXPECT_EQ(ComparisonShown(),
              "Level 5: 3 cells differ from B.PRG; name and attributes the same; 1 cell under the walls differs");
    EXPECT_EQ(MarkedCells(), (std::vector<GridCell>(std::begin(DifferingCells), std::end(DifferingCells))));
    EXPECT_EQ(CellsChangedOnScreen(before), (std::set<std::pair<int, int>>{{0, 1}, {7, 8}, {15, 14}}));
    EXPECT_EQ(window->Playfield().Picture(), picture);
    EXPECT_TRUE(PanelMarks(5));
    EXPECT_TRUE(PanelMarks(20));
    EXPECT_FALSE(PanelMarks(4));
    // A screen reader hears it too.
    const auto* reader = Overview()->findChild<LevelsPanelReader*>();
    ASSERT_NE(reader, nullptr);
    EXPECT_EQ(reader->TextOf(5), "Level 5 WAVES, differs from B.PRG");
    EXPECT_EQ(reader->TextOf(4), "Level 4 GEMS");
    EXPECT_TRUE(Item("TakeLevel1")->isEnabled());
    EXPECT_EQ(Item("TakeLevel1")->text(), "Ta&ke level from B.PRG");
    EXPECT_FALSE(Item("CompareNone1")->isChecked());

    window->Document().SetCurrentLevel(20);
    EXPECT_EQ(ComparisonShown(), "Level 20: bricks the same as in B.PRG; name differs, attributes the same");
    EXPECT_TRUE(MarkedCells().empty());
    window->Document().SetCurrentLevel(6);
    EXPECT_EQ(ComparisonShown(), "Level 6 is the same in B.PRG");

    Item("CompareNone1")->trigger();
    window->Document().SetCurrentLevel(5);
    EXPECT_TRUE(CellsChangedOnScreen(before).empty());
    EXPECT_EQ(ComparisonShown(), "");
    EXPECT_FALSE(PanelMarks(5));
    EXPECT_EQ(reader->TextOf(5), "Level 5 WAVES");
    EXPECT_FALSE(Item("TakeLevel1")->isEnabled());
    EXPECT_FALSE(Item("NextDifference1")->isEnabled());
}

// The levels are compared as the editor holds them: bytes that load as the same value (a shot count
// stored as 255 or as 1, a name code that names no character) are no difference.
TEST_F(CompareTest, ComparesTheLevelsAsLoadedNotTheBytes)
{
    QByteArray bytes = ReadFile(QStringLiteral("ZELMO.PRG"));
    const auto stored = [&](std::size_t offset) -> char& { return bytes[static_cast<qsizetype>(offset)]; };
    // The first shot count of one shot, and the first blank of a name.
    std::size_t shots = ShotCountOffset;
    while (shots < ShotCountOffset + LevelCount && stored(shots) != 1 && stored(shots) != static_cast<char>(255))
        ++shots;
    std::size_t blank = NameOffset;
    while (blank < NameOffset + NameLength * LevelCount && stored(blank) != 0)
        ++blank;
    ASSERT_LT(shots, ShotCountOffset + LevelCount);
    ASSERT_LT(blank, NameOffset + NameLength * LevelCount);
    stored(shots) = static_cast<char>(stored(shots) == 1 ? 255 : 1);
    stored(blank) = static_cast<char>(99);
    QFile same(PathOf(QStringLiteral("SAME.PRG")));
    ASSERT_TRUE(same.open(QIODevice::WriteOnly));
    ASSERT_EQ(same.write(bytes), bytes.size());
    same.close();

    ASSERT_TRUE(Compare()->CompareWithFile(PathOf(QStringLiteral("SAME.PRG"))));
    EXPECT_TRUE(Compare()->Comparison()->MarkedLevels().none());
    QTest::keyClick(window->btnFirst, Qt::Key_F7);
    EXPECT_EQ(NoteShown(), "No level differs from SAME.PRG");
}

TEST_F(CompareTest, TheMarksFollowEveryChangeOfEitherSideAtOnce)
{
    window->Document().SetCurrentLevel(5);
    CompareWithB();
    // Painted here as it is there: that cell's mark goes.
    const GridCell painted = DifferingCells[1];
    const bool grey = Levels().LevelGrids[CellIndex(5, painted.row, painted.column)] == bcEmpty;
    PressOnPlayfield(CellX(painted.column), CellY(painted.row), grey ? Qt::LeftButton : Qt::RightButton,
                     grey ? Qt::ShiftModifier : Qt::NoModifier);
    ReleaseOnPlayfield(CellX(painted.column), CellY(painted.row), grey ? Qt::LeftButton : Qt::RightButton);
    ASSERT_EQ(Levels().LevelGrids[CellIndex(5, painted.row, painted.column)], grey ? bcGrey : bcEmpty);
    EXPECT_EQ(MarkedCells(), (std::vector<GridCell>{DifferingCells[0], DifferingCells[2]}));
    EXPECT_EQ(ComparisonShown(),
              "Level 5: 2 cells differ from B.PRG; name and attributes the same; 1 cell under the walls differs");
    Item("Undo1")->trigger();
    EXPECT_EQ(MarkedCells().size(), 3u);

    // Another document, as another window's, changed there.
    LevelDocument other;
    other.ReplaceLevelSet(Levels(), false, "C.PRG");
    DocumentSignals otherSignals(other);
    Compare()->CompareWith(other, otherSignals, QStringLiteral("C.PRG"));
    EXPECT_TRUE(MarkedCells().empty());
    EXPECT_FALSE(PanelMarks(20));
    EXPECT_EQ(ComparisonShown(), "Level 5 is the same in C.PRG");
    other.SetCell(5, 3, 4, Flipped(other.Levels(), 5, {3, 4}));
    EXPECT_EQ(MarkedCells(), (std::vector<GridCell>{{3, 4}}));
    const int bonus = other.Attribute(9, LevelAttribute::BonusType);
    other.SetAttribute(9, LevelAttribute::BonusType, static_cast<std::uint8_t>((bonus + 1) % 4));
    EXPECT_TRUE(PanelMarks(9));

    // Ended with a reason, it says so.
    Compare()->EndComparison(QStringLiteral("Comparison ended: C.PRG is closing"));
    EXPECT_TRUE(MarkedCells().empty());
    EXPECT_FALSE(PanelMarks(9));
    EXPECT_EQ(NoteShown(), "Comparison ended: C.PRG is closing");
    EXPECT_EQ(ComparisonShown(), "");

    // The other window closes, its document's announcements going first: the comparison ends by
    // itself, saying so.
    auto closing = std::make_unique<DocumentSignals>(other);
    Compare()->CompareWith(other, *closing, QStringLiteral("D.PRG"));
    EXPECT_TRUE(PanelMarks(9));
    closing.reset();
    EXPECT_FALSE(Compare()->IsComparing());
    EXPECT_FALSE(PanelMarks(9));
    EXPECT_EQ(NoteShown(), "Comparison ended: D.PRG was closed");
    // A comparison that another replaced is not ended by the going of the one before.
    Compare()->CompareWith(other, otherSignals, QStringLiteral("C.PRG"));
    {
        DocumentSignals replaced(other);
        Compare()->CompareWith(other, replaced, QStringLiteral("E.PRG"));
        Compare()->CompareWith(other, otherSignals, QStringLiteral("C.PRG"));
    }
    EXPECT_TRUE(Compare()->IsComparing());
    Compare()->EndComparison();
}

TEST_F(CompareTest, F7AndShiftF7GoToTheDifferingLevelsWhereverTheFocusIs)
{
    CompareWithB();
    window->btnChangeName->click();
    const struct {
        QWidget* focus;
        Qt::KeyboardModifiers modifiers;
        int level;
        const char* note;
    } steps[] = {
        {window->eLevelNumber, {}, 5, ""},
        {window->eLevelName, {}, 20, ""},
        {Overview(), {}, 5, "Round past level 32 to level 5"},
        {window->cbBonus, Qt::ShiftModifier, 20, "Round past level 1 to level 20"},
        {window->imgScreen, Qt::ShiftModifier, 5, ""},
        {window->btnFill, {}, 20, ""},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.focus->objectName().toStdString());
        step.focus->setFocus(Qt::TabFocusReason);
        QTest::keyClick(step.focus, Qt::Key_F7, step.modifiers);
        EXPECT_EQ(CurrentLevel(), step.level);
        EXPECT_EQ(window->eLevelNumber->text(), QString::number(step.level));
        EXPECT_EQ(NoteShown(), step.note);
    }

    // A name typed into the name edit is kept when F7 leaves the level, as when Page Down does.
    window->btnChangeName->click();
    TypeText(window->eLevelName, QStringLiteral("TYPED"));
    QTest::keyClick(window->eLevelName, Qt::Key_F7);
    EXPECT_EQ(CurrentLevel(), 5);
    EXPECT_EQ(Levels().LevelNames[19], "TYPED");

    // The file loaded here: only what was typed differs, and after its undo nothing.
    Compare()->CompareWithFile(PathOf(QStringLiteral("ZELMO.PRG")));
    QTest::keyClick(window->btnFirst, Qt::Key_F7);
    EXPECT_EQ(CurrentLevel(), 20);
    Item("Undo1")->trigger();
    QTest::keyClick(window->btnFirst, Qt::Key_F7, Qt::ShiftModifier);
    EXPECT_EQ(CurrentLevel(), 20);
    EXPECT_EQ(NoteShown(), "No level differs from ZELMO.PRG");
}

TEST_F(CompareTest, TakeLevelMakesTheCurrentLevelWhatItIsInTheOtherFileAsOneStep)
{
    CompareWithB();
    window->Document().SetCurrentLevel(5);
    const LevelSet before = Levels();
    Overview()->setFocus(Qt::TabFocusReason);
    QTest::keyClick(Overview(), Qt::Key_T, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(window->Session().History().count(), 1);
    EXPECT_EQ(window->Session().History().undoText(), "Take level 5 from B.PRG");
    EXPECT_TRUE(MarkedCells().empty());
    EXPECT_FALSE(PanelMarks(5));
    EXPECT_EQ(ComparisonShown(), "Level 5 is the same in B.PRG; 1 cell under the walls differs");
    Item("Undo1")->trigger();
    EXPECT_EQ(Levels(), before);
    EXPECT_EQ(MarkedCells().size(), 3u);
}

} // namespace
} // namespace zq::test
