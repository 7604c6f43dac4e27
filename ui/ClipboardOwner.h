#pragma once
#include <chrono>

namespace zq {

// Whether the program that holds the clipboard answers a request within timeout. Qt's X11 layer waits
// a fixed 5 s for each answer of a clipboard's owner and gives no way to shorten it, and reading the
// clipboard's text takes several requests: an owner that is stopped or hangs would freeze the window
// for that long each time. So the owner is asked once first, with a wait of the editor's own. On
// Wayland, where Qt's own wait is shorter and cannot be changed, the owner is asked through Qt (see
// WaylandClipboardOwner). True where there is nothing to ask: another window system, no owner, or a
// clipboard the editor holds.
bool ClipboardOwnerAnswers(std::chrono::milliseconds timeout);

} // namespace zq
