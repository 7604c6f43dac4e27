#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/GameFileKeeper.h"
#include "level/LevelDocument.h"

namespace zq {

// What a test play hands the emulator: the content of the file and the name of the file it is named
// after. A game loaded from a program file gives that file with the levels of the test play
// (EncodeTestPlayCopy); a game loaded from inside a disk image gives the whole image as it was loaded
// with this game replaced in it, named after the image, so that the game's other files load.
struct TestPlayContent {
    std::vector<std::uint8_t> bytes;
    std::string namedAfter;
};
// A game from a tape archive, which is not written, gives the program file, named as one.
TestPlayContent TestPlayContentOf(const LevelDocument& document, const GameFileKeeper& gameFile, int firstLevel,
                                  bool unlimitedLives);

// Where the copies go: $XDG_RUNTIME_DIR/zq-edit where the variable names a folder, else zq-edit-UID in
// $TMPDIR or /tmp.
std::string TestPlayFolderPath();

// The folder of the copies, made when missing. Only the user may enter, read or write it: a folder of
// the user's own is made so, and one of another user's, or a symbolic link, is refused. Failures are
// raised.
std::string TestPlayFolder();

// Writes bytes into a new file of folder that only the user may read or write, named after the game
// file namedAfter with this process's id and the first count after count that no file has, which count
// becomes: ZELMO.PRG gives ZELMO-test-PID-N.PRG (a name without a suffix gets .prg). Gives its path;
// failures are raised.
std::string WriteTestPlayCopy(const std::string& folder, const std::string& namedAfter,
                              std::span<const std::uint8_t> bytes, int& count);

// Removes the copies in folder whose editor, the process whose id their name holds, no longer runs;
// the copies of running editors stay. A folder that is not there, or not the user's own, is left alone.
void RemoveLeftTestPlayCopies(const std::string& folder);

} // namespace zq
