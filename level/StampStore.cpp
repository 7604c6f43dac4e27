/*
 * Maps stamp names to text files in one folder and back, and turns their text into cells. The
 * methods that take a name pass it through RefuseUnlessStampName first, so PathOf only joins names
 * that cannot lead out of the folder. No list is kept in memory: the folder is read anew for each
 * listing, so files added by other programs show up.
 */
#include "level/StampStore.h"

#include <algorithm>
#include <cstdint>

#include "level/CellsText.h"
#include "level/LevelTextReader.h"
#include "level/Utf8.h"
#include "platform/BinaryFile.h"
#include "platform/FileFolder.h"

namespace zq {
namespace {

// The longest file name that the file systems the editor runs on take.
constexpr std::size_t MaxFileNameBytes = 255;

// A stamp holds at most the 16 by 14 editable cells, with a comment or two; anything far larger is not
// one.
constexpr std::size_t MaxStampFileBytes = 64 * 1024;

bool IsControlCharacter(char32_t character)
{
    // These are the C0 controls, DEL and the C1 controls. The test needs decoded characters, as
    // bytes from 0x80 to 0x9F are ordinary parts of longer UTF-8 sequences.
    return character < 0x20 || (character >= 0x7F && character <= 0x9F);
}

void RefuseUnlessStampName(std::string_view name)
{
    if (const auto problem = StampNameProblem(name))
        throw StampNameRefusal(*problem);
}

} // namespace

std::string StampFolder()
{
    const std::string data = UserDataFolder();
    return data.empty() ? data : data + "/stamps";
}

std::optional<std::string> StampNameProblem(std::string_view name)
{
    if (name.empty())
        return "A stamp needs a name.";
    if (name == "." || name == "..")
        return "A stamp cannot be named \".\" or \"..\".";
    if (name.find('/') != std::string_view::npos)
        return "A stamp's name cannot hold \"/\".";
    const std::optional<std::u32string> characters = DecodeUtf8(name);
    if (!characters)
        return "A stamp's name must be UTF-8 text.";
    if (std::ranges::any_of(*characters, IsControlCharacter))
        return "A stamp's name cannot hold control characters.";
    // The limit counts bytes, not characters: with the 4 bytes of the suffix, a name may take 251.
    if (name.size() + StampFileSuffix.size() > MaxFileNameBytes)
        return "A stamp's name is too long.";
    return std::nullopt;
}

StampStore::StampStore(std::string folder) : folder_(std::move(folder)) {}

std::vector<std::string> StampStore::Names() const
{
    std::vector<std::string> names;
    for (const std::string& file : RegularFileNames(folder_)) {
        if (!file.ends_with(StampFileSuffix))
            continue;
        std::string name = file.substr(0, file.size() - StampFileSuffix.size());
        // A file named just .txt gives an empty name and is passed over here, so a listed name is
        // one that the other methods accept.
        if (!StampNameProblem(name))
            names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

bool StampStore::Contains(const std::string& name) const
{
    RefuseUnlessStampName(name);
    const std::vector<std::string> names = Names();
    return std::ranges::find(names, name) != names.end();
}

CellBlock StampStore::Read(const std::string& name) const
{
    RefuseUnlessStampName(name);
    BinaryFile file = BinaryFile::OpenForReading(PathOf(name));
    const std::vector<std::uint8_t> bytes = file.ReadToEnd(MaxStampFileBytes);
    file.Close();
    try {
        return ReadCellsText(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    } catch (const LevelTextMistake& mistake) {
        throw Failure("The stamp \"" + name + "\" holds no cells: " + mistake.what());
    }
}

void StampStore::Save(const std::string& name, const CellBlock& block)
{
    RefuseUnlessStampName(name);
    // The text is made before the disk is touched, so a failure there leaves no new folder behind.
    const std::string text = WriteCellsText(block);
    MakeFolders(folder_);
    ReplaceFileContents(PathOf(name), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

void StampStore::Rename(const std::string& from, const std::string& to)
{
    RefuseUnlessStampName(from);
    RefuseUnlessStampName(to);
    // Without this, the stamp's own file would count as the one already holding the name.
    if (from == to)
        return;
    if (!RenameWithoutReplacing(PathOf(from), PathOf(to)))
        throw StampNameRefusal("There is a stamp named \"" + to + "\" already.");
}

void StampStore::Delete(const std::string& name)
{
    RefuseUnlessStampName(name);
    RemoveFile(PathOf(name));
}

std::string StampStore::PathOf(const std::string& name) const
{
    // An empty folder would otherwise give a path such as /name.txt, in the root of the file
    // system.
    if (folder_.empty())
        throw InOutError(ioInvalidFilename);
    return folder_ + "/" + name + std::string(StampFileSuffix);
}

} // namespace zq
