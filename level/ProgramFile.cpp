/*
 * Converts between the bytes of a game file and a LevelSet with its unlimited-lives state, and
 * loads and saves documents that way. Decoding keeps the raw image and the tail beside the decoded
 * fields; encoding starts from that image and lays the fields over it, so bytes that belong to no
 * field survive a load and a save. Both ways of saving write under a lock on the name that
 * SaveTargetName gives.
 */
#include "level/ProgramFile.h"

#include <algorithm>

#include "level/AttributeCodes.h"
#include "level/Gor_Util.h"
#include "level/GridPacking.h"
#include "level/LevelOperations.h"
#include "level/NameCodes.h"
#include "platform/BinaryFile.h"
#include "platform/FileLock.h"

namespace zq {

// The areas cut out here must have the sizes that the grid and name code works with, or a save
// would run over neighbouring bytes or leave old ones behind.
static_assert(GridBytes == PackedGridBytes);
static_assert(NameBytes == NameCodeCount);
static_assert(NameOffset + NameBytes <= ProgramImageSize);

DecodedProgram DecodeProgram(std::span<const std::uint8_t> fileBytes)
{
    // The fixed offsets below rely on this check: 12,287 bytes fail, 12,288 give an empty tail.
    if (fileBytes.size() < ProgramImageSize)
        throw InOutError(ioReadBeyondEnd);
    const auto image = fileBytes.first(ProgramImageSize);

    DecodedProgram decoded;
    LevelSet& levels = decoded.levels;
    levels.ProgramImage.assign(image.begin(), image.end());
    levels.ProgramTail.assign(fileBytes.begin() + ProgramImageSize, fileBytes.end());
    levels.LevelGrids = UnpackGrids(image.subspan(GridOffset, GridBytes));
    levels.LevelNames = DecodeNames(image.subspan(NameOffset, NameBytes));
    for (int level = 0; level < LevelCount; ++level) {
        levels.BonusTypes[level] = image[BonusTypeOffset + level];
        levels.ObjectTypes[level] = ObjectTypeFromFile(image[ObjectTypeOffset + level]);
        levels.ShotCounts[level] = ShotCountFromFile(image[ShotCountOffset + level]);
    }
    decoded.unlimitedLives = UnlimitedLivesFromPatch(image.subspan<LivesPatchOffset, 3>());
    return decoded;
}

std::vector<std::uint8_t> EncodeProgram(const LevelSet& levels, bool unlimitedLives)
{
    std::vector<std::uint8_t> bytes(levels.ProgramImage.begin(), levels.ProgramImage.end());
    // Holds the image to 12,288 bytes whatever its length was, so that the tail lands at the
    // offset DecodeProgram cuts it from.
    bytes.resize(ProgramImageSize);
    for (int level = 0; level < LevelCount; ++level) {
        bytes[BonusTypeOffset + level] = levels.BonusTypes[level];
        bytes[ObjectTypeOffset + level] = ObjectTypeToFile(levels.ObjectTypes[level]);
        bytes[ShotCountOffset + level] = ShotCountToFile(levels.ShotCounts[level]);
    }
    std::ranges::copy(EncodeNames(levels.LevelNames), bytes.begin() + NameOffset);
    std::ranges::copy(PackGrids(levels.LevelGrids), bytes.begin() + GridOffset);
    std::ranges::copy(LivesPatchFor(unlimitedLives), bytes.begin() + LivesPatchOffset);
    bytes.insert(bytes.end(), levels.ProgramTail.begin(), levels.ProgramTail.end());
    return bytes;
}

std::string SaveTargetName(const std::string& name)
{
    // "GAME" becomes "GAME.PRG"; a name with a dot comes back untouched, blanks included.
    if (name.find('.') == std::string::npos)
        return TrimBlanks(name) + ".PRG";
    return name;
}

namespace {

std::vector<std::uint8_t> ReadProgramFile(const std::string& name)
{
    BinaryFile file = BinaryFile::OpenForUpdate(name);
    std::vector<std::uint8_t> fileBytes = file.ReadToEnd(MaxProgramFileBytes);
    file.Close();
    return fileBytes;
}

} // namespace

void LoadProgramFile(LevelDocument& document, const std::string& name)
{
    // The whole file is read and decoded before anything of the document changes, so a failure
    // leaves every field as it was.
    LoadProgramBytes(document, name, ReadProgramFile(name));
}

void LoadProgramBytes(LevelDocument& document, const std::string& name, std::span<const std::uint8_t> fileBytes)
{
    DecodedProgram decoded = DecodeProgram(fileBytes);

    document.ReplaceLevelSet(std::move(decoded.levels), decoded.unlimitedLives, name);
}

bool SaveProgramFile(const LevelDocument& document, const std::string& name, const std::function<bool()>& mayWriteOver)
{
    const std::vector<std::uint8_t> bytes = EncodeProgram(document.Levels(), document.UnlimitedLives());
    // zq-levels changing the same game waits until the save is done, and the save until it is done.
    const std::string target = SaveTargetName(name);
    const FileLock lock(target);
    // Asked with the lock held; an empty function counts as consent, and a refusal leaves the file
    // unwritten.
    if (mayWriteOver && !mayWriteOver())
        return false;
    ReplaceFileContents(target, bytes);
    return true;
}

void SaveLevelsIntoGameFile(const LevelDocument& document, const std::string& name)
{
    const std::string target = SaveTargetName(name);
    // The file is read, changed and written back: under its lock, as zq-levels changes a game.
    const FileLock lock(target);
    std::vector<std::uint8_t> targetBytes;
    try {
        targetBytes = ReadProgramFile(target);
    } catch (const InOutError& failure) {
        // Only a missing file becomes a full save with the document's own image and tail; any
        // other failure goes on to the caller.
        if (failure.Code() != ioFileNotFound)
            throw;
        SaveProgramFile(document, name);
        return;
    }
    DecodedProgram game = DecodeProgram(targetBytes);
    // Grid columns 0 and 15, the image outside the level fields and the tail stay those of the
    // target file; the lives state below comes from the document.
    for (int level = 1; level <= LevelCount; ++level)
        CopyLevel(document.Levels(), level, game.levels, level);
    const std::vector<std::uint8_t> bytes = EncodeProgram(game.levels, document.UnlimitedLives());
    ReplaceFileContents(target, bytes);
}

} // namespace zq
