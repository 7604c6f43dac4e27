#include "ui/tools/OtherWindowWatch.h"

#include <QApplication>
#include <QEvent>
#include <QWindow>
#include <utility>

#include "platform/EventGuard.h"

namespace zq {

OtherWindowWatch::OtherWindowWatch(QWidget* watched, std::function<void()> taken, QObject* parent)
    : QObject(parent)
    , watched_(watched)
    , taken_(std::move(taken))
{
    qApp->installEventFilter(this);
    // A window already open that comes to the front takes the keyboard without showing anew.
    connect(qApp, &QGuiApplication::focusWindowChanged, this, Guarded([this](QWindow* window) {
                if (window == nullptr || !watched_)
                    return;
                const QWidget* const own = watched_->window();
                if (own->windowHandle() != window)
                    taken_();
            }));
}

bool OtherWindowWatch::IsOtherWindow(const QWidget& widget) const
{
    if (!widget.isWindow() || !watched_ || &widget == watched_->window())
        return false;
    // A tooltip takes neither the pointer nor the keyboard.
    const Qt::WindowType type = widget.windowType();
    return type != Qt::ToolTip && type != Qt::SplashScreen;
}

bool OtherWindowWatch::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::Show && object->isWidgetType() && IsOtherWindow(*static_cast<QWidget*>(object)))
        RunGuarded([this] { taken_(); });
    return false;
}

} // namespace zq
