#include <QApplication>
#include <iostream>
#include <string>
#include <vector>

#include "ui/CommandLine.h"
#include "ui/Editor.h"
#include "ui/StartUp.h"
#include "ui/Translations.h"

namespace {

const std::string ProgramName = "Zq_Edit";

} // namespace

int main(int argc, char** argv)
{
    // --help and --version answer before the application object exists, so also without a display.
    const zq::CommandLine early = zq::ParseCommandLine(zq::ProgramArguments(argc, argv));
    if (early.action == zq::CommandLine::Action::PrintHelp) {
        std::cout << zq::UsageText(ProgramName);
        return 0;
    }
    if (early.action == zq::CommandLine::Action::PrintVersion) {
        std::cout << zq::VersionText(ProgramName);
        return 0;
    }

    QApplication application(argc, argv);
    // The application object has taken the options of its own (-platform, -display, ...) out of argv.
    const zq::CommandLine line = zq::ParseCommandLine(zq::ProgramArguments(argc, argv));
    if (line.action != zq::CommandLine::Action::Start) {
        std::cerr << ProgramName << ": " << line.error << "\nTry '" << ProgramName << " --help'.\n";
        return 2;
    }
    const zq::WindowTranslations translations;
    application.setWindowIcon(zq::EditorIcon());
    const auto mainWindow = zq::StartEditor(line.programFile.empty() ? zq::DefaultProgramFile : line.programFile,
                                            line.entry, line.compareFile);
    zq::OpenLaterFiles(*mainWindow, line.laterFiles);
    // Closing the last window ends the event loop, and the program, with exit code 0. The windows
    // opened after the first go once they have closed, each removing the lock of its recovery file.
    const int code = application.exec();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return code;
}
