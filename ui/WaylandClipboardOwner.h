#pragma once

namespace zq {

// On Wayland: whether the program that holds the clipboard answers a request for its text. Qt's
// Wayland layer waits a fixed time (a second) for each answer and then gives empty data, which would
// pass for a clipboard without levels; the owner is asked once here, and an empty answer that took
// that long is no answer. True where there is nothing to ask: no owner, or a clipboard the editor holds.
bool WaylandClipboardOwnerAnswers();

} // namespace zq
