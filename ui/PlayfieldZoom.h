#pragma once
#include <QObject>
#include <QPoint>
#include <QSize>
#include <vector>

class QWidget;

namespace zq {

class TPlayfieldImage;

// The zoom of the playfield: a whole-number factor from 1 to 4, remembered across runs. The panel
// keeps its place beside the playfield, and the client area grows with both.
class PlayfieldZoom : public QObject {
    Q_OBJECT
public:
    // client holds the playfield at its top-left and the panel's controls beside it.
    PlayfieldZoom(TPlayfieldImage* playfield, QWidget* client, QObject* parent);

    int Factor() const;
    // Sets the factor (kept within 1 to 4) and remembers it.
    void SetFactor(int factor);
    void ZoomIn() { SetFactor(Factor() + 1); }
    void ZoomOut() { SetFactor(Factor() - 1); }
    void ActualSize() { SetFactor(1); }
    void ZoomBy(int steps) { SetFactor(Factor() + steps); }
    // Applies the factor remembered from an earlier run (1 the first time).
    void RestoreFactor();

signals:
    void factorChanged(int factor);

private:
    void Apply(int factor);

    TPlayfieldImage* playfield_;
    QWidget* client_;
    QSize layoutSize_;   // at factor 1
    struct PanelControl {
        QWidget* control;
        QPoint place;   // at factor 1
    };
    std::vector<PanelControl> panel_;
};

} // namespace zq
