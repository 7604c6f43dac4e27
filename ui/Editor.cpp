#include "ui/Editor.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QImage>
#include <QMenuBar>
#include <QPixmap>
#include <QPushButton>
#include <QScrollArea>

#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "ui/About.h"
#include "ui/ClientLayout.h"
#include "ui/CommandKeyRouter.h"
#include "ui/CompareCommands.h"
#include "ui/CompareWithWindows.h"
#include "ui/EntryChooser.h"
#include "ui/EditCommands.h"
#include "ui/EditorIconPixels.h"
#include "ui/ExportCommands.h"
#include "ui/FileCommands.h"
#include "ui/FocusExitTracker.h"
#include "ui/HistoryPanel.h"
#include "ui/LevelCommands.h"
#include "ui/LevelsFromOtherWindows.h"
#include "ui/LevelsPanel.h"
#include "ui/NamedItems.h"
#include "ui/OpenWindows.h"
#include "ui/PanelButtons.h"
#include "ui/PlayfieldImage.h"
#include "ui/Questions.h"
#include "ui/RememberedFontStretch.h"
#include "ui/RestoredBoundsFit.h"
#include "ui/StampCommands.h"
#include "ui/StatusLine.h"
#include "ui/StyleFittedBoxes.h"
#include "ui/TestPlay.h"
#include "ui/ToolCommands.h"
#include "ui/Unit2.h"
#include "ui/ViewCommands.h"
#include "ui/WindowCommands.h"
#include "ui/WindowFont.h"
#include "ui/WindowSettings.h"
#include "ui/tools/ToolBox.h"
#include "view/PlayfieldView.h"

namespace zq {

TForm1* Form1 = nullptr;

// Declared in this order so that the session's document outlives its views; the parts are children of
// the window, and those that watch it or draw over the playfield go first as it goes.
struct EditorParts {
    explicit EditorParts(QWidget* window)
        : questions(window)
    {
    }

    TileSet tiles;
    PlayfieldSurface playfield{tiles};
    WindowQuestions questions;
    EditingSession session{questions};
    PlayfieldView playfieldView{session.Document(), session.Signals(), playfield};

    FileCommands* files = nullptr;
    EditCommands* edit = nullptr;
    ViewCommands* view = nullptr;
    LevelCommands* levels = nullptr;
    LevelPanel* panel = nullptr;
    ToolCommands* tools = nullptr;
    LevelsPanel* levelsPanel = nullptr;
    HistoryPanel* historyPanel = nullptr;
    CommandKeyRouter* commandKeys = nullptr;
    StatusLine* statusLine = nullptr;
    CompareCommands* compare = nullptr;

