#pragma once

class QComboBox;

namespace zq {

// Under a style whose combo box needs more height than the panel gives it (its size hint), the box
// grows to that height (a pixel short still fits) and every control of the panel below it moves down by as much; under a style
// that fits (Fusion, Windows) nothing moves.
void FitBoxToStyle(QComboBox* box);

} // namespace zq
