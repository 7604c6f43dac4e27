#pragma once

class QCheckBox;

namespace zq {

// Gives a check box an indicator whose frame reads on any ground: drawn over the style's own in a colour
// halfway between the palette's text and ground, so that a dark palette does not hide the box (some
// styles draw its frame a shade off the ground).
void FrameCheckBoxIndicator(QCheckBox* box);

} // namespace zq
