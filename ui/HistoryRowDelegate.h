#pragma once
#include <QFont>
#include <QHash>
#include <QPointF>
#include <QSize>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>

namespace zq {

// Draws the History panel's rows as the style's own item drawing does, pixel for pixel, but keeps
// each row's laid-out text: the rows that change with every edit are drawn again without shaping
// their text again. Under a style that draws its items its own way, and for the rare row the cached
// drawing does not cover (wrapped, checkable or multi-line text), the style draws the row itself.
class HistoryRowDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    // Whether the row, its style options filled in, is drawn here rather than by the style.
    static bool DrawsItself(const QStyleOptionViewItem& row);

private:
    // A row's text laid out for one width and height of its place, and where it is drawn from,
    // relative to the place's top left.
    struct LaidOutText {
        std::shared_ptr<const QTextLayout> layout;
        QPointF offset;
    };

    // What a row's laid-out text depends on besides the font.
    struct TextPlace {
        QString text;
        QSize size;
        int margin;
        Qt::LayoutDirection direction;
        Qt::Alignment alignment;
        Qt::TextElideMode elideMode;
        bool operator==(const TextPlace&) const = default;
    };
    friend size_t qHash(const TextPlace& place, size_t seed)
    {
        return qHashMulti(seed, place.text, place.size.width(), place.size.height(), place.margin,
                          int(place.direction), int(place.alignment), int(place.elideMode));
    }

    void DrawRow(QPainter& painter, const QStyleOptionViewItem& option, const QModelIndex& index) const;
    const LaidOutText& TextFor(const QStyleOptionViewItem& option, const QRect& textRect) const;

    mutable QFont font_;
    mutable QHash<TextPlace, LaidOutText> texts_;
};

} // namespace zq
