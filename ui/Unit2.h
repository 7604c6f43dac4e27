#pragma once
#include <QByteArray>
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace zq {

// The help window: the help document, read once at start-up, shown modally by Help, Help and only
// hidden when closed, so that its place, size, scroll position and selection survive to the next showing.
// The document is put into reHelp when the window is first shown: a start-up pays only for reading it.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Reads ZQ_EDIT.RTF from the current directory, to be shown in reHelp; failures are raised.
    void FormCreate();

    QTextEdit* reHelp = nullptr;
    QPushButton* btnVissza = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    // Puts the document read at start-up into reHelp, as rich text or else as plain text.
    void LayOutHelpDocument();

    QByteArray helpDocument_;   // what FormCreate read, until it is laid out
    bool laidOut_ = false;
};

extern TForm2* Form2;

// Start-up's step for the help window: creates Form2 hidden and runs its FormCreate under the guard,
// so that a failure is reported and start-up goes on.
void CreateHelpWindow(QWidget* parent);

} // namespace zq
