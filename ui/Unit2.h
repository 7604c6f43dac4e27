#pragma once
#include <QDialog>

class QPushButton;
class QTextEdit;

namespace zq {

// The help window: the help document, loaded once at start-up, shown modally by Help, Help and only
// hidden when closed, so that its place, size, scroll position and selection survive to the next showing.
class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // Loads ZQ_EDIT.RTF from the current directory into reHelp; failures are raised.
    void FormCreate();

    QTextEdit* reHelp = nullptr;
    QPushButton* btnVissza = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
};

extern TForm2* Form2;

// Start-up's step for the help window: creates Form2 hidden and runs its FormCreate under the guard,
// so that a failure is reported and start-up goes on.
void CreateHelpWindow(QWidget* parent);

} // namespace zq
