/*
 * Presents the playfield to assistive tools as a table of cells and announces the cell under the
 * keyboard cursor. The reader, a child of the playfield, holds the cursor and reaches the
 * document; the table and its cells hold neither and ask the reader each time. Qt gets the table
 * from a factory that answers only for a playfield that already has a reader, so the reader's
 * constructor installs the factory and then drops the interface made earlier. Cursor moves, focus
 * events and document changes all end in AnnounceFocusedCell, which fetches the table from Qt and
 * sends the event for one of its cells.
 */
#include "ui/PlayfieldAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <array>

#include "editing/DocumentSignals.h"
#include "picture/PlayfieldPicture.h"
#include "picture/Tiles.h"
#include "platform/EventGuard.h"
#include "ui/AccessiblePart.h"
#include "ui/PlayfieldImage.h"
#include "ui/PlayfieldOverlay.h"
#include "ui/StatusLine.h"

namespace zq {

namespace {

constexpr int CellCount = GridRows * GridColumns;

// Looks the reader up afresh on every call, so no interface keeps a pointer to it that could
// outlive it. Gives null for a null object, for an object of another class and for a playfield
// without a reader.
PlayfieldReader* ReaderOf(QObject* object)
{
    auto* playfield = qobject_cast<TPlayfieldImage*>(object);
    return playfield != nullptr ? playfield->findChild<PlayfieldReader*>(QString(), Qt::FindDirectChildrenOnly)
                                : nullptr;
}

// One cell of the table; it has no object of its own and lives as long as the table's interface.
class PlayfieldCell final : public AccessiblePart<TPlayfieldImage>, public QAccessibleTableCellInterface {
public:
    PlayfieldCell(TPlayfieldImage* playfield, GridCell cell)
        : AccessiblePart<TPlayfieldImage>(playfield)
        , cell_(cell)
    {
    }

    // Qt may still hold a cell when the playfield or its reader is gone; the cell then reports
    // itself invalid.
    bool isValid() const override { return Widget() != nullptr && ReaderOf(Widget()) != nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        const PlayfieldReader* reader = ReaderOf(Widget());
        return kind == QAccessible::Name && reader != nullptr ? reader->TextOf(cell_) : QString();
    }

