#include "ui/StatusCaption.h"

#include <QEvent>
#include <algorithm>

#include "platform/EventGuard.h"

namespace zq {

StatusCaption::StatusCaption(QWidget* parent)
    : QLabel(parent)
    , measure_(new QLabel(this))
{
    measure_->hide();
    FitToText();
}

void StatusCaption::setText(const QString& text)
{
    if (text == QLabel::text())
        return;
    QLabel::setText(text);
    FitToText();
}

void StatusCaption::clear()
{
    setText(QString());
}

void StatusCaption::SetReservedWidth(int width)
{
    reservedWidth_ = width;
    FitToText();
}

void StatusCaption::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    const QEvent::Type type = event->type();
    if (type == QEvent::FontChange || type == QEvent::StyleChange || type == QEvent::ContentsRectChange)
        RunGuarded([this] { FitToText(); });
}

// The label's own size for its text: what the status bar's layout gave it while its size was free.
void StatusCaption::FitToText()
{
    measure_->setText(text());
    const QSize natural = measure_->sizeHint();
    const QSize wanted(std::max(natural.width(), reservedWidth_), natural.height());
    if (minimumSize() != wanted || maximumSize() != wanted)
        setFixedSize(wanted);
}

} // namespace zq
