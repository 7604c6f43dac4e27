// The History panel's list follows its history row by row.
#include "ui/HistoryView.h"

#include <QAccessible>
#include <QPixmap>
#include <QSignalSpy>
#include <QUndoCommand>
#include <QUndoStack>
#include <gtest/gtest.h>

namespace zq {
namespace {

// A step that does nothing but carry a name; steps named "Merge" merge into a step before them.
class NamedStep : public QUndoCommand {
public:
    // Id -1 tells QUndoStack never to merge a step, so only two steps named Merge in a row are
    // joined.
    explicit NamedStep(const QString& name)
        : QUndoCommand(name)
        , id_(name == QStringLiteral("Merge") ? 1 : -1)
    {
    }
    int id() const override { return id_; }
    bool mergeWith(const QUndoCommand*) override
    {
        // The plus sign makes the merge visible in the row's text; QUndoStack deletes the newer
        // step once this returns true.
        setText(text() + QStringLiteral("+"));
        return true;
    }

private:
    const int id_;
};

class HistoryViewTest : public ::testing::Test {
protected:
    void SetUp() override { view.show(); }
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            rows << view.model()->index(row, 0).data().toString();
        return rows;
    }
    // Row 0 is the state before any step, so the current row equals the history's index. With no
    // current row this gives -1.
    int CurrentRow() const { return view.selectionModel()->currentIndex().row(); }
    void Push(const char* name) { history.push(new NamedStep(QString::fromLatin1(name))); }

    QUndoStack history;
    HistoryView view{history, QStringLiteral("As opened")};
};

TEST_F(HistoryViewTest, RowsFollowNewStepsUndoRedoMergesAndANewStepAfterAnUndo)
{
    QSignalSpy resets(view.model(), &QAbstractItemModel::modelReset);
    EXPECT_EQ(Rows(), QStringList{"As opened"});
    EXPECT_EQ(CurrentRow(), 0);
    for (const char* name : {"One", "Two", "Three", "Four"})
        Push(name);
    EXPECT_EQ(Rows(), (QStringList{"As opened", "One", "Two", "Three", "Four"}));
    EXPECT_EQ(CurrentRow(), 4);

    history.undo();
    history.undo();
    EXPECT_EQ(Rows().size(), 5) << "the steps undone stay to be redone";
    EXPECT_EQ(CurrentRow(), 2);
    history.redo();
    EXPECT_EQ(CurrentRow(), 3);

    // A new step drops the step that was undone.
    Push("Five");
    // Five is pushed at index 3, so Four, the one step undone there, is gone and Five takes row 4.
    EXPECT_EQ(Rows(), (QStringList{"As opened", "One", "Two", "Three", "Five"}));
    EXPECT_EQ(CurrentRow(), 4);
    history.undo();
    history.undo();
    history.undo();
    Push("Six");
    // Three undos lead from index 4 to 1; Six then replaces Two, Three and Five together.
    EXPECT_EQ(Rows(), (QStringList{"As opened", "One", "Six"}));
    EXPECT_EQ(CurrentRow(), 2);

    // A merged step renames the current row.
    Push("Merge");
    Push("Merge");
    // The first Merge follows Six, whose id is -1, and so gets a row of its own. The second joins
    // it and adds no row.
    EXPECT_EQ(Rows(), (QStringList{"As opened", "One", "Six", "Merge+"}));

    // Hidden, the list keeps its rows and selects the current step when it shows again.
    view.hide();
    Push("Seven");
    history.undo();
    view.show();
    EXPECT_EQ(Rows(), (QStringList{"As opened", "One", "Six", "Merge+", "Seven"}));
    // Seven was pushed to index 4 and undone to 3 while hidden, and the selection catches up on
    // show.
    EXPECT_EQ(CurrentRow(), 3);

    history.clear();
    EXPECT_EQ(Rows(), QStringList{"As opened"});
    EXPECT_EQ(CurrentRow(), 0);
    EXPECT_EQ(resets.count(), 0) << "the rows are announced one by one, never all again";
}

TEST_F(HistoryViewTest, ChoosingARowGoesToItsStateAndTheSavedStateBearsTheMark)
{
    for (const char* name : {"One", "Two", "Three"})
        Push(name);
    // The link runs both ways: here the selection drives the history, and setting the current
    // index to row 1 undoes Two and Three.
    view.selectionModel()->setCurrentIndex(view.model()->index(1, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(history.index(), 1);
    view.selectionModel()->setCurrentIndex(view.model()->index(0, 0), QItemSelectionModel::ClearAndSelect);
    EXPECT_EQ(history.index(), 0);

    const auto marked = [this] {
        QList<int> rows;
        for (int row = 0; row < view.model()->rowCount(); ++row)
            if (!view.model()->index(row, 0).data(Qt::DecorationRole).value<QIcon>().isNull())
                rows << row;
        return rows;
    };
    EXPECT_TRUE(marked().isEmpty()) << "no icon yet";
    QPixmap mark(8, 8);
    mark.fill(Qt::black);
    view.SetCleanIcon(QIcon(mark));
    // A new QUndoStack counts index 0 as clean, so row 0 bears the mark as soon as there is an
    // icon.
    EXPECT_EQ(marked(), QList<int>{0});
    history.redo();
    history.redo();
    history.setClean();
    EXPECT_EQ(marked(), QList<int>{2});
    Push("Four");
    // Pushing at index 2 drops Three, which lies after the clean state, so the mark stays.
    EXPECT_EQ(marked(), QList<int>{2});
}

// A screen reader asks the list which row is focused: only a shown list that has the focus has one.
TEST_F(HistoryViewTest, AHiddenListReportsNoRowFocusedAfterAChange)
{
    const auto focusedRows = [&] {
        QStringList rows;
        // queryAccessibleInterface may give null, and the loop then yields no rows, the same
        // result as a list without a focused one.
        QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&view);
        for (int index = 0; list != nullptr && index < list->childCount(); ++index)
            if (QAccessibleInterface* cell = list->child(index); cell != nullptr && cell->state().focused)
                rows << cell->text(QAccessible::Name);
        return rows;
    };
    Push("Paint");
    view.hide();
    Push("Erase");
    EXPECT_EQ(focusedRows(), QStringList{});
    view.show();
    EXPECT_EQ(CurrentRow(), 2);
}

} // namespace
} // namespace zq
