#pragma once
#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "platform/StreamOutput.h"

namespace zq::cli {

// What a command writes: text may go to a terminal, a picture or a game file may not.
enum class OutputContent { Text, Picture, GameFile };

// The output of a command, checked before the command does its work. "-" is standard output. A pipe, a
// socket or a terminal, also when named ("/dev/stdout", "/dev/fd/1", a FIFO), is written as a stream as
// the bytes come; any other output with the editor's safe save. Failures are told with the output's
// name, "standard output" for "-" and for the names of descriptor 1.
class CommandOutput {
public:
    // Refuses now what the write would refuse later: a closed standard output, a picture or a game file
    // for a terminal, a folder, a file that may not be written, a missing folder.
    CommandOutput(const std::string& output, OutputContent content);

    void Write(std::span<const std::uint8_t> bytes);

    // The output as messages name it.
    const std::string& Name() const { return name_; }

private:
    std::string path_;
    std::string name_;
    std::optional<StreamOutput> stream_;
};

} // namespace zq::cli
