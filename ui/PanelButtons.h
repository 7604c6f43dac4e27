#pragma once
#include <QPushButton>

class QAbstractButton;

namespace zq {

// Makes a button or check box take the keyboard focus on a left press only, as the panel's buttons
// do: Qt would give it the focus on a press of any button, and a right or middle press must not end a
// pending edit. Tab still reaches it.
void TakeFocusOnLeftPressOnly(QAbstractButton* button);

// A push button that reports every mouse press with its button and modifier keys (the second press of
// a double click too), for an action that happens on the press rather than on a click. The keyboard
// does not press it in that sense.
class TPressButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

signals:
    void mouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers);

protected:
    void mousePressEvent(QMouseEvent* event) override;
};

} // namespace zq
