// zq-levels: the command-line companion of the level editor.
#include <iostream>
#include <sstream>

#include "cli/ArgumentBytes.h"
#include "cli/CommandLine.h"
#include "cli/Commands.h"
#include "level/MessageText.h"
#include "cli/StandardStreams.h"
#include "platform/SaveInterruption.h"

// Standard output receives text in one place per outcome, so a run ends with one exit status and
// at most one message on standard error.
int main(int argc, char** argv)
{
    // Before anything is opened that could take the number of a closed standard stream.
    zq::cli::HoldStandardStreams();
    zq::EndOnInterruptionSignalsBetweenSaves();
    const std::vector<std::string> arguments = zq::cli::ArgumentBytesOf(argc, argv);

    // Parsed outside the try block because the handler below needs parsed.command.kind to choose
    // the exit status.
    const zq::cli::ParsedCommandLine parsed = zq::cli::ParseCommandLine(arguments);
    try {
        switch (parsed.outcome) {
        case zq::cli::ParsedCommandLine::ShowHelp:
        case zq::cli::ParsedCommandLine::ShowVersion:
            zq::cli::WriteStandardOutput(parsed.text);
            return 0;
        case zq::cli::ParsedCommandLine::WrongUsage:
            std::cerr << "zq-levels: " << parsed.text << "\nTry 'zq-levels --help' for more information.\n";
            return 2;
        case zq::cli::ParsedCommandLine::Run:
            break;
        }
        // The command's output is gathered here and written only once RunCommand has returned:
        // when the command throws, none of it reaches standard output, and when the write itself
        // throws, the handler replaces the command's status.
        std::ostringstream out;
        const int status = zq::cli::RunCommand(parsed.command, out);
        zq::cli::WriteStandardOutput(out.str());
        return status;
    } catch (const std::exception& failure) {
        std::cerr << "zq-levels: " << zq::FailureMessage(failure) << "\n";
        return zq::cli::FailureExitStatus(parsed.command.kind);
    }
}
