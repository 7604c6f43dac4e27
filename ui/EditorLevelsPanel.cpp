// Whole levels: the Levels panel with the overview of all 32, and the commands that move, duplicate,
// swap and clear levels, on the Edit menu and the panel's context menu (the clipboard's are in
// EditorLevelClipboard.cpp).
#include "ui/Editor.h"

#include <QAction>
#include <QDockWidget>
#include <QInputDialog>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>
#include <QScreen>
#include <QScrollArea>
#include <QTimer>

#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "ui/ClientLayout.h"
#include "ui/EditorSettings.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/LevelsPanelAccessible.h"
#include "ui/LevelsPanelArea.h"
#include "ui/LevelsPanelColumns.h"
#include "ui/NamedItems.h"
#include "ui/PanelDock.h"
#include "ui/PlayfieldImage.h"
#include "ui/Questions.h"
#include "platform/MessageBoxes.h"
#include "platform/StrToInt.h"

namespace zq {

namespace {

// The settings key under which the dock remembers whether the panel is wanted.
const char* const LevelsPanelKey = "levelsPanel/shown";

// The level a question says drops off the end: its number and name, 32 "SWIRL".
QString LastLevelText(const LevelSet& levels)
{
    // Level numbers count from 1 and LevelNames from 0, so level 32 is read at index 31. The name
    // goes in with the last arg(), so a percent sign in it is not taken for a place marker.
    return QStringLiteral("%1 \"%2\"").arg(LevelCount).arg(QString::fromLatin1(levels.LevelNames[LevelCount - 1]).trimmed());
}

} // namespace

// Only makes the menu items. It has to run before CreateLevelsPanel, which hands LevelsPanel1 to
// the dock, and before ConnectLevelCommands, which connects the actions made here.
void TForm1::CreateLevelCommands()
{
    Edit1->addSeparator();
    CutLevel1 = MenuItem(Edit1, "CutLevel1", "Cu&t level");
    CutLevel1->setShortcut(QKeySequence::Cut);
    CopyLevel1 = MenuItem(Edit1, "CopyLevel1", "&Copy level");
    CopyLevel1->setShortcut(QKeySequence::Copy);
    PasteLevel1 = MenuItem(Edit1, "PasteLevel1", "&Paste level");
    PasteLevel1->setShortcut(QKeySequence::Paste);
    DuplicateLevel1 = MenuItem(Edit1, "DuplicateLevel1", "&Duplicate level");
    DuplicateLevel1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    SwapLevel1 = MenuItem(Edit1, "SwapLevel1", "S&wap level with ...");
    ClearLevel1 = MenuItem(Edit1, "ClearLevel1", "C&lear level");
    // Wherever the focus is in the window, as window shortcuts that no control takes for itself.
    MoveLevelTo1 = MenuItem(Edit1, "MoveLevelTo1", "&Move level to ...");
    MoveLevelTo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_M));
    InsertEmptyLevel1 = MenuItem(Edit1, "InsertEmptyLevel1", "&Insert empty level");
    InsertEmptyLevel1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_I));

    View1->addSeparator();
    LevelsPanel1 = MenuItem(View1, "LevelsPanel1", "Le&vels panel");
    // Being checkable, the action passes its new state along with triggered, and LevelsPanel1Click
    // receives that as checked.
    LevelsPanel1->setCheckable(true);
}

// Builds the overview inside a scroll area inside a dock. It must run before ConnectLevelCommands,
// which connects to levelOverview, and before anything that measures dockLevels.
void TForm1::CreateLevelsPanel()
{
    levelOverview = new TLevelOverview(Document(), session_.Signals(), tiles_);
    new LevelsPanelReader(levelOverview, Document(), session_.Signals());
    auto* scroll = new LevelsPanelArea;
    scroll->setObjectName(QStringLiteral("levelOverviewArea"));
    // The scroll area stays out of the focus order, so that the keyboard focus lands on the
    // overview itself.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidget(levelOverview);
    levelsDock_ = new PanelDock(this, "dockLevels", QStringLiteral("Levels"), scroll, LevelsPanel1);
    levelsDock_->RememberUnder(LevelsPanelKey);
    dockLevels = levelsDock_->Dock();
    new LevelsPanelColumns(this, dockLevels, scroll, levelOverview, imgScreen);
}

