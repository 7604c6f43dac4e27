#pragma once
#include <QDialog>
#include <QString>
#include <functional>

class QLineEdit;
class QPushButton;

namespace zq {

// Tools, Test play settings...: the emulator's command as one line (%f the copy of the game), a Browse
// button that makes a program chosen in a file dialog the command's program, keeping its arguments,
// and a Test button that starts a test play with the line as it stands. OK takes only a line that can
// be split into words; an empty line stands for the default command, which it shows.
class TestPlaySettings : public QDialog {
    Q_OBJECT
public:
    // test starts a test play with a command line, asking its questions in boxes owned by asker; its
    // failures are reported.
    using Tester = std::function<void(const QString& commandLine, QWidget* asker)>;
    TestPlaySettings(const QString& commandLine, Tester test, QWidget* parent);

    // The line as it stands.
    QString CommandLine() const;

    QLineEdit* eCommand = nullptr;
    QPushButton* btnBrowse = nullptr;
    QPushButton* btnTest = nullptr;

private:
    void BrowseClick();
    void TestClick();
    void OkClick();

    Tester test_;
};

} // namespace zq
