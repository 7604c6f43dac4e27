/*
 * Keeps a dock's visibility in step with three things: the user's wish, the room beside the layout
 * and the menu item. The wish (wanted_) changes through ShowOrHide, ShowAtStart or the panel's
 * close button, while Fit only sets hiddenForRoom_, so a narrow window never overwrites the wish.
 * RememberUnder has to run before ShowAtStart, or the stored wish is not read. The constructor's
 * connections also track the keyboard focus, so that it can be given back when the panel hides.
 */
#include "ui/PanelDock.h"

#include <QAction>
#include <QApplication>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QTimer>
#include <functional>

#include "platform/EventGuard.h"
#include "ui/EditorSettings.h"

namespace zq {

namespace {

// Tells when the user closes the panel by its own close button.
class CloseWatch : public QObject {
public:
    CloseWatch(QObject* parent, std::function<void()> closed)
        : QObject(parent)
        , closed_(std::move(closed))
    {
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Only closing sends a Close event; a plain hide(), as in Fit, does not, so it never
        // counts as the user's wish.
        if (event->type() == QEvent::Close)
            RunGuarded(closed_);
        return false;
    }

private:
    std::function<void()> closed_;
};

} // namespace

PanelDock::PanelDock(QMainWindow* window, const char* objectName, const QString& title, QWidget* content,
                     QAction* item)
    : QObject(window)
    , window_(window)
    , dock_(new QDockWidget(title, window))
{
    dock_->setObjectName(QString::fromLatin1(objectName));
    dock_->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
    dock_->setWidget(content);
    window->addDockWidget(Qt::RightDockWidgetArea, dock_, Qt::Vertical);
    dock_->hide();
    connect(dock_, &QDockWidget::visibilityChanged, item, [this, item] { item->setChecked(dock_->isVisible()); });
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        if (now == nullptr)
            return;   // a window of the panel's or the editor's losing the keyboard
        hasFocus_ = IsInside(now);
        // Moves within the panel keep the earlier control, and so does focus coming from another
        // window, such as a dialog.
        if (hasFocus_ && old != nullptr && !IsInside(old) && old->window() == window_)
            focusBefore_ = old;
    });
    connect(dock_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
        // Qt would give the focus of a panel that hides to the next control in the Tab order (or, for a
        // floating one, to nothing): it goes back where it was before the panel took it.
        if (visible || !hasFocus_ || focusBefore_.isNull())
            return;
        // Delayed until the hiding is over, so that Qt's own move of the focus does not come last.
        // By then things may have changed, hence the second look.
        QTimer::singleShot(0, this, Guarded([this] {
                               if (focusBefore_.isNull() || !focusBefore_->isVisible() || dock_->isVisible() ||
                                   IsInside(QApplication::focusWidget()))
                                   return;
                               // A floating panel is a window of its own, so the main window must
                               // be active before its control gets the keys.
                               window_->activateWindow();
                               focusBefore_->setFocus(Qt::OtherFocusReason);
                           }));
    });
}

bool PanelDock::IsInside(const QWidget* widget) const
{
    return widget != nullptr && (widget == dock_ || dock_->isAncestorOf(widget));
}

void PanelDock::RememberUnder(const char* key)
{
    // Only the pointer is kept: the key's text must outlive the panel.
    key_ = key;
    dock_->installEventFilter(new CloseWatch(dock_, [this] {
        wanted_ = false;
        Store(false);
    }));
}

void PanelDock::Store(bool wanted)
{
    if (key_ != nullptr)
        EditorSettings().setValue(QString::fromLatin1(key_), wanted);
}

void PanelDock::ShowAtStart(bool wantedByDefault)
{
    const QVariant stored = key_ != nullptr ? EditorSettings().value(QString::fromLatin1(key_)) : QVariant();
    wanted_ = stored.isValid() ? stored.toBool() : wantedByDefault;
    // Marked as if it had been hidden for want of room, so that the first Fit with room shows it.
    hiddenForRoom_ = wanted_;
    dock_->hide();
}

void PanelDock::Fit(bool room)
{
    if (dock_->isFloating())
        return;
    if (dock_->isVisible() && !room) {
        hiddenForRoom_ = true;
        dock_->hide();
    } else if (hiddenForRoom_ && room && wanted_) {
        hiddenForRoom_ = false;
        dock_->show();
    }
}

void PanelDock::ShowOrHide(bool shown, bool hasPlace)
{
    wanted_ = shown;
    hiddenForRoom_ = false;
    Store(shown);
    if (!shown) {
        dock_->hide();
        return;
    }
    if (!dock_->isFloating() && !hasPlace) {
        dock_->setFloating(true);
        const QRect frame = window_->frameGeometry();
        // QRect's right() is the last pixel inside: a frame at 100 with width 900 ends at 999, and
        // the panel starts at 1000.
        dock_->move(frame.right() + 1, frame.top());
    }
    dock_->show();
    dock_->raise();
}

} // namespace zq
