#include "ui/LevelsFromOtherWindows.h"

#include <algorithm>

#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "ui/Editor.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/OpenWindows.h"

namespace zq {

LevelsFromOtherWindows::LevelsFromOtherWindows(TForm1& window, TLevelOverview& overview)
    : QObject(&window)
    , window_(window)
{
    connect(&overview, &TLevelOverview::levelsDropped, this, Guarded(this, &LevelsFromOtherWindows::Dropped));
}

void LevelsFromOtherWindows::Dropped(const TLevelOverview* source, const std::vector<int>& levels, int place)
{
    const OpenWindows& open = OpenWindows::Instance();
    const auto from = std::find_if(open.Windows().begin(), open.Windows().end(),
                                   [source](const TForm1* window) {
                                       // A floating panel is still the window's child.
                                       return window->findChild<const TLevelOverview*>() == source;
                                   });
    if (from == open.Windows().end() || *from == &window_)
        return;   // not a window of the program any more
    TForm1& other = **from;
    const QString name = other.Document().CurrentFileName().empty() ? OpenWindows::tr("another window")
                                                                    : open.ShownFileName(other);
    PasteLevelsFrom(window_.Session(), other.Document().Levels(), levels, place, name);
}

} // namespace zq
