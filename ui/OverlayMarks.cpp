#include "ui/OverlayMarks.h"

#include <QPainter>
#include <utility>

#include "ui/PlayfieldImage.h"

namespace zq {

namespace {

// Half-transparent, so that the marks show over the dark empty tile and over the bright bricks alike.
const QColor GridLineColour(160, 160, 160, 170);
const QColor OuterColumnHatch(255, 255, 255, 110);
const QColor OutlineShadow(0, 0, 0);
const QColor DifferingCellColour(255, 0, 255);
const QColor DifferingCellHatch(255, 0, 255, 150);

} // namespace

PlayfieldGrid::PlayfieldGrid(TPlayfieldImage* playfield)
    : playfield_(playfield)
{
    playfield_->AddOverlay(this, GridDepth);
}

PlayfieldGrid::~PlayfieldGrid()
{
    playfield_->RemoveOverlay(this);
}

void PlayfieldGrid::SetShown(bool shown)
{
    shown_ = shown;
    playfield_->ShowOverlays();
}

void PlayfieldGrid::PaintOver(OverlayCanvas& canvas) const
{
    if (!shown_)
        return;
    QPainter& painter = canvas.Painter();
    const int top = canvas.RowEdge(0);
    const int bottom = canvas.RowEdge(GridRows);
    const int right = canvas.ColumnEdge(GridColumns);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QBrush(OuterColumnHatch, Qt::BDiagPattern));
    for (const int column : {0, GridColumns - 1})
        painter.drawRect(canvas.CellsRect({0, column}, {GridRows - 1, column}));
    // Filled one-pixel rectangles rather than pen lines: no rounding of a pen moves them off a border.
    // The last line lies inside the grid's bottom row, the lines between cells on the first pixel of
    // the cell right of or below them.
    for (int column = 1; column < GridColumns; ++column)
        painter.fillRect(canvas.ColumnEdge(column), top, 1, bottom - top, GridLineColour);
    for (int row = 0; row < GridRows; ++row)
        painter.fillRect(0, canvas.RowEdge(row), right, 1, GridLineColour);
    painter.fillRect(0, bottom - 1, right, 1, GridLineColour);
}

DifferingCellMarks::DifferingCellMarks(TPlayfieldImage* playfield)
    : playfield_(playfield)
{
    playfield_->AddOverlay(this, MarkDepth);
}

DifferingCellMarks::~DifferingCellMarks()
{
    playfield_->RemoveOverlay(this);
}

void DifferingCellMarks::SetCells(std::vector<GridCell> cells)
{
    if (cells == cells_)
        return;
    // Only the cells whose marks come or go are shown anew.
    for (const auto* shown : {&cells_, &cells})
        for (const GridCell cell : *shown)
            playfield_->ShowOverlayArea(PictureAreaOfCells(cell, cell));
    cells_ = std::move(cells);
}

void DifferingCellMarks::PaintOver(OverlayCanvas& canvas) const
{
    QPainter& painter = canvas.Painter();
    const int width = canvas.Scale();
    for (const GridCell cell : cells_) {
        const QRect place = canvas.CellRect(cell);
        painter.fillRect(place.left(), place.top(), place.width(), width, DifferingCellColour);
        painter.fillRect(place.left(), place.bottom() - width + 1, place.width(), width, DifferingCellColour);
        painter.fillRect(place.left(), place.top(), width, place.height(), DifferingCellColour);
        painter.fillRect(place.right() - width + 1, place.top(), width, place.height(), DifferingCellColour);
        painter.fillRect(place.adjusted(width, width, -width, -width), QBrush(DifferingCellHatch, Qt::BDiagPattern));
    }
}

void DrawCellOutline(OverlayCanvas& canvas, GridCell cell, const QColor& colour)
{
    QPainter& painter = canvas.Painter();
    const int width = canvas.Scale();
    const QRect outer = canvas.CellRect(cell);
    for (const auto& [inset, ring] : {std::pair{0, OutlineShadow}, std::pair{width, colour}}) {
        const QRect place = outer.adjusted(inset, inset, -inset, -inset);
        painter.fillRect(place.left(), place.top(), place.width(), width, ring);
        painter.fillRect(place.left(), place.bottom() - width + 1, place.width(), width, ring);
        painter.fillRect(place.left(), place.top(), width, place.height(), ring);
        painter.fillRect(place.right() - width + 1, place.top(), width, place.height(), ring);
    }
}

} // namespace zq
