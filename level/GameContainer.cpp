/*
 * Finds out what kind of file holds the game, picks the entry that is the game, and reads or
 * replaces its bytes. ReadGameContainer undoes a gzip layer and tries the formats by content;
 * where none fits, the file's name and a named entry decide between refusing the file and taking
 * it as a program file. GameEntryIndex then gives the index that GameProgram and ContainerWithGame
 * take. Both work through the places recorded in the entry, which hold only for the content kept
 * beside it.
 */
#include "level/GameContainer.h"

#include <algorithm>
#include <cctype>

#include "level/GzipStream.h"
#include "level/LevelSet.h"
#include "level/Pc64File.h"
#include "level/PetsciiText.h"
#include "level/ProgramFile.h"
#include "level/TapeArchive.h"
#include "platform/InOutError.h"

namespace zq {

std::string NameSuffix(const std::string& name)
{
    const std::size_t dot = name.find_last_of('.');
    // A dot before the last slash belongs to a folder: games.d64/zelmo has no suffix.
    if (dot == std::string::npos || name.find('/', dot) != std::string::npos)
        return {};
    std::string suffix = name.substr(dot + 1);
    for (char& c : suffix)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return suffix;
}

bool IsPc64Suffix(const std::string& suffix)
{
    return suffix.size() == 3 && suffix[0] == 'p' && std::isdigit(static_cast<unsigned char>(suffix[1])) &&
           std::isdigit(static_cast<unsigned char>(suffix[2]));
}

namespace {

// A program of at least 12,288 bytes could be the game; so could one whose chain is broken but whose
// directory gives it blocks enough (49 blocks of 254 bytes), so that its damage is told.
constexpr int GameBlocks = (ProgramImageSize + 253) / 254;

bool MayBeTheGame(const ContainerEntry& entry)
{
    // A broken chain leaves length at 0, so there the directory's block count decides: 12,288 /
    // 254 is 48.4, rounded up to 49.
    return entry.IsProgram() && (entry.length >= ProgramImageSize || entry.blocks >= GameBlocks);
}

GameContainer ProgramFileOf(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() > MaxProgramFileBytes)
        throw InOutError(ioFileTooLarge);
    GameContainer container;
    container.content.assign(bytes.begin(), bytes.end());
    ContainerEntry whole;
    whole.type = "PRG";
    whole.length = bytes.size();
    whole.places.push_back({0, bytes.size()});
    container.entries.push_back(std::move(whole));
    return container;
}

GameContainer Unpacked(const std::string& name, std::span<const std::uint8_t> bytes, bool entryNamed)
{
    GameContainer container;
    container.content.assign(bytes.begin(), bytes.end());
    DiskImageReading disk = ReadDiskImage(bytes);
    if (disk.isImage) {
        container.kind = ContainerKind::DiskImage;
        container.format = disk.image.kind;
        container.entries = std::move(disk.image.entries);
        return container;
    }
    Pc64Reading pc64 = ReadPc64File(bytes);
    if (pc64.isPc64) {
        container.kind = ContainerKind::Pc64File;
        container.format = "PC64";
        container.entries.push_back(std::move(pc64.entry));
        return container;
    }
    TapeArchiveReading tape = ReadTapeArchive(bytes);
    // An archive with a fault goes on to the suffix tests, which refuse it with that fault or let
    // it pass as a program file.
    if (tape.isArchive && tape.fault.empty()) {
        container.kind = ContainerKind::TapeArchive;
        container.format = "T64";
        container.entries = std::move(tape.entries);
        return container;
    }
    // No format fitted, and the suffix picks whose fault to tell: a damaged game.d64 is refused
    // with the disk's fault, while the same bytes as game.prg, with no entry named, become a
    // program file.
    const std::string suffix = NameSuffix(name);
    if (suffix == "d64" || suffix == "d71" || suffix == "d81")
        throw Failure(disk.fault);
    if (IsPc64Suffix(suffix))
        throw Failure(pc64.fault);
    if (suffix == "t64" || (tape.isArchive && entryNamed))
        throw Failure(tape.fault);
    if (entryNamed)
        throw Failure("it is a program file, not a disk image, PC64 file or tape archive, so no entry can be named");
    return ProgramFileOf(bytes);
}

// The name without its ".gz".
std::string WithoutGzipSuffix(const std::string& name)
{
    return NameSuffix(name) == "gz" ? name.substr(0, name.size() - 3) : name;
}

} // namespace

bool HasContainerSuffix(const std::string& name)
{
    const std::string suffix = NameSuffix(name);
    return suffix == "d64" || suffix == "d71" || suffix == "d81" || suffix == "t64" || suffix == "gz" ||
           IsPc64Suffix(suffix);
}

