#pragma once
#include <string>
#include <vector>

#include "cli/CommandLine.h"
#include "cli/CommandOutput.h"
#include "level/LevelSet.h"
#include "picture/PalettePicture.h"
#include "picture/PixelBuffer.h"
#include "picture/Tiles.h"

namespace zq::cli {

// Loads the seven tiles with the editor's own routine from folder, or from the shipped tiles when
// folder is empty. A folder that is missing, no folder or closed to the user fails as a folder, before
// any of its tiles is tried; failures are told with the folder's name, or with the tile's file name when
// a tile fails.
TilePictures LoadTilesFrom(const std::string& folder);

// The files a picture command reads: the game and the seven tiles of the folder it draws with. Its
// output may be none of them.
std::vector<std::string> PictureInputs(const Command& command);

// Writes a picture as PNG into the output; a null picture is one there was not memory for.
void WritePicture(const PixelBuffer& picture, CommandOutput& output);
void WritePicture(const PalettePicture& picture, CommandOutput& output);

} // namespace zq::cli
