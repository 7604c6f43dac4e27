/*
 * Writes a copy of the loaded game, starts the user's emulator on it and watches the emulator
 * until it ends. The menu actions lead to Start, which checks the document and the command, drops
 * ended runs, writes the copy, launches the program and adds a Run to runs_. From then on the
 * timer calls FollowRuns, which removes the copy of an ended emulator and reports one that failed
 * soon after its start; the timer stops once runs_ is empty. The command line is kept in the
 * editor's settings and read anew for each test play from the File menu.
 */
#include "ui/TestPlay.h"

#include <QAction>
#include <QMenu>
#include <QTimer>
#include <cstring>
#include <unistd.h>

#include "editing/EditingSession.h"
#include "level/MessageText.h"
#include "level/TestPlayCopy.h"
#include "platform/CommandWords.h"
#include "platform/EventGuard.h"
#include "platform/MessageBoxes.h"
#include "ui/EditorSettings.h"
#include "ui/KeptToggle.h"
#include "ui/Questions.h"
#include "ui/TestPlayCopies.h"
#include "ui/TestPlaySettings.h"

namespace zq {
namespace {

const QString CommandKey = QStringLiteral("TestPlay/Command");
// How long after its start an emulator that ends with a failure is taken to have failed to start: its
// last error lines are shown. Later it ended as the user played.
constexpr auto FailureWindow = std::chrono::seconds(2);
constexpr int FollowMilliseconds = 100;
constexpr std::size_t ErrorLinesShown = 8;
//: The menu and its item where the command of test play is changed.
const char* const WhereToChange = QT_TRANSLATE_NOOP("zq::TestPlay", "Tools, Test play settings");

QString Shown(const std::string& text)
{
    return QString::fromStdString(PrintableFileName(text));
}

// The emulators of VICE, which the default command starts; any other program is the user's own.
bool IsViceProgram(const std::string& name)
{
    // Without a "/" rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken:
    // "/usr/bin/x64sc" and "x64sc" both give "x64sc".
    const std::string file = name.substr(name.rfind('/') + 1);
    return file.starts_with("x64") || file == "x128" || file == "xvic" || file == "xplus4" || file == "xpet";
}

QString NotFoundText(const std::string& name)
{
    return TestPlay::tr("%1 was not found. %2, or give its path in %3.")
        .arg(Shown(name), IsViceProgram(name) ? TestPlay::tr("Install VICE") : TestPlay::tr("Install it"),
             TestPlay::tr(WhereToChange));
}

QString FailedAtOnceText(const std::string& name, const ProgramEnd& end, const std::vector<std::string>& lines)
{
    QString text = end.bySignal
                       ? TestPlay::tr("%1 was ended at once by signal %2 (%3).")
                             .arg(Shown(name))
                             .arg(end.number)
                             .arg(QString::fromLocal8Bit(::strsignal(end.number)))
                       : TestPlay::tr("%1 ended at once with exit status %2.").arg(Shown(name)).arg(end.number);
    if (!lines.empty()) {
        text += TestPlay::tr(" The last lines of its error output:\n");
        // The heading ends with a line end and each line begins with one, so a blank line sets the
        // program's own words apart.
        for (const std::string& line : lines)
            text += QLatin1Char('\n') + QString::fromStdString(Printable(line, 200));
        text += QLatin1String("\n\n");
    } else {
        text += QLatin1Char(' ');
    }
    return text + TestPlay::tr("Check its command in %1.").arg(TestPlay::tr(WhereToChange));
}

} // namespace

TestPlay::TestPlay(EditingSession& session, QWidget* window)
    : QObject(window)
    , session_(session)
    , window_(window)
    , play_(new QAction(tr("&Test play"), this))
    , playFromFirst_(new QAction(tr("Test play from level &1"), this))
    , unlimitedLives_(new QAction(tr("Test play with &unlimited lives"), this))
    , settings_(new QAction(tr("&Test play settings..."), this))
    , follow_(new QTimer(this))
{
    play_->setObjectName(QStringLiteral("TestPlay1"));
    play_->setShortcut(QKeySequence(Qt::Key_F5));
    playFromFirst_->setObjectName(QStringLiteral("TestPlayFromFirst1"));
    playFromFirst_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F5));
    unlimitedLives_->setObjectName(QStringLiteral("TestPlayUnlimitedLives1"));
    unlimitedLives_->setCheckable(true);
    KeepToggleState(unlimitedLives_, QStringLiteral("TestPlay/UnlimitedLives"), true);
    settings_->setObjectName(QStringLiteral("TestPlaySettings1"));
    follow_->setInterval(FollowMilliseconds);
    connect(play_, &QAction::triggered, this, Guarded(this, &TestPlay::PlayClick));
    connect(playFromFirst_, &QAction::triggered, this, Guarded(this, &TestPlay::PlayFromFirstClick));
    connect(settings_, &QAction::triggered, this, Guarded(this, &TestPlay::SettingsClick));
    connect(follow_, &QTimer::timeout, this, Guarded(this, &TestPlay::FollowRuns));
    // Copies left by editors that ended while their emulator ran, or that were cut off.
    RemoveLeftTestPlayCopies(TestPlayFolderPath());
}

// The emulators still running go on, with their copies: the next editor to start removes those.
TestPlay::~TestPlay() = default;

void TestPlay::AddToMenus(QMenu* file, QAction* before, QMenu* tools)
{
    // Both insertions go before the same item, so the separator lands between the two commands and
    // that item.
    file->insertActions(before, {play_, playFromFirst_});
    file->insertSeparator(before);
    tools->addSeparator();
    tools->addActions({unlimitedLives_, settings_});
}

