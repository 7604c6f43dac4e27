#pragma once
#include <optional>

#include "level/CellBlock.h"

namespace zq {

// Puts cells on the system clipboard: as plain text in the cells text form, which a text editor can
// take and give back, and with the place they were copied from, where a paste without a selection puts
// them.
void PutCellsOnClipboard(const CellBlock& block, const CellRegion& from);

// The place the clipboard's cells were copied from, where the editor put them there.
std::optional<CellRegion> ClipboardCellsOrigin();

} // namespace zq
