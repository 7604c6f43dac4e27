#pragma once
#include <QLabel>

namespace zq {

// A caption of the status line that takes exactly the room a plain label would, but whose new text
// asks the window for a new layout only where it needs another size. A plain label asks on every
// text, and the status bar then lays out the whole window again, which on every edit (the brick
// counts) repaints the dock separators and the panels' titles beside them. The caption keeps its
// size fixed at what its text needs, at least its reserved width, and changes it only when that
// differs.
class StatusCaption : public QLabel {
public:
    explicit StatusCaption(QWidget* parent);

    // In place of the label's own (hidden here, not virtual there): these keep the size following
    // the text.
    void setText(const QString& text);
    void clear();

    // The width kept whatever the text, so that a shorter text does not move what comes after it.
    void SetReservedWidth(int width);

protected:
    void changeEvent(QEvent* event) override;

private:
    void FitToText();

    // A hidden label with the same font and text: its size hint is the label's own, where this one's
    // would grow to the fixed size.
    QLabel* measure_;
    int reservedWidth_ = 0;
};

} // namespace zq
