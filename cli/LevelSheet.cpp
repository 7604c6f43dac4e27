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
    WritePicture(DrawLevelSheet(ViewsOf(tiles), game.levels), output);
}

} // namespace zq::cli
