/*
 * Settles where a command's output goes and refuses unsuitable targets in the constructor, before
 * Write is given any bytes. StreamOf yields a stream for "-" or when StreamOutput::Named finds one
 * for the name; Write then uses that stream, and without one it writes the path as a whole file.
 */
#include "cli/CommandOutput.h"

#include <unistd.h>

#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "cli/FileSteps.h"
#include "cli/StandardStreams.h"
#include "level/MessageText.h"
#include "platform/BinaryFile.h"

namespace zq::cli {
namespace {

std::string NameOfDescriptor(int fd, const std::string& path)
{
    switch (fd) {
    case STDIN_FILENO: return "standard input";
    case STDOUT_FILENO: return "standard output";
    case STDERR_FILENO: return "standard error";
    default: return PrintableFileName(path);
    }
}

// Text would be called a game file here; the constructor asks only after ruling Text out.
const char* WhatIsWritten(OutputContent content)
{
    return content == OutputContent::Picture ? "a picture" : "a game file";
}

std::optional<StreamOutput> StreamOf(const std::string& output)
{
    if (output == StandardStreamArgument)
        return StreamOutput::OfDescriptor(STDOUT_FILENO);
    return ForFile(output, [&] { return StreamOutput::Named(output); });
}

} // namespace

CommandOutput::CommandOutput(const std::string& output, OutputContent content)
    : path_(output), name_(PrintableFileName(output)), stream_(StreamOf(output))
{
    if (!stream_) {
        ForFile(output, [&] { CheckReplaceable(output); });
        return;
    }
    if (const int fd = stream_->OwnDescriptor(); fd >= 0) {
        // Renamed before the check below, so that a closed stream is reported as "standard output:
        // closed" and not under the argument's name.
        name_ = NameOfDescriptor(fd, output);
        if (StandardStreamWasClosed(fd))
            throw CommandFailure(name_ + ": closed");
    }
    if (content != OutputContent::Text && stream_->IsTerminal())
        throw CommandFailure(name_ + ": a terminal; " + WhatIsWritten(content) +
                             " is not written to one (give -o FILE, or send it into a pipe)");
}

void CommandOutput::Write(std::span<const std::uint8_t> bytes)
{
    try {
        if (stream_)
            stream_->Write(bytes);
        else
            WriteWholeFile(path_, bytes);
    } catch (const Failure& failure) {
        throw CommandFailure(name_ + ": " + FailureMessage(failure));
    }
}

} // namespace zq::cli
