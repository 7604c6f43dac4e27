#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "level/LevelSet.h"
#include "platform/FileStamp.h"

namespace zq {

// What a recovery file keeps of an editor's unsaved changes: enough to put them back, in another run,
// over the game file they belong to or over a copy of that file as it was.
struct RecoveryContent {
    std::int64_t writtenAt = 0;        // seconds since 1970, when the copy was written
    std::string folder;                // the working folder, against which a relative fileName counts
    std::string fileName;              // CurrentFileName; empty when nothing was loaded
    std::optional<FileStamp> fileStamp;     // the game file's stamp at the load or last save
    std::vector<std::uint8_t> fileBytes;    // and its bytes then: the state the changes are over
    LevelSet levels;                   // the levels with the unsaved changes
    bool unlimitedLives = false;
    std::uint8_t currentLevel = 1;

    bool operator==(const RecoveryContent&) const = default;
};

// The bytes of a recovery file.
std::vector<std::uint8_t> EncodeRecovery(const RecoveryContent& content);

// The content of a recovery file; none for bytes that are not a whole, intact recovery file of this
// format (a check sum guards the whole).
std::optional<RecoveryContent> DecodeRecovery(std::span<const std::uint8_t> bytes);

// The game file a recovery belongs to, as the editor running in workingFolder names it: the name as it
// was when the recovery was written in that same folder, else a path that leads there from anywhere.
std::string RecoveredFileName(const RecoveryContent& content, const std::string& workingFolder);

} // namespace zq
