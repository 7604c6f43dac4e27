#pragma once
#include <QByteArray>
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace zq {

// The help window: the help document, read once at start-up, shown modally by Help, Help and only
// hidden when closed, so that its place, size, scroll position and selection survive to the next showing.
// The window is built when help is first asked for (HelpWindow), and the document is put into reHelp
// when it is first shown: a start-up pays only for reading it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    // Shows document, the help file's bytes as read at start-up.
    explicit TForm2(QByteArray document, QWidget* parent = nullptr);
    ~TForm2() override;

    QTextEdit* reHelp = nullptr;
    QPushButton* btnVissza = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Puts the document read at start-up into reHelp, as rich text or else as plain text.
    void LayOutHelpDocument();

    QByteArray helpDocument_;   // what start-up read, until it is laid out
    bool laidOut_ = false;
};

// The help window once help has been asked for, else null.
extern TForm2* Form2;

// Start-up's step for the help window: reads ZQ_EDIT.RTF from the current directory, to be shown when
// help is asked for. A failure is reported under the guard and start-up goes on; the window then shows
// no text.
void ReadHelpDocument();

// Form2, built hidden on the first call with what start-up read, as a window of parent.
TForm2* HelpWindow(QWidget* parent);

} // namespace zq
