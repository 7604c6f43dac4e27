#include "ui/LevelCommands.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPainter>

#include "editing/CellEdits.h"
#include "editing/CellSelection.h"
#include "editing/CellsClipboard.h"
#include "editing/EditingSession.h"
#include "editing/LevelEdits.h"
#include "level/CellsText.h"
#include "level/LevelTextReader.h"
#include "level/LevelTextWriter.h"
#include "platform/EventGuard.h"
#include "platform/MessageBoxes.h"
#include "platform/StrToInt.h"
#include "ui/ClipboardOwner.h"
#include "ui/EditCommands.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/LevelPanel.h"
#include "ui/NamedItems.h"
#include "ui/Questions.h"
#include "view/Playfield.h"

namespace zq {

namespace {

// The pictures of the levels side by side.
QImage LevelsPicture(const TileSet& tiles, const LevelSet& levels, const std::vector<int>& numbers)
{
    QImage picture(PlayfieldWidth * static_cast<int>(numbers.size()), PlayfieldHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        painter.drawImage(PlayfieldWidth * static_cast<int>(i), 0, DrawLevelPicture(tiles, levels, numbers[i]));
    return picture;
}

// The clipboard's text as the bytes its owner gave, to be checked as a level text file is. Where the
// owner names the encoding, Qt hands the bytes over as they are. Otherwise (an X selection offered as
// UTF8_STRING only, as xclip offers it) Qt hands over only the text it decoded, with U+FFFD in place of
// each sequence that was not UTF-8: such a place is given back as a byte that is not UTF-8, so that the
// check refuses its line as it refuses the bytes themselves. Our own copies are never decoded.
std::string ClipboardTextBytes()
{
    const QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr)
        return {};
    const QString namedEncoding = QStringLiteral("text/plain;charset=utf-8");
    if (data->hasFormat(namedEncoding))
        return data->data(namedEncoding).toStdString();
    QByteArray bytes = data->data(QStringLiteral("text/plain"));
    if (!clipboard->ownsClipboard())
        bytes.replace(QByteArray("\xEF\xBF\xBD"), QByteArray("\xFF"));
    return bytes.toStdString();
}

// The level a question says drops off the end: its number and name, 32 "SWIRL".
QString LastLevelText(const LevelSet& levels)
{
    return QStringLiteral("%1 \"%2\"").arg(LevelCount).arg(QString::fromLatin1(levels.LevelNames[LevelCount - 1]).trimmed());
}

// Asks for a level number until one from 1 to 32 is given, refusing another with the level box's
// message; nothing for a cancel.
std::optional<int> AskForLevelNumber(QWidget* window, int shown, const QString& title, const QString& label)
{
    QString typed = QString::number(shown);
    for (;;) {
        bool ok = false;
        typed = QInputDialog::getText(window, title, label, QLineEdit::Normal, typed, &ok);
        if (!ok)
            return std::nullopt;
        std::int32_t number = 0;
        if (TryStrToInt(typed.trimmed().toStdString(), number) && number >= 1 && number <= LevelCount)
            return number;
        ShowPlainMessage(LevelOutOfRangeMessage());
    }
}

void MoveTo(QWidget* window, EditingSession& session)
{
    const int level = session.Document().CurrentLevel();
    const std::optional<int> place = AskForLevelNumber(window, level, LevelCommands::tr("Move level"),
                                                       LevelCommands::tr("Move level %1 to place:").arg(level));
    if (place && *place != level)
        MoveLevelTo(session, level, *place);
}

void InsertEmpty(QWidget* window, EditingSession& session)
{
    const int level = session.Document().CurrentLevel();
    const QString question = LevelCommands::tr("Inserting an empty level at %1 moves level %1 and the levels after it "
                                               "down by one place: the last level, %2, drops off the end.\n\n"
                                               "Insert an empty level at %1?")
                                 .arg(level)
                                 .arg(LastLevelText(session.Document().Levels()));
    if (AskToDuplicateLevel(window, question))
        InsertEmptyLevelAtCurrent(session);
}

// An item at the end of edit whose command runs with the window and the session; it runs wherever the
// focus is in the window, as a window shortcut that no control takes for itself.
void AddCommand(QWidget* window, QMenu* edit, EditingSession& session, const char* name, const char* caption,
                const QKeySequence& key, void (*command)(QWidget*, EditingSession&))
{
    QAction* const item = MenuItem(edit, name, LevelCommands::tr(caption));
    item->setShortcut(key);
    QObject::connect(item, &QAction::triggered, window,
                     Guarded([window, &session, command] { command(window, session); }));
}

} // namespace

LevelCommands::LevelCommands(QWidget* window, QMenu* edit, EditingSession& session, const TileSet& tiles,
                             EditCommands& cells)
    : QObject(window)
    , window_(window)
    , edit_(edit)
    , session_(session)
    , tiles_(tiles)
    , cells_(cells)
{
    setObjectName(QStringLiteral("levelCommands"));
    edit->addSeparator();
    cut_ = MenuItem(edit, "CutLevel1", tr("Cu&t level"));
    cut_->setShortcut(QKeySequence::Cut);
    copy_ = MenuItem(edit, "CopyLevel1", tr("&Copy level"));
    copy_->setShortcut(QKeySequence::Copy);
    paste_ = MenuItem(edit, "PasteLevel1", tr("&Paste level"));
    paste_->setShortcut(QKeySequence::Paste);
    duplicate_ = MenuItem(edit, "DuplicateLevel1", tr("&Duplicate level"));
    duplicate_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    swap_ = MenuItem(edit, "SwapLevel1", tr("S&wap level with ..."));
    clear_ = MenuItem(edit, "ClearLevel1", tr("C&lear level"));
    AddCommand(window, edit, session, "MoveLevelTo1", QT_TRANSLATE_NOOP("zq::LevelCommands", "&Move level to ..."),
               QKeySequence(Qt::CTRL | Qt::Key_M), MoveTo);
    AddCommand(window, edit, session, "InsertEmptyLevel1",
               QT_TRANSLATE_NOOP("zq::LevelCommands", "&Insert empty level"), QKeySequence(Qt::CTRL | Qt::Key_I),
               InsertEmpty);
}

void LevelCommands::Connect(TLevelOverview* overview)
{
    overview_ = overview;
    const auto guarded = [this](auto handler) { return Guarded(this, handler); };
    connect(cut_, &QAction::triggered, this, guarded(&LevelCommands::Cut));
    connect(copy_, &QAction::triggered, this, guarded(&LevelCommands::Copy));
    connect(paste_, &QAction::triggered, this, guarded(&LevelCommands::Paste));
    connect(duplicate_, &QAction::triggered, this, guarded(&LevelCommands::Duplicate));
    connect(swap_, &QAction::triggered, this, guarded(&LevelCommands::Swap));
    connect(clear_, &QAction::triggered, this, guarded(&LevelCommands::Clear));
    // Delete in the panel is Edit, Clear level.
    connect(overview, &TLevelOverview::clearRequested, clear_, &QAction::trigger);
    connect(overview, &TLevelOverview::contextMenuRequested, this, guarded(&LevelCommands::ShowContextMenu));
    // The last level has no next place to be duplicated into.
    const auto enableDuplicate = [this] { duplicate_->setEnabled(session_.Document().CurrentLevel() < LevelCount); };
    connect(&session_.Signals(), &DocumentSignals::currentLevelChanged, this, enableDuplicate);
    connect(&session_.Signals(), &DocumentSignals::levelSetReplaced, this, enableDuplicate);
    // What another program put on the clipboard is asked as the Edit menu opens (an owner that does not
    // answer soon leaves the text as it was); the editor's own copies tell it at once.
    connect(edit_, &QMenu::aboutToShow, this, Guarded([this] { ShowPasteCommand(std::chrono::milliseconds(250)); }));
}

void LevelCommands::ShowContextMenu(QPoint at)
{
    QMenu menu(window_);
    menu.setObjectName(QStringLiteral("levelContextMenu"));
    // Paste here is always levels, also while the clipboard holds rows of cells.
    QAction pasteLevels(tr("&Paste level"), &menu);
    pasteLevels.setObjectName(QStringLiteral("PanelPasteLevel1"));
    pasteLevels.setShortcut(paste_->shortcut());
    pasteLevels.setShortcutContext(Qt::WidgetShortcut);   // only while the menu is open
    connect(&pasteLevels, &QAction::triggered, this, Guarded(this, &LevelCommands::PasteLevels));
    menu.addActions({cut_, copy_, &pasteLevels, duplicate_, swap_, clear_});
    menu.exec(at);
}

std::vector<int> LevelCommands::SelectedLevels() const
{
    return overview_->SelectedLevels();
}

void LevelCommands::Copy()
{
    if (!session_.Selection().IsEmpty())
        CopySelectedCells();
    else
        CopyLevelsToClipboard(SelectedLevels());
}

void LevelCommands::Cut()
{
    if (const auto cells = session_.Selection().Region()) {
        CopySelectedCells();
        EmptyCells(session_, *cells, QT_TRANSLATE_NOOP("zq::Steps", "Cut cells"));
        return;
    }
    const std::vector<int> levels = SelectedLevels();
    CopyLevelsToClipboard(levels);
    ClearLevels(session_, levels, QT_TRANSLATE_NOOP("zq::Steps", "Cut"));
}

void LevelCommands::Paste()
{
    const std::string text = AnsweredClipboardText();
    // In the Levels panel Paste is always levels.
    if (HoldsCellRows(text) && !overview_->hasFocus())
        PasteCellsText(text);
    else
        PasteLevelText(session_, text);
}

void LevelCommands::PasteLevels()
{
    PasteLevelText(session_, AnsweredClipboardText());
}

std::string LevelCommands::AnsweredClipboardText() const
{
    if (!ClipboardOwnerAnswers(std::chrono::seconds(1)))
        throw Failure(tr("The program that holds the clipboard does not answer").toStdString());
    return ClipboardTextBytes();
}

void LevelCommands::ShowPasteCommand(std::chrono::milliseconds wait)
{
    if (ClipboardOwnerAnswers(wait))
        paste_->setText(HoldsCellRows(ClipboardTextBytes()) && !overview_->hasFocus() ? tr("&Paste cells")
                                                                                      : tr("&Paste level"));
}

void LevelCommands::CopyLevelsToClipboard(const std::vector<int>& levels)
{
    const LevelSet& shown = session_.Document().Levels();
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(WriteLevelPieces(shown, levels)));
    data->setImageData(LevelsPicture(tiles_, shown, levels));
    QApplication::clipboard()->setMimeData(data);
    ShowPasteCommand(std::chrono::milliseconds(0));
}

