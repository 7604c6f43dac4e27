/*
 * Wraps the application's style for one check box and draws a second frame over the indicator that
 * the style has painted. Other primitives pass through unchanged.
 */
#include "ui/CheckBoxIndicator.h"

#include <QCheckBox>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleOption>

namespace zq {

namespace {

class FramedIndicatorStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        QProxyStyle::drawPrimitive(element, option, painter, widget);
        if (element != PE_IndicatorCheckBox)
            return;
        const QColor text = option->palette.color(QPalette::WindowText);
        const QColor ground = option->palette.color(QPalette::Window);
        // Halfway per channel: text 240 on ground 40 gives 140.
        const QColor frame((text.red() + ground.red()) / 2, (text.green() + ground.green()) / 2,
                           (text.blue() + ground.blue()) / 2);
        painter->save();
        painter->setPen(frame);
        painter->setBrush(Qt::NoBrush);
        // A one-pixel outline covers one pixel more than the rectangle's width and height, so both
        // shrink by 1 to stay inside the indicator.
        painter->drawRect(option->rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
};

} // namespace

void FrameCheckBoxIndicator(QCheckBox* box)
{
    // The proxy draws with the style the application has when the box is made.
    auto* style = new FramedIndicatorStyle;
    // setStyle does not take ownership; as a child of the box the style is deleted along with it.
    style->setParent(box);
    box->setStyle(style);
}

} // namespace zq
