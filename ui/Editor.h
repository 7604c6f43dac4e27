#pragma once
#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>
#include <string>
#include <string_view>

#include "editing/CellEdits.h"
#include "editing/EditingSession.h"
#include "level/AttributeItems.h"
#include "level/LevelDocument.h"
#include "ui/Questions.h"
#include "view/Playfield.h"
#include "view/PlayfieldView.h"
#include "view/Tiles.h"

class QAction;
class QCheckBox;
class QComboBox;
class QDockWidget;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QMouseEvent;
class QPushButton;
class QScrollArea;
class QToolBar;

namespace zq {

class CommandKeyRouter;
class FileDrop;
class HistoryView;
class KeyboardPainting;
class PanelDock;
class MarkCommands;
class FocusExitTracker;
class TLevelOverview;
class GameFileDialog;
class StatusLine;
class TestPlay;
class TPlayfieldImage;
class TPressButton;
class ToolBox;

// The main window: the playfield, the level panel beside it and the menu bar. Every control carries
// its own name as its object name. The window holds the editing session for the whole run and follows
// its document: the caption, the check box, the panel and the playfield show what the document holds.
// The handlers turn the user's input into calls of the session, which makes every change, load and save.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window hidden, with every control in its stored state and an empty document, and
    // makes it Form1 where there is none yet (see OpenWindows). The creation handler FormCreate is run
    // by start-up, not here.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Start-up's work inside the window: the tiles from the working directory, the game file (ZELMO.PRG
    // unless the command line named another), the frame and level 1. Failures are raised; start-up
    // reports them.
    void FormCreate(const std::string& programFile, const std::string& entry = {});
    // A further window's creation handler: the tiles as the program's first window holds them, then
    // the game file, loaded by load. Failures are raised.
    void FormCreate(const TileSet& tiles, const std::function<void(EditingSession&)>& load);

    // Shows the window maximized and active, with the keyboard focus in the level-number edit.
    void ShowAtStart();

    // The editing session the window shows, and its document.
    EditingSession& Session() { return session_; }
    LevelDocument& Document() { return session_.Document(); }
    const LevelDocument& Document() const { return session_.Document(); }

    // Brings the level panel and the playfield in line with the document's CurrentLevel.
    void ShowLevel();
    // The playfield's walls and cleared inside; the cells of the CurrentLevel.
    void DrawFrame();
    void DrawLevel();

    // The playfield's picture and the tiles it is drawn with.
    PlayfieldSurface& Playfield() { return playfield_; }
    const TileSet& Tiles() const { return tiles_; }

    // Playfield
    TPlayfieldImage* imgScreen = nullptr;

    // Menus
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Exit1 = nullptr;
    QMenu* RecentFiles1 = nullptr;   // File, Recent files
    QMenu* Edit1 = nullptr;
    QAction* Undo1 = nullptr;
    QAction* Redo1 = nullptr;
    // View: the zoom of the playfield (ZoomCommands), and moving between the levels by key.
    QMenu* View1 = nullptr;
    // Whole levels, on the Edit menu and the Levels panel's context menu.
    QAction* CutLevel1 = nullptr;
    QAction* CopyLevel1 = nullptr;
    QAction* PasteLevel1 = nullptr;
    QAction* DuplicateLevel1 = nullptr;
    QAction* SwapLevel1 = nullptr;
    QAction* MoveLevelTo1 = nullptr;       // asks for the place to move the current level to
    QAction* InsertEmptyLevel1 = nullptr;
    QAction* ClearLevel1 = nullptr;
    QAction* LevelsPanel1 = nullptr;
    QAction* History1 = nullptr;   // View, History: shows or hides the History panel
    // The commands of the cells selected on the playfield (the session's selection): the selection
    // commands on the Edit menu, the arrow keys that move the selected cells (window actions without a
    // menu item) and the Edit, Transform submenu.
    QAction* SelectAll1 = nullptr;
    QAction* Deselect1 = nullptr;
    QAction* DeleteCells1 = nullptr;
    QAction* TransparentEmptyCells1 = nullptr;   // a toggle: moved and pasted empty cells keep what is under them
    QAction* MoveCellsUp1 = nullptr;
    QAction* MoveCellsDown1 = nullptr;
    QAction* MoveCellsLeft1 = nullptr;
    QAction* MoveCellsRight1 = nullptr;
    QMenu* Transform1 = nullptr;
    QAction* FlipHorizontally1 = nullptr;
    QAction* FlipVertically1 = nullptr;
    QAction* ShiftUp1 = nullptr;
    QAction* ShiftDown1 = nullptr;
    QAction* ShiftLeft1 = nullptr;
    QAction* ShiftRight1 = nullptr;
    // Tools: the tools of the playfield, one active at a time, and mirror drawing; the same on the tool bar.
    QMenu* Tools1 = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QAction* MirrorDrawing1 = nullptr;
    QAction* MirrorTopBottom1 = nullptr;
    ToolBox* tools = nullptr;
    // File, Test play and its settings on the Tools menu.
    TestPlay* testPlay = nullptr;
    // The file dialogs are made on their first use (each takes a noticeable part of a start-up) and
    // then live as long as the window, remembering the path last confirmed in them.
    QFileDialog* dlgOpen = nullptr;
    QFileDialog* dlgSave = nullptr;

