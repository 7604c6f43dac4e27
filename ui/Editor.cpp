#include "ui/StyleFittedBoxes.h"
#include "ui/Editor.h"

#include "ui/FileDrop.h"
#include "ui/StatusLine.h"

#include <QCheckBox>
#include <QDockWidget>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QWindowStateChangeEvent>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>

#include "level/AttributeItems.h"
#include "platform/EventGuard.h"
#include "ui/CheckBoxIndicator.h"
#include "ui/EntryChooser.h"
#include "ui/ClientLayout.h"
#include "ui/FocusExitTracker.h"
#include "ui/GameFileDialog.h"
#include "ui/KeyboardPainting.h"
#include "ui/LevelNameValidator.h"
#include "ui/MarkCommands.h"
#include "ui/NamedItems.h"
#include "ui/PanelAccessibleNames.h"
#include "ui/PanelButtons.h"
#include "ui/PlayfieldImage.h"
#include "ui/RememberedFontStretch.h"
#include "ui/WindowFont.h"
#include "ui/WindowSettings.h"
#include "ui/tools/ToolBox.h"

namespace zq {

TForm1* Form1 = nullptr;

namespace {

constexpr QRect RestoredBounds{46, 47, 640, 480};
constexpr int RestoreSettleMilliseconds = 100;

// The platform's key for a standard command, or the usual one where the platform names none (the
// platform without a desktop names no key for Save as and Quit).
QKeySequence StandardKey(QKeySequence::StandardKey command, const QKeySequence& usual)
{
    const QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    return keys.isEmpty() ? usual : keys.constFirst();
}

QLabel* PanelLabel(QWidget* client, const char* name, const char* caption, QRect place)
{
    auto* label = Named(new QLabel(QString::fromLatin1(caption), client), name);
    label->setFont(LabelFont());
    label->setGeometry(place);
    return label;
}

// A wheel turned over a box that does not have the focus would focus it and pick an item: scrolling
// the window past the panel would change the level. Only the box with the focus takes the wheel.
class WheelOnlyWhenFocused : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        return event->type() == QEvent::Wheel && !static_cast<QWidget*>(watched)->hasFocus();
    }
};

// A box shows its stored item as text with no item selected, and Qt steps from no item to the first:
// Down in a box that shows "3 X" would give "1 X". The item shown is selected, quietly, before an arrow
// key or the wheel steps from it.
class StepFromShownItem : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        auto* box = static_cast<QComboBox*>(watched);
        const bool steps = (event->type() == QEvent::KeyPress && IsStepKey(static_cast<QKeyEvent*>(event)->key())) ||
                           (event->type() == QEvent::Wheel && box->hasFocus());
        if (steps && box->currentIndex() < 0) {
            const int shown = box->findText(box->currentText(), Qt::MatchExactly);
            if (shown >= 0) {
                const QSignalBlocker quiet(box);
                box->setCurrentIndex(shown);
            }
        }
        return false;
    }

private:
    static bool IsStepKey(int key)
    {
        return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
    }
};

QComboBox* AttributeBox(QWidget* client, const char* name, const std::array<std::string_view, 4>& items,
                        QRect place)
{
    auto* box = Named(new QComboBox(client), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->setCompleter(nullptr);
    for (std::string_view item : items)
        box->addItem(ItemText(item));
    box->setCurrentIndex(-1);
    box->setGeometry(place);
    box->setFocusPolicy(Qt::StrongFocus);
    box->installEventFilter(new WheelOnlyWhenFocused(box));
    box->installEventFilter(new StepFromShownItem(box));
    // Qt picks the item whose text was typed when Enter is pressed in the edit field or the field
    // loses the focus; here only a pick from the list (or the arrow keys) chooses an item.
    QObject::disconnect(box->lineEdit(), SIGNAL(returnPressed()), box, nullptr);
    QObject::disconnect(box->lineEdit(), SIGNAL(editingFinished()), box, nullptr);
    return box;
}

template <typename Button>
Button* PanelButton(QWidget* client, const char* name, const char* caption, QRect place)
{
    auto* button = Named(new Button(QString::fromLatin1(caption), client), name);
    button->setAutoDefault(false);
    button->setGeometry(place);
    TakeFocusOnLeftPressOnly(button);
    return button;
}

} // namespace

