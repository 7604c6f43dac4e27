#pragma once
#include <QObject>
#include <QString>

class QWidget;

namespace zq {

class EditingSession;

// The caption while no game file is loaded.
inline constexpr char NoProgramCaption[] = "Zelmo Quab Leveleditor : No program loaded";

// The main window's caption follows the session: the file name (and the entry of a disk image), or that
// none is loaded, with the modified marker while the history is not at its saved state.
class WindowCaption : public QObject {
    Q_OBJECT
public:
    WindowCaption(QWidget* window, EditingSession& session);

private:
    // Sets the caption with the modified marker's place after the text.
    void Show(const QString& text);

    QWidget* window_;
    EditingSession& session_;
};

} // namespace zq
