/*
 * Keeps the stamp and bytes of one file under its save target, so that ChangedOnDisk can later
 * compare a fresh stamp with the stored one. The LevelSet overloads only build the byte vector and
 * pass it to the byte overloads.
 */
#include "safekeeping/SavedFileRecord.h"

#include "level/ProgramFile.h"

namespace zq {

void SavedFileRecord::RecordLoad(const std::string& name, std::vector<std::uint8_t> bytes)
{
    target_ = SaveTargetName(name);
    stamp_ = StampOf(target_);
    bytes_ = std::move(bytes);
}

void SavedFileRecord::RecordSave(const std::string& currentName, const std::string& savedName,
                                 std::vector<std::uint8_t> bytes)
{
    if (currentName.empty())
        return;
    const auto saved = StampOf(SaveTargetName(savedName));
    const auto current = StampOf(SaveTargetName(currentName));
    // Compares the files behind the two names, not the names. If either cannot be stamped, the
    // earlier record stays.
    if (!saved || !current || !saved->SameFileAs(*current))
        return;
    target_ = SaveTargetName(currentName);
    stamp_ = current;
    bytes_ = std::move(bytes);
}

void SavedFileRecord::RecordLoad(const std::string& name, const LevelSet& levels)
{
    std::vector<std::uint8_t> bytes = levels.ProgramImage;
    bytes.insert(bytes.end(), levels.ProgramTail.begin(), levels.ProgramTail.end());
    RecordLoad(name, std::move(bytes));
}

void SavedFileRecord::RecordSave(const std::string& currentName, const std::string& savedName,
                                 const LevelSet& levels, bool unlimitedLives)
{
    RecordSave(currentName, savedName, EncodeProgram(levels, unlimitedLives));
}

bool SavedFileRecord::ChangedOnDisk(const std::string& name) const
{
    // Without a stamp there is nothing to compare with, and a record of another target says
    // nothing about this one.
    if (!stamp_ || SaveTargetName(name) != target_)
        return false;
    const auto now = StampOf(target_);
    // A file that can no longer be stamped counts as unchanged.
    return now && *now != *stamp_;
}

void SavedFileRecord::Restore(const std::string& name, std::optional<FileStamp> stamp, std::vector<std::uint8_t> bytes)
{
    target_ = SaveTargetName(name);
    stamp_ = stamp;
    bytes_ = std::move(bytes);
}

} // namespace zq