    // The closing question was answered before the window was told to close (File, Exit asks every
    // window first): the close asks nothing again.
    bool closingAnswered = false;
};

namespace {

constexpr QRect RestoredBounds{46, 47, 640, 480};

void CreateHelpMenu(TForm1& form)
{
    form.Help1 = Named(form.MainMenu1->addMenu(QStringLiteral("&Help")), "Help1");
    form.Help2 = MenuItem(form.Help1, "Help2", "&Help");
    const QList<QKeySequence> helpKeys = QKeySequence::keyBindings(QKeySequence::HelpContents);
    form.Help2->setShortcut(helpKeys.isEmpty() ? QKeySequence(Qt::Key_F1) : helpKeys.constFirst());
    form.N2 = Named(form.Help1->addSeparator(), "N2");
    form.About1 = MenuItem(form.Help1, "About1", "&About");
}

void TakePanelControls(TForm1& form, const LevelPanelControls& controls)
{
    form.Label1 = controls.Label1;
    form.eLevelNumber = controls.eLevelNumber;
    form.eLevelName = controls.eLevelName;
    form.Label2 = controls.Label2;
    form.cbBonus = controls.cbBonus;
    form.Label3 = controls.Label3;
    form.cbTuzkerek = controls.cbTuzkerek;
    form.Label4 = controls.Label4;
    form.cbRepeat = controls.cbRepeat;
    form.btnFirst = controls.btnFirst;
    form.btnPrev = controls.btnPrev;
    form.btnNextLevel = controls.btnNextLevel;
    form.btnLast = controls.btnLast;
    form.btnChangeName = controls.btnChangeName;
    form.btnFill = controls.btnFill;
    form.bntEmpty = controls.bntEmpty;
    form.cbOrokElet = controls.cbOrokElet;
}

// Every handler runs under the guard, so that a failure ends up in the error report.
void ConnectHandlers(TForm1& form)
{
    const auto guarded = [&form](auto handler) { return Guarded(&form, handler); };
    QObject::connect(form.imgScreen, &TPlayfieldImage::mouseDown, &form, guarded(&TForm1::imgScreenMouseDown));
    QObject::connect(form.btnFill, &TPressButton::mouseDown, &form,
                     Guarded([&form](Qt::MouseButton, Qt::KeyboardModifiers modifiers) { form.bntFillMouseDown(modifiers); }));
    QObject::connect(form.bntEmpty, &QPushButton::clicked, &form, guarded(&TForm1::bntEmptyClick));
    QObject::connect(form.btnFirst, &QPushButton::clicked, &form, guarded(&TForm1::btnFirstClick));
    QObject::connect(form.btnPrev, &QPushButton::clicked, &form, guarded(&TForm1::btnPrevClick));
    QObject::connect(form.btnNextLevel, &QPushButton::clicked, &form, guarded(&TForm1::btnNextLevelClick));
    QObject::connect(form.btnLast, &QPushButton::clicked, &form, guarded(&TForm1::btnLastClick));
    QObject::connect(form.btnChangeName, &QPushButton::clicked, &form, guarded(&TForm1::btnChangeNameClick));
    QObject::connect(form.cbBonus, &QComboBox::activated, &form, guarded(&TForm1::cbBonusChange));
    QObject::connect(form.cbTuzkerek, &QComboBox::activated, &form, guarded(&TForm1::cbTuzkerekChange));
    QObject::connect(form.cbRepeat, &QComboBox::activated, &form, guarded(&TForm1::cbRepeatChange));
    QObject::connect(form.Open1, &QAction::triggered, &form, guarded(&TForm1::Open1Click));
    QObject::connect(form.Save1, &QAction::triggered, &form, guarded(&TForm1::Save1Click));
    QObject::connect(form.Saveas1, &QAction::triggered, &form, guarded(&TForm1::Saveas1Click));
    QObject::connect(form.Exit1, &QAction::triggered, &form, guarded(&TForm1::Exit1Click));
    QObject::connect(form.Help2, &QAction::triggered, &form, guarded(&TForm1::Help2Click));
    QObject::connect(form.About1, &QAction::triggered, &form, guarded(&TForm1::About1Click));
    // Enter confirms the level number or the name, as leaving the edit does.
    QObject::connect(form.eLevelNumber, &QLineEdit::returnPressed, &form, guarded(&TForm1::eLevelNumberExit));
    QObject::connect(form.eLevelName, &QLineEdit::returnPressed, &form, guarded(&TForm1::eLevelNameExit));

    auto* const exitTracker = new FocusExitTracker(&form);
    exitTracker->SetExitHandler(form.eLevelNumber, [&form] { form.eLevelNumberExit(); });
    exitTracker->SetExitHandler(form.eLevelName, [&form] { form.eLevelNameExit(); });
}

// What the window offers beyond the level editing itself: the status line, the picture exports, the
// test play, the zoom of the playfield, the recent files, the drop of a file on the window and the
// comparison with another file.
void CreateUserAids(TForm1& form, EditorParts& parts, QScrollArea* clientArea, QScrollArea* playfieldArea)
{
    const ToolBox& tools = parts.tools->Tools();
    parts.statusLine = Named(new StatusLine(parts.session, form.imgScreen, form.statusBar()), "statusLine");
    QObject::connect(&tools, &ToolBox::statusChanged, parts.statusLine, &StatusLine::ShowTool);
    parts.statusLine->ShowTool(tools.ActiveName(), tools.StatusText(), false, tools.Active().PressPutsBricks());
    new ExportCommands(&form, form.File1, parts.files->RecentFilesItem(), parts.session.Document(), parts.tiles,
                       *parts.statusLine);
    auto* const testPlay = Named(new TestPlay(parts.session, &form), "testPlay");
    testPlay->AddToMenus(form.File1, parts.files->RecentFilesItem(), parts.tools->Menu());
    parts.view->ShowOn(form.imgScreen, clientArea, playfieldArea);
    parts.files->OfferRecentFilesAndDrops(*parts.statusLine);
    QObject::connect(testPlay, &TestPlay::noted, parts.statusLine, &StatusLine::ShowNote);
    parts.compare = Named(new CompareCommands({parts.session, parts.view->Menu(), parts.edit->Menu(), form.imgScreen,
                                               parts.levelsPanel->Overview(), *parts.statusLine,
                                               [&parts] { return parts.files->ChooseGameFile(); },
                                               [&parts](const std::string& fileName, const GameContainer& container,
                                                        const std::vector<std::size_t>& programs) {
                                                   return parts.questions.ChooseEntry(fileName, container, programs);
                                               },
                                               [&parts](int level) { parts.panel->GoToLevel(level); }},
                                              &form),
                          "compareCommands");
    new WindowCommands(form, form.File1, form.Open1, form.Exit1, form.Help1, parts.session, parts.tiles,
                       [files = parts.files] { return files->ChooseGameFile(); });
    new LevelsFromOtherWindows(form, parts.session, *parts.levelsPanel->Overview());
    new CompareWithWindows(form, *parts.compare);
}

// The keyboard beside the mouse: the playfield in the Tab order with its cell cursor, and the rule that
// decides where the keys of the editing commands go.
void CreateKeyboardEditing(TForm1& form, EditorParts& parts)
{
    parts.levelsPanel->KeepTabOrder(form.cbOrokElet, form.imgScreen);
    CommandKeyRouter* const commandKeys = parts.commandKeys;
    for (QAction* tool : parts.tools->RoutedCommands())
        commandKeys->RouteTool(tool);
    // T is no tool key: typed into the level-number box it goes into the box.
    commandKeys->Route(parts.edit->TransparentEmptyCellsItem());
    commandKeys->SetLevelNumberBox(form.eLevelNumber, [&parts] { return !parts.panel->LevelNumberHoldsTyping(); });
    for (QAction* command : parts.edit->RoutedCommands())
        commandKeys->Route(command);
    parts.tools->PaintWithKeyboard(parts.session, *commandKeys);
    parts.view->ShowMarksOn(form.imgScreen);
}

} // namespace

QIcon EditorIcon()
{
    QIcon icon;
    for (const IconPixels& image : EditorIconImages)
        icon.addPixmap(QPixmap::fromImage(
            QImage(reinterpret_cast<const uchar*>(image.argb), image.size, image.size, QImage::Format_ARGB32)));
    return icon;
}

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
    , parts_(std::make_unique<EditorParts>(this))
{
    if (Form1 == nullptr)
        Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    EditorParts& parts = *parts_;
    new WindowCaption(this, parts.session);
    setWindowIcon(EditorIcon());

    MainMenu1 = Named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);
    parts.files = new FileCommands(this, MainMenu1, parts.session, dlgOpen, dlgSave);
    File1 = parts.files->Menu();
    Open1 = parts.files->OpenItem();
    Save1 = parts.files->SaveItem();
    Saveas1 = parts.files->SaveAsItem();
    N1 = parts.files->Separator();
    Exit1 = parts.files->ExitItem();
    parts.edit = new EditCommands(this, MainMenu1, parts.session);
    parts.view = new ViewCommands(this, MainMenu1);
    CreateHelpMenu(*this);
    parts.levels = new LevelCommands(this, parts.edit->Menu(), parts.session, parts.tiles, *parts.edit);
    parts.edit->AddCellCommands(parts.levels->CutItem(), parts.levels->CopyItem());

