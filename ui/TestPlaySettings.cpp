/*
 * Lets the user edit, try and confirm the command line of test play. The text of eCommand is what
 * all buttons work on: Browse exchanges the program in it, Test hands it to the caller's function
 * as it stands, and OK checks it before closing. Nothing is stored here; the caller reads
 * CommandLine() once the dialog is accepted.
 */
#include "ui/TestPlaySettings.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "platform/CommandWords.h"
#include "platform/EventGuard.h"
#include "platform/LaunchedProgram.h"
#include "ui/NamedItems.h"
#include "ui/TestPlay.h"

namespace zq {
namespace {

constexpr int CommandFieldWidth = 460;

// The words of the line, or of the default command where the line is empty or cannot be split.
std::vector<std::string> WordsOrDefault(const QString& line)
{
    try {
        std::vector<std::string> words = SplitCommandWords(line.toStdString());
        if (!words.empty())
            return words;
    } catch (const CommandWordsError&) {
    }
    // The default has words, so the result is not empty and BrowseClick may take its front().
    return SplitCommandWords(DefaultTestPlayCommand);
}

} // namespace

TestPlaySettings::TestPlaySettings(const QString& commandLine, Tester test, QWidget* parent)
    : QDialog(parent), test_(std::move(test))
{
    setObjectName(QStringLiteral("dlgTestPlaySettings"));
    setWindowTitle(tr("Test play settings"));
    auto* label = new QLabel(tr("The &command that starts the emulator (%f is the copy of the game):"));
    eCommand = Named(new QLineEdit(commandLine), "eCommand");
    eCommand->setPlaceholderText(QString::fromLatin1(DefaultTestPlayCommand));
    eCommand->setMinimumWidth(CommandFieldWidth);
    label->setBuddy(eCommand);
    btnBrowse = Named(new QPushButton(tr("&Browse...")), "btnBrowse");
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // this one instead of OK.
    btnBrowse->setAutoDefault(false);
    auto* hint = new QLabel(
        tr("Any program that takes a game file works. Quote a word that holds blanks as a shell would; %f may\n"
           "stand inside a word, and a command without %f gets the copy's path at its end. Nothing is expanded."));
    btnTest = Named(new QPushButton(tr("&Test")), "btnTest");
    btnTest->setAutoDefault(false);
    auto* buttons = Named(new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel), "buttons");
    // The action role neither accepts nor rejects, so the dialog stays open after a test.
    buttons->addButton(btnTest, QDialogButtonBox::ActionRole);

    auto* field = new QHBoxLayout;
    field->addWidget(eCommand, 1);
    field->addWidget(btnBrowse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addLayout(field);
    layout->addWidget(hint);
    layout->addWidget(buttons);

    connect(btnBrowse, &QPushButton::clicked, this, Guarded(this, &TestPlaySettings::BrowseClick));
    connect(btnTest, &QPushButton::clicked, this, Guarded(this, &TestPlaySettings::TestClick));
    // OK does not go straight to accept(): OkClick has to be able to keep the dialog open.
    connect(buttons, &QDialogButtonBox::accepted, this, Guarded(this, &TestPlaySettings::OkClick));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

QString TestPlaySettings::CommandLine() const
{
    return eCommand->text();
}

void TestPlaySettings::BrowseClick()
{
    // Only the first word, the program, is exchanged and the arguments stay. With a line that is
    // empty or cannot be split, the chosen program gets the default's arguments.
    std::vector<std::string> words = WordsOrDefault(eCommand->text());
    const std::string found = FindProgram(words.front());
    // Made for each use: a dialog kept between uses leaves its completion list on the screen.
    QFileDialog dialog(this, tr("Choose the emulator"));
    dialog.setObjectName(QStringLiteral("dlgEmulator"));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setDirectory(found.empty() ? QStringLiteral("/usr/bin")
                                      : QFileInfo(QFile::decodeName(found.c_str())).absolutePath());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return;
    words.front() = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
    eCommand->setText(QString::fromStdString(JoinCommandWords(words)));
}

void TestPlaySettings::TestClick()
{
    // The line goes out unchecked, since TestPlay::Start raises a failure for a command it cannot
    // split and takes a blank one as the default.
    test_(eCommand->text(), this);
}

void TestPlaySettings::OkClick()
{
    try {
        // Split only for the error it may raise; the words are dropped. The throw skips accept(),
        // so the dialog stays open with the text still there to correct.
        SplitCommandWords(eCommand->text().toStdString());
    } catch (const CommandWordsError& failure) {
        throw Failure(tr("The command cannot be used: %1.").arg(QString::fromStdString(failure.what())).toStdString());
    }
    accept();
}

} // namespace zq
