#pragma once
#include <QIcon>
#include <functional>

class QPainter;

namespace zq {

// The sizes, in pixels, a drawn icon comes in.
inline constexpr int DrawnIconSizes[] = {16, 24, 32};

// An icon in every size of DrawnIconSizes, each drawn by draw (given the painter and the size) on a
// transparent ground, smoothed. Each size is drawn when it is first asked for (the tool bar shows one
// size, the menus another), so draw must stay usable as long as the icon or a copy of it is. The icon
// shows exactly what an icon holding every size drawn at once shows, at every size, mode, state and
// device pixel ratio.
QIcon DrawnIcon(std::function<void(QPainter&, qreal)> draw);

} // namespace zq