    // Level panel
    QLineEdit* eLevelNumber = nullptr;
    QLabel* Label1 = nullptr;
    QLineEdit* eLevelName = nullptr;
    QPushButton* btnNextLevel = nullptr;
    QPushButton* btnPrev = nullptr;
    QPushButton* btnLast = nullptr;
    QPushButton* btnFirst = nullptr;
    QAction* N1 = nullptr;
    QAction* Saveas1 = nullptr;
    QComboBox* cbBonus = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* btnChangeName = nullptr;
    TPressButton* btnFill = nullptr;
    QPushButton* bntEmpty = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cbTuzkerek = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cbRepeat = nullptr;
    QCheckBox* cbOrokElet = nullptr;   // shows the document's unlimited-lives flag; a click toggles it
    QMenu* Help1 = nullptr;
    QAction* Help2 = nullptr;
    QAction* N2 = nullptr;
    QAction* About1 = nullptr;

    // The scroll area that holds the layout and gives a small window its scroll bars, and the one the
    // playfield scrolls in when it is magnified beyond the room the panel leaves.
    QScrollArea* clientArea = nullptr;
    QScrollArea* playfieldArea = nullptr;

    // The status line and the drop of a file on the window (the recent files are a part of their own).
    StatusLine* statusLine = nullptr;
    FileDrop* fileDrop = nullptr;
    // Decides whether a key of an editing command runs it or stays with the control that has the
    // focus: the actions of the tools, the transforms and the selection put their keys under it.
    CommandKeyRouter* commandKeys = nullptr;
    // What is drawn over the playfield besides the tools' shapes: the grid and the outline of the cell
    // under the pointer (View, Show grid and Highlight cell), and the cell cursor of painting with the
    // keyboard.
    MarkCommands* marks = nullptr;
    KeyboardPainting* keyboardPainting = nullptr;

    // The Levels panel: a dock beside the layout with the overview of all 32 levels.
    QDockWidget* dockLevels = nullptr;
    TLevelOverview* levelOverview = nullptr;
    // The History panel: the steps of the history, a click going back or forward to one.
    QDockWidget* dockHistory = nullptr;
    HistoryView* historyView = nullptr;

