#pragma once
#include <QObject>
#include <QString>
#include <chrono>
#include <string>
#include <vector>

#include "platform/LaunchedProgram.h"

class QAction;
class QMenu;
class QTimer;
class QWidget;

namespace zq {

class EditingSession;

// The command a test play starts the emulator with until the user gives another.
inline constexpr char DefaultTestPlayCommand[] = "x64sc -autostartprgmode 1 -autostart %f";

// Test play: the game as the window holds it, unsaved changes included, started in the user's
// emulator with the current level played first (or from level 1). The emulator gets a copy of the game
// in a folder of the user's own (TestPlayCopies.h) that stays while it runs and goes when it ends; the
// game file, the history of changes and the window's caption are never touched.
//
// It owns its commands: File, Test play (F5) and Test play from level 1 (Shift+F5), and on the Tools
// menu Test play with unlimited lives (on at first, remembered) and Test play settings..., where the
// emulator's command is set (remembered). Its questions and reports are owned by window.
class TestPlay : public QObject {
    Q_OBJECT
public:
    TestPlay(EditingSession& session, QWidget* window);
    ~TestPlay() override;

    // Puts the commands into the File menu before the item before, and at the end of the Tools menu.
    void AddToMenus(QMenu* file, QAction* before, QMenu* tools);

    QAction* PlayAction() const { return play_; }
    QAction* PlayFromFirstAction() const { return playFromFirst_; }
    QAction* UnlimitedLivesAction() const { return unlimitedLives_; }
    QAction* SettingsAction() const { return settings_; }

    // The emulator's command as the settings hold it, and a new one to hold (an empty one stands for
    // the default).
    static QString CommandLine();
    static void SetCommandLine(const QString& line);

    // Starts the emulator with commandLine on a copy of the game with level firstLevel played first;
    // while an emulator of an earlier test play runs, asks asker whether to start another one first.
    // Failures (no game, a command that cannot be used, a program not found or not started, a copy
    // that cannot be written) are raised with what to do.
    void Start(int firstLevel, const QString& commandLine, QWidget* asker);
    // The emulators of this editor's test plays that are still running.
    int RunningCount() const { return static_cast<int>(runs_.size()); }

signals:
    // A note for the status line: a test play was started.
    void noted(const QString& note);

private:
    struct Run {
        LaunchedProgram program;
        std::string copy;
        std::string programName;
        std::chrono::steady_clock::time_point started;
        bool watchingErrors = true;   // its end within the first seconds is a failure to show
    };

    void PlayClick();
    void PlayFromFirstClick();
    void SettingsClick();
    // Follows the running emulators: the copy of one that ended goes, and a failure at once is shown.
    void FollowRuns();

    EditingSession& session_;
    QWidget* window_;
    QAction* play_;
    QAction* playFromFirst_;
    QAction* unlimitedLives_;
    QAction* settings_;
    QTimer* follow_;
    std::vector<Run> runs_;
    int copies_ = 0;   // the count in the name of the last copy
};

} // namespace zq
