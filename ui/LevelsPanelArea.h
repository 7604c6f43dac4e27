#pragma once
#include <QScrollArea>
#include <QScrollBar>

namespace zq {

// The scroll area of the Levels panel. The panel keeps the current level in view itself; the scroll
// area's own rule, which brings the widget that had the focus into view whenever Tab or Shift+Tab moves
// the focus on, scrolled the panel, taller than its view, to its middle as the focus left it.
//
// It asks for the width of the overview's columns beside its scroll bar, however many there are; the
// scroll area's own wish stops at a width a few columns wide.
class LevelsPanelArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

    QSize sizeHint() const override
    {
        const QSize own = QScrollArea::sizeHint();
        if (widget() == nullptr)
            return own;
        return {widget()->width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(), own.height()};
    }

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace zq
