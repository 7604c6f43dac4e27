#pragma once
#include <QScrollArea>

namespace zq {

// The scroll area of the Levels panel. The panel keeps the current level in view itself; the scroll
// area's own rule, which brings the widget that had the focus into view whenever Tab or Shift+Tab moves
// the focus on, scrolled the panel, taller than its view, to its middle as the focus left it.
class LevelsPanelArea final : public QScrollArea {
public:
    using QScrollArea::QScrollArea;

protected:
    bool focusNextPrevChild(bool next) override { return QWidget::focusNextPrevChild(next); }
};

} // namespace zq
