// zq-levels: the command-line companion of the level editor.
#include <iostream>

#include <QCoreApplication>

#include "cli/CommandLine.h"
#include "cli/Commands.h"

int main(int argc, char** argv)
{
    // Pictures are drawn on images, which need no display: a core application is enough.
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("zq-levels"));
    QCoreApplication::setApplicationVersion(QStringLiteral(ZQ_VERSION));

    const zq::cli::ParsedCommandLine parsed = zq::cli::ParseCommandLine(QCoreApplication::arguments());
    switch (parsed.outcome) {
    case zq::cli::ParsedCommandLine::ShowHelp:
    case zq::cli::ParsedCommandLine::ShowVersion:
        std::cout << parsed.text;
        return 0;
    case zq::cli::ParsedCommandLine::WrongUsage:
        std::cerr << "zq-levels: " << parsed.text << "\nTry 'zq-levels --help' for more information.\n";
        return 2;
    case zq::cli::ParsedCommandLine::Run:
        break;
    }
    try {
        const int status = zq::cli::RunCommand(parsed.command, std::cout);
        std::cout.flush();
        if (!std::cout) {
            std::cerr << "zq-levels: standard output: Disk full\n";
            return zq::cli::FailureExitStatus(parsed.command.kind);
        }
        return status;
    } catch (const std::exception& failure) {
        std::cerr << "zq-levels: " << failure.what() << "\n";
        return zq::cli::FailureExitStatus(parsed.command.kind);
    }
}
