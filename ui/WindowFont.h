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

// The stretch of font, in steps, that narrows it only as far as every control's caption needs to fit
// the control's fixed width, found from font metrics so that the window's font can then be set once.
// Wide platform fonts would otherwise clip captions such as "Previous level". The controls are labels
// and buttons inside a window, with only their own font settings (no font of the window's yet).
int FittingStretch(QFont font, const QList<QWidget*>& controls);

} // namespace zq
