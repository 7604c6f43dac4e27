#pragma once
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace zq {

// Tells when another window or a menu of the program takes the pointer or the keyboard from the window
// of a widget: a dialog, a message box, the help window or a menu opens, or another window of the
// program becomes the one with the keyboard. A gesture of the mouse held in that widget cannot go on
// then: its release goes to the other window.
class OtherWindowWatch : public QObject {
public:
    OtherWindowWatch(QWidget* watched, std::function<void()> taken, QObject* parent);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    bool IsOtherWindow(const QWidget& widget) const;

    QPointer<QWidget> watched_;
    std::function<void()> taken_;
};

} // namespace zq