void LevelCommands::CopySelectedCells()
{
    const CellRegion region = *session_.Selection().Region();
    const LevelDocument& document = session_.Document();
    PutCellsOnClipboard(CopyCells(document.Levels(), document.CurrentLevel(), region), region);
    ShowPasteCommand(std::chrono::milliseconds(0));
}

void LevelCommands::PasteCellsText(const std::string& text)
{
    CellBlock block;
    try {
        block = ReadCellsText(text);
    } catch (const LevelTextMistake& mistake) {
        throw Failure(
            tr("The clipboard holds no cells to paste: %1").arg(QString::fromStdString(mistake.what())).toStdString());
    }
    const CellRegion place = session_.Selection().Region().value_or(ClipboardCellsOrigin().value_or(EditableArea));
    cells_.SelectCells(PasteCells(session_, block, place.top, place.left));
}

void LevelCommands::Duplicate()
{
    const int level = session_.Document().CurrentLevel();
    if (level >= LevelCount)
        return;
    const QString question = tr("Duplicating level %1 moves the levels after it down by one place: "
                                "the last level, %2, drops off the end.\n\nDuplicate level %1?")
                                 .arg(level)
                                 .arg(LastLevelText(session_.Document().Levels()));
    if (AskToDuplicateLevel(window_, question))
        DuplicateCurrentLevel(session_);
}

void LevelCommands::Swap()
{
    const int level = session_.Document().CurrentLevel();
    bool ok = false;
    const int other = QInputDialog::getInt(window_, tr("Swap level"), tr("Swap level %1 with level:").arg(level),
                                           level < LevelCount ? level + 1 : level - 1, 1, LevelCount, 1, &ok);
    if (ok)
        SwapCurrentLevelWith(session_, other);
}

void LevelCommands::Clear()
{
    ClearLevels(session_, SelectedLevels());
}

} // namespace zq