void TForm1::ConnectLevelCommands()
{
    // Binds a member handler to this window and wraps it with Guarded, so the connections below
    // name only the method.
    const auto guarded = [this](auto handler) { return Guarded(this, handler); };
    connect(CutLevel1, &QAction::triggered, this, guarded(&TForm1::CutLevel1Click));
    connect(CopyLevel1, &QAction::triggered, this, guarded(&TForm1::CopyLevel1Click));
    connect(PasteLevel1, &QAction::triggered, this, guarded(&TForm1::PasteLevel1Click));
    connect(DuplicateLevel1, &QAction::triggered, this, guarded(&TForm1::DuplicateLevel1Click));
    connect(SwapLevel1, &QAction::triggered, this, guarded(&TForm1::SwapLevel1Click));
    connect(ClearLevel1, &QAction::triggered, this, guarded(&TForm1::ClearLevel1Click));
    connect(MoveLevelTo1, &QAction::triggered, this, guarded(&TForm1::MoveLevelTo1Click));
    connect(InsertEmptyLevel1, &QAction::triggered, this, guarded(&TForm1::InsertEmptyLevel1Click));
    connect(LevelsPanel1, &QAction::triggered, this, guarded(&TForm1::LevelsPanel1Click));
    connect(levelOverview, &TLevelOverview::levelClicked, this, guarded(&TForm1::levelOverviewClick));
    connect(levelOverview, &TLevelOverview::moveRequested, this, guarded(&TForm1::levelOverviewMove));
    // Delete in the panel is Edit, Clear level.
    connect(levelOverview, &TLevelOverview::clearRequested, ClearLevel1, &QAction::trigger);
    // The menu lives on the stack, which works because exec() returns only after the menu has
    // closed. pasteLevels is declared after menu and is therefore destroyed first, taking itself
    // off its parent; the other way round the menu would delete an object on the stack.
    connect(levelOverview, &TLevelOverview::contextMenuRequested, this, Guarded([this](QPoint at) {
                QMenu menu(this);
                menu.setObjectName(QStringLiteral("levelContextMenu"));
                // Paste here is always levels, also while the clipboard holds rows of cells.
                QAction pasteLevels(QStringLiteral("&Paste level"), &menu);
                pasteLevels.setObjectName(QStringLiteral("PanelPasteLevel1"));
                // Shows the same key beside the entry as the Edit menu does.
                pasteLevels.setShortcut(PasteLevel1->shortcut());
                pasteLevels.setShortcutContext(Qt::WidgetShortcut);   // only while the menu is open
                connect(&pasteLevels, &QAction::triggered, this, Guarded(this, &TForm1::PasteLevelsClick));
                menu.addActions({CutLevel1, CopyLevel1, &pasteLevels, DuplicateLevel1, SwapLevel1, ClearLevel1});
                menu.exec(at);
            }));
    // The last level has no next place to be duplicated into.
    const auto enableDuplicate = [this] { DuplicateLevel1->setEnabled(Document().CurrentLevel() < LevelCount); };
    // The current level decides whether the command is enabled, so it is worked out anew on a
    // change of level and also when the whole set is replaced.
    connect(&session_.Signals(), &DocumentSignals::currentLevelChanged, this, enableDuplicate);
    connect(&session_.Signals(), &DocumentSignals::levelSetReplaced, this, enableDuplicate);
}

bool TForm1::HasRoomForLevelsPanel() const
{
    // The panel fits when the window is at least as wide as the layout and the narrowest dock
    // together: with a layout of 800 and a dock minimum of 200, a width of 1000 is enough and 999
    // is not.
    return width() >= ActualLayoutSize.width() + dockLevels->minimumSizeHint().width();
}

void TForm1::ShowLevelsPanelAtStart()
{
    // Wanted by default where a maximized window has room for it beside the layout; it shows once the
    // window really has that room (a window manager may not maximize it).
    const QScreen* const shown = screen();
    // The same sum as in HasRoomForLevelsPanel, but measured against the screen's usable width,
    // since the window may not have its final size yet. Without a screen the answer is no.
    const bool screenHasRoom = shown != nullptr && shown->availableGeometry().width() >=
                                                       ActualLayoutSize.width() + dockLevels->minimumSizeHint().width();
    levelsDock_->ShowAtStart(screenHasRoom);
    // A timer of zero runs the fit only after control is back in the event loop, when the window's
    // width can be judged better than during the start.
    QTimer::singleShot(0, this, Guarded(this, &TForm1::FitLevelsPanel));
}

