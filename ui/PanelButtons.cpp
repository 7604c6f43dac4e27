/*
 * Controls which mouse presses give a button the focus, and reports presses as they happen. An
 * event filter sets the focus itself, since the focus policy is reduced to Tab.
 */
#include "ui/PanelButtons.h"

#include <QAbstractButton>
#include <QMouseEvent>

namespace zq {

namespace {

class LeftPressFocus : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const bool press = event->type() == QEvent::MouseButtonPress
                           || event->type() == QEvent::MouseButtonDblClick;
        if (press && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
            auto* button = static_cast<QWidget*>(watched);
            if (button->isEnabled())
                button->setFocus(Qt::MouseFocusReason);
        }
        // The press is only watched; false lets it go on to the button.
        return false;
    }
};

} // namespace

void TakeFocusOnLeftPressOnly(QAbstractButton* button)
{
    button->setFocusPolicy(Qt::TabFocus);
    // Parented to the button, the filter is deleted with it.
    button->installEventFilter(new LeftPressFocus(button));
}

void TPressButton::mousePressEvent(QMouseEvent* event)
{
    // Sent first, so directly connected slots run before the button goes down.
    emit mouseDown(event->button(), event->modifiers());
    QPushButton::mousePressEvent(event);
}

} // namespace zq
