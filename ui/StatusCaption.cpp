/*
 * Holds a label as a child without a layout, sizing it by hand in resizeEvent. The label's layout
 * requests end in event, and FollowLabelHints asks the outer layout for a new one only when the
 * hints differ from those remembered.
 */
#include "ui/StatusCaption.h"

#include <QEvent>
#include <QLabel>
#include <QResizeEvent>

#include "platform/EventGuard.h"

namespace zq {

StatusCaption::StatusCaption(QLabel* label, QWidget* parent)
    : QWidget(parent)
    , label_(label)
{
    setObjectName(label->objectName() + QStringLiteral("Room"));
    label->setParent(this);
    setSizePolicy(label->sizePolicy());
    hint_ = label->sizeHint();
    minimumHint_ = label->minimumSizeHint();
}

QSize StatusCaption::sizeHint() const
{
    // A minimum size set on the label must be counted here, since the layout asks only the room
    // and a label's own hint leaves it out.
    return label_->sizeHint().expandedTo(label_->minimumSize());
}

QSize StatusCaption::minimumSizeHint() const
{
    return label_->minimumSizeHint().expandedTo(label_->minimumSize());
}

// The label asks while the room is shown; a text given while it was hidden is looked at on the show.
bool StatusCaption::event(QEvent* event)
{
    const QEvent::Type type = event->type();
    if (type == QEvent::LayoutRequest || type == QEvent::Show)
        RunGuarded([this] { FollowLabelHints(); });
    if (type == QEvent::LayoutRequest)
        return true;
    return QWidget::event(event);
}

void StatusCaption::FollowLabelHints()
{
    const QSize hint = sizeHint();
    const QSize minimumHint = minimumSizeHint();
    if (hint != hint_ || minimumHint != minimumHint_) {
        hint_ = hint;
        minimumHint_ = minimumHint;
        updateGeometry();
    }
}

void StatusCaption::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    label_->setGeometry(rect());
}

} // namespace zq
