#pragma once
#include <QWidget>

namespace zq {

class PlayfieldSurface;

// imgScreen: shows a playfield's picture at its own size in the top-left corner (nothing until the
// first drawing) and reports the mouse in the picture's own pixels. It never takes the keyboard focus.
// The second press of a double click is reported as a press, like the first.
class TPlayfieldImage : public QWidget {
    Q_OBJECT
public:
    TPlayfieldImage(const PlayfieldSurface& playfield, QWidget* parent = nullptr);

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // Only while a button is held (the widget does not track a free pointer).
    void mouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void mouseUp(Qt::MouseButton button);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    const PlayfieldSurface& playfield_;
};

} // namespace zq
