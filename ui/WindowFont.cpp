#include "ui/WindowFont.h"

#include <QFontDatabase>
#include <QPushButton>
#include <QStyle>
#include <QWidget>

namespace zq {

namespace {

constexpr int WindowFontPixels = 11;
constexpr int LabelFontPixels = 13;
constexpr int NarrowestStretch = 60;
constexpr int StretchStep = 5;

bool CaptionsFit(const QList<QWidget*>& controls)
{
    for (const QWidget* control : controls)
        if (!CaptionFits(control))
            return false;
    return true;
}

QString WithoutAccessKey(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

} // namespace

bool CaptionFits(const QWidget* control)
{
    // A push button's size hint has a minimum width of its own; what matters is the caption within
    // the button's frame and margins.
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                                 + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return button->fontMetrics().horizontalAdvance(WithoutAccessKey(button->text())) + margins
               <= button->width();
    }
    return control->sizeHint().width() <= control->width();
}

QFont StoredWindowFont()
{
    const QString stored = QStringLiteral("MS Sans Serif");
    QFont font = QFontDatabase::families().contains(stored)
                     ? QFont(stored)
                     : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
    font.setPixelSize(WindowFontPixels);
    return font;
}

QFont LabelFont()
{
    QFont font;
    font.setBold(true);
    font.setPixelSize(LabelFontPixels);
    return font;
}

void ApplyFittingFont(QWidget* window, QFont font, const QList<QWidget*>& controls)
{
    for (int stretch = QFont::Unstretched; stretch >= NarrowestStretch; stretch -= StretchStep) {
        font.setStretch(stretch);
        window->setFont(font);
        if (CaptionsFit(controls))
            return;
    }
}

} // namespace zq
