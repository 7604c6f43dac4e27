/*
 * Watches a window for its first return from maximized to normal and, a moment later, shrinks the
 * client area by the frame's margins. The fit is tried once: fitted_ is set when the timer starts,
 * even if Fit then finds nothing to do.
 */
#include "ui/RestoredBoundsFit.h"

#include <QTimer>
#include <QWidget>
#include <QWindowStateChangeEvent>

#include "platform/EventGuard.h"

namespace zq {

namespace {

constexpr int RestoreSettleMilliseconds = 100;

} // namespace

RestoredBoundsFit::RestoredBoundsFit(QWidget* window, QRect bounds)
    : QObject(window)
    , window_(window)
    , bounds_(bounds)
{
    window->installEventFilter(this);
}

bool RestoredBoundsFit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != window_ || event->type() != QEvent::WindowStateChange || fitted_)
        return false;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    // Going from maximized to minimized or full screen doesn't count, since the new state must be
    // exactly WindowNoState.
    if ((change->oldState() & Qt::WindowMaximized) && window_->windowState() == Qt::WindowNoState) {
        fitted_ = true;
        // The window manager tells the frame of the restored window right after the state change.
        QTimer::singleShot(RestoreSettleMilliseconds, this, Guarded(this, &RestoredBoundsFit::Fit));
    }
    return false;
}

void RestoredBoundsFit::Fit()
{
    if (window_->windowState() != Qt::WindowNoState ||
        window_->geometry() != QRect(window_->geometry().topLeft(), bounds_.size()))
        return;   // the user has moved on
    const QRect frame = window_->frameGeometry();
    const QRect client = window_->geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    if (margins.isNull())
        return;
    // With bounds 800 x 600 at (100, 50) and margins 4, 30, 4, 4, the client area becomes 792 x
    // 566 at (104, 80).
    window_->setGeometry(bounds_.marginsRemoved(margins));
}

} // namespace zq
