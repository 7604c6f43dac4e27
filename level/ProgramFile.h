#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "level/LevelDocument.h"
#include "level/LevelSet.h"

namespace zq {

// Where the game keeps its levels in its program file (offsets from the file's first byte, the load
// address included).
inline constexpr std::size_t GridOffset = 2049;        // 2,048 bytes, four cells to the byte
inline constexpr std::size_t GridBytes = 2048;
inline constexpr std::size_t LivesPatchOffset = 8234;  // 3 bytes: DEC $0D16 or three NOPs
inline constexpr std::size_t ObjectTypeOffset = 10241; // 32 bytes, level 1 first
inline constexpr std::size_t BonusTypeOffset = 10561;  // 32 bytes
inline constexpr std::size_t ShotCountOffset = 10593;  // 32 bytes
inline constexpr std::size_t NameOffset = 10689;       // 160 bytes, grouped by character position
inline constexpr std::size_t NameBytes = 160;

// The largest game file a load reads: a Commodore 64 program is at most 64 KiB of memory after its
// two-byte load address. The bytes beyond the first 12,288, which a save keeps, lie within it.
inline constexpr std::size_t MaxProgramFileBytes = 65536 + 2;

// A game file's content in the editor's terms.
struct DecodedProgram {
    LevelSet levels;
    bool unlimitedLives = false;
};

// Decodes the whole content of a game file; fewer than 12,288 bytes fail with "Read beyond end of file".
DecodedProgram DecodeProgram(std::span<const std::uint8_t> fileBytes);

// The bytes a save writes: a copy of the ProgramImage with the levels, names, attributes and lives
// patch put in, followed by the ProgramTail.
std::vector<std::uint8_t> EncodeProgram(const LevelSet& levels, bool unlimitedLives);

// The file name a save under name writes to: a name with no "." anywhere is trimmed of blanks and gets
// ".PRG"; any other is used as it is.
std::string SaveTargetName(const std::string& name);

// Reads the game file named exactly name (no extension is added) into the document: its level set,
// its lives flag and name as its CurrentFileName, with level 1 current (ReplaceLevelSet). The whole file
// is read and decoded first, so a failure changes nothing; a file longer than MaxProgramFileBytes fails
// with "File too large", a device or pipe with "Not a regular file".
void LoadProgramFile(LevelDocument& document, const std::string& name);
// The same with the file's bytes given instead of read (a copy of the file kept elsewhere).
void LoadProgramBytes(LevelDocument& document, const std::string& name, std::span<const std::uint8_t> fileBytes);

// Writes the document's level set and unlimited-lives flag into the file SaveTargetName(name), holding
// the file's lock (FileLock) throughout. Changes nothing of the document; a failure leaves an existing
// file as it was. When given, mayWriteOver decides, once the lock is held and before anything is
// written, whether the file as it is then may be written over: false writes nothing and gives false.
bool SaveProgramFile(const LevelDocument& document, const std::string& name,
                     const std::function<bool()>& mayWriteOver = {});

// The save of a document that holds no loaded game file, whose own bytes of the game are all zero:
// into an existing file, its levels (names, attributes and the bricks of grid columns 1 to 14) and
// its lives flag go into that file's own bytes, and every other byte of the file stays (load address,
// game code, the outer columns, the bytes past the first 12,288). A file that does not load as a game
// file is refused with the load's failure, writing nothing. A new file is written as SaveProgramFile
// writes it.
void SaveLevelsIntoGameFile(const LevelDocument& document, const std::string& name);

} // namespace zq
