/*
 * Matches the overview's columns to the scroll area's width and limits that width to the room
 * beside the playfield. A resize of the area runs FollowWidth, which sets the columns and may
 * store them as the user's choice. A resize of the window or playfield, or a change of the dock's
 * floating or visibility, runs FitRoom, which sets the area's maximum and may queue a widening.
 * The two share chosen_, which must survive a narrowing caused only by lack of room.
 */
#include "ui/LevelsPanelColumns.h"

#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <algorithm>

#include "platform/EventGuard.h"
#include "ui/ClientLayout.h"
#include "ui/EditorSettings.h"
#include "ui/LevelOverviewWidget.h"

namespace zq {

namespace {

const char* const ColumnsKey = "levelsPanel/columns";

} // namespace

LevelsPanelColumns::LevelsPanelColumns(QMainWindow* window, QDockWidget* dock, QScrollArea* area,
                                       TLevelOverview* overview, QWidget* playfield)
    : QObject(window)
    , window_(window)
    , dock_(dock)
    , area_(area)
    , overview_(overview)
    , playfield_(playfield)
{
    const int stored = EditorSettings().value(QString::fromLatin1(ColumnsKey), FewestColumns).toInt();
    // A stored number outside the range is pulled into it: 12 becomes 8, and a value that is no
    // number reads as 0 and becomes 2.
    chosen_ = std::clamp(stored, FewestColumns, MostColumns);
    overview_->SetColumns(chosen_);
    area_->setMinimumWidth(AreaWidth(FewestColumns));
    area_->setMaximumWidth(AreaWidth(MostColumns));
    area_->installEventFilter(this);
    window_->installEventFilter(this);
    playfield_->installEventFilter(this);
    connect(dock_, &QDockWidget::topLevelChanged, this, Guarded([this](bool) { FitRoom(); }));
    connect(dock_, &QDockWidget::visibilityChanged, this, Guarded([this](bool) { FitRoom(); }));
}

int LevelsPanelColumns::AreaWidth(int columns) const
{
    return columns * PlaceWidth() + AreaBesideColumns();
}

int LevelsPanelColumns::ColumnsFor(int areaWidth) const
{
    // The division rounds down, so a column counts only when it fits whole. With places 50 wide
    // and 20 beside them, an area of 190 gives 170 / 50 = 3 columns.
    return std::clamp((areaWidth - AreaBesideColumns()) / PlaceWidth(), FewestColumns, MostColumns);
}

int LevelsPanelColumns::PlaceWidth() const
{
    return overview_->Layout().LevelRect(1).width();
}

int LevelsPanelColumns::AreaBesideColumns() const
{
    // The scroll bar's wished width counts even while the bar is hidden, so its coming and going
    // does not change the number of columns.
    return area_->verticalScrollBar()->sizeHint().width() + 2 * area_->frameWidth();
}

int LevelsPanelColumns::DockBesideArea() const
{
    return std::max(0, dock_->width() - area_->width());
}

bool LevelsPanelColumns::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Resize)
        RunGuarded([&] { watched == area_ ? FollowWidth() : FitRoom(); });
    return false;
}

void LevelsPanelColumns::FollowWidth()
{
    const int columns = ColumnsFor(area_->width());
    overview_->SetColumns(columns);
    // Widths taken while the panel or window is hidden come from layout, not from the user, and
    // are not stored.
    if (!dock_->isVisible() || !window_->isVisible() || columns == chosen_)
        return;
    // A docked panel that shows as many columns as the room beside the layout allows, fewer than the
    // user chose, keeps that choice for when the room comes back.
    if (!dock_->isFloating() && columns < chosen_ && columns >= ColumnsFor(area_->maximumWidth()))
        return;
    // With 6 chosen and room for 4, a docked panel showing 4 has returned above and the 6 stays;
    // dragged on to 3 it is narrower than the room demands, so 3 is stored.
    chosen_ = columns;
    EditorSettings().setValue(QString::fromLatin1(ColumnsKey), chosen_);
}

void LevelsPanelColumns::FitRoom()
{
    if (dock_->isFloating()) {
        area_->setMaximumWidth(AreaWidth(MostColumns));
        return;
    }
    // Beside the layout as wide as the playfield at its zoom shows whole, with the level panel.
    const int layoutWidth = playfield_->width() + PanelColumnWidth;
    const int separator = window_->style()->pixelMetric(QStyle::PM_DockWidgetSeparatorExtent, nullptr, window_);
    const int room = window_->width() - layoutWidth - separator - DockBesideArea();
    // The lower bound keeps the maximum from falling below the area's minimum width, even when the
    // room is negative.
    const int widest = std::clamp(room, AreaWidth(FewestColumns), AreaWidth(MostColumns));
    // FollowWidth reads this maximum to tell lack of room from a choice, so it has to be up to
    // date before the area's new width arrives.
    area_->setMaximumWidth(widest);
    const int shown = ColumnsFor(area_->width());
    const int fitting = std::min(chosen_, ColumnsFor(widest));
    if (!dock_->isVisible() || shown >= fitting || widening_)
        return;
    // After the window's own layout has settled: a resize of the docks from inside it would be undone.
    widening_ = true;
    // The flag keeps repeated resizes from queuing more than one widening. It is cleared first, so
    // an early return does not block later ones, and the conditions are tested again because the
    // dock may have changed meanwhile.
    QTimer::singleShot(0, this, Guarded([this] {
                           widening_ = false;
                           if (dock_->isFloating() || !dock_->isVisible())
                               return;
                           const int fitting = std::min(chosen_, ColumnsFor(area_->maximumWidth()));
                           if (ColumnsFor(area_->width()) >= fitting)
                               return;
                           window_->resizeDocks({dock_}, {AreaWidth(fitting) + DockBesideArea()}, Qt::Horizontal);
                       }));
}

} // namespace zq
