#pragma once
#include <QObject>
#include <QPoint>
#include <QSize>
#include <vector>

class QScrollArea;
class QWidget;

namespace zq {

// The layout of the client area at actual size: the playfield at the top-left, the level panel in a
// column beside it from x = 448.
inline constexpr QSize ActualLayoutSize{606, 384};
inline constexpr int PanelColumnWidth = 158;

// Where the parts of the client area go for a playfield picture of a size.
struct ClientPlaces {
    QSize playfieldArea;   // the area the playfield scrolls in, at the top-left
    int panelLeft = 0;     // the level panel's column
    QSize layout;          // the whole layout, which the client area scrolls when the window is smaller
    bool operator==(const ClientPlaces&) const = default;
};

// playfield: the picture's size at its zoom; room: what the client area shows without scroll bars;
// scrollBarExtent: the room a scroll bar takes. A magnified playfield gets the room the panel leaves
// and scrolls in it, so that the panel stays whole beside it; at actual size, and in a window too small
// even for the layout at actual size, the layout keeps its fixed size and the client area scrolls.
// actual: the layout at actual size, taller than ActualLayoutSize where a style's boxes moved the
// panel's controls down.
ClientPlaces PlaceClient(QSize playfield, QSize room, int scrollBarExtent, QSize actual = ActualLayoutSize);

// The largest zoom step at which the whole playfield shows beside the panel in a room, given the
// playfield's size at each step from 1; 1 where not even that fits.
int FittingZoomFactor(QSize room, const std::vector<QSize>& playfieldSizes);

// Keeps the client area laid out by PlaceClient as the playfield's zoom and the window's size change.
class ClientLayout : public QObject {
public:
    // clientArea scrolls the layout widget, which holds playfieldArea (the playfield's own scroll area)
    // and the panel's controls at their places for actual size.
    ClientLayout(QScrollArea* clientArea, QScrollArea* playfieldArea, QObject* parent);

    // The room the client area has for the layout.
    QSize Room() const;
    void Arrange();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QScrollArea* clientArea_;
    QScrollArea* playfieldArea_;
    struct PanelControl {
        QWidget* control;
        QPoint place;   // at actual size
    };
    std::vector<PanelControl> panel_;
    QSize actual_ = ActualLayoutSize;   // the layout at actual size with the panel as the style made it
};

} // namespace zq
