/*
 * Turns a drop from another window's overview into a paste here: the signal's source pointer is
 * matched to an open window, whose document supplies the levels.
 */
#include "ui/LevelsFromOtherWindows.h"

#include <QMainWindow>
#include <algorithm>

#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/OpenWindows.h"

namespace zq {

LevelsFromOtherWindows::LevelsFromOtherWindows(QMainWindow& window, EditingSession& session, TLevelOverview& overview)
    : QObject(&window)
    , window_(window)
    , session_(session)
{
    connect(&overview, &TLevelOverview::levelsDropped, this, Guarded(this, &LevelsFromOtherWindows::Dropped));
}

void LevelsFromOtherWindows::Dropped(const TLevelOverview* source, const std::vector<int>& levels, int place)
{
    const OpenWindows& open = OpenWindows::Instance();
    // The source is only compared by address, never read through, so this search needs no live
    // overview behind it.
    const auto from = std::find_if(open.Windows().begin(), open.Windows().end(),
                                   [source](const QMainWindow* window) {
                                       // A floating panel is still the window's child.
                                       return window->findChild<const TLevelOverview*>() == source;
                                   });
    // The end test must come first, as the end iterator may not be dereferenced.
    if (from == open.Windows().end() || *from == &window_)
        return;   // not a window of the program any more
    const QMainWindow& other = **from;
    const LevelDocument& document = open.DocumentOf(other);
    const QString name = document.CurrentFileName().empty() ? OpenWindows::tr("another window")
                                                            : open.ShownFileName(other);
    // The levels come from the other window's open document, not its file; their numbers count
    // there, while place counts in this session.
    PasteLevelsFrom(session_, document.Levels(), levels, place, name);
}

} // namespace zq
