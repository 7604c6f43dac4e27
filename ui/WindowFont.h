#pragma once
#include <QFont>
#include <QList>

class QWidget;

namespace zq {

// The window's font: "MS Sans Serif" at 11 pixels where the system has it, otherwise the platform's
// sans-serif at the same pixel size.
QFont StoredWindowFont();

// The labels' font: bold, 13 pixels high, the rest as the window's.
QFont LabelFont();

// Whether a label's, button's or check box's caption shows whole within the control's width.
bool CaptionFits(const QWidget* control);

// Sets font on window, narrowed in steps only as far as every control's caption needs to fit the
// control's fixed width; the stretch is chosen from font metrics before the font is set, once. Wide
// platform fonts would otherwise clip captions such as "Previous level". The controls are labels and
// buttons inside window, with only their own font settings (no font of the window's yet).
void ApplyFittingFont(QWidget* window, QFont font, const QList<QWidget*>& controls);

} // namespace zq
