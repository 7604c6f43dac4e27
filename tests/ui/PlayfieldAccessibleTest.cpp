// The playfield as a screen reader reads it: a table of the grid's cells, the focused cell following the
// keyboard cursor, and the announcements as the cursor moves and as its cell changes.
#include <QAccessible>
#include <QApplication>
#include <QCheckBox>
#include <QTest>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "ui/PlayfieldImage.h"
#include "ui/StatusLine.h"

namespace zq::test {
namespace {

// Reads the playfield through Qt's accessibility interfaces and checks it against the document.
// SetUp starts the editor and fetches the widget's interface once; the tests then change cells or
// send keys to the playfield and compare what the cells say. Expected texts are either spelled out
// or taken from CellText, so the spoken name has to agree with both. A cell counts as focused only
// while the playfield has the keyboard focus, so tests that follow the cursor call FocusPlayfield
// first.
class PlayfieldAccessibleTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        table = QAccessible::queryAccessibleInterface(window->imgScreen);
        ASSERT_NE(table, nullptr);
        // A fatal failure in SetUp keeps the test body from running, so the tests use both
        // interfaces without checking them again.
        ASSERT_NE(table->tableInterface(), nullptr);
    }
    void FocusPlayfield()
    {
        // Tab has to lead from this control straight to the playfield, so a change of the tab
        // order fails here.
        window->cbOrokElet->setFocus(Qt::TabFocusReason);
        PressTab();
        ASSERT_EQ(QApplication::focusWidget(), window->imgScreen);
        QApplication::processEvents();
    }
    BrickCode Cell(int row, int column) const { return Document().CurrentCell(row, column); }
    QString Focused() const
    {
        QAccessibleInterface* cell = table->focusChild();
        if (cell == nullptr)
            return QStringLiteral("(none)");
        // The cell must also report itself focused, besides being named by its table.
        EXPECT_TRUE(cell->state().focused);
        return cell->text(QAccessible::Name);
    }

    // Owned by Qt's accessibility cache, so it is not deleted here.
    QAccessibleInterface* table = nullptr;
};

TEST_F(PlayfieldAccessibleTest, IsATableOfTheGridsCellsReadAsTheStatusLineReadsThem)
{
    // Level first, then row and column from zero; the spoken name puts the column first and counts
    // from one, so 2, 4 reads "Column 5, row 3".
    Document().SetCell(1, 2, 4, bcColoured);
    Document().SetCell(1, 15, 14, bcGrey);
    Document().SetCell(1, 9, 7, bcEmpty);
    QAccessibleTableInterface* cells = table->tableInterface();
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Playfield"));
    EXPECT_EQ(cells->rowCount(), GridRows);
    EXPECT_EQ(cells->columnCount(), GridColumns);
    EXPECT_EQ(table->childCount(), GridRows * GridColumns);
    const struct {
        int row;
        int column;
        const char* text;
    } cases[] = {{2, 4, "Column 5, row 3: coloured brick (yellow)"},
                 {15, 14, "Column 15, row 16: grey brick"},
                 {9, 7, "Column 8, row 10: empty"}};
    for (const auto& c : cases) {
        QAccessibleInterface* cell = cells->cellAt(c.row, c.column);
        ASSERT_NE(cell, nullptr) << c.text;
        EXPECT_EQ(cell->role(), QAccessible::Cell);
        EXPECT_EQ(cell->text(QAccessible::Name), QString::fromLatin1(c.text));
        EXPECT_EQ(cell->tableCellInterface()->rowIndex(), c.row);
        EXPECT_EQ(cell->tableCellInterface()->columnIndex(), c.column);
        EXPECT_EQ(cell->parent(), table);
        EXPECT_EQ(table->indexOfChild(cell), c.row * GridColumns + c.column);
        // Compares pointers: asking again for a cell must give the same interface object.
        EXPECT_EQ(table->child(c.row * GridColumns + c.column), cell);
        EXPECT_EQ(table->childAt(cell->rect().center().x(), cell->rect().center().y()), cell) << c.text;
    }
    // GridRows is one past the last row.
    EXPECT_EQ(cells->cellAt(GridRows, 0), nullptr);
}

TEST_F(PlayfieldAccessibleTest, TheFocusedCellFollowsTheKeyboardCursorOnlyWhileThePlayfieldHasTheFocus)
{
    EXPECT_EQ(Focused(), QStringLiteral("(none)"));
    FocusPlayfield();
    EXPECT_EQ(Focused(), CellText(Document(), {0, FirstEditableColumn}));
    QTest::keyClick(window->imgScreen, Qt::Key_Down);
    QTest::keyClick(window->imgScreen, Qt::Key_Down);
    QTest::keyClick(window->imgScreen, Qt::Key_Right);
    EXPECT_EQ(Focused(), CellText(Document(), {2, FirstEditableColumn + 1}));
    // Stops at the colon because the brick there depends on the level loaded.
    EXPECT_TRUE(Focused().startsWith(QStringLiteral("Column 3, row 3: ")));
    window->cbOrokElet->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Focused(), QStringLiteral("(none)"));
    EXPECT_FALSE(table->tableInterface()->cellAt(2, FirstEditableColumn + 1)->state().focused);
}

// (The announcements themselves go through the accessibility bus: the AT-SPI end-to-end test hears them.)
TEST_F(PlayfieldAccessibleTest, TheFocusedCellReadsWhatSpaceAndDeleteMakeOfIt)
{
    // Emptied first, so that Space has a known cell to fill.
    Document().SetCell(1, 1, FirstEditableColumn, bcEmpty);
    FocusPlayfield();
    QTest::keyClick(window->imgScreen, Qt::Key_Down);
    const QString empty = QStringLiteral("Column 2, row 2: empty");
    EXPECT_EQ(Focused(), empty);
    QTest::keyClick(window->imgScreen, Qt::Key_Space);
    // Any brick will do; the next check ties the name to it.
    EXPECT_NE(Cell(1, FirstEditableColumn), bcEmpty);
    EXPECT_EQ(Focused(), CellText(Document(), {1, FirstEditableColumn}));
    QTest::keyClick(window->imgScreen, Qt::Key_Delete);
    EXPECT_EQ(Focused(), empty);
}

} // namespace
} // namespace zq::test