QIcon EditorIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/icons/zq_edit-32.png"));
    icon.addFile(QStringLiteral(":/icons/zq_edit-48.png"));
    return icon;
}

TForm1::TForm1(QWidget* parent)
    : QMainWindow(parent)
{
    Form1 = this;
    setObjectName(QStringLiteral("Form1"));
    SetShownCaption(QString::fromLatin1(NoProgramCaption));
    setWindowIcon(EditorIcon());

    CreateMenus();
    CreateLevelCommands();
    CreateCellCommands();
    ConnectHistory();
    session_.SetSaveNameChooser([this] { return SaveDialog()->Run(); });
    session_.SetEntryChooser(ChooseEntryIn(this));

    clientArea = Named(new QScrollArea(this), "clientArea");
    clientArea->setFocusPolicy(Qt::NoFocus);
    clientArea->setFrameShape(QFrame::NoFrame);
    auto* client = Named(new QWidget, "clientLayout");
    client->setFixedSize(ActualLayoutSize);
    // The playfield scrolls in an area of its own where it is magnified beyond the room the panel leaves.
    playfieldArea = Named(new QScrollArea(client), "playfieldArea");
    playfieldArea->setFocusPolicy(Qt::NoFocus);
    playfieldArea->setFrameShape(QFrame::NoFrame);
    imgScreen = Named(new TPlayfieldImage(playfield_), "imgScreen");
    playfieldArea->setWidget(imgScreen);
    playfieldArea->setGeometry(imgScreen->rect());
    CreatePanel(client);
    CreateTools();
    clientArea->setWidget(client);
    setCentralWidget(clientArea);
    CreateLevelsPanel();
    CreateHistoryPanel();
    // Only once the panel is inside the window does the window's font reach its captions. It is the
    // font of the client area alone: the menus, the tool bar, the panels and the status line follow the
    // desktop's.
    ApplyRememberedFittingFont(clientArea, StoredWindowFont(),
                     {Label1, Label2, Label3, Label4, btnFirst, btnPrev, btnNextLevel, btnLast, btnChangeName,
                      btnFill, bntEmpty, cbOrokElet});
    // With the window's font, before the layout takes the panel's places.
    for (QComboBox* box : {cbBonus, cbTuzkerek, cbRepeat})
        FitBoxToStyle(box);

    ConnectHandlers();
    ConnectLevelCommands();
    ConnectCellCommands();
    FollowDocument();
    connect(&playfield_, &PlayfieldSurface::pixelsChanged, imgScreen, &TPlayfieldImage::ShowPictureArea);
    CreateUserAids();
    CreateKeyboardEditing();

    move(RestoredBounds.topLeft());
    resize(RestoredBounds.size());
}

TForm1::~TForm1()
{
    if (Form1 == this)
        Form1 = nullptr;
    // The docks announce their hiding as the window's base classes close it: no part of this window,
    // which is no longer whole by then, may still follow them.
    for (QDockWidget* dock : {dockLevels, dockHistory})
        if (dock != nullptr)
            dock->disconnect(this);
    if (dockLevels != nullptr)
        dockLevels->disconnect(LevelsPanel1);
    if (dockHistory != nullptr)
        dockHistory->disconnect(History1);
    // The aids that watch the application's events and the window go first: hiding the window as its
    // base classes go sends them events while the window itself is no longer whole.
    delete statusLine;
    statusLine = nullptr;
    delete fileDrop;
    fileDrop = nullptr;
    // What is drawn over the playfield goes before the playfield.
    delete keyboardPainting;
    keyboardPainting = nullptr;
    delete marks;
    marks = nullptr;
    delete tools;
    tools = nullptr;
}

