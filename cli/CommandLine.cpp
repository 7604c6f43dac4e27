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
    "Shows, exports, imports, renders, copies, moves and compares the 32 levels of a Zelmo Quab game\n"
    "file, switches its unlimited-lives patch and makes the copy that the editor's test play starts.\n"
    "Files are written with the editor's safe save.\n"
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
    "  diff A B [LEVEL]                     the levels that differ (or only LEVEL), side by side;\n"
    "                                       exit status 0 the same, 1 different, 2 trouble\n"
    "  sheet GAME -o PICTURE.png [--tiles DIR]\n"
    "                                       all 32 levels in one picture, numbered and named\n"
    "  testcopy GAME LEVEL -o OUT [--lives on|off]\n"
    "                                       the copy of GAME that the editor's test play starts:\n"
    "                                       LEVEL played first, then the levels after it, then those\n"
    "                                       before; --lives sets the lives code (the game's own\n"
    "                                       without it)\n"
    "\n"
    "Exit status: 0 success, 1 failure, 2 wrong usage (diff: 2 for any trouble).";

struct CommandSyntax {
    const char* name;
    CommandKind kind;
    int leastArguments;   // after the command name
    int mostArguments;
    bool takesOutput;
    const char* neededOutput;   // what -o names where the command needs it
    bool takesTiles;
    bool takesLives;
};

constexpr CommandSyntax Commands[] = {
    {"show", CommandKind::Show, 1, 2, false, nullptr, false, false},
    {"export", CommandKind::Export, 1, 1, true, nullptr, false, false},
    {"import", CommandKind::Import, 2, 2, true, nullptr, false, false},
    {"render", CommandKind::Render, 2, 2, true, "PICTURE.png", true, false},
    {"lives", CommandKind::Lives, 2, 2, false, nullptr, false, false},
    {"copy", CommandKind::Copy, 4, 4, false, nullptr, false, false},
    {"move", CommandKind::Move, 3, 3, false, nullptr, false, false},
    {"diff", CommandKind::Diff, 2, 3, false, nullptr, false, false},
    {"sheet", CommandKind::Sheet, 1, 1, true, "PICTURE.png", true, false},
    {"testcopy", CommandKind::TestCopy, 2, 2, true, "OUT", false, true},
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

// The value of lives and of --lives.
bool ParseOnOff(const QString& text, const char* what)
{
    if (text != QLatin1String("on") && text != QLatin1String("off"))
        throw UsageError(std::string(what) + ": say on or off, not '" + Shown(text) + "'");
    return text == QLatin1String("on");
}

// A file argument; an empty one names no file.
std::string FileArgument(const QString& argument, const char* what)
{
    if (argument.isEmpty())
        throw UsageError(std::string(what) + " needs a file name, not ''");
    return ArgumentBytes(argument);
}

// The options as given; a value is empty where its option was not given.
struct GivenOptions {
    QString output;
    bool outputGiven = false;
    QString tiles;
    bool tilesGiven = false;
    QString lives;
    bool livesGiven = false;
};

Command BuildCommand(const QStringList& positional, const GivenOptions& options)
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
    if (options.outputGiven && !syntax->takesOutput)
        throw UsageError(std::string(syntax->name) + " takes no -o");
    if (!options.outputGiven && syntax->neededOutput != nullptr)
        throw UsageError(std::string(syntax->name) + " needs -o " + syntax->neededOutput);
    if (options.outputGiven && options.output.isEmpty())
        throw UsageError("-o needs a file name");
    if (options.tilesGiven && !syntax->takesTiles)
        throw UsageError(std::string(syntax->name) + " takes no --tiles");
    if (options.tilesGiven && options.tiles.isEmpty())
        throw UsageError("--tiles needs a folder");
    if (options.livesGiven && !syntax->takesLives)
        throw UsageError(std::string(syntax->name) + " takes no --lives");

    Command command;
    command.kind = syntax->kind;
    command.game = FileArgument(arguments[0], syntax->name);
    command.output = ArgumentBytes(options.output);
    command.tilesFolder = ArgumentBytes(options.tiles);
    if (options.livesGiven)
        command.copyLives = ParseOnOff(options.lives, "--lives");
    switch (syntax->kind) {
    case CommandKind::Show:
        if (arguments.size() == 2)
            command.level = ParseLevelNumber(arguments[1]);
        break;
    case CommandKind::Render:
    case CommandKind::TestCopy:
        command.level = ParseLevelNumber(arguments[1]);
        break;
    case CommandKind::Import:
        command.text = FileArgument(arguments[1], syntax->name);
        break;
    case CommandKind::Lives:
        command.unlimitedLives = ParseOnOff(arguments[1], "lives");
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
        if (arguments.size() == 3)
            command.level = ParseLevelNumber(arguments[2]);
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
    const QCommandLineOption livesOption(
        "lives", "testcopy: the copy's lives code, on (unlimited lives) or off.", "on|off");
    parser.addOption(outputOption);
    parser.addOption(tilesOption);
    parser.addOption(livesOption);
    parser.addPositionalArgument("command",
                                 "show, export, import, render, lives, copy, move, diff, sheet or testcopy.");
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
        const GivenOptions options{parser.value(outputOption), parser.isSet(outputOption),
                                   parser.value(tilesOption),  parser.isSet(tilesOption),
                                   parser.value(livesOption),  parser.isSet(livesOption)};
        parsed.command = BuildCommand(parser.positionalArguments(), options);
        parsed.outcome = ParsedCommandLine::Run;
    } catch (const UsageError& error) {
        parsed.text = error.what;
    }
    return parsed;
}

} // namespace zq::cli
