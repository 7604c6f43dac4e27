#pragma once
#include "cli/CommandLine.h"

namespace zq::cli {

// sheet GAME -o PICTURE.png [--tiles DIR]: the sheet of all 32 levels (picture/LevelSheet.h).
void SheetCommand(const Command& command);

} // namespace zq::cli