void TForm1::CreateMenus()
{
    MainMenu1 = Named(new QMenuBar(this), "MainMenu1");
    setMenuBar(MainMenu1);
    File1 = Named(MainMenu1->addMenu(QStringLiteral("&File")), "File1");
    Open1 = MenuItem(File1, "Open1", "&Open");
    Open1->setShortcut(StandardKey(QKeySequence::Open, QKeySequence(Qt::CTRL | Qt::Key_O)));
    Save1 = MenuItem(File1, "Save1", "&Save");
    Save1->setShortcut(StandardKey(QKeySequence::Save, QKeySequence(Qt::CTRL | Qt::Key_S)));
    Saveas1 = MenuItem(File1, "Saveas1", "Save as ...");
    Saveas1->setShortcut(StandardKey(QKeySequence::SaveAs, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S)));
    RecentFiles1 = Named(File1->addMenu(QStringLiteral("&Recent files")), "RecentFiles1");
    N1 = Named(File1->addSeparator(), "N1");
    Exit1 = MenuItem(File1, "Exit1", "&Exit");
    Exit1->setShortcut(StandardKey(QKeySequence::Quit, QKeySequence(Qt::CTRL | Qt::Key_Q)));
    Edit1 = Named(MainMenu1->addMenu(QStringLiteral("&Edit")), "Edit1");
    Undo1 = MenuItem(Edit1, "Undo1", "&Undo");
    Undo1->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    Redo1 = MenuItem(Edit1, "Redo1", "&Redo");
    Redo1->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    CreateViewMenu();
    Help1 = Named(MainMenu1->addMenu(QStringLiteral("&Help")), "Help1");
    Help2 = MenuItem(Help1, "Help2", "&Help");
    Help2->setShortcut(StandardKey(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    N2 = Named(Help1->addSeparator(), "N2");
    About1 = MenuItem(Help1, "About1", "&About");
}

void TForm1::CreateViewMenu()
{
    // The zoom's items go first, before this separator (ZoomCommands).
    View1 = Named(MainMenu1->addMenu(QStringLiteral("&View")), "View1");
    View1->addSeparator();
    // Moving between the levels by key: the same handlers as the level panel's buttons.
    const struct {
        const char* name;
        const char* caption;
        QKeyCombination key;
        void (TForm1::*handler)();
    } levelItems[] = {
        {"PreviousLevel1", "&Previous level", Qt::Key_PageUp, &TForm1::btnPrevClick},
        {"NextLevel1", "&Next level", Qt::Key_PageDown, &TForm1::btnNextLevelClick},
        {"FirstLevel1", "&First level", Qt::CTRL | Qt::Key_Home, &TForm1::btnFirstClick},
        {"LastLevel1", "&Last level", Qt::CTRL | Qt::Key_End, &TForm1::btnLastClick},
    };
    for (const auto& item : levelItems) {
        QAction* const action = MenuItem(View1, item.name, item.caption);
        action->setShortcut(QKeySequence(item.key));
        connect(action, &QAction::triggered, this, Guarded(this, item.handler));
    }
    View1->addSeparator();
    marks = new MarkCommands(View1, this);
}

void TForm1::CreatePanel(QWidget* client)
{
    // The label shows its caption as it is: a single "&" needs no doubling without a buddy.
    Label1 = PanelLabel(client, "Label1", "Level number & name :", {448, 0, 158, 16});
    eLevelNumber = Named(new QLineEdit(QStringLiteral("1"), client), "eLevelNumber");
    eLevelNumber->setGeometry(448, 16, 37, 21);
    eLevelName = Named(new QLineEdit(client), "eLevelName");
    eLevelName->setGeometry(488, 16, 49, 21);
    eLevelName->setMaxLength(NameLength);
    eLevelName->setValidator(new LevelNameValidator(eLevelName));
    eLevelName->setEnabled(false);
    Label2 = PanelLabel(client, "Label2", "Type of bonus :", {448, 40, 108, 16});
    cbBonus = AttributeBox(client, "cbBonus", BonusItems, {448, 56, 145, 21});
    Label3 = PanelLabel(client, "Label3", "Type of object :", {448, 84, 109, 16});
    cbTuzkerek = AttributeBox(client, "cbTuzkerek", ObjectItems, {448, 100, 145, 21});
    Label4 = PanelLabel(client, "Label4", "How many shot :", {448, 124, 113, 16});
    cbRepeat = AttributeBox(client, "cbRepeat", ShotItems, {448, 140, 145, 21});
    NamePanelFields(eLevelNumber, eLevelName, cbBonus, cbTuzkerek, cbRepeat);

    btnFirst = PanelButton<QPushButton>(client, "btnFirst", "F&irst level", {448, 164, 80, 25});
    btnPrev = PanelButton<QPushButton>(client, "btnPrev", "&Previous level", {448, 192, 80, 25});
    btnNextLevel = PanelButton<QPushButton>(client, "btnNextLevel", "&Next level", {448, 220, 80, 25});
    btnLast = PanelButton<QPushButton>(client, "btnLast", "&Last level", {448, 248, 80, 25});
    btnChangeName = PanelButton<QPushButton>(client, "btnChangeName", "&Change the name", {448, 276, 109, 25});
    btnFill = PanelButton<TPressButton>(client, "btnFill", "Fill", {448, 304, 75, 25});
    btnFill->setToolTip(QStringLiteral("Avail.: Alone, CTRL, SHIFT !"));
    bntEmpty = PanelButton<QPushButton>(client, "bntEmpty", "Empty", {448, 332, 75, 25});
    cbOrokElet = Named(new QCheckBox(QStringLiteral("Unlimited live."), client), "cbOrokElet");
    cbOrokElet->setGeometry(448, 360, 97, 17);
    TakeFocusOnLeftPressOnly(cbOrokElet);
    FrameCheckBoxIndicator(cbOrokElet);

    QWidget* const tabOrder[] = {eLevelNumber, eLevelName, cbBonus, btnFirst, btnPrev, btnNextLevel, btnLast,
                                 btnChangeName, btnFill, bntEmpty, cbTuzkerek, cbRepeat, cbOrokElet};
    for (std::size_t i = 1; i < std::size(tabOrder); ++i)
        setTabOrder(tabOrder[i - 1], tabOrder[i]);
}

void TForm1::ConnectHandlers()
{
    // Every handler runs under the guard, so that a failure ends up in the error report.
    const auto guarded = [this](auto handler) { return Guarded(this, handler); };
    connect(imgScreen, &TPlayfieldImage::mouseDown, this, guarded(&TForm1::imgScreenMouseDown));
    connect(imgScreen, &TPlayfieldImage::mouseMove, this, guarded(&TForm1::imgScreenMouseMove));
    connect(imgScreen, &TPlayfieldImage::mouseUp, this, guarded(&TForm1::imgScreenMouseUp));
    connect(btnFill, &TPressButton::mouseDown, this,
            Guarded([this](Qt::MouseButton, Qt::KeyboardModifiers modifiers) { bntFillMouseDown(modifiers); }));
    connect(bntEmpty, &QPushButton::clicked, this, guarded(&TForm1::bntEmptyClick));
    connect(btnFirst, &QPushButton::clicked, this, guarded(&TForm1::btnFirstClick));
    connect(btnPrev, &QPushButton::clicked, this, guarded(&TForm1::btnPrevClick));
    connect(btnNextLevel, &QPushButton::clicked, this, guarded(&TForm1::btnNextLevelClick));
    connect(btnLast, &QPushButton::clicked, this, guarded(&TForm1::btnLastClick));
    connect(btnChangeName, &QPushButton::clicked, this, guarded(&TForm1::btnChangeNameClick));
    connect(cbBonus, &QComboBox::activated, this, guarded(&TForm1::cbBonusChange));
    connect(cbTuzkerek, &QComboBox::activated, this, guarded(&TForm1::cbTuzkerekChange));
    connect(cbRepeat, &QComboBox::activated, this, guarded(&TForm1::cbRepeatChange));
    connect(cbOrokElet, &QCheckBox::clicked, this, guarded(&TForm1::cbOrokEletClick));
    connect(Open1, &QAction::triggered, this, guarded(&TForm1::Open1Click));
    connect(Save1, &QAction::triggered, this, guarded(&TForm1::Save1Click));
    connect(Saveas1, &QAction::triggered, this, guarded(&TForm1::Saveas1Click));
    connect(Exit1, &QAction::triggered, this, guarded(&TForm1::Exit1Click));
    connect(Undo1, &QAction::triggered, this, guarded(&TForm1::Undo1Click));
    connect(Redo1, &QAction::triggered, this, guarded(&TForm1::Redo1Click));
    connect(Help2, &QAction::triggered, this, guarded(&TForm1::Help2Click));
    connect(About1, &QAction::triggered, this, guarded(&TForm1::About1Click));
    // Enter confirms the level number or the name, as leaving the edit does.
    connect(eLevelNumber, &QLineEdit::returnPressed, this, guarded(&TForm1::eLevelNumberExit));
    connect(eLevelName, &QLineEdit::returnPressed, this, guarded(&TForm1::eLevelNameExit));

    exitTracker_ = new FocusExitTracker(this);
    exitTracker_->SetExitHandler(eLevelNumber, [this] { eLevelNumberExit(); });
    exitTracker_->SetExitHandler(eLevelName, [this] { eLevelNameExit(); });
    RouteUndoKeys();
}

void TForm1::FormCreate(const std::string& programFile, const std::string& entry)
{
    // The document starts at level 1 with no file name; the load shows level 1 on the frame. The file
    // opened at start goes into Recent files as any open does.
    LoadTiles(tiles_, QFile::encodeName(QDir::currentPath()).toStdString());
    session_.LoadAtStart(programFile, entry);
}

void TForm1::ShowAtStart()
{
    eLevelNumber->setFocus();
    eLevelNumber->selectAll();
    ShowLevelsPanelAtStart();
    // A first run starts maximized, restoring to the bounds the window was made with.
    if (RestoreWindowPlacement(*this))
        show();
    else
        showMaximized();
    activateWindow();
}

void TForm1::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange || restoredBoundsFitted_)
        return;
    const auto* change = static_cast<QWindowStateChangeEvent*>(event);
    if ((change->oldState() & Qt::WindowMaximized) && windowState() == Qt::WindowNoState) {
        restoredBoundsFitted_ = true;
        // The window manager tells the frame of the restored window right after the state change.
        QTimer::singleShot(RestoreSettleMilliseconds, this, Guarded(this, &TForm1::FitRestoredBounds));
    }
}

