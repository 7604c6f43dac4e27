#include <QApplication>
#include <QFile>
#include <iostream>
#include <string>
#include <vector>

#include "ui/CommandLine.h"
#include "ui/Editor.h"
#include "ui/StartUp.h"

namespace {

const std::string ProgramName = "Zq_Edit";

std::vector<std::string> ArgumentsOf(const QStringList& arguments)
{
    std::vector<std::string> result;
    for (qsizetype i = 1; i < arguments.size(); ++i)
        result.push_back(QFile::encodeName(arguments[i]).toStdString());
    return result;
}

} // namespace

int main(int argc, char** argv)
{
    // --help and --version answer before the application object exists, so also without a display.
    const zq::CommandLine early = zq::ParseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    if (early.action == zq::CommandLine::Action::PrintHelp) {
        std::cout << zq::UsageText(ProgramName);
        return 0;
    }
    if (early.action == zq::CommandLine::Action::PrintVersion) {
        std::cout << zq::VersionText(ProgramName);
        return 0;
    }

    QApplication application(argc, argv);
    // The application object has taken out the options of its own (-platform, -display, ...).
    const zq::CommandLine line = zq::ParseCommandLine(ArgumentsOf(QCoreApplication::arguments()));
    if (line.action != zq::CommandLine::Action::Start) {
        std::cerr << ProgramName << ": " << line.error << "\nTry '" << ProgramName << " --help'.\n";
        return 2;
    }
    application.setWindowIcon(zq::EditorIcon());
    const auto mainWindow = zq::StartEditor(line.programFile.empty() ? zq::DefaultProgramFile : line.programFile);
    // Closing the main window ends the event loop, and the program, with exit code 0.
    return application.exec();
}