QString TestPlay::CommandLine()
{
    const QString line = EditorSettings().value(CommandKey).toString();
    return line.trimmed().isEmpty() ? QString::fromLatin1(DefaultTestPlayCommand) : line;
}

void TestPlay::SetCommandLine(const QString& line)
{
    // The default is kept as a missing key, not as text: a user without a command of their own
    // then follows DefaultTestPlayCommand if it changes.
    if (line.trimmed().isEmpty() || line == QLatin1String(DefaultTestPlayCommand))
        EditorSettings().remove(CommandKey);
    else
        EditorSettings().setValue(CommandKey, line);
}

void TestPlay::PlayClick()
{
    Start(session_.Document().CurrentLevel(), CommandLine(), window_);
}

void TestPlay::PlayFromFirstClick()
{
    Start(1, CommandLine(), window_);
}

void TestPlay::SettingsClick()
{
    // The dialog's Test button starts the line as typed, before it is stored; Cancel afterwards
    // leaves the stored command as it was. The asker is then the dialog, not the main window
    // behind it.
    const auto test = [this](const QString& line, QWidget* asker) {
        Start(session_.Document().CurrentLevel(), line, asker);
    };
    TestPlaySettings dialog(CommandLine(), test, window_);
    if (dialog.exec() == QDialog::Accepted)
        SetCommandLine(dialog.CommandLine());
}

void TestPlay::Start(int firstLevel, const QString& commandLine, QWidget* asker)
{
    const LevelDocument& document = session_.Document();
    if (document.CurrentFileName().empty())
        throw Failure(tr("No game file is loaded: open one with File, Open to test play it.").toStdString());
    const std::string line = (commandLine.trimmed().isEmpty() ? QString::fromLatin1(DefaultTestPlayCommand)
                                                              : commandLine).toStdString();
    std::string program;
    try {
        // Split once with an empty copy path, for the program's name and to find a bad command
        // before anything is asked or written; the real arguments are made once the copy's path is
        // known.
        program = CommandArgumentsFor(line, {}).front();
    } catch (const CommandWordsError& failure) {
        throw Failure(tr("The test play command cannot be used: %1. Change it in %2.")
                          .arg(QString::fromUtf8(failure.what()), TestPlay::tr(WhereToChange))
                          .toStdString());
    }
    // Emulators that ended since the last tick leave runs_ first; otherwise the question could be
    // about one already closed.
    FollowRuns();
    if (!runs_.empty() && !AskToStartAnotherTestPlay(asker, Shown(runs_.back().programName)))
        return;

    const std::string folder = TestPlayFolder();
    RemoveLeftTestPlayCopies(folder);
    const bool unlimitedLives = TestPlayUnlimitedLives(unlimitedLives_->isChecked(), document.UnlimitedLives());
    const TestPlayContent content = TestPlayContentOf(document, session_.GameFile(), firstLevel, unlimitedLives);
    // Written only after the question, so that a refusal leaves no new file behind. copies_ goes
    // up with it, which gives the next copy of this editor another number.
    const std::string copy = WriteTestPlayCopy(folder, content.namedAfter, content.bytes, copies_);
    try {
        // A failed start has to remove the copy here: no Run was added, so FollowRuns would not
        // find it, and RemoveLeftTestPlayCopies spares the copies of a running editor.
        runs_.push_back({LaunchedProgram::Start(CommandArgumentsFor(line, copy)), copy, program,
                         std::chrono::steady_clock::now()});
    } catch (const ProgramNotFound& failure) {
        ::unlink(copy.c_str());
        throw Failure(NotFoundText(failure.Name()).toStdString());
    } catch (const Failure& failure) {
        ::unlink(copy.c_str());
        throw Failure(tr("%1 could not be started: %2. Give another program in %3.")
                          .arg(Shown(program), QString::fromLocal8Bit(failure.what()), TestPlay::tr(WhereToChange))
                          .toStdString());
    }
    follow_->start();
    emit noted(tr("Test play from level %1 started in %2").arg(firstLevel).arg(Shown(program)));
}

void TestPlay::FollowRuns()
{
    // Reports are gathered and shown after the loop: should showing one let the timer run, a
    // nested call of FollowRuns could erase from runs_ while run still points into it.
    std::vector<QString> failures;
    const auto now = std::chrono::steady_clock::now();
    for (auto run = runs_.begin(); run != runs_.end();) {
        if (const std::optional<ProgramEnd> end = run->program.Ended()) {
            ::unlink(run->copy.c_str());
            if (end->Failed() && run->watchingErrors)
                failures.push_back(FailedAtOnceText(run->programName, *end, run->program.LastErrorLines(ErrorLinesShown)));
            // The error lines are read above because erase destroys the program with its Run.
            // erase gives the run that follows, so ++run is skipped, or that one would be passed
            // over.
            run = runs_.erase(run);
            continue;
        }
        // After 2 seconds the run stays, but a failing end later only removes its copy. The end is
        // tested before the age, so an emulator that fails at 1.95 s and is seen at 2.05 s is
        // still reported.
        if (run->watchingErrors && now - run->started > FailureWindow) {
            run->watchingErrors = false;
            run->program.LetGoOfErrorOutput();
        }
        ++run;
    }
    if (runs_.empty())
        follow_->stop();
    for (const QString& failure : failures)
        ShowErrorReport(failure);
}

} // namespace zq
