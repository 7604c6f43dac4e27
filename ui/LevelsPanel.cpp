#include "ui/LevelsPanel.h"

#include <QAction>
#include <QDockWidget>
#include <QEvent>
#include <QMainWindow>
#include <QMenu>
#include <QScreen>
#include <QTimer>

#include "editing/EditingSession.h"
#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "ui/ClientLayout.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/LevelsPanelAccessible.h"
#include "ui/LevelsPanelArea.h"
#include "ui/LevelsPanelColumns.h"
#include "ui/NamedItems.h"
#include "ui/PanelDock.h"

namespace zq {

namespace {

const char* const LevelsPanelKey = "levelsPanel/shown";

} // namespace

LevelsPanel::LevelsPanel(QMainWindow* window, QMenu* view, EditingSession& session, const TileSet& tiles,
                         QWidget* playfield)
    : QObject(window)
    , window_(window)
    , session_(session)
{
    setObjectName(QStringLiteral("levelsPanel"));
    view->addSeparator();
    item_ = MenuItem(view, "LevelsPanel1", tr("Le&vels panel"));
    item_->setCheckable(true);

    overview_ = new TLevelOverview(session.Document(), session.Signals(), tiles);
    new LevelsPanelReader(overview_, session.Document(), session.Signals());
    auto* scroll = new LevelsPanelArea;
    scroll->setObjectName(QStringLiteral("levelOverviewArea"));
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(overview_);
    dock_ = new PanelDock(window, "dockLevels", tr("Levels"), scroll, item_);
    dock_->RememberUnder(LevelsPanelKey);
    new LevelsPanelColumns(window, dock_->Dock(), scroll, overview_, playfield);

    connect(item_, &QAction::triggered, this, Guarded(this, &LevelsPanel::ShowOrHide));
    connect(overview_, &TLevelOverview::levelClicked, this,
            Guarded([this](int level) { session_.Document().SetCurrentLevel(level); }));
    connect(overview_, &TLevelOverview::moveRequested, this,
            Guarded([this](int from, int to) { MoveLevelTo(session_, from, to); }));
    window->installEventFilter(this);
}

QDockWidget* LevelsPanel::Dock() const
{
    return dock_->Dock();
}

bool LevelsPanel::HasRoom() const
{
    return window_->width() >= ActualLayoutSize.width() + Dock()->minimumSizeHint().width();
}

void LevelsPanel::ShowAtStart()
{
    // Wanted by default where a maximized window has room for it beside the layout; it shows once the
    // window really has that room (a window manager may not maximize it).
    const QScreen* const shown = window_->screen();
    const bool screenHasRoom = shown != nullptr && shown->availableGeometry().width() >=
                                                       ActualLayoutSize.width() + Dock()->minimumSizeHint().width();
    dock_->ShowAtStart(screenHasRoom);
    QTimer::singleShot(0, this, Guarded(this, &LevelsPanel::Fit));
}

// The window's size decides whether the docked panel has room.
bool LevelsPanel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window_ && event->type() == QEvent::Resize && window_->isVisible())
        RunGuarded([this] { Fit(); });
    return false;
}

void LevelsPanel::Fit()
{
    dock_->Fit(HasRoom());
}

void LevelsPanel::ShowOrHide(bool shown)
{
    dock_->ShowOrHide(shown, HasRoom());
}

void LevelsPanel::KeepTabOrder(QWidget* lastOfLayout, QWidget* playfield)
{
    // Docking the panel anew moves its widgets to the end of the window's focus chain, so the order is
    // put back each time.
    const auto keepTabOrder = [this, lastOfLayout, playfield] {
        if (Dock()->isFloating()) {
            QWidget::setTabOrder(lastOfLayout, playfield);   // a floating panel is a window of its own
            return;
        }
        QWidget::setTabOrder(lastOfLayout, overview_);
        QWidget::setTabOrder(overview_, playfield);
    };
    keepTabOrder();
    connect(Dock(), &QDockWidget::visibilityChanged, this, Guarded(keepTabOrder));
    connect(Dock(), &QDockWidget::topLevelChanged, this, Guarded(keepTabOrder));
}

void LevelsPanel::StopFollowingDock()
{
    window_->removeEventFilter(this);
    Dock()->disconnect(this);
    Dock()->disconnect(item_);
}

} // namespace zq
