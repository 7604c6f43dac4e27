#include "cli/LevelSheet.h"

#include "cli/CommandOutput.h"
#include "cli/FileSteps.h"
#include "cli/LevelPicture.h"
#include "cli/SameFile.h"
#include "picture/LevelSheet.h"

namespace zq::cli {

void SheetCommand(const Command& command)
{
    RefuseOutputOverInput(command.output, PictureInputs(command));
    CommandOutput output(command.output, OutputContent::Picture);
    const DecodedProgram game = ReadGame(command.game, FileAccess::ReadOnly, command.entry);
    const TilePictures tiles = LoadTilesFrom(command.tilesFolder);
    const TileViews views = ViewsOf(tiles);
    // Drawn straight into palette indices while the colours allow, else as plain pixels: the same file.
    if (const std::optional<PalettePicture> sheet = DrawPaletteSheet(views, game.levels))
        WritePicture(*sheet, output);
    else
        WritePicture(DrawLevelSheet(views, game.levels), output);
}

} // namespace zq::cli