    // Event handlers
    void imgScreenMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void imgScreenMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void imgScreenMouseUp(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void bntFillMouseDown(Qt::KeyboardModifiers modifiers);
    void bntEmptyClick();
    void eLevelNumberExit();
    void eLevelNameExit();
    void btnFirstClick();
    void btnPrevClick();
    void btnNextLevelClick();
    void btnLastClick();
    void btnChangeNameClick();
    void cbBonusChange(int index);
    void cbTuzkerekChange(int index);
    void cbRepeatChange(int index);
    void cbOrokEletClick(bool checked);
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Exit1Click();
    void Undo1Click();
    void Redo1Click();
    void CutLevel1Click();
    void CopyLevel1Click();
    void PasteLevel1Click();
    // The Levels panel's Paste: levels, whatever the clipboard holds.
    void PasteLevelsClick();
    std::string AnsweredClipboardText() const;
    void DuplicateLevel1Click();
    void SwapLevel1Click();
    void MoveLevelTo1Click();
    void InsertEmptyLevel1Click();
    void ClearLevel1Click();
    void LevelsPanel1Click(bool checked);
    void SelectAll1Click();
    void Deselect1Click();
    void DeleteCells1Click();
    void FlipCellsClick(FlipAxis axis);
    void MoveCellsClick(int rows, int columns);
    void levelOverviewClick(int level);
    void levelOverviewMove(int from, int to);
    // Runs when the window is about to close, by any means: gives whether it may close, after asking
    // about unsaved changes.
    bool FormCloseQuery();
    // Closes the window without asking again: FormCloseQuery has been answered (File, Exit asks every
    // window first).
    void CloseAnswered();
    void Help2Click();
    void About1Click();
    // The levels Cut, Copy and Clear act on: those selected in the Levels panel, else the current one.
    std::vector<int> SelectedLevels() const;
    // Puts levels on the system clipboard as text in the level text form and as a picture.
    void CopyLevelsToClipboard(const std::vector<int>& levels);

    // Whether the window has room for the Levels panel beside the layout.
    bool HasRoomForLevelsPanel() const;

signals:
    // The window closes, its unsaved changes saved or discarded by the user.
    void closingSettled();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void CreateMenus();
    void CreateViewMenu();
    void CreateTools();
    void CreateUserAids();
    void CreateKeyboardEditing();
    void CreateLevelCommands();
    void CreateLevelsPanel();
    void ConnectLevelCommands();
    void CreateCellCommands();
    void ConnectCellCommands();
    // The selection's part of the Edit menu: Cut and Copy say whether they take cells or levels, and
    // the commands that need selected cells are enabled while there are some.
    void ShowSelectionCommands();
    // Paste says whether the clipboard holds cells or levels; asks the clipboard's owner (an answer
    // within wait, else the text stays as it is).
    void ShowPasteCommand(std::chrono::milliseconds wait);
    void CopySelectedCells();
    void ChooseSelectTool();
    // Puts the cells of a clipboard text at the selection's top-left cell, else where they were copied
    // from, else at the top-left editable cell, and selects them. A mistake is raised with its line.
    void PasteCellsText(const std::string& text);
    void ShowLevelsPanelAtStart();
    // Docks the panel where there is room, and hides a docked panel where there is none.
    void FitLevelsPanel();
    void CreatePanel(QWidget* client);
    GameFileDialog* OpenDialog();
    GameFileDialog* SaveDialog();
    void ConnectHistory();
    void CreateHistoryPanel();
    void MakeHistoryView();
    void History1Click(bool checked);
    void ConnectHandlers();
    void FollowDocument();
    void RouteUndoKeys();
    // The three attribute boxes share one handler: it stores the item picked in the box.
    void AttributeBoxChange(LevelAttribute attribute);
    QComboBox* AttributeBoxOf(LevelAttribute attribute) const;
    // The list index of the stored value of an attribute of the CurrentLevel.
    int StoredItemIndex(LevelAttribute attribute) const;
    // Shows the text of a box's item the way ShowLevel does: the text only, no item selected.
    static void ShowItemText(QComboBox* box, int index);
    // What the window shows of the document where it follows a change: the caption for the file name,
    // and the name or an attribute of the CurrentLevel where the panel shows another one.
    void SetCaption(const std::string& caption);
    // The level panel's part of ShowLevel: the playfield follows the document by itself.
    void ShowLevelPanel();
    void ShowStoredLevelName();
    void ShowStoredAttribute(LevelAttribute attribute);
    // Sets the caption with the modified marker's place after the text.
    void SetShownCaption(const QString& text);
    // Asks for a level number until one from 1 to 32 is given, refusing another with the level box's
    // message; nothing for a cancel.
    std::optional<int> AskForLevelNumber(const QString& title, const QString& label);
    // The name as the name edit shows it.
    std::string TypedLevelName() const;
    // Whether the level-number edit, the name edit or an attribute box holds typing not confirmed yet.
    bool LevelNumberHoldsTyping() const;
    bool LevelNameHoldsTyping() const;
    void StoreTypedLevelName();
    static bool BoxHoldsTyping(const QComboBox* box, int storedIndex);
    // The text of a box's item, or an empty text for an index the box does not have.
    static QString ItemText(const QComboBox* box, int index);

    // The window is placed by its outer bounds, but Qt sizes its client area, and the window manager's
    // frame is known only once the window is framed: the first restore from maximized fits the client
    // area so that the outer size is the stored one.
    void FitRestoredBounds();
    bool restoredBoundsFitted_ = false;
    // The docks of the Levels panel (its user's wish remembered, hidden for want of room) and of the
    // History panel.
    PanelDock* levelsDock_ = nullptr;
    PanelDock* historyDock_ = nullptr;

    // Declared in this order so that the session's document outlives its views.
    TileSet tiles_;
    PlayfieldSurface playfield_{tiles_};
    WindowQuestions questions_{this};
    EditingSession session_{questions_};
    PlayfieldView playfieldView_{session_.Document(), session_.Signals(), playfield_};

    FocusExitTracker* exitTracker_ = nullptr;
    bool closingAnswered_ = false;
};

// The caption while no game file is loaded.
inline constexpr char NoProgramCaption[] = "Zelmo Quab Leveleditor : No program loaded";

// The main window, from the moment it exists until it is destroyed.
extern TForm1* Form1;

// The program's icon, in the sizes it comes in.
QIcon EditorIcon();

// The level box's answer to a number that names no level, shown wherever a level number is asked for.
inline QString LevelOutOfRangeMessage() { return QStringLiteral("Please 1 between 32 !"); }

// An attribute item's text as the boxes show it.
inline QString ItemText(std::string_view item)
{
    return QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
}

} // namespace zq