    auto* const clientArea = Named(new QScrollArea(this), "clientArea");
    clientArea->setFocusPolicy(Qt::NoFocus);
    clientArea->setFrameShape(QFrame::NoFrame);
    auto* client = Named(new QWidget, "clientLayout");
    client->setFixedSize(ActualLayoutSize);
    // The playfield scrolls in an area of its own where it is magnified beyond the room the panel leaves.
    auto* const playfieldArea = Named(new QScrollArea(client), "playfieldArea");
    playfieldArea->setFocusPolicy(Qt::NoFocus);
    playfieldArea->setFrameShape(QFrame::NoFrame);
    imgScreen = Named(new TPlayfieldImage(parts.playfield), "imgScreen");
    playfieldArea->setWidget(imgScreen);
    playfieldArea->setGeometry(imgScreen->rect());
    parts.panel = new LevelPanel(client, parts.session);
    TakePanelControls(*this, parts.panel->Controls());
    parts.tools = new ToolCommands(this, MainMenu1, Help1->menuAction(), parts.session, imgScreen);
    clientArea->setWidget(client);
    setCentralWidget(clientArea);
    parts.levelsPanel = new LevelsPanel(this, parts.view->Menu(), parts.session, parts.tiles, imgScreen);
    parts.historyPanel = new HistoryPanel(this, parts.view->Menu(), parts.session, *parts.levelsPanel);
    new StampCommands(this, parts.edit->Menu(), parts.edit->TransformItem(), parts.view->Menu(), parts.session,
                      parts.tiles, parts.tools->Tools(), *parts.levelsPanel);
    // Only once the panel is inside the window does the window's font reach its captions. It is the
    // font of the client area alone: the menus, the tool bar, the panels and the status line follow the
    // desktop's.
    ApplyRememberedFittingFont(clientArea, StoredWindowFont(),
                     {Label1, Label2, Label3, Label4, btnFirst, btnPrev, btnNextLevel, btnLast, btnChangeName,
                      btnFill, bntEmpty, cbOrokElet});
    // With the window's font, before the layout takes the panel's places.
    for (QComboBox* box : {cbBonus, cbTuzkerek, cbRepeat})
        FitBoxToStyle(box);

