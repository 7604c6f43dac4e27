#pragma once
#include <QWidget>
#include <optional>
#include <vector>

namespace zq {

class PlayfieldOverlay;
class PlayfieldSurface;

// imgScreen: shows a playfield's picture in the top-left corner, magnified by a zoom step with every
// picture pixel a square block of whole device pixels (nothing until the first drawing; see ZoomSizes:
// at a whole ratio of the screen step k is k logical pixels a picture pixel), and
// reports the mouse in the picture's own pixels at every factor. It takes the keyboard focus by the Tab
// key only: a press leaves the focus (and an edit in progress there) where it is. The second press of a
// double click is reported as a press, like the first. Overlays (a grid, marks, a tool's shape) are
// drawn over the picture on the widget only.
class TPlayfieldImage : public QWidget {
    Q_OBJECT
public:
    static constexpr int MinimumScale = 1;

    TPlayfieldImage(const PlayfieldSurface& playfield, QWidget* parent = nullptr);

    // The zoom step, from 1 to MaximumScale().
    int Scale() const { return scale_; }
    // The zoom steps the screen's ratio gives (ZoomSizes), and the device pixels a picture pixel at each.
    int MaximumScale() const;
    int DevicePixelsAt(int scale) const;
    // The widget's size at a zoom step.
    QSize SizeAt(int scale) const;
    // Sizes the widget to the picture at a zoom step (kept within 1 to MaximumScale()) and shows it
    // anew; a pointer resting over it is reported anew, over the pixel it points at now.
    void SetScale(int scale);
    // Repaints the widget over an area of the picture, in the picture's pixels.
    void ShowPictureArea(const QRect& area);
    // The picture pixel under an exact widget position (see PicturePixelUnder).
    QPoint PicturePixelAt(QPointF position) const;

    // Draws an overlay over the picture from now on, above those of a lower depth (see
    // PlayfieldOverlay); it must be removed before it is destroyed.
    void AddOverlay(const PlayfieldOverlay* overlay, int depth);
    void RemoveOverlay(const PlayfieldOverlay* overlay);
    // Repaints the overlays over an area of the picture (in the picture's pixels), or over all of it.
    void ShowOverlayArea(const QRect& area) { ShowPictureArea(area); }
    void ShowOverlays() { update(); }

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // Only while a button is held.
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // The pointer over the widget, with or without a button held, and the pointer leaving it.
    void pointerMoved(Qt::KeyboardModifiers modifiers, int x, int y);
    void pointerLeft();
    // The wheel turned with Ctrl held, by whole notches (positive away from the user).
    void zoomWheel(int notches);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

private:
    void ReportStillPointer();
    QPoint PicturePixelUnder(const QMouseEvent& event) const;
    // How the picture is drawn at a zoom step: in units of logical pixels at a whole ratio, of device
    // pixels at another, with block units a picture pixel.
    struct Magnification {
        int block;
        qreal unit;   // logical pixels a unit
    };
    Magnification MagnificationAt(int scale) const;
    // ZoomSizes for the screen's ratio, worked out again only when the ratio changes: a load repaints
    // hundreds of tiles, each asking for them.
    const std::vector<int>& Zooms() const;

    struct Overlay {
        const PlayfieldOverlay* overlay;
        int depth;
    };

    const PlayfieldSurface& playfield_;
    std::optional<QPointF> pointerAt_;   // on the screen, while the pointer is over the widget
    std::vector<Overlay> overlays_;   // lowest depth first
    int scale_ = 1;
    int wheelAngle_ = 0;   // the part of a notch turned so far, from a wheel with finer steps
    mutable qreal zoomRatio_ = 0;
    mutable std::vector<int> zoomSizes_;   // for zoomRatio_
};

} // namespace zq