void TForm1::FitRestoredBounds()
{
    if (windowState() != Qt::WindowNoState || geometry() != QRect(geometry().topLeft(), RestoredBounds.size()))
        return;   // the user has moved on
    const QRect frame = frameGeometry();
    const QRect client = geometry();
    const QMargins margins(client.left() - frame.left(), client.top() - frame.top(), frame.right() - client.right(),
                           frame.bottom() - client.bottom());
    if (margins.isNull())
        return;
    setGeometry(RestoredBounds.marginsRemoved(margins));
}

void TForm1::ShowLevel()
{
    ShowLevelPanel();
    DrawLevel();
}

void TForm1::ShowLevelPanel()
{
    const int level = Document().CurrentLevel();
    eLevelNumber->setText(QString::number(level));
    eLevelName->setText(QString::fromLatin1(Document().Levels().LevelNames[level - 1]));
    for (const LevelAttribute attribute :
         {LevelAttribute::BonusType, LevelAttribute::ObjectType, LevelAttribute::ShotCount})
        ShowItemText(AttributeBoxOf(attribute), StoredItemIndex(attribute));
}

QComboBox* TForm1::AttributeBoxOf(LevelAttribute attribute) const
{
    switch (attribute) {
    case LevelAttribute::BonusType: return cbBonus;
    case LevelAttribute::ObjectType: return cbTuzkerek;
    case LevelAttribute::ShotCount: break;
    }
    return cbRepeat;
}

int TForm1::StoredItemIndex(LevelAttribute attribute) const
{
    return ItemIndexOf(attribute, Document().Attribute(Document().CurrentLevel(), attribute));
}

QString TForm1::ItemText(const QComboBox* box, int index)
{
    return index >= 0 && index < box->count() ? box->itemText(index) : QString();
}

void TForm1::ShowItemText(QComboBox* box, int index)
{
    const QString text = ItemText(box, index);
    box->setCurrentIndex(-1);
    box->setEditText(text);
}

void TForm1::DrawFrame()
{
    zq::DrawFrame(playfield_);
}

void TForm1::DrawLevel()
{
    zq::DrawLevel(playfield_, Document());
}

} // namespace zq