    // The key rule goes before the other watchers of the window's keys (the status line), which see
    // each key before it.
    parts.commandKeys = Named(new CommandKeyRouter(this), "commandKeys");
    parts.commandKeys->SetTypingKeys(parts.edit->UndoItem()->shortcuts(), parts.edit->RedoItem()->shortcuts());
    ConnectHandlers(*this);
    parts.panel->RouteKeys(*parts.commandKeys, parts.levels->CopyItem()->shortcuts(),
                           parts.levels->CutItem()->shortcuts(), parts.levels->PasteItem()->shortcuts());
    parts.levels->Connect(parts.levelsPanel->Overview());
    parts.edit->Connect(parts.tools->Tools());
    parts.view->Connect(*parts.panel);
    connect(&parts.playfield, &PlayfieldSurface::pixelsChanged, imgScreen, &TPlayfieldImage::ShowPictureArea);
    CreateUserAids(*this, parts, clientArea, playfieldArea);
    CreateKeyboardEditing(*this, parts);

    new RestoredBoundsFit(this, RestoredBounds);
    move(RestoredBounds.topLeft());
    resize(RestoredBounds.size());
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
    // The docks announce their hiding as the window's base classes close it: no part of this window,
    // which is no longer whole by then, may still follow them.
    parts_->levelsPanel->StopFollowingDock();
    parts_->historyPanel->StopFollowingDock();
    // The comparison shows itself in the status line and draws over the playfield: it goes before both.
    delete parts_->compare;
    parts_->compare = nullptr;
    // The aids that watch the application's events and the window go first: hiding the window as its
    // base classes go sends them events while the window itself is no longer whole.
    delete parts_->commandKeys;
    parts_->commandKeys = nullptr;
    delete parts_->statusLine;
    parts_->statusLine = nullptr;
    parts_->files->StopTakingDrops();
    // What is drawn over the playfield goes before the playfield.
    parts_->tools->RemoveKeyboardPainting();
    parts_->view->RemoveMarks();
    parts_->tools->RemoveTools();
}

EditingSession& TForm1::Session()
{
    return parts_->session;
}

PlayfieldSurface& TForm1::Playfield()
{
    return parts_->playfield;
}

void TForm1::FormCreate(const std::string& programFile, const std::string& entry)
{
    // The document starts at level 1 with no file name; the load shows level 1 on the frame. The file
    // opened at start goes into Recent files as any open does.
    LoadTiles(parts_->tiles, QFile::encodeName(QDir::currentPath()).toStdString());
    parts_->session.LoadAtStart(programFile, entry);
}

void TForm1::FormCreate(const TileSet& tiles, const std::function<void(EditingSession&)>& load)
{
    parts_->tiles = tiles;
    load(parts_->session);
}

