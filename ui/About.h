#pragma once

namespace zq {

// The About message: a plain message naming the program, its version and what it is for.
void ShowAbout();

} // namespace zq
