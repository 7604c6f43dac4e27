#include "ui/FocusExitTracker.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenuBar>
#include <QTimer>

#include "platform/EventGuard.h"

namespace zq {

FocusExitTracker::FocusExitTracker(QWidget* window)
    : QObject(window)
    , window_(window)
{
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { FocusChanged(now); });
}

void FocusExitTracker::SetExitHandler(QWidget* control, std::function<void()> handler)
{
    handlers_[control] = std::move(handler);
}

void FocusExitTracker::FocusChanged(QWidget* now)
{
    if (now == nullptr || now->window() != window_ || qobject_cast<QMenuBar*>(now) != nullptr)
        return;
    if (now == logical_)
        return;
    QWidget* left = logical_;
    logical_ = now;
    const auto handler = handlers_.find(left);
    if (handler == handlers_.end())
        return;
    RunGuarded(handler->second);
    // A message box opened by the handler during a press on a button swallows the press's release
    // under X11; the press itself still reaches the button afterwards and leaves it held down.
    QTimer::singleShot(0, this, [this] { ReleaseStuckButtons(); });
}

void FocusExitTracker::ReleaseStuckButtons()
{
    if (QGuiApplication::mouseButtons() != Qt::NoButton)
        return;
    for (QAbstractButton* button : window_->findChildren<QAbstractButton*>())
        if (button->isDown())
            button->setDown(false);
}

} // namespace zq
