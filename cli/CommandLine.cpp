#include "cli/CommandLine.h"

#include <optional>

#include <QCommandLineParser>
#include <QCoreApplication>

#include "cli/ArgumentBytes.h"
#include "level/MessageText.h"
#include "level/LevelSet.h"

namespace zq::cli {
namespace {

const char* const Description =
    "Shows, exports, imports, renders, copies, moves, inserts and compares the 32 levels of a Zelmo Quab\n"
    "game file, and switches its unlimited-lives patch. Files are written with the editor's safe save.\n"
    "\n"
    "Commands:\n"
    "  show GAME [LEVEL]                    every level (or one, 1 to 32) as text\n"
    "  export GAME [-o TEXT]                the text form of all levels (standard output without -o)\n"
    "  import GAME TEXT [-o OUT]            puts the levels of TEXT (- for standard input) into GAME,\n"
    "                                       or into a copy of GAME named OUT\n"
    "  render GAME LEVEL -o PICTURE.png [--tiles DIR]\n"
    "                                       the playfield picture of a level\n"
    "  lives GAME on|off                    switches the unlimited-lives patch of GAME\n"
    "  copy SRC LEVEL DST LEVEL             puts a level of SRC over a level of DST (the same file or\n"
    "                                       another); the outer columns under the walls stay DST's\n"
    "  move GAME FROM TO                    moves level FROM to place TO; the levels between shift\n"
    "  insert GAME LEVEL                    puts an empty level into place LEVEL; that level and those\n"
    "                                       after it move one place later, the last drops off\n"
    "  diff A B                             the levels that differ, side by side; exit status 0 the\n"
    "                                       same, 1 different, 2 trouble\n"
    "  sheet GAME -o PICTURE.png [--tiles DIR]\n"
    "                                       all 32 levels in one picture, numbered and named\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 wrong usage (diff: 2 for any trouble).";

struct CommandSyntax {
    const char* name;
    CommandKind kind;
    int leastArguments;   // after the command name
    int mostArguments;
    bool takesOutput;
    bool needsOutput;
    bool takesTiles;
};

constexpr CommandSyntax Commands[] = {
    {"show", CommandKind::Show, 1, 2, false, false, false},
    {"export", CommandKind::Export, 1, 1, true, false, false},
    {"import", CommandKind::Import, 2, 2, true, false, false},
    {"render", CommandKind::Render, 2, 2, true, true, true},
    {"lives", CommandKind::Lives, 2, 2, false, false, false},
    {"copy", CommandKind::Copy, 4, 4, false, false, false},
    {"move", CommandKind::Move, 3, 3, false, false, false},
    {"insert", CommandKind::Insert, 2, 2, false, false, false},
    {"diff", CommandKind::Diff, 2, 2, false, false, false},
    {"sheet", CommandKind::Sheet, 1, 1, true, true, true},
};

class UsageError {
public:
    explicit UsageError(std::string what) : what(std::move(what)) {}
    std::string what;
};

// An argument as a usage message shows it.
std::string Shown(const QString& argument)
{
    return Printable(ArgumentBytes(argument), FileNameLength);
}

std::string LevelNumberRefusal(const QString& text)
{
    return "LEVEL must be a number from 1 to " + std::to_string(LevelCount) + ", not '" + Shown(text) + "'";
}

int ParseLevelNumber(const QString& text)
{
    bool isNumber = !text.isEmpty();
    for (const QChar c : text)
        isNumber = isNumber && c >= u'0' && c <= u'9';
    const int level = isNumber ? text.toInt(&isNumber, 10) : 0;
    if (!isNumber || level < 1 || level > LevelCount)
        throw UsageError(LevelNumberRefusal(text));
    return level;
}

// A file argument; an empty one names no file.
std::string FileArgument(const QString& argument, const char* what)
{
    if (argument.isEmpty())
        throw UsageError(std::string(what) + " needs a file name, not ''");
    return ArgumentBytes(argument);
}

Command BuildCommand(const QStringList& positional, const QString& output, bool outputGiven,
                     const QString& tiles, bool tilesGiven)
{
    if (positional.isEmpty())
        throw UsageError("no command given");
    const QString name = positional.front();
    const CommandSyntax* syntax = nullptr;
    for (const auto& candidate : Commands)
        if (name == QLatin1String(candidate.name))
            syntax = &candidate;
    if (!syntax)
        throw UsageError("unknown command '" + Shown(name) + "'");
    const QStringList arguments = positional.mid(1);
    if (arguments.size() < syntax->leastArguments)
        throw UsageError(std::string(syntax->name) + ": missing arguments");
    if (arguments.size() > syntax->mostArguments)
        throw UsageError(std::string(syntax->name) + ": too many arguments");
    if (outputGiven && !syntax->takesOutput)
        throw UsageError(std::string(syntax->name) + " takes no -o");
    if (!outputGiven && syntax->needsOutput)
        throw UsageError(std::string(syntax->name) + " needs -o PICTURE.png");
    if (outputGiven && output.isEmpty())
        throw UsageError("-o needs a file name");
    if (tilesGiven && !syntax->takesTiles)
        throw UsageError(std::string(syntax->name) + " takes no --tiles");
    if (tilesGiven && tiles.isEmpty())
        throw UsageError("--tiles needs a folder");

    Command command;
    command.kind = syntax->kind;
    command.game = FileArgument(arguments[0], syntax->name);
    command.output = ArgumentBytes(output);
    command.tilesFolder = ArgumentBytes(tiles);
    switch (syntax->kind) {
    case CommandKind::Show:
        if (arguments.size() == 2)
            command.level = ParseLevelNumber(arguments[1]);
        break;
    case CommandKind::Render:
    case CommandKind::Insert:
        command.level = ParseLevelNumber(arguments[1]);
        break;
    case CommandKind::Import:
        command.text = FileArgument(arguments[1], syntax->name);
        break;
    case CommandKind::Lives:
        if (arguments[1] != QLatin1String("on") && arguments[1] != QLatin1String("off"))
            throw UsageError("lives: say on or off, not '" + Shown(arguments[1]) + "'");
        command.unlimitedLives = arguments[1] == QLatin1String("on");
        break;
    case CommandKind::Copy:
        command.level = ParseLevelNumber(arguments[1]);
        command.secondGame = FileArgument(arguments[2], syntax->name);
        command.secondLevel = ParseLevelNumber(arguments[3]);
        break;
    case CommandKind::Move:
        command.level = ParseLevelNumber(arguments[1]);
        command.secondLevel = ParseLevelNumber(arguments[2]);
        break;
    case CommandKind::Diff:
        command.secondGame = FileArgument(arguments[1], syntax->name);
        break;
    case CommandKind::Export:
    case CommandKind::Sheet:
        break;
    }
    return command;
}

} // namespace

ParsedCommandLine ParseCommandLine(const std::vector<std::string>& argumentBytes)
{
    const QStringList arguments = ArgumentsAsText(argumentBytes);
    QCommandLineParser parser;
    parser.setApplicationDescription(QString::fromUtf8(Description));
    // Not the parser's own help option: it also advertises --help-all, for the toolkit's options, which
    // a program without a window does not have.
    const QCommandLineOption helpOption({"?", "h", "help"}, "Displays help on commandline options.");
    parser.addOption(helpOption);
    const QCommandLineOption versionOption = parser.addVersionOption();
    const QCommandLineOption outputOption({"o", "output"}, "The file to write.", "FILE");
    const QCommandLineOption tilesOption("tiles", "render and sheet: the folder of the seven tile bitmaps.",
                                         "DIR");
    parser.addOption(outputOption);
    parser.addOption(tilesOption);
    parser.addPositionalArgument("command",
                                 "show, export, import, render, lives, copy, move, insert, diff or sheet.");
    parser.addPositionalArgument("arguments", "The command's arguments.", "[arguments...]");

    ParsedCommandLine parsed;
    if (!parser.parse(arguments)) {
        parsed.text = Shown(parser.errorText());
        // "-1" reads as an option; meant as a level, it is told as a level.
        for (const QString& argument : arguments.mid(1))
            if (argument.size() > 1 && argument[0] == u'-' && argument[1].isDigit())
                parsed.text = LevelNumberRefusal(argument);
        return parsed;
    }
    if (parser.isSet(helpOption)) {
        parsed.outcome = ParsedCommandLine::ShowHelp;
        parsed.text = parser.helpText().toStdString();
        return parsed;
    }
    if (parser.isSet(versionOption)) {
        parsed.outcome = ParsedCommandLine::ShowVersion;
        parsed.text = (QCoreApplication::applicationName() + " " + QCoreApplication::applicationVersion() +
                       "\n").toStdString();
        return parsed;
    }
    try {
        parsed.command = BuildCommand(parser.positionalArguments(), parser.value(outputOption),
                                      parser.isSet(outputOption), parser.value(tilesOption),
                                      parser.isSet(tilesOption));
        parsed.outcome = ParsedCommandLine::Run;
    } catch (const UsageError& error) {
        parsed.text = error.what;
    }
    return parsed;
}

} // namespace zq::cli
