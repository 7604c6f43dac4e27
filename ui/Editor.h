#pragma once
#include <QIcon>
#include <QMainWindow>
#include <QString>
#include <functional>
#include <vector>
#include <string>
#include <string_view>

#include "level/AttributeItems.h"
#include "level/BrickCode.h"
#include "level/LevelDocument.h"
#include "level/SavedFileRecord.h"
#include "ui/DocumentSignals.h"
#include "view/BrickPainting.h"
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
class QUndoStack;

namespace zq {

class FileDrop;
class FocusExitTracker;
class TLevelOverview;
class GameFileDialog;
class PlayfieldZoom;
class RecentFiles;
class StatusLine;
class TPlayfieldImage;
class TPressButton;

// The main window: the playfield, the level panel beside it and the menu bar. Every control carries
// its own name as its object name. The window owns the document it shows, for the whole run, and
// follows it: the caption, the check box, the panel and the playfield show what the document holds.
//
// Every change a user makes to the document runs through EditDocument, which records it as a step of
// the undo history; the routines under "Edits" are the kinds of change.
class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    // Creates the window hidden, with every control in its stored state and an empty document, and
    // makes it Form1. The creation handler FormCreate is run by start-up, not here.
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    // Start-up's work inside the window: the tiles from the working directory, the game file (ZELMO.PRG
    // unless the command line named another), the frame and level 1. Failures are raised; start-up
    // reports them.
    void FormCreate(const std::string& programFile);

    // Shows the window maximized and active, with the keyboard focus in the level-number edit.
    void ShowAtStart();

    // The document the window shows and edits, and its announcements as Qt signals, for a view to
    // follow with one connection.
    LevelDocument& Document() { return document_; }
    DocumentSignals& Signals() { return documentSignals_; }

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
    // View: the zoom of the playfield, and moving between the levels by key.
    QMenu* View1 = nullptr;
    QAction* ZoomIn1 = nullptr;
    QAction* ZoomOut1 = nullptr;
    QAction* ActualSize1 = nullptr;
    QAction* PreviousLevel1 = nullptr;
    QAction* NextLevel1 = nullptr;
    QAction* FirstLevel1 = nullptr;
    QAction* LastLevel1 = nullptr;
    // Whole levels, on the Edit menu and the Levels panel's context menu.
    QAction* CutLevel1 = nullptr;
    QAction* CopyLevel1 = nullptr;
    QAction* PasteLevel1 = nullptr;
    QAction* DuplicateLevel1 = nullptr;
    QAction* SwapLevel1 = nullptr;
    QAction* ClearLevel1 = nullptr;
    QAction* LevelsPanel1 = nullptr;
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

    // The history of the user's changes since the last load; clean where they were last loaded or saved.
    QUndoStack* undoStack = nullptr;
    // The game file as the last load or save left it, so that Save sees a change by another program.
    SavedFileRecord savedFile;

    // The scroll area that holds the fixed layout and gives a small window its scroll bars.
    QScrollArea* clientArea = nullptr;

    // The status line, the zoom, the recent files and the drop of a file on the window.
    StatusLine* statusLine = nullptr;
    PlayfieldZoom* zoom = nullptr;
    RecentFiles* recentFiles = nullptr;
    FileDrop* fileDrop = nullptr;

    // The Levels panel: a dock beside the layout with the overview of all 32 levels.
    QDockWidget* dockLevels = nullptr;
    TLevelOverview* levelOverview = nullptr;

