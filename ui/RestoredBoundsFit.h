#pragma once
#include <QObject>
#include <QRect>

class QWidget;

namespace zq {

// The window is placed by its outer bounds, but Qt sizes its client area, and the window manager's
// frame is known only once the window is framed: the first restore from maximized fits the client area
// so that the outer size is the bounds' size.
class RestoredBoundsFit : public QObject {
public:
    RestoredBoundsFit(QWidget* window, QRect bounds);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Fit();

    QWidget* window_;
    QRect bounds_;
    bool fitted_ = false;
};

} // namespace zq
