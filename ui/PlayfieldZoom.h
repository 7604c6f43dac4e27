#pragma once
#include <QObject>

namespace zq {

class TPlayfieldImage;

// The zoom of the playfield: a step from 1 to the playfield's MaximumScale() (1x to 4x at a whole ratio
// of the screen), remembered across runs. The client
// area's layout follows the playfield's size.
class PlayfieldZoom : public QObject {
    Q_OBJECT
public:
    PlayfieldZoom(TPlayfieldImage* playfield, QObject* parent);

    int Factor() const;
    // Sets the factor (kept within the steps) and remembers it.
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
    TPlayfieldImage* playfield_;
};

} // namespace zq
