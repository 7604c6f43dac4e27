#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <map>

class QWidget;

namespace zq {

// Runs a control's exit handler when the keyboard focus leaves it for another control of the same
// window. It follows the window's own ("logical") focus control rather than focus-out events, which
// also come when a menu or a message box opens or the window is deactivated: the focus going to
// another window, to nothing or to the menu bar leaves the logical control where it is. The handler
// runs after the new control got the focus and before it handles the press or key that moved it.
class FocusExitTracker : public QObject {
public:
    explicit FocusExitTracker(QWidget* window);

    void SetExitHandler(QWidget* control, std::function<void()> handler);

private:
    void FocusChanged(QWidget* now);
    void ReleaseStuckButtons();

    QWidget* window_;
    QPointer<QWidget> logical_;
    std::map<QWidget*, std::function<void()>> handlers_;
};

} // namespace zq