void TForm1::resizeEvent(QResizeEvent* event)
{
    QMainWindow::resizeEvent(event);
    // Resize events can arrive before CreateLevelsPanel has set dockLevels, and before the window
    // is shown; neither may lead to a fit.
    if (dockLevels != nullptr && isVisible())
        RunGuarded([this] { FitLevelsPanel(); });
}

void TForm1::FitLevelsPanel()
{
    levelsDock_->Fit(HasRoomForLevelsPanel());
}

// Without room beside the layout the panel floats beside the window instead of covering it.
void TForm1::LevelsPanel1Click(bool checked)
{
    levelsDock_->ShowOrHide(checked, HasRoomForLevelsPanel());
}

void TForm1::levelOverviewClick(int level)
{
    Document().SetCurrentLevel(level);
}

void TForm1::levelOverviewMove(int from, int to)
{
    MoveLevelTo(session_, from, to);
}

// Cut, Copy and Clear level work on this selection, whereas Duplicate, Swap, Move and Insert work
// on the document's current level.
std::vector<int> TForm1::SelectedLevels() const
{
    return levelOverview->SelectedLevels();
}

void TForm1::DuplicateLevel1Click()
{
    const int level = Document().CurrentLevel();
    // Checked here as well as through the action's enabled state, so the handler holds the rule by
    // itself however it is called.
    if (level >= LevelCount)
        return;
    // Both places marked %1 are filled by the first arg(). For level 5 the text asks about level 5
    // and names the last level, such as 32 "SWIRL", as the one that is lost.
    const QString question = QStringLiteral("Duplicating level %1 moves the levels after it down by one place: "
                                            "the last level, %2, drops off the end.\n\nDuplicate level %1?")
                                 .arg(level)
                                 .arg(LastLevelText(Document().Levels()));
    if (AskToDuplicateLevel(this, question))
        DuplicateCurrentLevel(session_);
}

void TForm1::MoveLevelTo1Click()
{
    const int level = Document().CurrentLevel();
    const std::optional<int> place =
        AskForLevelNumber(QStringLiteral("Move level"), QStringLiteral("Move level %1 to place:").arg(level));
    // Nothing is moved when the question was cancelled or when the place given is the one the
    // level already has.
    if (place && *place != level)
        MoveLevelTo(session_, level, *place);
}

void TForm1::InsertEmptyLevel1Click()
{
    const int level = Document().CurrentLevel();
    const QString question = QStringLiteral("Inserting an empty level at %1 moves level %1 and the levels after it "
                                            "down by one place: the last level, %2, drops off the end.\n\n"
                                            "Insert an empty level at %1?")
                                 .arg(level)
                                 .arg(LastLevelText(Document().Levels()));
    // The same question box serves for duplicating and inserting, as both push the last level off
    // the end. Unlike Duplicate, this command has no check for level 32: there the level that
    // drops off is the current one.
    if (AskToDuplicateLevel(this, question))
        InsertEmptyLevelAtCurrent(session_);
}

// Asks until the answer is a number from 1 to LevelCount or the user cancels, which gives nullopt.
// The box starts with the current level's number.
std::optional<int> TForm1::AskForLevelNumber(const QString& title, const QString& label)
{
    QString typed = QString::number(Document().CurrentLevel());
    for (;;) {
        bool ok = false;
        // The typed text is both the input and the result, so a wrong entry is offered again for
        // correction: 40 brings the message and then the box with 40 still in it.
        typed = QInputDialog::getText(this, title, label, QLineEdit::Normal, typed, &ok);
        if (!ok)
            return std::nullopt;
        std::int32_t number = 0;
        if (TryStrToInt(typed.trimmed().toStdString(), number) && number >= 1 && number <= LevelCount)
            return number;
        ShowPlainMessage(LevelOutOfRangeMessage());
    }
}

void TForm1::SwapLevel1Click()
{
    const int level = Document().CurrentLevel();
    bool ok = false;
    // Proposes the next level, or the one before when the current level is the last: 5 proposes 6,
    // and 32 proposes 31. The box itself keeps the number within 1 to LevelCount, so no check
    // follows.
    const int other = QInputDialog::getInt(this, QStringLiteral("Swap level"),
                                           QStringLiteral("Swap level %1 with level:").arg(level),
                                           level < LevelCount ? level + 1 : level - 1, 1, LevelCount, 1, &ok);
    if (ok)
        SwapCurrentLevelWith(session_, other);
}

void TForm1::ClearLevel1Click()
{
    ClearLevels(session_, SelectedLevels());
}

} // namespace zq
