// What offscreen QTest input cannot show: under a real X server with real mouse input, a report opened
// by the level-number entry during a press on a button swallows the release. The button must not stay
// held down, and the next click on it must work. The test starts its own X server and drives it with
// xdotool; it is skipped where they are not installed.
#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

#include "ui/StartUp.h"

namespace zq::test {
namespace {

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

TEST(RealXInputTest, AReportDuringAButtonPressLeavesTheButtonUsable)
{
    if (!Installed("Xvfb") || !Installed("xdotool"))
        GTEST_SKIP() << "needs Xvfb and xdotool for real X input";
    OwnXServer server;
    ASSERT_FALSE(server.Display().empty()) << "the X server did not start";

    QTemporaryDir work;
    // The editor's remembered settings stay in the test's own folder.
    QTemporaryDir configuration;
    ASSERT_TRUE(qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path())));
    const QDir data(QStringLiteral(ZQ_DATA_DIR));
    for (const QString& name : data.entryList(QDir::Files))
        QFile::copy(data.filePath(name), work.filePath(name));
    const QString previous = QDir::currentPath();
    QDir::setCurrent(work.path());
    // The window's settings go to the test's own folder.
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(work.filePath(QStringLiteral("config"))));
    // Recovery copies go to a data folder of the test's own, never the user's.
    const QByteArray previousDataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(work.filePath(QStringLiteral("data-home"))));

    std::string displayArgument = server.Display();
    char program[] = "ui_real_x_test";
    char platformOption[] = "-platform";
    char platform[] = "xcb";
    char displayOption[] = "-display";
    char* argv[] = {program, platformOption, platform, displayOption, displayArgument.data(), nullptr};
    int argc = 5;
    {
        QApplication application(argc, argv);
        auto window = StartEditor();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        const QPoint next = window->btnNextLevel->mapToGlobal(window->btnNextLevel->rect().center());
        const std::string at = std::to_string(next.x()) + " " + std::to_string(next.y());

        // The report shows while the press on Next is being handled; it is closed with a real Enter.
        int reports = 0;
        QTimer closer;
        QObject::connect(&closer, &QTimer::timeout, [&] {
            QWidget* box = QApplication::activeModalWidget();
            if (box == nullptr || !box->isVisible())
                return;
            ++reports;
            box->activateWindow();
            (void)QTest::qWaitForWindowActive(box);
            XInput(server.Display(), "key Return");
        });
        closer.start(50);

        window->eLevelNumber->setText(QStringLiteral("x"));
        XInput(server.Display(), "mousemove " + at + " click 1");
        QTRY_COMPARE(reports, 1);
        QTRY_VERIFY(QApplication::activeModalWidget() == nullptr);
        QTest::qWait(300);
        EXPECT_FALSE(window->btnNextLevel->isDown());
        EXPECT_EQ(window->Document().CurrentLevel(), 1);

        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        XInput(server.Display(), "mousemove " + at + " click 1");
        QTRY_COMPARE(window->Document().CurrentLevel(), 2);
        EXPECT_EQ(reports, 1);
        window.reset();
    }
    QDir::setCurrent(previous);
    if (previousDataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previousDataHome);
}

} // namespace
} // namespace zq::test
