/*
 * Adds two checkable items to the View menu and ties them to the grid and the cell outline. The
 * items exist from construction, but the marks are made only in ShowOn.
 */
#include "ui/MarkCommands.h"

#include <QAction>
#include <QMenu>

#include "platform/EventGuard.h"
#include "ui/KeptToggle.h"
#include "ui/NamedItems.h"
#include "ui/OverlayMarks.h"
#include "ui/PointedCellOutline.h"

namespace zq {

MarkCommands::MarkCommands(QMenu* view, QObject* parent)
    : QObject(parent)
    , showGrid_(MenuItem(view, "ShowGrid1", tr("Show &grid")))
    , highlightCell_(MenuItem(view, "HighlightCell1", tr("&Highlight cell")))
{
    showGrid_->setCheckable(true);
    showGrid_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    highlightCell_->setCheckable(true);
}

MarkCommands::~MarkCommands()
{
    // The grid takes itself off the playfield's overlays as it is destroyed, so the playfield must
    // still exist here.
    pointedCell_.reset();
    grid_.reset();
}

void MarkCommands::ShowOn(TPlayfieldImage* playfield)
{
    grid_ = std::make_unique<PlayfieldGrid>(playfield);
    pointedCell_ = std::make_unique<PointedCellOutline>(playfield);
    KeepToggleState(showGrid_, QStringLiteral("View/ShowGrid"), false);
    KeepToggleState(highlightCell_, QStringLiteral("View/HighlightCell"), true);
    // The toggles are connected only below, so the state each item has by now is applied by hand.
    grid_->SetShown(showGrid_->isChecked());
    pointedCell_->SetOn(highlightCell_->isChecked());
    connect(showGrid_, &QAction::toggled, this, Guarded([this](bool on) { grid_->SetShown(on); }));
    connect(highlightCell_, &QAction::toggled, this, Guarded([this](bool on) { pointedCell_->SetOn(on); }));
}

} // namespace zq
