#pragma once
#include <QWidget>

class QLabel;

namespace zq {

// The room of one caption of the status line, filled by its label. A plain label asks its parent for
// a new layout on every new text, and the status bar then lays out the whole window again, which on
// every edit (the brick counts, what a press does) repaints the dock separators and the panels'
// titles beside them. Here the label's request comes to this room, which passes it on only when the
// label's size hints changed: a new text of the same size lays out nothing. The room takes the
// label's hints and policy, so that the bar places and sizes it as it would the label.
class StatusCaption : public QWidget {
public:
    // Puts label (a new child) into the room.
    StatusCaption(QLabel* label, QWidget* parent);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void FollowLabelHints();

    QLabel* label_;
    QSize hint_;
    QSize minimumHint_;
};

} // namespace zq
