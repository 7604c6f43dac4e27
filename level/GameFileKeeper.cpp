/*
 * Loads a game from a file into a LevelDocument and saves it back, keeping the container it came
 * from in between. Load remembers the file's name, the container and the game's entry, which count
 * for as long as the document's current file name is still the loaded one; otherwise ContainerOf
 * may read the container from disk again. Save goes by the target's suffix, either to the program
 * file routines or to Encoded, which builds the whole new file in memory before anything is
 * written.
 */
#include "level/GameFileKeeper.h"

#include "level/GzipStream.h"
#include "level/MessageText.h"
#include "level/Pc64File.h"
#include "level/ProgramFile.h"
#include "platform/BinaryFile.h"
#include "platform/FileLock.h"

namespace zq {
namespace {

// A failure of a container, told with the file's name; the input/output failures of a program file
// keep their own words.
template <typename Step>
auto NamingFile(const std::string& name, Step step) -> decltype(step())
{
    try {
        return step();
    } catch (const InOutError&) {
        throw;
    } catch (const GameChoiceNeeded&) {
        // GameChoiceNeeded is itself a Failure, so its handler has to come before that one:
        // wrapped anew it would lose its type, and Load could not offer the choice.
        throw;
    } catch (const Failure& failure) {
        throw Failure(PrintableFileName(name) + ": " + failure.what());
    }
}

std::string DiskFormatOf(const std::string& suffix)
{
    // These strings must equal the kinds that ReadDiskImage gives, as Encoded compares the two.
    return suffix == "d64" ? "D64" : suffix == "d71" ? "D71" : suffix == "d81" ? "D81" : "";
}

// A PC64 file's name for the C64: the capital letters stand for themselves, small letters are
// written as the capitals the C64 shows, and what it cannot show becomes "?".
std::string Pc64Name(const std::string& name)
{
    std::string codes;
    for (const char c : name) {
        // The limit counts codes written, not bytes read: an accented letter of two UTF-8 bytes
        // gives one "?" for its first byte and nothing for its second.
        if (codes.size() == 16)
            break;
        if (c >= 'a' && c <= 'z')
            codes += static_cast<char>(c - 'a' + 'A');
        else if (c >= 0x20 && c <= 0x5D && c != 0x5C)
            codes += c;
        else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)   // one "?" for a character of UTF-8
            codes += '?';
    }
    return codes;
}

std::string BaseNameWithoutSuffix(const std::string& path)
{
    const std::size_t slash = path.find_last_of('/');
    std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    const std::size_t dot = base.find_last_of('.');
    // A leading dot starts no suffix: saves/game.p00 gives game, but .p00 stays whole.
    return dot == std::string::npos || dot == 0 ? base : base.substr(0, dot);
}

} // namespace

bool GameFileKeeper::Load(LevelDocument& document, const std::string& name, const std::string& entry,
                          const EntryChooser& choose)
{
    BinaryFile file = BinaryFile::OpenForUpdate(name);
    const std::vector<std::uint8_t> bytes = file.ReadToEnd(MaxGameFileBytes);
    file.Close();
    GameContainer container = NamingFile(name, [&] { return ReadGameContainer(name, bytes, !entry.empty()); });
    std::size_t index = 0;
    try {
        index = NamingFile(name, [&] { return GameEntryIndex(container, entry); });
    } catch (const GameChoiceNeeded&) {
        const std::vector<std::size_t> programs = ProgramEntries(container);
        if (programs.empty())
            throw Failure(PrintableFileName(name) + ": it holds no program");
        // Only a load without an entry name gets here, as a named one fails with a plain Failure.
        // Without a chooser the load counts as cancelled.
        const std::optional<std::size_t> chosen = choose ? choose(name, container, programs) : std::nullopt;
        if (!chosen)
            return false;
        index = *chosen;
    }
    const std::vector<std::uint8_t> program = NamingFile(name, [&] { return GameProgram(container, index); });
    // Decoding comes before any change to the members or the document, so a program it refuses
    // leaves the earlier load in place.
    const DecodedProgram decoded = DecodeProgram(program);
    const bool isProgramFile = container.kind == ContainerKind::ProgramFile;
    loadedName_ = name;
    // The name has to be taken before container is moved from below.
    entryName_ = isProgramFile ? std::string() : container.entries[index].name;
    index_ = index;
    // A gzipped program file is kept as well, so that ContainerWithProgram can gzip it again.
    if (isProgramFile && !container.gzipped)
        container_.reset();
    else
        container_ = std::move(container);
    document.ReplaceLevelSet(decoded.levels, decoded.unlimitedLives, name);
    return true;
}

