#include "ui/RecoveryKeeper.h"

#include <QDateTime>
#include <QFile>
#include <QGuiApplication>
#include <QLocale>
#include <QSessionManager>
#include <QWidget>
#include <cstdio>
#include <ctime>
#include <algorithm>
#include <filesystem>
#include <vector>

#include "editing/EditingSession.h"
#include "level/LevelSet.h"
#include "level/ProgramFile.h"
#include "platform/EventGuard.h"
#include "safekeeping/RecoveryFolder.h"
#include "safekeeping/SavedFileRecord.h"
#include "ui/Questions.h"
#include "ui/TerminationSignals.h"

namespace zq {

namespace {

QString ShownName(const std::string& fileName)
{
    return fileName.empty() ? RecoveryKeeper::tr("the levels") : QFile::decodeName(QByteArray::fromStdString(fileName));
}

// Every keeper of the program, the first made first: a signal or a logout is handled by the first one,
// for all of them.
std::vector<RecoveryKeeper*> keepers;

std::string WorkingFolder()
{
    std::error_code ignored;
    return std::filesystem::current_path(ignored).string();
}

} // namespace

RecoveryKeeper::RecoveryKeeper(EditingSession& session, QWidget* window)
    : QObject(window)
    , session_(session)
    , window_(window)
    , writer_(RecoveryFolder(), [this](const std::string& message) {
        // Told on the writer's thread; the window hears of it on its own.
        QMetaObject::invokeMethod(this, [this, message] { RunGuarded([&] { SayNoCopyKept(QString::fromStdString(message)); }); },
                                  Qt::QueuedConnection);
    })
{
    delay_.setSingleShot(true);
    delay_.setInterval(WriteDelayMilliseconds);
    connect(&delay_, &QTimer::timeout, this, Guarded(this, &RecoveryKeeper::WriteLater));
    connect(&session_.History(), &QUndoStack::indexChanged, this, &RecoveryKeeper::Changed);
    connect(&session_.History(), &QUndoStack::cleanChanged, this, &RecoveryKeeper::Changed);
    connect(&TerminationSignals::Instance(), &TerminationSignals::received, this, &RecoveryKeeper::Terminate);
    connect(qGuiApp, &QGuiApplication::commitDataRequest, this, Guarded(this, &RecoveryKeeper::CommitData));
    keepers.push_back(this);
}

RecoveryKeeper::~RecoveryKeeper()
{
    keepers.erase(std::remove(keepers.begin(), keepers.end(), this), keepers.end());
}

bool RecoveryKeeper::HasUnsavedChanges() const
{
    return session_.HasUnsavedChanges();
}

// Once is enough: the next copy is tried all the same.
void RecoveryKeeper::SayNoCopyKept(const QString& why)
{
    if (failureReported_.exchange(true))
        return;
    const QString note = tr("No recovery copy of the unsaved changes is kept: %1").arg(why);
    std::fprintf(stderr, "Zq_Edit: %s\n", note.toLocal8Bit().constData());
    emit noCopyKept(note);
}

void RecoveryKeeper::RemoveAdopted()
{
    if (adopted_) {
        adopted_->Remove();
        adopted_.reset();
    }
}

void RecoveryKeeper::Changed()
{
    if (!HasUnsavedChanges()) {
        Discard();
        return;
    }
    // A burst of changes is written once, a moment after its first change: the copy is never older than
    // the delay, and painting never waits for the disk.
    if (!delay_.isActive())
        delay_.start();
}

void RecoveryKeeper::WriteLater()
{
    if (HasUnsavedChanges())
        writer_.Write(EncodeRecovery(Content()));
}

void RecoveryKeeper::Discard()
{
    delay_.stop();
    writer_.Remove();
    RemoveAdopted();
}

void RecoveryKeeper::WriteNow()
{
    delay_.stop();
    if (HasUnsavedChanges()) {
        writer_.WriteNow(EncodeRecovery(Content()));
        RemoveAdopted();   // the changes are safe in this run's own copy
    } else {
        writer_.Remove();
        writer_.Wait();
        RemoveAdopted();
    }
}

std::string RecoveryKeeper::Path()
{
    return writer_.Path();
}

void RecoveryKeeper::WriteNowOrSay()
{
    try {
        WriteNow();
    } catch (const std::exception& failure) {
        std::fprintf(stderr, "Zq_Edit: the recovery copy of the unsaved changes could not be written: %s\n",
                     failure.what());
    }
}

// Every keeper hears the signal; the first that does writes every copy before the program ends.
void RecoveryKeeper::Terminate(int signal)
{
    for (RecoveryKeeper* keeper : keepers)
        keeper->WriteNowOrSay();
    EndBySignal(signal);
}

bool RecoveryKeeper::SessionEnding(bool mayAsk)
{
    const std::vector<RecoveryKeeper*> all = keepers;
    if (!mayAsk) {
        // No box may show now: a failure is only told on the error output.
        for (RecoveryKeeper* keeper : all)
            if (keeper->HasUnsavedChanges())
                keeper->WriteNowOrSay();
        return true;
    }
    std::vector<RecoveryKeeper*> settled;
    for (RecoveryKeeper* keeper : all) {
        if (!keeper->HasUnsavedChanges())
            continue;
        if (keeper->window_ != nullptr) {
            keeper->window_->raise();
            keeper->window_->activateWindow();
        }
        if (!keeper->session_.SettleUnsavedChanges(tr("logging out")))
            return false;   // every copy stays, the answered ones too: their windows stay open
        settled.push_back(keeper);
    }
    for (RecoveryKeeper* keeper : settled)
        keeper->Discard();   // saved, or thrown away by the user's answer
    return true;
}

// Every keeper hears the request; the first one answers it for all.
void RecoveryKeeper::CommitData(QSessionManager& manager)
{
    if (keepers.empty() || keepers.front() != this)
        return;
    const bool mayEnd = SessionEnding(manager.allowsInteraction());
    manager.release();
    if (!mayEnd)
        manager.cancel();
}

RecoveryContent RecoveryKeeper::Content() const
{
    const LevelDocument& document = session_.Document();
    RecoveryContent content;
    content.writtenAt = static_cast<std::int64_t>(std::time(nullptr));
    content.folder = WorkingFolder();
    content.fileName = document.CurrentFileName();
    content.fileStamp = session_.SavedFile().Stamp();
    content.fileBytes.assign(session_.SavedFile().Bytes().begin(), session_.SavedFile().Bytes().end());
    content.levels = document.Levels();
    content.unlimitedLives = document.UnlimitedLives();
    content.currentLevel = static_cast<std::uint8_t>(document.CurrentLevel());
    return content;
}

void RecoveryKeeper::OfferLeftRecoveries(const std::function<RecoveryKeeper*()>& furtherWindow)
{
    OfferUnreadableRecoveries();
    RecoveryKeeper* into = this;   // the keeper the next copy restored goes to; made when it is wanted
    for (auto& left : FindLeftRecoveries(RecoveryFolder())) {
        const RecoveryContent& content = left->Content();
        const QString time = QLocale::system().toString(QDateTime::fromSecsSinceEpoch(content.writtenAt),
                                                        QLocale::ShortFormat);
        if (!AskToRestoreRecovery(window_, ShownName(RecoveredFileName(content, WorkingFolder())), time)) {
            left->Remove();
            continue;
        }
        if (into == nullptr)
            into = furtherWindow();
        if (into == nullptr)
            return;
        into->Adopt(std::move(left));
        if (!furtherWindow)
            return;
        into = nullptr;
    }
}

void RecoveryKeeper::Adopt(std::unique_ptr<LeftRecovery> left)
{
    Restore(left->Content());
    // The changes are safe in this run's own file before the one they came from goes. Until then the
    // old one stays, and goes when the changes are saved or discarded.
    adopted_ = std::move(left);
    try {
        WriteNow();
    } catch (const std::exception& failure) {
        SayNoCopyKept(QString::fromLocal8Bit(failure.what()));
    }
}

void RecoveryKeeper::OfferUnreadableRecoveries()
{
    for (const auto& left : FindUnreadableRecoveries(RecoveryFolder())) {
        if (AskToRemoveUnreadableRecovery(window_, QFile::decodeName(QByteArray::fromStdString(left->Path()))))
            left->Remove();
    }
}

void RecoveryKeeper::Restore(const RecoveryContent& content)
{
    // First the state the changes were made over: the game file as the earlier run loaded or last saved
    // it, from the copy kept with the changes (the same bytes as the file itself when nobody changed it),
    // or no file at all.
    LevelDocument& document = session_.Document();
    const std::string fileName = RecoveredFileName(content, WorkingFolder());
    if (fileName.empty())
        document.ReplaceLevelSet(LevelSet{}, false, {});
    else
        LoadProgramBytes(document, fileName, content.fileBytes);
    session_.StartNewHistory();
    // Save compares the file with what the earlier run saw of it, so a change since is still asked about.
    session_.SavedFile().Restore(fileName, content.fileStamp, content.fileBytes);
    // Over the copy kept with the changes, because the file has changed or is gone since: no state of
    // the history is what the file holds, not even the one before the changes.
    if (!fileName.empty() && StampOf(SaveTargetName(fileName)) != content.fileStamp)
        session_.History().resetClean();

    // Then the changes, as one edit of what they touch.
    if (document.Levels() == content.levels && document.UnlimitedLives() == content.unlimitedLives)
        return;
    session_.Edit(tr("Recovered changes"), [&](LevelDocument& edited) {
        edited.ChangeLevels([&](LevelSet& levels) { levels = content.levels; });
        edited.SetProgramBytes(content.levels.ProgramImage, content.levels.ProgramTail);
        edited.SetUnlimitedLives(content.unlimitedLives);
        edited.SetCurrentLevel(content.currentLevel);
    });
}

} // namespace zq
