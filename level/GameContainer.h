#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "level/ContainerEntry.h"
#include "level/DiskImage.h"
#include "platform/Failure.h"

namespace zq {

// What holds the game: a program file as it is, or a file that holds it among others.
enum class ContainerKind { ProgramFile, DiskImage, Pc64File, TapeArchive };

// The most a load reads of a game file: the largest disk image with its error bytes, gzipped (which a
// stream of stored blocks makes a little larger still).
inline constexpr std::size_t MaxGameFileBytes = MaxDiskImageBytes + 4096;

// A game file taken apart: what kind of file it is, gzipped or not, its content (unpacked) and its
// entries. A program file has one entry, the whole content, with no name.
struct GameContainer {
    ContainerKind kind = ContainerKind::ProgramFile;
    std::string format;   // "D64", "D71", "D81", "PC64", "T64"; empty for a program file
    bool gzipped = false;
    std::vector<std::uint8_t> content;
    std::vector<ContainerEntry> entries;
};

// Whether a file name ends in the suffix of one of the containers (.d64, .d71, .d81, .t64, .p00 to
// .p99, .gz, in any case): such a file that fails its format's check is refused, not loaded as a
// program file.
bool HasContainerSuffix(const std::string& name);
// The suffix of a name's last part, in small letters and without its "." ("d64"); empty for none.
std::string NameSuffix(const std::string& name);
// Whether a suffix (as NameSuffix gives it) is that of a PC64 file, "p00" to "p99".
bool IsPc64Suffix(const std::string& suffix);

// Takes the bytes of the file named name apart. A file is read as a container only when it passes
// that format's whole check; any other file is a program file, unless it has a container's suffix or an
// entry is named (entryNamed): then it is refused with a Failure that says what is wrong. So is a
// gzip stream that is cut off or would unpack to more than the largest disk image, and a tape archive
// with entries past its end. A program file of more than MaxProgramFileBytes fails with "File too
// large", as its load does.
GameContainer ReadGameContainer(const std::string& name, std::span<const std::uint8_t> fileBytes, bool entryNamed);

// A container that holds more than one program that may be the game, or none, and no entry was named:
// the user chooses among its programs.
class GameChoiceNeeded : public Failure {
public:
    using Failure::Failure;
};

// Which entry holds the game. With entry empty: the one program of at least 12,288 bytes (its load
// address included), for a PC64 file its one program; another number of such programs fails with
// GameChoiceNeeded. With an entry named: the program shown with that name (NamesEntry); no such
// program, or more than one, fails.
std::size_t GameEntryIndex(const GameContainer& container, const std::string& entry);

// The programs of a container, for a choice among them (index into entries).
std::vector<std::size_t> ProgramEntries(const GameContainer& container);

// The program file held in entry index: its bytes along its chain. A broken chain fails with its
// fault; in a disk image or tape archive, an entry of fewer than 12,288 bytes fails too.
std::vector<std::uint8_t> GameProgram(const GameContainer& container, std::size_t index);

// The whole file with the game program put back into entry index: for a program file, program as
// it is; in a container, the first 12,288 bytes of program over the first 12,288 bytes of the entry,
// in its own places, every other byte of the container unchanged. Gzipped again when the file was.
// A tape archive is not written (fails).
std::vector<std::uint8_t> ContainerWithGame(const GameContainer& container, std::size_t index,
                                            std::span<const std::uint8_t> program);

} // namespace zq
