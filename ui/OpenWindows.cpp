/*
 * Keeps the main windows in the order they were added, with each one's session and closing
 * callbacks in a map keyed by the window's address. Add enters a window in both. Remove takes it
 * from the list first and from the map only after windowClosed, so listeners can still look up its
 * session. CloseAll asks every window before it closes any.
 */
#include "ui/OpenWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "editing/DocumentSignals.h"
#include "editing/EditingSession.h"

namespace zq {

namespace {

OpenWindows* instance = nullptr;

QString DecodedName(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace

OpenWindows& OpenWindows::Instance()
{
    // Lives as long as the application object.
    if (instance == nullptr)
        instance = new OpenWindows;
    return *instance;
}

OpenWindows::OpenWindows()
    : QObject(QCoreApplication::instance())
{
    // The application object deletes this list as its child; clearing the pointer keeps Instance
    // from returning a deleted object.
    connect(this, &QObject::destroyed, [] { instance = nullptr; });
}

const OpenWindows::Registered& OpenWindows::RegisteredOf(const QMainWindow& window) const
{
    // The window must be registered: at throws std::out_of_range for any other.
    return registered_.at(&window);
}

EditingSession& OpenWindows::SessionOf(const QMainWindow& window) const
{
    return *RegisteredOf(window).session;
}

const LevelDocument& OpenWindows::DocumentOf(const QMainWindow& window) const
{
    return SessionOf(window).Document();
}

QString OpenWindows::ShownFileName(const QMainWindow& window) const
{
    const std::string& name = DocumentOf(window).CurrentFileName();
    if (name.empty())
        return tr("No program loaded");
    const QString shown = QFileInfo(DecodedName(name)).fileName();
    // With a/ONE.PRG and b/ONE.PRG open, both windows show the whole path; windows without a file
    // are passed over.
    const bool sameNameElsewhere = std::any_of(windows_.begin(), windows_.end(), [&](QMainWindow* other) {
        const std::string& otherName = DocumentOf(*other).CurrentFileName();
        return other != &window && !otherName.empty() && QFileInfo(DecodedName(otherName)).fileName() == shown;
    });
    return sameNameElsewhere ? DecodedName(name) : shown;
}

QMainWindow* OpenWindows::WindowOf(const std::string& name) const
{
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](QMainWindow* window) { return SessionOf(*window).IsCaptionFile(name); });
    return found == windows_.end() ? nullptr : *found;
}

void OpenWindows::BringToFront(QMainWindow& window)
{
    // Only the minimized bit is cleared, so a maximized window comes back maximized.
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

bool OpenWindows::CloseAll()
{
    // A copy, because closing a window can call Remove, which changes windows_ during the loop.
    const std::vector<QMainWindow*> windows = windows_;
    for (QMainWindow* window : windows) {
        // The question is asked in front of the window it is about.
        if (SessionOf(*window).HasUnsavedChanges())
            BringToFront(*window);
        // The first refusal returns before any closeAnswered has run, so the windows already asked
        // stay open too.
        if (!RegisteredOf(*window).closing.mayClose())
            return false;
    }
    for (QMainWindow* window : windows)
        RegisteredOf(*window).closing.closeAnswered();
    return true;
}

void OpenWindows::Add(QMainWindow& window, EditingSession& session, Closing closing)
{
    // A second Add of the same window changes nothing, which also avoids connecting its signals
    // twice.
    if (std::find(windows_.begin(), windows_.end(), &window) != windows_.end())
        return;
    windows_.push_back(&window);
    registered_.insert_or_assign(&window, Registered{&session, std::move(closing)});
    QMainWindow* const added = &window;
    // The connection lasts as long as the window and session do, so a window already removed but
    // not yet deleted is filtered out here.
    connect(&session.Signals(), &DocumentSignals::fileNameChanged, &window, [this, added] {
        if (std::find(windows_.begin(), windows_.end(), added) != windows_.end())
            emit fileNameChanged(added);
    });
    // Only the address is used once the window is going.
    connect(&window, &QObject::destroyed, this, [this, added] { Remove(*added); });
    emit windowOpened(added);
}

void OpenWindows::Remove(QMainWindow& window)
{
    // A window can be removed on closing and again on its destruction; the second call finds
    // nothing and windowClosed is not repeated.
    const auto found = std::find(windows_.begin(), windows_.end(), &window);
    if (found == windows_.end())
        return;
    windows_.erase(found);
    // Those told may still ask for its session.
    emit windowClosed(&window);
    registered_.erase(&window);
}

} // namespace zq
