/*
 * Builds the texts of the status line and keeps them in step with the level, the pointer, the keys
 * held and the tool. Pointer moves, changes of Shift or Ctrl and changes of the selection lead
 * straight to Refresh, while document changes only mark the line stale until changesDone. Refresh
 * writes the brick counts, the moved cells' state, the cell and its presses anew from the state
 * held; the tool's name, the comparison and the note change only through their own Show methods.
 * The free functions before the constructor only make text and touch no label.
 */
#include "ui/StatusLine.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QStatusBar>
#include <algorithm>
#include <utility>

#include "editing/CellSelection.h"
#include "editing/EditingSession.h"
#include "level/BrickCounts.h"
#include "level/GameLikeness.h"
#include "level/LevelDocument.h"
#include "platform/BinaryFile.h"
#include "platform/EventGuard.h"
#include "ui/PlayfieldImage.h"
#include "ui/StatusCaption.h"
#include "level/PressRules.h"
#include "view/PixelCells.h"
#include "view/Playfield.h"

namespace zq {

namespace {

// The modifiers that change what a press does; others, such as Alt, are masked out before keys are
// compared.
constexpr Qt::KeyboardModifiers PressKeys = Qt::ShiftModifier | Qt::ControlModifier;
constexpr int RowsPerColour = 4;

// A coloured brick's colour follows from its row alone, four rows to a colour: rows 0 to 3 are
// yellow, and row 9 gives 9 / 4 = 2, red. The row must lie in 0 to 15, or the index leaves the
// table. The names are only marked for translation in the table and translated at each use.
QString BrickText(BrickCode code, int gridRow)
{
    static const char* const Colours[] = {
        QT_TRANSLATE_NOOP("zq::StatusLine", "yellow"), QT_TRANSLATE_NOOP("zq::StatusLine", "green"),
        QT_TRANSLATE_NOOP("zq::StatusLine", "red"), QT_TRANSLATE_NOOP("zq::StatusLine", "blue")};
    switch (code) {
    case bcGrey: return QCoreApplication::translate("zq::StatusLine", "grey brick");
    case bcColoured:
        return QCoreApplication::translate("zq::StatusLine", "coloured brick (%1)")
            .arg(QCoreApplication::translate("zq::StatusLine", Colours[gridRow / RowsPerColour]));
    case bcAlfal: return QCoreApplication::translate("zq::StatusLine", "special brick");
    case bcEmpty: break;
    }
    return QCoreApplication::translate("zq::StatusLine", "empty");
}

QString KeysText(Qt::KeyboardModifiers held)
{
    QString text;
    if (held & Qt::ControlModifier)
        text += QCoreApplication::translate("zq::StatusLine", "Ctrl+");
    if (held & Qt::ShiftModifier)
        text += QCoreApplication::translate("zq::StatusLine", "Shift+");
    return text;
}

// Tells what one press would do to the cell, without doing it. The current level's shot count goes
// into PressEffectOf, so the same press can read differently from level to level.
QString PressText(const LevelDocument& document, GridCell cell, PressButton button,
                  Qt::KeyboardModifiers held)
{
    const int shots = document.Attribute(document.CurrentLevel(), LevelAttribute::ShotCount);
    const PressEffect effect = PressEffectOf(button, held & Qt::ShiftModifier, held & Qt::ControlModifier, shots);
    const QString keys = KeysText(held);
    //: The mouse button of a press, after the keys held ("Ctrl+"); the line starts with it.
    const QString press = button == PressButton::Left ? keys + QCoreApplication::translate("zq::StatusLine", "left")
                                                      : keys + QCoreApplication::translate("zq::StatusLine", "right");
    // Only the first letter is raised, whatever it comes from: "left" becomes "Left: ", while
    // "Ctrl+left" stays as it is.
    QString text = press.left(1).toUpper() + press.mid(1) + QStringLiteral(": ");
    if (!effect.changesCell)
        return text + QCoreApplication::translate("zq::StatusLine", "nothing");
    text += effect.brick == bcEmpty ? QCoreApplication::translate("zq::StatusLine", "erase")
                                    : BrickText(effect.brick, cell.row);
    // The shot count comes first: a press that raises it has an effect even where the cell already
    // holds the brick, so "no change" would be wrong there.
    if (effect.raisesShotCount)
        text += QCoreApplication::translate("zq::StatusLine", ", shot count 1 becomes 2");
    else if (document.CurrentCell(cell.row, cell.column) == effect.brick)
        text += QCoreApplication::translate("zq::StatusLine", " (no change)");
    return text;
}

// Cells count from 0 and are shown from 1: column 0, row 4 reads "Column 1, row 5".
QString CellText(GridCell cell, BrickCode brick)
{
    return QCoreApplication::translate("zq::StatusLine", "Column %1, row %2: %3")
        .arg(cell.column + 1)
        .arg(cell.row + 1)
        .arg(BrickText(brick, cell.row));
}

// The room the cell's text takes at its longest, in the language shown, so that the line does not jump.
int WidestCellTextWidth(const QFontMetrics& metrics)
{
    // Stepping by the rows of a colour measures each colour's name, and column 15 is shown as 16,
    // with two digits. The trailing spaces are a gap before the next caption.
    int widest = 0;
    for (const BrickCode brick : {bcEmpty, bcGrey, bcColoured, bcAlfal})
        for (int row = 0; row < GridRows; row += RowsPerColour)
            widest = std::max(widest, metrics.horizontalAdvance(CellText({row, 15}, brick) + QStringLiteral("   ")));
    return widest;
}

} // namespace

QString CellText(const LevelDocument& document, GridCell cell)
{
    return CellText(cell, document.CurrentCell(cell.row, cell.column));
}

QString PressesText(const LevelDocument& document, GridCell cell, Qt::KeyboardModifiers held)
{
    // Tested first, so that for these columns the keys held make no difference.
    if (cell.column < FirstEditableColumn || cell.column > LastEditableColumn)
        return QCoreApplication::translate("zq::StatusLine", "Under the side wall: presses leave it as it is");
    const QString separator = QStringLiteral("   ");
    // After the mask, Alt alone counts as no key held.
    held &= PressKeys;
    // With no key held, the line shows what the keys would offer: left, Ctrl+left, Shift+left and
    // right. With keys held, only the two buttons with just those keys are told.
    if (held == Qt::NoModifier) {
        return PressText(document, cell, PressButton::Left, {}) + separator +
               PressText(document, cell, PressButton::Left, Qt::ControlModifier) + separator +
               PressText(document, cell, PressButton::Left, Qt::ShiftModifier) + separator +
               PressText(document, cell, PressButton::Right, {});
    }
    return PressText(document, cell, PressButton::Left, held) + separator +
           PressText(document, cell, PressButton::Right, held);
}

// The size is read from the disk, so a save must be finished before this is called; a file that
// isn't there gives 0. The three values are put in by one arg call, so a "%1" within a file name
// isn't replaced in turn.
QString FileNote(const QString& what, const QString& fileName)
{
    const qint64 size = QFileInfo(fileName).size();
    //: "Loaded" or "Saved", the file's name, its size.
    QString note = QCoreApplication::translate("zq::StatusLine", "%1 %2: %3 bytes")
                       .arg(what, fileName, QLocale::c().toString(size));
    for (const std::string& backup : AbandonedBackups(QFile::encodeName(fileName).toStdString()))
        note +=
            QCoreApplication::translate("zq::StatusLine", "; %1 holds its content from before a save that was cut off")
                .arg(QFile::decodeName(QByteArray::fromStdString(backup)));
    return note;
}

// Starts with a separator because it is appended to a FileNote; empty without a file or without a
// reason to tell.
QString NotTheGameWord(const LevelDocument& document)
{
    if (document.CurrentFileName().empty())
        return {};
    const std::string note = NotTheGameNote(NotTheGameReasons(document.Levels().ProgramImage));
    return note.empty() ? QString() : QStringLiteral("; ") + QString::fromStdString(note);
}

// Without a game file the caption is empty rather than a row of zeros.
QString CurrentBrickCountsText(const LevelDocument& document)
{
    if (document.CurrentFileName().empty())
        return {};
    return ShownBrickCounts(document.Levels(), document.CurrentLevel());
}

QString ShownBrickCounts(const LevelSet& levels, int level)
{
    const BrickCounts counts = CountBricks(levels, level);
    return QCoreApplication::translate("zq::StatusLine", "coloured %1, grey %2, special %3")
        .arg(counts.coloured)
        .arg(counts.grey)
        .arg(counts.special);
}

// The window of the bar becomes the owner, and the key filter later compares against it, so the
// bar must already be in its window when this runs.
StatusLine::StatusLine(EditingSession& session, TPlayfieldImage* playfield, QStatusBar* bar)
    : QObject(bar->window())
    , document_(session.Document())
    , selection_(session.Selection())
    , window_(bar->window())
{
    bar->setObjectName(QStringLiteral("statusLine"));
    bar->setSizeGripEnabled(true);
    // Each caption in a room of its own, so that a new text of the same size lays out nothing.
    const auto label = [bar](const char* name) {
        auto* shown = new QLabel(bar);
        shown->setObjectName(QString::fromLatin1(name));
        // File names and level names are shown as they are, never read as markup.
        shown->setTextFormat(Qt::PlainText);
        return shown;
    };
    const auto room = [bar](QLabel* caption) { return new StatusCaption(caption, bar); };
    cellLabel = label("lblCell");
    // Set before the label goes into its room, whose hints count this minimum.
    cellLabel->setMinimumWidth(WidestCellTextWidth(cellLabel->fontMetrics()));
    bar->addWidget(room(cellLabel));
    pressesLabel = label("lblPresses");
    // The stretch gives this caption the width the others leave.
    bar->addWidget(room(pressesLabel), 1);
    noteLabel = label("lblNote");
    toolLabel = label("lblTool");
    floatingLabel = label("lblFloating");
    comparisonLabel = label("lblComparison");
    bricksLabel = label("lblBricks");
    // This order, not the one of creation, is the order on the bar from left to right.
    for (QLabel* permanent : {comparisonLabel, floatingLabel, bricksLabel, toolLabel, noteLabel})
        bar->addPermanentWidget(room(permanent));

    connect(playfield, &TPlayfieldImage::pointerMoved, this, Guarded(this, &StatusLine::PointerAt));
    connect(playfield, &TPlayfieldImage::pointerLeft, this, Guarded(this, &StatusLine::PointerLeft));
    // Whatever changes the level shown, its cells or its shot count changes what the line tells: it is
    // told again once the change is done.
    const auto stale = [this] { stale_ = true; };
    DocumentSignals* document = &session.Signals();
    connect(document, &DocumentSignals::levelSetReplaced, this, stale);
    connect(document, &DocumentSignals::currentLevelChanged, this, stale);
    connect(document, &DocumentSignals::cellsChanged, this, stale);
    connect(document, &DocumentSignals::levelAttributeChanged, this, stale);
    // However many changes came before it, one refresh follows, and none if nothing the line tells
    // was touched. The flag is cleared before the refresh, so a change marked during it is kept
    // for the next time.
    connect(document, &DocumentSignals::changesDone, this, Guarded([this] {
                if (std::exchange(stale_, false))
                    Refresh();
            }));
    // Separate from the stale mark: the note is written at once and stays until the next ShowNote.
    connect(document, &DocumentSignals::levelSetReplaced, this, [this] {
        RunGuarded([this] {
            const std::string& name = document_.CurrentFileName();
            ShowNote(FileNote(tr("Loaded"), QFile::decodeName(QByteArray::fromStdString(name))) +
                     NotTheGameWord(document_));
        });
    });
    connect(&session.Selection(), &CellSelection::changed, this, Guarded(this, &StatusLine::Refresh));
    connect(&session, &EditingSession::gameFileSaved, this,
            Guarded([this](const QString& path) { ShowNote(FileNote(tr("Saved"), path)); }));
    // On the whole application, because key events go to the widget with the focus and not to this
    // object.
    qApp->installEventFilter(this);
}

// The text serves twice: as the tip of the tool's caption and, depending on the two flags, in
// place of the presses in Refresh.
void StatusLine::ShowTool(const QString& name, const QString& text, bool held, bool putsBricks)
{
    toolLabel->setText(tr("Tool: %1").arg(name));
    toolLabel->setToolTip(text);
    toolText_ = text;
    toolHeld_ = held;
    toolPutsBricks_ = putsBricks;
    Refresh();
}

void StatusLine::ShowComparison(const QString& text)
{
    comparisonLabel->setText(text);
    // Whole in the tip where a narrow window cuts the line short.
    comparisonLabel->setToolTip(text);
}

void StatusLine::ShowNote(const QString& note)
{
    noteLabel->setText(note);
}

// Shift and Ctrl anywhere in the window; a key event tells the modifiers held before it, so the key
// itself is added or taken away here. The window losing the activation forgets them: their release
// goes elsewhere.
bool StatusLine::eventFilter(QObject* watched, QEvent* event)
{
    RunGuarded([&] {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::KeyRelease) {
            auto* key = static_cast<QKeyEvent*>(event);
            // The filter also sees objects that aren't widgets, so the kind is checked before the
            // cast. Keys pressed in other windows are passed over.
            if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != window_)
                return;
            Qt::KeyboardModifiers held = key->modifiers();
            const Qt::KeyboardModifier own = key->key() == Qt::Key_Shift     ? Qt::ShiftModifier
                                             : key->key() == Qt::Key_Control ? Qt::ControlModifier
                                                                             : Qt::NoModifier;
            if (own != Qt::NoModifier)
                held = type == QEvent::KeyPress ? held | own : held & ~own;
            // Plain typing changes neither key and so refreshes nothing, and neither does the same
            // key event seen again on its way to a parent widget.
            if ((held & PressKeys) != (held_ & PressKeys)) {
                held_ = held;
                Refresh();
            }
        } else if (type == QEvent::WindowDeactivate && watched == window_ && held_ != Qt::NoModifier) {
            held_ = {};
            Refresh();
        }
    });
    // The filter only watches: each event goes on to its receiver, even after a failure above.
    return false;
}

