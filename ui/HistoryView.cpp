#include "ui/HistoryView.h"

#include <QAbstractListModel>
#include <QEvent>
#include <QHeaderView>
#include <QShowEvent>
#include <QStyle>
#include <QUndoStack>
#include <algorithm>

#include "platform/EventGuard.h"
#include "ui/HistoryRowDelegate.h"

namespace zq {

// The rows of a history: row 0 is the state before the first step, row n the state after step n.
// It follows the history by announcing the rows that came, went or changed, never a reset.
class HistoryModel : public QAbstractListModel {
public:
    HistoryModel(QUndoStack& history, const QString& firstRow, QObject* parent)
        : QAbstractListModel(parent)
        , history_(history)
        , firstRow_(firstRow)
        , rows_(history.count() + 1)
        , current_(history.index())
        , clean_(history.cleanIndex())
    {
        connect(&history, &QUndoStack::indexChanged, this, Guarded([this](int) { Follow(); }));
        connect(&history, &QUndoStack::cleanChanged, this, Guarded([this](bool) { Follow(); }));
    }

    int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : rows_; }

    QVariant data(const QModelIndex& index, int role) const override
    {
        if (!index.isValid() || index.row() >= rows_)
            return {};
        if (role == Qt::DisplayRole)
            return index.row() == 0 ? firstRow_ : history_.text(index.row() - 1);
        if (role == Qt::DecorationRole && index.row() == clean_)
            return cleanIcon_;
        return {};
    }

    const QIcon& CleanIcon() const { return cleanIcon_; }
    void SetCleanIcon(const QIcon& icon)
    {
        cleanIcon_ = icon;
        AnnounceRows(clean_, clean_);
    }

private:
    // A new step drops the steps that were undone and adds one; a merged step renames the current
    // one; an undo or a redo moves the current row; a save moves the mark.
    void Follow()
    {
        const int rows = history_.count() + 1;
        const int firstChanged = std::min(current_, history_.index());
        if (rows > rows_) {
            beginInsertRows({}, rows_, rows - 1);
            rows_ = rows;
            endInsertRows();
        } else if (rows < rows_) {
            beginRemoveRows({}, rows, rows_ - 1);
            rows_ = rows;
            endRemoveRows();
        }
        current_ = history_.index();
        AnnounceRows(firstChanged, std::min(current_ + 1, rows_ - 1));
        if (history_.cleanIndex() != clean_) {
            const int previousClean = clean_;
            clean_ = history_.cleanIndex();
            AnnounceRows(previousClean, previousClean);
            AnnounceRows(clean_, clean_);
        }
    }

    void AnnounceRows(int first, int last)
    {
        first = std::max(first, 0);
        last = std::min(last, rows_ - 1);
        if (first <= last)
            emit dataChanged(index(first), index(last), {Qt::DisplayRole, Qt::DecorationRole});
    }

    QUndoStack& history_;
    const QString firstRow_;
    QIcon cleanIcon_;
    int rows_;
    int current_;
    int clean_;
};

HistoryView::HistoryView(QUndoStack& history, const QString& firstRow, QWidget* parent)
    : QTableView(parent)
    , history_(history)
    , model_(new HistoryModel(history, firstRow, this))
{
    setModel(model_);
    setItemDelegate(new HistoryRowDelegate(this));
    horizontalHeader()->hide();
    horizontalHeader()->setStretchLastSection(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setShowGrid(false);
    setTabKeyNavigation(false);   // Tab leaves the list, as it leaves any list
    setWordWrap(false);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(SingleSelection);
    setSelectionBehavior(SelectRows);
    setHorizontalScrollMode(ScrollPerPixel);
    FitRowHeight();
    SelectCurrentStep();
    // The history's own announcement comes first (the model was connected first), so the row is there.
    connect(&history, &QUndoStack::indexChanged, this, Guarded([this](int) { SelectCurrentStep(); }));
    connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            Guarded([this](const QModelIndex& current) {
                if (current.isValid() && current.row() != history_.index())
                    history_.setIndex(current.row());
            }));
}

QIcon HistoryView::CleanIcon() const
{
    return model_->CleanIcon();
}

void HistoryView::SetCleanIcon(const QIcon& icon)
{
    model_->SetCleanIcon(icon);
}

void HistoryView::changeEvent(QEvent* event)
{
    QTableView::changeEvent(event);
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange)
        RunGuarded([this] { FitRowHeight(); });
}

// One line of text, or the icon where it is taller, with the item's margins.
void HistoryView::FitRowHeight()
{
    const int icon = iconSize().isValid() ? iconSize().height() : style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, this);
    const int line = std::max(fontMetrics().height(), icon);
    verticalHeader()->setMinimumSectionSize(1);
    verticalHeader()->setDefaultSectionSize(line + 2);
}

void HistoryView::showEvent(QShowEvent* event)
{
    QTableView::showEvent(event);
    if (selectionStale_)
        RunGuarded([this] { SelectCurrentStep(); });
}

void HistoryView::SelectCurrentStep()
{
    selectionStale_ = !isVisible();
    if (selectionStale_) {
        // The row that was current is no longer the current state: a screen reader, which takes the
        // current row for the focused one, would read it as such.
        selectionModel()->clearCurrentIndex();
        return;
    }
    const QModelIndex current = model_->index(history_.index());
    selectionModel()->setCurrentIndex(current, QItemSelectionModel::ClearAndSelect);
    scrollTo(current);
}

} // namespace zq