void TForm1::ShowAtStart()
{
    eLevelNumber->setFocus();
    eLevelNumber->selectAll();
    parts_->levelsPanel->ShowAtStart();
    // A first run starts maximized, restoring to the bounds the window was made with.
    if (RestoreWindowPlacement(*this))
        show();
    else
        showMaximized();
    activateWindow();
}

void TForm1::ShowLevel()
{
    parts_->panel->ShowLevel();
    DrawLevel();
}

void TForm1::DrawFrame()
{
    zq::DrawFrame(parts_->playfield);
}

void TForm1::DrawLevel()
{
    zq::DrawLevel(parts_->playfield, Document());
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    RunGuarded([&] { mayClose = FormCloseQuery(); });
    event->setAccepted(mayClose);
    if (mayClose) {
        RunGuarded([this] { SaveWindowPlacement(*this); });
        emit closingSettled();
    }
}

bool TForm1::FormCloseQuery()
{
    if (parts_->closingAnswered)
        return true;
    // A name being typed is stored first: the window closes without the focus ever leaving the edit.
    parts_->panel->StoreOpenName();
    return parts_->files->MayClose();
}

void TForm1::CloseAnswered()
{
    parts_->closingAnswered = true;
    if (!close())
        parts_->closingAnswered = false;
}

// The handlers of the window's own controls: the playfield's press goes to the active tool.
void TForm1::imgScreenMouseDown(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y)
{
    parts_->tools->Tools().Press(button, modifiers, x, y);
}

void TForm1::bntFillMouseDown(Qt::KeyboardModifiers modifiers)
{
    FillCurrentLevel(Session(), FillValue(modifiers & Qt::ShiftModifier, modifiers & Qt::ControlModifier));
}

void TForm1::bntEmptyClick() { EmptyCurrentLevel(Session()); }
void TForm1::eLevelNumberExit() { parts_->panel->ConfirmLevelNumber(); }
void TForm1::eLevelNameExit() { parts_->panel->ConfirmLevelName(); }
void TForm1::btnFirstClick() { parts_->panel->GoToFirst(); }
void TForm1::btnPrevClick() { parts_->panel->GoToPrevious(); }
void TForm1::btnNextLevelClick() { parts_->panel->GoToNext(); }
void TForm1::btnLastClick() { parts_->panel->GoToLast(); }
void TForm1::btnChangeNameClick() { parts_->panel->OpenNameEdit(); }
void TForm1::cbBonusChange(int) { parts_->panel->PickAttribute(LevelAttribute::BonusType); }
void TForm1::cbTuzkerekChange(int) { parts_->panel->PickAttribute(LevelAttribute::ObjectType); }
void TForm1::cbRepeatChange(int) { parts_->panel->PickAttribute(LevelAttribute::ShotCount); }
void TForm1::Open1Click() { parts_->files->Open(); }
void TForm1::Save1Click() { parts_->files->Save(); }
void TForm1::Saveas1Click() { parts_->files->SaveAs(); }
void TForm1::Exit1Click() { OpenWindows::Instance().CloseAll(); }

void TForm1::Help2Click()
{
    // The help window belongs to the oldest window open, and moves on with it (see AddToOpenWindows).
    HelpWindow(Form1 != nullptr ? Form1 : this)->exec();
}

void TForm1::About1Click() { ShowAbout(); }

void AddToOpenWindows(TForm1& window)
{
    OpenWindows& open = OpenWindows::Instance();
    QObject::connect(&window, &TForm1::closingSettled, &open, [&open, &window] { open.Remove(window); });
    // The start-up window has gone: the oldest one still open takes its place, with the help window,
    // which would otherwise go with it.
    QObject::connect(&open, &OpenWindows::windowClosed, &window, [&open, added = &window](QMainWindow* closed) {
        if ((Form1 == closed || Form1 == nullptr) && !open.Windows().empty() && open.Windows().front() == added) {
            Form1 = added;
            if (Form2 != nullptr && Form2->parentWidget() == closed)
                Form2->setParent(Form1, Form2->windowFlags());
        }
    });
    open.Add(window, window.Session(),
             {[&window] { return window.FormCloseQuery(); }, [&window] { window.CloseAnswered(); }});
}

} // namespace zq
