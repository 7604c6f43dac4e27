// What offscreen QTest input cannot show: under a real X server with real mouse input, a report opened
// by the level-number entry during a press on a button swallows the release. The button must not stay
// held down, and the next click on it must work. And a clipboard owner of another program that does not
// answer. The tests start their own X server and drive it with xdotool and xclip; they are skipped
// where those are not installed.
#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "level/LevelSet.h"
#include "ui/ClipboardOwner.h"
#include "ui/Editor.h"
#include "ui/StartUp.h"

namespace zq::test {
namespace {

// The longest wait for any one thing to happen under the X server: the suites run many tests at a time,
// and on a loaded machine the server and the editor may each fall seconds behind.
constexpr int Wait = 15000;

bool Installed(const char* program)
{
    return std::system((std::string("command -v ") + program + " >/dev/null 2>&1").c_str()) == 0;
}

// An X server of its own for the test, on a free display number that it chooses itself.
class OwnXServer {
public:
    OwnXServer()
    {
        int fds[2];
        if (::pipe(fds) != 0)
            return;
        pid_ = ::fork();
        if (pid_ == 0) {
            ::close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            ::execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                     static_cast<char*>(nullptr));
            ::_exit(127);
        }
        ::close(fds[1]);
        // The server writes the number and the newline apart; closing the pipe before the newline
        // came would make the server fail.
        std::string number;
        char c = 0;
        while (::read(fds[0], &c, 1) == 1 && c != '\n')
            number += c;
        ::close(fds[0]);
        if (!number.empty())
            display_ = ":" + number;
    }
    ~OwnXServer()
    {
        if (pid_ > 0) {
            ::kill(pid_, SIGTERM);
            ::waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& Display() const { return display_; }

private:
    pid_t pid_ = -1;
    std::string display_;
};

void XInput(const std::string& display, const std::string& arguments)
{
    ASSERT_EQ(std::system(("DISPLAY=" + display + " xdotool " + arguments).c_str()), 0) << arguments;
}

// What a test of the editor under the X server needs: the server, a working folder with the shipped
// files, settings and recovery copies of the test's own, and the arguments that put the application on
// that server. Everything is put back when it ends.
class RealXSession {
public:
    RealXSession()
    {
        const QDir data(QStringLiteral(ZQ_DATA_DIR));
        for (const QString& name : data.entryList(QDir::Files))
            QFile::copy(data.filePath(name), work_.filePath(name));
        previous_ = QDir::currentPath();
        QDir::setCurrent(work_.path());
        // The window's settings go to the test's own folder.
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(work_.filePath(QStringLiteral("config"))));
        // Recovery copies go to a data folder of the test's own, never the user's.
        previousDataHome_ = qgetenv("XDG_DATA_HOME");
        qputenv("XDG_DATA_HOME", QFile::encodeName(work_.filePath(QStringLiteral("data-home"))));
        display_ = server_.Display();
        argv_ = {program_, platformOption_, platform_, displayOption_, display_.data(), nullptr};
    }
    ~RealXSession()
    {
        QDir::setCurrent(previous_);
        if (previousDataHome_.isNull())
            qunsetenv("XDG_DATA_HOME");
        else
            qputenv("XDG_DATA_HOME", previousDataHome_);
    }

    const std::string& Display() const { return server_.Display(); }
    int& Argc() { return argc_; }
    char** Argv() { return argv_.data(); }

private:
    OwnXServer server_;
    QTemporaryDir work_;
    QString previous_;
    QByteArray previousDataHome_;
    std::string display_;
    char program_[16] = "ui_real_x_test";
    char platformOption_[16] = "-platform";
    char platform_[8] = "xcb";
    char displayOption_[16] = "-display";
    std::array<char*, 6> argv_{};
    int argc_ = 5;
};

TEST(RealXInputTest, AReportDuringAButtonPressLeavesTheButtonUsable)
{
    if (!Installed("Xvfb") || !Installed("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool for real X input";
    RealXSession server;
    ASSERT_FALSE(server.Display().empty()) << "the X server did not start";
    {
        QApplication application(server.Argc(), server.Argv());
        auto window = StartEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), Wait));
        // The pointer onto Next where the button is now (a loaded machine may place the window late), held
        // there until the button knows it is under the pointer, then a real click.
        const auto clickNext = [&] {
            for (int attempt = 0; attempt < 5 && !window->btnNextLevel->underMouse(); ++attempt) {
                const QPoint next = window->btnNextLevel->mapToGlobal(window->btnNextLevel->rect().center());
                XInput(server.Display(), "mousemove " + std::to_string(next.x()) + " " + std::to_string(next.y()));
                (void)QTest::qWaitFor([&] { return window->btnNextLevel->underMouse(); }, Wait / 5);
            }
            XInput(server.Display(), "click 1");
        };

        // The report shows while the press on Next is being handled; it is closed with a real Enter. Each
        // box is counted once: on a loaded machine it is still shown at the next tick after the Enter, and
        // the tick may come while the closer itself waits for the box to be active.
        int reports = 0;
        QPointer<QWidget> counted;
        bool closing = false;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || !box->isVisible()) {
                counted = nullptr;
                return;
            }
            if (closing)
                return;
            closing = true;
            if (box != counted) {
                counted = box;
                ++reports;
            }
            box->activateWindow();
            (void)QTest::qWaitForWindowActive(box, Wait);
            XInput(server.Display(), "key Return");
            closing = false;
        });
        closer.start(50);

        // The press on Next takes the focus from the box holding "x": its exit handler reports it. On a
        // loaded machine the box may get the focus of the window's start only after the window shows.
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->eLevelNumber->hasFocus(); }, Wait));
        window->eLevelNumber->setText(QStringLiteral("x"));
        clickNext();
        ASSERT_TRUE(QTest::qWaitFor([&] { return reports == 1; }, Wait));
        ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }, Wait));
        QTest::qWait(300);
        EXPECT_FALSE(window->btnNextLevel->isDown());
        EXPECT_EQ(window->Document().CurrentLevel(), 1);

        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), Wait));
        clickNext();
        ASSERT_TRUE(QTest::qWaitFor([&] { return window->Document().CurrentLevel() == 2; }, Wait));
        EXPECT_EQ(reports, 1);
        window.reset();
    }
}