std::string GameFileKeeper::EntryName(const std::string& currentFileName) const
{
    return currentFileName == loadedName_ ? entryName_ : std::string();
}

std::optional<std::vector<std::uint8_t>> GameFileKeeper::ContainerWithProgram(
    const LevelDocument& document, std::span<const std::uint8_t> program) const
{
    const std::optional<HeldGame> held = ContainerOf(document);
    if (!held || held->container.kind == ContainerKind::TapeArchive)
        return std::nullopt;
    return ContainerWithGame(held->container, held->index, program);
}

std::optional<GameFileKeeper::HeldGame> GameFileKeeper::ContainerOf(const LevelDocument& document) const
{
    // Hands out a copy, so Encoded can clear its gzipped flag without changing the container kept
    // from the load.
    if (container_ && document.CurrentFileName() == loadedName_)
        return HeldGame{*container_, index_};
    // The levels of another load (a recovered session): the image as its file holds it now, where its
    // game is clear.
    const std::string& name = document.CurrentFileName();
    if (name.empty() || !HasContainerSuffix(name))
        return std::nullopt;
    try {
        BinaryFile file = BinaryFile::OpenForReading(name);
        const std::vector<std::uint8_t> bytes = file.ReadToEnd(MaxGameFileBytes);
        file.Close();
        HeldGame held{ReadGameContainer(name, bytes, false), 0};
        // With no entry name, a container without one clear game throws GameChoiceNeeded, which
        // the handler below turns into none.
        held.index = GameEntryIndex(held.container, "");
        // GameProgram lets a short PC64 file or program file through, so the size is tested here.
        if (GameProgram(held.container, held.index).size() < ProgramImageSize)
            return std::nullopt;
        return held;
    } catch (const Failure&) {
        return std::nullopt;
    }
}

std::vector<std::uint8_t> GameFileKeeper::Encoded(const LevelDocument& document, const std::string& target) const
{
    const std::string suffix = NameSuffix(target);
    // Takes off one suffix and encodes for the rest: game.d64.gz gives the disk image for
    // game.d64, then its gzip.
    if (suffix == "gz")
        return Gzip(Encoded(document, target.substr(0, target.size() - 3)));
    const std::vector<std::uint8_t> program = EncodeProgram(document.Levels(), document.UnlimitedLives());
    if (const std::string format = DiskFormatOf(suffix); !format.empty()) {
        std::optional<HeldGame> held = ContainerOf(document);
        if (!held || held->container.format != format)
            throw Failure("the game was not loaded from a " + format + " disk image, so it cannot be saved as one");
        // The target's name decides on compression, and the gz branch above adds it. Left set, the
        // flag would gzip an image loaded from game.d64.gz into a plain game.d64, and twice into a
        // .gz target.
        held->container.gzipped = false;
        return ContainerWithGame(held->container, held->index, program);
    }
    if (IsPc64Suffix(suffix))
    {
        const std::string entry = EntryName(document.CurrentFileName());
        return MakePc64File(Pc64Name(entry.empty() ? BaseNameWithoutSuffix(target) : entry), program);
    }
    if (suffix == "t64")
        throw Failure("a tape archive (.t64) is not written; save the game as a program file, a PC64 file or "
                      "into a disk image");
    return program;
}

bool GameFileKeeper::Save(const LevelDocument& document, const std::string& name,
                          const std::function<bool()>& mayWriteOver) const
{
    const std::string target = SaveTargetName(name);
    if (!HasContainerSuffix(target)) {
        if (!document.CurrentFileName().empty())
            return SaveProgramFile(document, name, mayWriteOver);
        SaveLevelsIntoGameFile(document, name);
        return true;
    }
    // With no game loaded there is no game around the levels to write into a container.
    if (document.CurrentFileName().empty())
        throw Failure(PrintableFileName(target) + ": with no game loaded, the levels are saved into a program file only");
    // zq-levels changing the same file waits until the save is done, and the save until it is done; what
    // another program changed before is asked about once the lock is held.
    const FileLock lock(target);
    if (mayWriteOver && !mayWriteOver())
        return false;
    // Runs under the lock, as ContainerOf may read the very file that is about to be replaced. A
    // failure here leaves the target as it was.
    const std::vector<std::uint8_t> bytes = NamingFile(target, [&] { return Encoded(document, target); });
    ReplaceFileContents(target, bytes);
    return true;
}

} // namespace zq
