#pragma once
#include <QIcon>
#include <QMainWindow>
#include <functional>
#include <memory>
#include <string>

#include "editing/EditingSession.h"
#include "level/LevelDocument.h"
#include "ui/LevelPanel.h"      // the level box's message and the attribute items' texts, for the window's users
#include "ui/WindowCaption.h"   // the caption without a game file
#include "view/Playfield.h"

class QAction;
class QCheckBox;
class QComboBox;
class QFileDialog;
class QLabel;
class QLineEdit;
class QMenu;
class QMenuBar;
class QPushButton;

namespace zq {

struct EditorParts;
class TPlayfieldImage;
class TPressButton;

// The main window: the playfield, the level panel beside it and the menu bar. Every control and menu
// item carries its own name as its object name. The window holds the editing session for the whole run
// and is made of parts that each own their commands and follow the session's document (the File, Edit,
// View and Tools menus, the whole levels' commands, the level panel, the Levels and History panels, the
// status line). The handlers of the window's own controls call the parts in one line each.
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
    EditingSession& Session();
    LevelDocument& Document() { return Session().Document(); }

    // Brings the level panel and the playfield in line with the document's CurrentLevel.
    void ShowLevel();
    // The playfield's walls and cleared inside; the cells of the CurrentLevel.
    void DrawFrame();
    void DrawLevel();

    // The playfield's picture (its Tiles() are those it is drawn with).
    PlayfieldSurface& Playfield();

    TPlayfieldImage* imgScreen = nullptr;
    QMenuBar* MainMenu1 = nullptr;
    QMenu* File1 = nullptr;
    QAction* Open1 = nullptr;
    QAction* Save1 = nullptr;
    QAction* Exit1 = nullptr;
    // Made on their first use by the File commands, then living as long as the window.
    QFileDialog* dlgOpen = nullptr;
    QFileDialog* dlgSave = nullptr;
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

    // Event handlers
    void imgScreenMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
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
    void Open1Click();
    void Save1Click();
    void Saveas1Click();
    void Exit1Click();
    void Help2Click();
    void About1Click();
    // Runs when the window is about to close, by any means: gives whether it may close, after asking
    // about unsaved changes.
    bool FormCloseQuery();
    // Closes the window without asking again: FormCloseQuery has been answered (File, Exit asks every
    // window first).
    void CloseAnswered();

signals:
    // The window closes, its unsaved changes saved or discarded by the user.
    void closingSettled();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The session, the playfield it is drawn on and the parts of the window, in the order they are made.
    std::unique_ptr<EditorParts> parts_;
};

// The start-up window, from the moment it exists until it closes; then the oldest window still open
// (OpenWindows).
extern TForm1* Form1;

// Puts a window whose game file is loaded into the program's open windows (OpenWindows), with its
// session and its closing, until it closes or goes. Once the start-up window has gone, the oldest
// window still open becomes Form1 and takes the help window with it, so that it lives as long as a
// window does.
void AddToOpenWindows(TForm1& window);

// The program's icon, in the sizes it comes in.
QIcon EditorIcon();

} // namespace zq
