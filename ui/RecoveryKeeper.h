#pragma once
#include <QObject>
#include <QTimer>
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "level/RecoveryFile.h"
#include "safekeeping/RecoveryWriter.h"

class QSessionManager;
class QWidget;

namespace zq {

class EditingSession;

// Keeps a recovery copy of the unsaved changes, so that an editor ended by a signal, a crash or a
// logout loses at most the last moments of work. Each window's session has a keeper and a recovery
// file of its own; a signal or a logout is handled once, for every keeper of the program.
//
// While the levels differ from the saved ones, a copy is written to this run's recovery file a moment
// after a change (at most once per WriteDelayMilliseconds, on a thread of its own), and at once when
// SIGTERM, SIGHUP or SIGINT arrives, before the editor ends by that signal. The file is removed when the
// changes are saved, undone back to the saved state, or discarded on closing. At start-up, a recovery
// file left by an editor that no longer runs is offered for restoring, and one that cannot be read for
// removing. When no copy can be written, the status line says so once.
class RecoveryKeeper : public QObject {
    Q_OBJECT
public:
    static constexpr int WriteDelayMilliseconds = 2000;

    // Starts keeping copies of the session's unsaved changes in the user's recovery folder. Questions
    // are asked in boxes owned by window.
    RecoveryKeeper(EditingSession& session, QWidget* window);
    ~RecoveryKeeper() override;

    // Names the recovery files left by editors that no longer run that cannot be read, each with the
    // offer to remove it; then offers the others, the newest first. Discard removes a file; Restore puts
    // its changes in as unsaved changes over the file they belong to, the first restored into this
    // keeper's session and each later one into the keeper that furtherWindow gives (of a window of its
    // own; without one, no more is offered after the first restored). A restored file goes once its
    // keeper's own copy is written or the changes are saved or discarded.
    void OfferLeftRecoveries(const std::function<RecoveryKeeper*()>& furtherWindow = {});

    // Brings this run's recovery file up to date now: written while there are unsaved changes, removed
    // otherwise. Failures are raised.
    void WriteNow();

    // The session is ending (a logout), for every keeper of the program: when mayAsk, asks the
    // unsaved-changes question of each window that has some, in order, and a Cancel on any keeps every
    // copy and gives false; else writes every copy. Gives whether the session may end.
    bool SessionEnding(bool mayAsk);

    // This run's recovery file, once one was written; empty before.
    std::string Path();

    // The unsaved changes were saved or thrown away by the user's answer: the copy goes.
    void Discard();

signals:
    // No copy of the unsaved changes can be kept; said once, with why.
    void noCopyKept(const QString& note);

private:
    void Changed();
    void WriteLater();
    // WriteNow where nobody can be asked or shown a box: a failure goes to the error output.
    void WriteNowOrSay();
    void Terminate(int signal);
    void CommitData(QSessionManager& manager);
    bool HasUnsavedChanges() const;
    RecoveryContent Content() const;
    void Restore(const RecoveryContent& content);
    // Restores a left copy's changes and keeps its file until this keeper's own copy holds them.
    void Adopt(std::unique_ptr<LeftRecovery> left);
    void OfferUnreadableRecoveries();
    // Says once (noCopyKept, and the error output) that no copy is kept and why.
    void SayNoCopyKept(const QString& why);
    void RemoveAdopted();

    EditingSession& session_;
    QWidget* window_;
    QTimer delay_;
    std::atomic<bool> failureReported_{false};
    RecoveryWriter writer_;
    // The copy left by an earlier run whose changes were restored, until this run's own copy holds them
    // or they are saved or discarded.
    std::unique_ptr<LeftRecovery> adopted_;
};

} // namespace zq
