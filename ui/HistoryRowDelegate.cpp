#include "ui/HistoryRowDelegate.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <QTextOption>
#include <algorithm>

#include "platform/EventGuard.h"

namespace zq {
namespace {

// The styles whose items are drawn by the common item drawing, which this delegate follows.
bool DrawsItemsTheCommonWay(const QStyle& style)
{
    const QString name = style.name();
    return name.compare(QLatin1String("fusion"), Qt::CaseInsensitive) == 0
        || name.compare(QLatin1String("windows"), Qt::CaseInsensitive) == 0;
}

// One line of text, not wrapped, with nothing that could break it or choose among its variants.
bool IsOneLine(const QStyleOptionViewItem& option)
{
    if (option.features & (QStyleOptionViewItem::WrapText | QStyleOptionViewItem::HasCheckIndicator))
        return false;
    if (option.state & QStyle::State_Editing)
        return false;
    return std::none_of(option.text.cbegin(), option.text.cend(), [](QChar c) {
        return c.unicode() < 0x20 || c.unicode() == 0x9c || c == QChar::LineSeparator || c == QChar::ParagraphSeparator;
    });
}

QTextOption TextOption(const QStyleOptionViewItem& option)
{
    QTextOption textOption;
    textOption.setWrapMode(QTextOption::ManualWrap);
    textOption.setTextDirection(option.direction);
    textOption.setAlignment(QStyle::visualAlignment(option.direction, option.displayAlignment));
    return textOption;
}

// The text laid out as one line of the given width.
std::unique_ptr<QTextLayout> LaidOut(const QString& text, const QStyleOptionViewItem& option, int width)
{
    auto layout = std::make_unique<QTextLayout>(text, option.font);
    layout->setCacheEnabled(true);   // drawn, it keeps its glyphs for the next time
    layout->setTextOption(TextOption(option));
    layout->beginLayout();
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(width);
        line.setPosition({});
    }
    layout->endLayout();
    return layout;
}

QPalette::ColorGroup TextColourGroup(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QPalette::Disabled;
    return option.state & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

const QStyle& StyleOf(const QStyleOptionViewItem& option)
{
    return option.widget != nullptr ? *option.widget->style() : *QApplication::style();
}

// The painter's state as it was, again when the drawing ends, also by a failure.
class KeptPainterState {
public:
    explicit KeptPainterState(QPainter& painter) : painter_(painter) { painter_.save(); }
    ~KeptPainterState() { painter_.restore(); }
    KeptPainterState(const KeptPainterState&) = delete;
    KeptPainterState& operator=(const KeptPainterState&) = delete;

private:
    QPainter& painter_;
};

QIcon::Mode IconMode(const QStyleOptionViewItem& option)
{
    if (!(option.state & QStyle::State_Enabled))
        return QIcon::Disabled;
    return option.state & QStyle::State_Selected ? QIcon::Selected : QIcon::Normal;
}

// The focused row's frame, on the row's own ground.
void DrawFocusFrame(QPainter* painter, const QStyleOptionViewItem& option, const QRect& frame)
{
    QStyleOptionFocusRect focus;
    focus.QStyleOption::operator=(option);
    focus.rect = frame;
    focus.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup group = option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    focus.backgroundColor = option.palette.color(group, option.state & QStyle::State_Selected ? QPalette::Highlight : QPalette::Window);
    StyleOf(option).drawPrimitive(QStyle::PE_FrameFocusRect, &focus, painter, option.widget);
}

} // namespace

bool HistoryRowDelegate::DrawsItself(const QStyleOptionViewItem& row)
{
    return DrawsItemsTheCommonWay(StyleOf(row)) && IsOneLine(row);
}

void HistoryRowDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    RunGuarded([&] { DrawRow(*painter, option, index); });
}

void HistoryRowDelegate::DrawRow(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    if (!DrawsItself(item)) {
        QStyledItemDelegate::paint(&painter, option, index);
        return;
    }
    const QWidget* const widget = item.widget;
    const QStyle& style = StyleOf(item);

    const KeptPainterState kept(painter);
    painter.setClipRegion(painter.hasClipping() ? painter.clipRegion() & item.rect : QRegion(item.rect));

    // The places of the icon and the text do not depend on the text: asked without it, the style
    // lays out no text.
    QStyleOptionViewItem places = item;
    places.text.clear();
    const QRect iconRect = style.subElementRect(QStyle::SE_ItemViewItemDecoration, &places, widget);
    const QRect textRect = style.subElementRect(QStyle::SE_ItemViewItemText, &places, widget);

    style.drawPrimitive(QStyle::PE_PanelItemViewItem, &item, &painter, widget);

    item.icon.paint(&painter, iconRect, item.decorationAlignment, IconMode(item),
                    item.state & QStyle::State_Open ? QIcon::On : QIcon::Off);

    if (!item.text.isEmpty()) {
        const QPalette::ColorGroup group = TextColourGroup(item);
        painter.setPen(item.palette.color(group, item.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text));
        const LaidOutText& text = TextFor(item, textRect);
        text.layout->draw(&painter, textRect.topLeft() + text.offset);
    }

    if (item.state & QStyle::State_HasFocus)
        DrawFocusFrame(&painter, item, style.subElementRect(QStyle::SE_ItemViewItemFocusRect, &places, widget));
}

// As the common item drawing does: the text within its margins, cut short with an ellipsis where
// it is wider than its place, and centred in the place's height as the alignment asks.
const HistoryRowDelegate::LaidOutText& HistoryRowDelegate::TextFor(const QStyleOptionViewItem& option, const QRect& textRect) const
{
    const int margin = StyleOf(option).pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, option.widget) + 1;
    const QRect place = textRect.adjusted(margin, 0, -margin, 0);

    if (option.font != font_ || option.font.resolveMask() != font_.resolveMask()) {
        font_ = option.font;
        texts_.clear();
    }
    const TextPlace key{option.text, place.size(), margin, option.direction, option.displayAlignment, option.textElideMode};
    if (const auto kept = texts_.constFind(key); kept != texts_.cend())
        return *kept;

    const std::unique_ptr<QTextLayout> whole = LaidOut(option.text, option, place.width());
    const QRect wholeRect = QStyle::alignedRect(Qt::LayoutDirectionAuto, option.displayAlignment,
                                                whole->boundingRect().size().toSize(), place);
    const bool tooWide = whole->lineCount() > 0 && whole->lineAt(0).naturalTextWidth() > place.width();
    const QString shown = tooWide ? QFontMetrics(option.font).elidedText(option.text, option.textElideMode, place.width())
                                  : option.text;
    if (texts_.size() >= 256)
        texts_.clear();
    LaidOutText& text = texts_[key];
    text.layout = LaidOut(shown, option, place.width());
    text.offset = QPointF(margin, wholeRect.top() - textRect.top());
    return text;
}

} // namespace zq