    // Event handlers
    void imgScreenMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void imgScreenMouseMove(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void imgScreenMouseUp(Qt::MouseButton button);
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
    void DuplicateLevel1Click();
    void SwapLevel1Click();
    void ClearLevel1Click();
    void LevelsPanel1Click(bool checked);
    void levelOverviewClick(int level);
    void levelOverviewMove(int from, int to);
    // Runs when the window is about to close, by any means: gives whether it may close, after asking
    // about unsaved changes.
    bool FormCloseQuery();
    void Help2Click();
    void About1Click();
    // Opens a game file chosen from File, Recent files or dropped on the window, after the question
    // about unsaved changes; false when the user cancelled it. A failed load is raised.
    bool OpenGameFile(const QString& path);

    // Changes the document by change and records it as one step of the undo history, named what; a
    // change that changed nothing is no step. The steps of one paint stroke (strokeNumber not 0) merge.
    void EditDocument(const QString& what, const std::function<void(LevelDocument&)>& change, int strokeNumber = 0);

    // Edits: the kinds of change a user makes, each through EditDocument. A paint stroke is the press on
    // the playfield and the cells the pointer then moves into while the button stays held; it is one
    // step. The unlimited-lives check box toggles itself on a click, which cbOrokEletClick then stores.
    void BeginPaintStroke(PressButton button, int x, int y, bool shift, bool ctrl);
    void ContinuePaintStroke(int x, int y, bool shift, bool ctrl);
    void EndPaintStroke();
    void FillCurrentLevel(BrickCode code);
    void EmptyCurrentLevel();
    void StoreLevelName(const std::string& name);
    // Stores the value of an attribute box's item (0 to 3).
    void StoreAttribute(LevelAttribute attribute, int index);
    // Whole levels: each changes the levels it names, keeping their outer columns in place, and makes
    // the level a user would look at next the current one.
    void MoveLevelTo(int from, int to);
    void DuplicateCurrentLevel();
    void SwapCurrentLevelWith(int other);
    void ClearLevels(const std::vector<int>& levels);
    // The levels Cut, Copy and Clear act on: those selected in the Levels panel, else the current one.
    std::vector<int> SelectedLevels() const;
    // Puts levels on the system clipboard as text in the level text form and as a picture.
    void CopyLevelsToClipboard(const std::vector<int>& levels);
    // Puts the levels of a text (UTF-8) over the current level and the ones after it. A text with a
    // mistake, or with more levels than there are places from the current one on, changes nothing and
    // is reported, with the line of the mistake.
    void PasteLevelText(const std::string& text);

    // Whether the window has room for the Levels panel beside the layout.
    bool HasRoomForLevelsPanel() const;

signals:
    // A game file was opened by the user, or the levels were saved into one.
    void gameFileOpened(const QString& path);
    void gameFileSaved(const QString& path);
    // The window closes, its unsaved changes saved or discarded by the user.
    void closingSettled();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    // Restores recovered changes as a load does, and asks the unsaved-changes question at a logout.
    friend class RecoveryKeeper;

    void CreateMenus();
    void CreateViewMenu();
    void CreateUserAids();
    void CreateLevelCommands();
    void CreateLevelsPanel();
    void ConnectLevelCommands();
    void ShowLevelsPanelAtStart();
    // Docks the panel where there is room, and hides a docked panel where there is none.
    void FitLevelsPanel();
    void CreatePanel(QWidget* client);
    GameFileDialog* OpenDialog();
    GameFileDialog* SaveDialog();
    void CreateHistory();
    void ConnectHandlers();
    void FollowDocument();
    void RouteUndoKeys();
    void PaintStrokeCell(int x, int y, bool shift, bool ctrl);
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
    void ShowStoredLevelName();
    void ShowStoredAttribute(LevelAttribute attribute);
    // Loads a game file, starting a new history. Failures are raised.
    void LoadGameFile(const QString& path);
    // Writes the levels into a game file (the caller marks them saved where they are). Failures are
    // raised.
    void SaveInto(const std::string& name);
    // File, Save and File, Save as; true when the file was written, false when the dialog was
    // cancelled. A successful save into the file that Save writes, or with nothing loaded, marks the
    // level set as saved. Failures are raised.
    bool SaveLevels();
    bool SaveThroughDialog();
    // Whether a save under name writes the file that the caption names and Save writes (any spelling
    // of it). A save elsewhere is a copy, and leaves the levels' saved state as it was.
    bool IsCaptionFile(const std::string& name) const;
    // Whether a save under name may go on: yes when it creates a file or writes the caption's file,
    // else as the user answers the question before replacing another file.
    bool MayReplace(const std::string& name);

    // After a load: the history starts anew, and the level set counts as saved.
    void StartNewHistory();
    // Offers to save the unsaved changes before an action that would throw them away ("closing");
    // gives whether the action may go on.
    bool SettleUnsavedChanges(const QString& beforeWhat);
    // Sets the caption with the modified marker's place after the text.
    void SetShownCaption(const QString& text);
    // The name as the name edit shows it, and a name as the level set stores it (5 characters).
    std::string TypedLevelName() const;
    static std::string StoredLevelName(const std::string& name);
    // Whether the level-number edit, the name edit or an attribute box holds typing not confirmed yet.
    bool LevelNumberHoldsTyping() const;
    bool LevelNameHoldsTyping() const;
    static bool BoxHoldsTyping(const QComboBox* box, int storedIndex);
    // The text of a box's item, or an empty text for an index the box does not have.
    static QString ItemText(const QComboBox* box, int index);

    // The window is placed by its outer bounds, but Qt sizes its client area, and the window manager's
    // frame is known only once the window is framed: the first restore from maximized fits the client
    // area so that the outer size is the stored one.
    void FitRestoredBounds();
    bool restoredBoundsFitted_ = false;
    // The user's wish for the Levels panel, kept in the settings; the panel can be hidden for want of
    // room while the wish is to see it.
    bool levelsPanelWanted_ = false;
    bool levelsPanelHiddenForRoom_ = false;

    // Declared in this order so that the document outlives its views.
    TileSet tiles_;
    PlayfieldSurface playfield_{tiles_};
    LevelDocument document_;
    PlayfieldView playfieldView_{document_, playfield_};
    DocumentSignals documentSignals_{document_};

    FocusExitTracker* exitTracker_ = nullptr;

    struct PaintStroke {
        bool active = false;
        PressButton button = PressButton::Left;
        int x = 0;   // the pointer's last position on the playfield
        int y = 0;
        bool inCell = false;   // the pointer is over an editable cell, the one below
        int row = 0;
        int column = 0;
        int number = 0;   // counts the strokes, so that the cells of one merge into one step
    } stroke_;
};

// The caption while no game file is loaded.
inline constexpr char NoProgramCaption[] = "Zelmo Quab Leveleditor : No program loaded";

// The main window, from the moment it exists until it is destroyed.
extern TForm1* Form1;

// The program's icon, in the sizes it comes in.
QIcon EditorIcon();

// An attribute item's text as the boxes show it.
inline QString ItemText(std::string_view item)
{
    return QString::fromLatin1(item.data(), static_cast<qsizetype>(item.size()));
}

} // namespace zq
