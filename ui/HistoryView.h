#pragma once
#include <QIcon>
#include <QTableView>

class QUndoStack;

namespace zq {

class HistoryModel;

// The History panel's list: a first row for the state before any step, then every step of the
// history by its name, the current one selected and the saved state marked with an icon; choosing a
// row goes to that state. A change of the history announces only the rows it touched (a new step is
// one row more), and every row is one line high, so that an edit costs the same with a long history
// as with a short one; the rows keep their laid-out text (HistoryRowDelegate), so that the two rows an
// edit changes are drawn again without shaping their text again.
class HistoryView : public QTableView {
public:
    HistoryView(QUndoStack& history, const QString& firstRow, QWidget* parent = nullptr);

    QIcon CleanIcon() const;
    void SetCleanIcon(const QIcon& icon);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void FitRowHeight();
    void SelectCurrentStep();

    QUndoStack& history_;
    HistoryModel* model_;
    bool selectionStale_ = false;   // hidden, the current step is selected when the list shows again
};

} // namespace zq
