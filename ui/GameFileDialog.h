#pragma once
#include <QFileDialog>
#include <QString>
#include <functional>

namespace zq {

// The open and save dialogs of the game files, and the save dialogs of the pictures. Each is made once
// and kept, so it remembers the path last confirmed in it and the size the user gave it; it opens in the
// folder kept from its last use, else the working directory as it is at that moment, with its filter
// (for game files "Commodore files (*.prg)"), asks nothing itself and adds the suffix given (none for
// game files) to a name without one.
class GameFileDialog : public QFileDialog {
    Q_OBJECT
public:
    GameFileDialog(QWidget* owner, const QString& name, AcceptMode mode,
                   const QString& filter = QStringLiteral("Commodore files (*.prg)"),
                   const QString& defaultSuffix = QString());

    // Checked when the user confirms a path; while it gives false the dialog stays open, as after a
    // "no" to a question about that path.
    using Confirmation = std::function<bool(const QString& path)>;
    void SetConfirmation(Confirmation confirmation) { confirmation_ = std::move(confirmation); }

    // Runs the dialog, offering the path last confirmed in it while that path's folder exists; gives
    // the confirmed path, or an empty text when the user cancels.
    QString Run();

protected:
    void done(int result) override;
    void showEvent(QShowEvent* event) override;

private:
    // The first size: wide enough to show a game file's name, size, type and date in full.
    void FitColumns();

    Confirmation confirmation_;
    QString lastConfirmed_;
    bool sized_ = false;
};

} // namespace zq
