#include "ui/HistoryPanel.h"

#include <QAction>
#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>
#include <QStyle>

#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "ui/HistoryView.h"
#include "ui/LevelsPanel.h"
#include "ui/NamedItems.h"
#include "ui/PanelDock.h"

namespace zq {

HistoryPanel::HistoryPanel(QMainWindow* window, QMenu* view, EditingSession& session, const LevelsPanel& levels)
    : QObject(window)
    , window_(window)
    , session_(session)
    , levels_(levels)
{
    setObjectName(QStringLiteral("historyPanel"));
    item_ = MenuItem(view, "History1", tr("Hi&story"));
    item_->setCheckable(true);
    dock_ = new PanelDock(window, "dockHistory", tr("History"), nullptr, item_);
    connect(Dock(), &QDockWidget::visibilityChanged, this, Guarded([this](bool visible) {
                if (visible)
                    MakeView();
            }));
    connect(item_, &QAction::triggered, this, Guarded(this, &HistoryPanel::ShowOrHide));
}

QDockWidget* HistoryPanel::Dock() const
{
    return dock_->Dock();
}

void HistoryPanel::MakeView()
{
    if (view_ != nullptr)
        return;
    // The first row is the levels as they were loaded; the saved state of the file bears a mark.
    view_ = Named(new HistoryView(session_.History(), tr("As opened")), "historyView");
    view_->SetCleanIcon(window_->style()->standardIcon(QStyle::SP_DialogSaveButton));
    Dock()->setWidget(view_);
}

void HistoryPanel::ShowOrHide(bool shown)
{
    // Before the panel is placed, so that a floating panel takes the list's size.
    if (shown)
        MakeView();
    const QDockWidget* const levels = levels_.Dock();
    dock_->ShowOrHide(shown, (levels->isVisible() && !levels->isFloating()) || levels_.HasRoom());
}

void HistoryPanel::StopFollowingDock()
{
    Dock()->disconnect(this);
    Dock()->disconnect(item_);
}

} // namespace zq
