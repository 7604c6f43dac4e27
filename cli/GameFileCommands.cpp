/*
 * Prints two read-only reports on a game file: the programs it holds, and how its levels look.
 * Both finish reading, and the check its decoding and likeness test too, before the first line
 * goes to out, so a file that fails there leaves no half report.
 */
#include "cli/GameFileCommands.h"

#include <algorithm>
#include <cstdio>

#include "cli/FileSteps.h"
#include "level/GameLikeness.h"

namespace zq::cli {

void ListCommand(const Command& command, std::ostream& out)
{
    const GameContainer container = ForFile(command.game, [&] {
        GameContainer read = ReadGameContainer(command.game, ReadWholeFile(command.game, FileAccess::ReadOnly,
                                                                           MaxGameFileBytes), false);
        // Thrown inside ForFile, so the message gains the file's name in front.
        if (read.kind == ContainerKind::ProgramFile)
            throw Failure("it is a program file, not a disk image, PC64 file or tape archive");
        return read;
    });
    for (const std::size_t i : ProgramEntries(container)) {
        const ContainerEntry& entry = container.entries[i];
        // Room for the widest 32-bit int, 11 characters, and the closing null; shorter numbers are
        // padded to five so that the names line up.
        char blocks[16];
        std::snprintf(blocks, sizeof blocks, "%-5d", entry.blocks);
        out << blocks << "\"" << Printable(entry.name, FileNameLength) << "\"\n";
    }
}

int CheckCommand(const Command& command, std::ostream& out)
{
    const OpenedGame opened = OpenGame(command.game, FileAccess::ReadOnly, command.entry);
    const LevelSet levels = ForFile(command.game, [&] { return DecodeProgram(opened.program).levels; });
    const std::vector<std::string> reasons = NotTheGameReasons(opened.program);
    out << (reasons.empty() ? std::string("This looks like the game.") : NotTheGameNote(reasons)) << "\n";
    out << "level  name   grey coloured alfal\n";
    for (int level = 1; level <= LevelCount; ++level) {
        const auto cells = std::span(levels.LevelGrids).subspan(CellIndex(level, 0, 0), CellsPerLevel);
        const auto count = [&](BrickCode code) { return static_cast<int>(std::ranges::count(cells, code)); };
        char line[64];
        std::snprintf(line, sizeof line, "%5d  %-5s %5d %8d %5d", level,
                      Printable(levels.LevelNames[level - 1], NameLength).c_str(), count(bcGrey), count(bcColoured),
                      count(bcAlfal));
        out << line;
        const bool empty = count(bcEmpty) == CellsPerLevel;
        if (empty)
            out << "  empty";
        // Stops at the first match, so with levels 3, 7 and 9 alike both 7 and 9 point to 3. Only
        // bricks count, not names or attributes, and an empty level skips the search.
        for (int earlier = 1; earlier < level && !empty; ++earlier)
            if (std::ranges::equal(cells, std::span(levels.LevelGrids).subspan(CellIndex(earlier, 0, 0), CellsPerLevel))) {
                out << "  the same bricks as level " << earlier;
                break;
            }
        out << "\n";
    }
    // Empty or repeated levels do not change the status.
    return reasons.empty() ? 0 : 1;
}

} // namespace zq::cli
