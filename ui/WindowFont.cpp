#include "ui/WindowFont.h"

#include <QAbstractButton>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QWidget>
#include <algorithm>
#include <numeric>

namespace zq {

namespace {

constexpr int WindowFontPixels = 11;
constexpr int LabelFontPixels = 13;
constexpr int NarrowestStretch = 60;
constexpr int StretchStep = 5;

QString WithoutAccessKey(QString caption)
{
    caption.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    caption.remove(u'&');
    return caption.replace(QStringLiteral("\x01"), QStringLiteral("&"));
}

// The width of a label's or button's caption as the control shows it, in the given font.
int CaptionWidth(const QWidget* control, const QFontMetrics& metrics)
{
    if (const auto* button = qobject_cast<const QAbstractButton*>(control))
        return metrics.horizontalAdvance(WithoutAccessKey(button->text()));
    if (const auto* label = qobject_cast<const QLabel*>(control))
        return metrics.horizontalAdvance(label->text());
    return 0;
}

// The room a control has for its caption: its width less the button's frame and margins, or less what
// its size hint adds to the caption (a check box's indicator, a label's margins).
int CaptionRoom(const QWidget* control)
{
    // A push button's size hint has a minimum width of its own; what matters is the caption within
    // the button's frame and margins.
    if (const auto* button = qobject_cast<const QPushButton*>(control)) {
        const QStyle* style = button->style();
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button)
                                 + style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        return button->width() - margins;
    }
    return control->width() - (control->sizeHint().width() - CaptionWidth(control, control->fontMetrics()));
}

} // namespace

bool CaptionFits(const QWidget* control)
{
    if (qobject_cast<const QPushButton*>(control))
        return CaptionWidth(control, control->fontMetrics()) <= CaptionRoom(control);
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

int FittingStretch(QFont font, const QList<QWidget*>& controls)
{
    // The stretch is found in font metrics, so that the window's font is set, and reaches every
    // control, just once. Each stretch measured loads fonts of its own, which takes a noticeable part of
    // a start-up, so few are measured: captions narrow about in proportion to the stretch, which gives
    // the first guess; from there the steps go wider while the captions still fit, or narrower until
    // they fit.
    struct Caption {
        const QWidget* control;
        int room;
    };
    QList<Caption> captions;
    for (const QWidget* control : controls)
        captions.append({control, CaptionRoom(control)});
    const auto widthAt = [&](const Caption& caption, int stretch) {
        font.setStretch(stretch);
        // The control's own font settings (a label's weight and size) over the window's font.
        return CaptionWidth(caption.control, QFontMetrics(caption.control->font().resolve(font)));
    };
    const auto allFitAt = [&](int stretch) {
        return std::all_of(captions.begin(), captions.end(),
                           [&](const Caption& caption) { return widthAt(caption, stretch) <= caption.room; });
    };

    int guess = QFont::Unstretched;
    QList<double> spare;   // room over width at full width, by caption
    for (const Caption& caption : captions) {
        const int width = widthAt(caption, QFont::Unstretched);
        spare.append(width > 0 ? double(caption.room) / width : double(caption.room));
        if (width > caption.room)   // with no room at all, as narrow as it goes
            guess = width > 0 ? std::min(guess, caption.room * QFont::Unstretched / width) : NarrowestStretch;
    }
    // The tightest captions first: a stretch too wide fails on its first caption, before the fonts'
    // glyphs of the others are loaded for it.
    QList<qsizetype> order(captions.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(), [&](qsizetype a, qsizetype b) { return spare[a] < spare[b]; });
    QList<Caption> tightestFirst;
    for (const qsizetype index : order)
        tightestFirst.append(captions[index]);
    captions = tightestFirst;
    int stretch = std::max(guess - guess % StretchStep, NarrowestStretch);
    if (allFitAt(stretch)) {
        while (stretch < QFont::Unstretched && allFitAt(stretch + StretchStep))
            stretch += StretchStep;
    } else {
        while (stretch > NarrowestStretch && !allFitAt(stretch))
            stretch -= StretchStep;
    }
    return stretch;
}


} // namespace zq