GameContainer ReadGameContainer(const std::string& name, std::span<const std::uint8_t> fileBytes, bool entryNamed)
{
    const bool refuseFaults = entryNamed || HasContainerSuffix(name);
    // Gzip is recognised by content, whatever the name. The limit given to Gunzip keeps a small
    // stream from unpacking without bound.
    if (LooksGzipped(fileBytes)) {
        std::vector<std::uint8_t> unpacked;
        try {
            unpacked = Gunzip(fileBytes, MaxDiskImageBytes);
        } catch (const Failure&) {
            if (refuseFaults)
                throw;
            // Under a plain name and with no entry named, bytes that merely start like gzip are
            // taken as a program file, just as they came.
            return ProgramFileOf(fileBytes);
        }
        // The inner name counts from here: game.d64.gz is judged as game.d64.
        GameContainer container = Unpacked(WithoutGzipSuffix(name), unpacked, entryNamed);
        container.gzipped = true;
        return container;
    }
    if (NameSuffix(name) == "gz")
        throw Failure("it is not a gzip stream");
    return Unpacked(name, fileBytes, entryNamed);
}

std::vector<std::size_t> ProgramEntries(const GameContainer& container)
{
    std::vector<std::size_t> programs;
    for (std::size_t i = 0; i < container.entries.size(); ++i)
        if (container.entries[i].IsProgram())
            programs.push_back(i);
    return programs;
}

std::size_t GameEntryIndex(const GameContainer& container, const std::string& entry)
{
    // The entry argument is not looked at here, as ReadGameContainer refuses a named entry for a
    // program file.
    if (container.kind == ContainerKind::ProgramFile)
        return 0;
    std::vector<std::size_t> found;
    // A given name decides alone, whatever the size. Without one, a PC64 file's program counts at
    // any size, while one on a disk or tape must pass MayBeTheGame.
    for (const std::size_t i : ProgramEntries(container))
        if (entry.empty() ? container.kind == ContainerKind::Pc64File || MayBeTheGame(container.entries[i])
                          : NamesEntry(entry, container.entries[i].name))
            found.push_back(i);
    if (found.size() == 1)
        return found.front();
    if (!entry.empty())
        throw Failure(found.empty() ? "it holds no program named " + entry
                                    : "it holds " + std::to_string(found.size()) + " programs named " + entry);
    // No name was given from here on, so the failure has the type a caller can catch to ask the
    // user.
    if (found.empty())
        throw GameChoiceNeeded("it holds no program of at least 12,288 bytes, as the game is; name one with --entry");
    std::string names;
    for (const std::size_t i : found)
        names += (names.empty() ? "" : ", ") + container.entries[i].name;
    throw GameChoiceNeeded("it holds " + std::to_string(found.size()) + " programs that may be the game (" + names +
                           "); name one with --entry");
}

std::vector<std::uint8_t> GameProgram(const GameContainer& container, std::size_t index)
{
    const ContainerEntry& entry = container.entries.at(index);
    // Comes before the length tests, as a broken chain has length 0 and would otherwise be told as
    // one that ends early.
    if (!entry.fault.empty())
        throw Failure(entry.fault);
    // A program file or PC64 file is not measured here, so a caller can get fewer than 12,288
    // bytes from those.
    if (entry.length < ProgramImageSize && container.kind == ContainerKind::DiskImage)
        throw Failure("the chain of " + entry.name + " ends early, after " + CountText(entry.length) +
                      " bytes of the game's 12,288");
    if (entry.length < ProgramImageSize && container.kind == ContainerKind::TapeArchive)
        throw Failure("the entry " + entry.name + " holds " + CountText(entry.length) +
                      " bytes, fewer than the game's 12,288");
    return EntryBytes(container.content, entry);
}

std::vector<std::uint8_t> ContainerWithGame(const GameContainer& container, std::size_t index,
                                            std::span<const std::uint8_t> program)
{
    if (container.kind == ContainerKind::TapeArchive)
        throw Failure("a tape archive (.t64) is not written; save the game as a program file, a PC64 file "
                      "or into a disk image");
    std::vector<std::uint8_t> bytes;
    if (container.kind == ContainerKind::ProgramFile) {
        bytes.assign(program.begin(), program.end());
    } else {
        bytes = container.content;
        // A span's first must not be asked for more than the span holds, hence the smaller size. A
        // longer entry keeps its bytes after the first 12,288.
        PutEntryBytes(bytes, container.entries.at(index), program.first(std::min(program.size(), ProgramImageSize)));
    }
    return container.gzipped ? Gzip(bytes) : bytes;
}

} // namespace zq
