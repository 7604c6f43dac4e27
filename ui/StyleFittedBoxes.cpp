#include "ui/StyleFittedBoxes.h"

#include <QComboBox>

namespace zq {

namespace {

// Fusion asks for one pixel more than the 21 these boxes have (22 with the window's font) and draws
// frame, text and arrow whole in 21: a hint of one pixel more still fits.
constexpr int FittingShortfall = 1;

} // namespace

void FitBoxToStyle(QComboBox* box)
{
    const int extra = box->sizeHint().height() - FittingShortfall - box->height();
    if (extra <= 0)
        return;
    const int below = box->geometry().bottom();
    for (QWidget* control : box->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (control->y() > below)
            control->move(control->x(), control->y() + extra);
    }
    box->resize(box->width(), box->height() + extra);
}

} // namespace zq