void StatusLine::PointerAt(Qt::KeyboardModifiers modifiers, int x, int y)
{
    // A pointer move brings the modifiers as they are now, which also corrects held_ for a key
    // pressed or released while another window was active.
    held_ = modifiers;
    const GridCell cell = CellAtPixel(x, y);
    // The pixel is tested besides the cell, so a point past the right or lower edge of the
    // playfield counts as no cell even if it maps to one inside the grid.
    if (IsInsideGrid(cell) && x < PlayfieldWidth && y < PlayfieldHeight)
        pointed_ = cell;
    else
        pointed_.reset();
    Refresh();
}

void StatusLine::PointerLeft()
{
    pointed_.reset();
    Refresh();
}

// Works from the state kept, not from an event, so that a level changed under a resting pointer
// shows the cell's new content.
void StatusLine::Refresh()
{
    bricksLabel->setText(CurrentBrickCountsText(document_));
    floatingLabel->setText(!selection_.IsFloating()             ? QString()
                           : selection_.TransparentEmptyCells() ? tr("Moved cells: empty ones transparent")
                                                                : tr("Moved cells: empty ones opaque"));
    cellLabel->setText(pointed_ ? CellText(document_, *pointed_) : QString());
    // A held tool tells its text wherever the pointer is; a tool that puts no bricks does so only
    // over a cell. For the others the presses are worked out for the cell pointed at, and without
    // one the caption is empty.
    if (toolHeld_ || (pointed_ && !toolPutsBricks_))
        pressesLabel->setText(toolText_);
    else if (pointed_)
        pressesLabel->setText(PressesText(document_, *pointed_, held_));
    else
        pressesLabel->clear();
}

} // namespace zq
