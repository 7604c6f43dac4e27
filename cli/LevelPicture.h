#pragma once
#include <string>

#include <QImage>

#include "level/LevelSet.h"

namespace zq::cli {

// Loads the seven tiles with the editor's own routine from folder, or from the shipped tiles when
// folder is empty. Failures are told with the folder's name.
void LoadTilesFrom(const std::string& folder);

// The playfield picture of a level (1 to 32) as the editor draws it after a load: the frame, then the
// level, with the tiles loaded last.
QImage DrawLevelPicture(const LevelSet& levels, int level);

// Writes a picture as a PNG file with the editor's safe save.
void WritePicture(const QImage& picture, const std::string& path);

} // namespace zq::cli