    QRect rect() const override
    {
        if (Widget() == nullptr)
            return {};
        const QRect area = PictureAreaOfCells(cell_, cell_);
        const int scale = Widget()->Scale();
        return {Widget()->mapToGlobal(area.topLeft() * scale), area.size() * scale};
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const PlayfieldReader* reader = ReaderOf(Widget());
        state.focusable = IsEditableCell(cell_);
        // FocusedCell is empty while the playfield lacks the focus, and an empty optional equals
        // no cell, so no cell claims the focus then.
        state.focused = reader != nullptr && reader->FocusedCell() == cell_;
        state.invisible = Widget() == nullptr || !Widget()->isVisible();
        return state;
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this)
                                                       : nullptr;
    }

    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return cell_.column; }
    int rowIndex() const override { return cell_.row; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override { return parent(); }

private:
    GridCell cell_;
};

// The playfield's own interface: the table of its cells, each cell made when it is first asked for.
class PlayfieldTable final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit PlayfieldTable(TPlayfieldImage* playfield)
        : QAccessibleWidget(playfield, QAccessible::Table,
                            QCoreApplication::translate("zq::PlayfieldAccessible", "Playfield"))
    {
    }
    // The cells were registered by hand in cellAt and are released here by their ids. An id of 0
    // stands for a cell that was never asked for.
    ~PlayfieldTable() override
    {
        for (const QAccessible::Id id : cells_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface*>(this);
        // Everything but the table still comes from Qt's widget interface.
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return CellCount; }
    // Children are counted row by row: with 16 columns, index 37 is row 2, column 5, both from 0.
    QAccessibleInterface* child(int index) const override
    {
        return index >= 0 && index < CellCount ? cellAt(index / GridColumns, index % GridColumns) : nullptr;
    }
    // Compares only with cells already made: a cell not yet made cannot be the one passed in, and
    // the search makes none.
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        for (int index = 0; index < CellCount; ++index)
            if (cells_[index] != 0 && QAccessible::accessibleInterface(cells_[index]) == child)
                return index;
        return -1;
    }
    // Goes from the screen to the widget, then to a pixel of the picture and from there to a cell;
    // the screen rows above the grid are subtracted.
    QAccessibleInterface* childAt(int x, int y) const override
    {
        auto* playfield = static_cast<TPlayfieldImage*>(widget());
        const QPoint pixel = playfield->PicturePixelAt(playfield->mapFromGlobal(QPointF(x, y)));
        const GridCell cell{pixel.y() / TileHeight - GridTopScreenRow, pixel.x() / TileWidth};
        // The signs are checked on the pixels because integer division rounds towards zero: a
        // pixel at x = -1 would otherwise count as column 0.
        return pixel.x() >= 0 && pixel.y() >= 0 && IsInsideGrid(cell) ? cellAt(cell.row, cell.column) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const PlayfieldReader* reader = ReaderOf(object());
        const std::optional<GridCell> cell = reader != nullptr ? reader->FocusedCell() : std::nullopt;
        return cell ? cellAt(cell->row, cell->column) : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    // Makes the cell on the first request and returns the same interface from then on, so that an
    // announced cell and one reached as a child are the same. Outside the grid it returns null,
    // which also keeps the index within cells_.
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (!IsInsideGrid({row, column}))
            return nullptr;
        // A reference, so that the id assigned below is stored in the table.
        QAccessible::Id& id = cells_[row * GridColumns + column];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new PlayfieldCell(static_cast<TPlayfieldImage*>(widget()), {row, column}));
        return QAccessible::accessibleInterface(id);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        // Rows and columns count from 0 in the code and from 1 for the user: column 4 is read as
        // "Column 5".
        return QCoreApplication::translate("zq::PlayfieldAccessible", "Column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override
    {
        return QCoreApplication::translate("zq::PlayfieldAccessible", "Row %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return GridColumns; }
    int rowCount() const override { return GridRows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int /*column*/) const override { return false; }
    bool isRowSelected(int /*row*/) const override { return false; }
    bool selectRow(int /*row*/) override { return false; }
    bool selectColumn(int /*column*/) override { return false; }
    bool unselectRow(int /*row*/) override { return false; }
    bool unselectColumn(int /*column*/) override { return false; }
    // The grid's size is fixed and the cells read their text when asked, so there is nothing to
    // bring up to date.
    void modelChange(QAccessibleTableModelChangeEvent* /*event*/) override {}

private:
    // Ids in row order, 0 until the cell is made; mutable because the const cellAt fills them in.
    mutable std::array<QAccessible::Id, CellCount> cells_{};
};

// Null tells Qt to go on with its other factories, so other widgets, and a playfield without a
// reader, keep their usual interface.
QAccessibleInterface* PlayfieldTables(const QString& /*className*/, QObject* object)
{
    auto* playfield = qobject_cast<TPlayfieldImage*>(object);
    return ReaderOf(playfield) != nullptr ? new PlayfieldTable(playfield) : nullptr;
}

} // namespace

PlayfieldReader::PlayfieldReader(TPlayfieldImage* playfield, const LevelDocument& document,
                                 DocumentSignals& documentSignals, GridCell cursor)
    : QObject(playfield)
    , document_(document)
    , signals_(&documentSignals)
    , cursor_(cursor)
{
    // The factory serves the whole program, so it is installed once, however many readers are
    // made.
    static const bool installed = [] {
        QAccessible::installFactory(PlayfieldTables);
        return true;
    }();
    (void)installed;
    // Qt made the playfield's interface as the playfield was built: it is made anew, as a table.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(playfield))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    playfield->installEventFilter(this);
    connect(&documentSignals, &DocumentSignals::changesDone, this, Guarded([this] { AnnounceFocusedCell(false); }));
}

// The cast holds because the constructor makes the playfield the parent; the reader must not be
// moved to another one.
TPlayfieldImage* PlayfieldReader::Playfield() const
{
    return static_cast<TPlayfieldImage*>(parent());
}

QString PlayfieldReader::TextOf(GridCell cell) const
{
    // document_ is a plain reference and cannot show that its document is gone; the guarded
    // pointer to the signals, which turns null with them, is asked instead.
    return signals_.isNull() ? QString() : zq::CellText(document_, cell);
}

std::optional<GridCell> PlayfieldReader::FocusedCell() const
{
    return Playfield()->hasFocus() ? std::optional(cursor_) : std::nullopt;
}

// The new cell is kept even while the playfield lacks the focus, so that the next focus event
// announces the right one.
void PlayfieldReader::CursorMoved(GridCell cell)
{
    if (cell == cursor_)
        return;
    cursor_ = cell;
    AnnounceFocusedCell(true);
}

bool PlayfieldReader::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Qt announces the playfield as focused after its focus event: the cell follows it.
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, Guarded([this] { AnnounceFocusedCell(true); }));
    // The event is only watched and goes on to the playfield.
    return false;
}

// A moved focus is announced as a focus event; a changed text of the same cell as a change of its name.
void PlayfieldReader::AnnounceFocusedCell(bool moved)
{
    const std::optional<GridCell> cell = FocusedCell();
    if (!cell)
        return;
    const QString text = TextOf(*cell);
    // A change elsewhere in the document leaves this cell's text as it was and stays silent. A
    // move or a regained focus is announced even with the same text.
    if (!moved && text == announced_)
        return;
    announced_ = text;
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(Playfield());
    auto* cells = table != nullptr ? table->tableInterface() : nullptr;
    if (cells == nullptr)
        return;
    // The cursor has to lie inside the grid, since cellAt returns null outside it and the event is
    // built on the cell's interface.
    QAccessibleEvent announcement(cells->cellAt(cell->row, cell->column),
                                  moved ? QAccessible::Focus : QAccessible::NameChanged);
    QAccessible::updateAccessibility(&announcement);
}

} // namespace zq