// A clipboard owner that is stopped answers nothing: a paste waits about a second for it, not Qt's 5 s
// for each of its requests, and says so.
TEST(RealXInputTest, APasteFromAStoppedClipboardOwnerIsRefusedAtOnce)
{
    if (!Installed("Xvfb") || !Installed("xclip"))
        GTEST_SKIP() << "needs Xvfb and xclip";
    RealXSession server;
    ASSERT_FALSE(server.Display().empty()) << "the X server did not start";
    const std::string owner = "printf x | DISPLAY=" + server.Display() + " xclip -quiet -selection clipboard";
    FILE* ownerInput = ::popen((owner + " >/dev/null 2>&1 & echo $!").c_str(), "r");
    ASSERT_NE(ownerInput, nullptr);
    int ownerPid = 0;
    ASSERT_EQ(std::fscanf(ownerInput, "%d", &ownerPid), 1);
    ::pclose(ownerInput);
    {
        QApplication application(server.Argc(), server.Argv());
        auto window = StartEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get(), Wait));
        // xclip owns the clipboard once it has read its text.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::clipboard()->text() == QStringLiteral("x"); }, Wait));
        EXPECT_TRUE(ClipboardOwnerAnswers(std::chrono::seconds(1)));
        ASSERT_EQ(::kill(ownerPid, SIGSTOP), 0);
        EXPECT_FALSE(ClipboardOwnerAnswers(std::chrono::seconds(1)));

        QStringList reports;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                reports.append(box->text());
                box->accept();
            }
        });
        closer.start(50);
        const LevelSet before = window->Document().Levels();
        window->findChild<QAction*>(QStringLiteral("PasteLevel1"))->trigger();
        EXPECT_EQ(reports, QStringList{"The program that holds the clipboard does not answer."});
        EXPECT_TRUE(window->Document().Levels() == before);
        window.reset();
    }
    ::kill(ownerPid, SIGKILL);
}

} // namespace
} // namespace zq::test
