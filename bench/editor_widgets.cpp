// The editor's widgets and nothing else: the main window with its menus, the tool bar (plain icons),
// the playfield's place and the level panel, in their stored places, captions and fonts, the status
// line's captions (empty), the Levels, Stamps and History panels' docks built hidden (their contents
// are made when they first show); shown maximized like the editor. No
// tiles, no game file, no help window (the editor builds it when help is first asked for), no font
// fitting, no handlers. bench/startup.sh measures the editor against it: what the editor takes beyond
// this is the work of its start-up.
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QActionGroup>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QPixmap>
#include <QToolBar>

namespace {

// Replaces only the size and keeps the application's default family; a pixel size ignores the
// screen's dots per inch, like the fixed places below.
QFont WindowFont()
{
    QFont font;
    font.setPixelSize(11);
    return font;
}

// The client owns the label as its parent, so the raw new needs no delete. The bold 13 pixel font
// is set on the label itself and therefore outlasts the 11 pixel font that main later gives the
// whole window.
void AddLabel(QWidget* client, const char* caption, QRect place)
{
    auto* label = new QLabel(QString::fromLatin1(caption), client);
    QFont font;
    font.setBold(true);
    font.setPixelSize(13);
    label->setFont(font);
    label->setGeometry(place);
}

void AddBox(QWidget* client, const QStringList& items, QRect place)
{
    auto* box = new QComboBox(client);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    // An editable box gets a completer by default, and it can only be removed once setEditable has
    // made the line edit that holds it.
    box->setCompleter(nullptr);
    box->addItems(items);
    // Filling an empty box makes its first item current, so the index is cleared after addItems;
    // cleared earlier, it would become 0 again and the box would show its first entry instead of a
    // blank.
    box->setCurrentIndex(-1);
    box->setGeometry(place);
}

void AddButton(QWidget* client, const char* caption, QRect place)
{
    auto* button = new QPushButton(QString::fromLatin1(caption), client);
    button->setAutoDefault(false);
    button->setGeometry(place);
}

void AddMenus(QMainWindow& window)
{
    QMenuBar* bar = window.menuBar();
    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    file->addAction(QStringLiteral("&Open"));
    file->addAction(QStringLiteral("&Save"));
    file->addAction(QStringLiteral("Save as ..."));
    file->addSeparator();
    file->addAction(QStringLiteral("&Exit"));
    QMenu* edit = bar->addMenu(QStringLiteral("&Edit"));
    edit->addAction(QStringLiteral("&Undo"))->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    edit->addAction(QStringLiteral("&Redo"))
        ->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    QMenu* tools = bar->addMenu(QStringLiteral("&Tools"));
    auto* group = new QActionGroup(&window);
    QPixmap plain(24, 24);
    plain.fill(Qt::gray);
    auto* toolBar = new QToolBar(QStringLiteral("Tools"), &window);
    toolBar->setIconSize(plain.size());
    for (const char* name : {"&Brush", "&Line", "&Rectangle", "&Filled rectangle", "Flood &fill", "&Select"}) {
        QAction* tool = tools->addAction(QIcon(plain), QString::fromLatin1(name));
        tool->setCheckable(true);
        group->addAction(tool);
        toolBar->addAction(tool);
    }
    QAction* mirror = new QAction(QIcon(plain), QStringLiteral("&Mirror drawing"), &window);
    mirror->setCheckable(true);
    tools->addSeparator();
    tools->addAction(mirror);
    toolBar->addSeparator();
    toolBar->addAction(mirror);
    window.addToolBar(Qt::TopToolBarArea, toolBar);
    QMenu* view = bar->addMenu(QStringLiteral("&View"));
    for (const char* name : {"&Levels", "&History", "S&tamps"})
        view->addAction(QString::fromLatin1(name))->setCheckable(true);
    QMenu* windows = bar->addMenu(QStringLiteral("&Window"));
    windows->addAction(QStringLiteral("&New window"));
    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    help->addAction(QStringLiteral("&Help"));
    help->addSeparator();
    help->addAction(QStringLiteral("&About"));
}

// The result has no parent yet: the caller must hand it to an owner, as main does with setWidget.
// There is no layout; the playfield takes x 0 to 447 and the controls start at 448, so the widest
// label, 158 pixels, ends exactly at the client's width of 606.
QWidget* Panel()
{
    auto* client = new QWidget;
    client->setFixedSize(606, 384);
    auto* playfield = new QWidget(client);
    playfield->setFixedSize(448, 384);
    AddLabel(client, "Level number & name :", {448, 0, 158, 16});
    (new QLineEdit(QStringLiteral("1"), client))->setGeometry(448, 16, 37, 21);
    auto* name = new QLineEdit(client);
    name->setGeometry(488, 16, 49, 21);
    name->setMaxLength(5);
    name->setEnabled(false);
    AddLabel(client, "Type of bonus :", {448, 40, 108, 16});
    AddBox(client, {"Not a BONUS level", "How many bounces", "Clear up bricks", "Break thru wall"}, {448, 56, 145, 21});
    AddLabel(client, "Type of object :", {448, 84, 109, 16});
    AddBox(client, {"Disk", "Circle", "Triangle", "None"}, {448, 100, 145, 21});
    AddLabel(client, "How many shot :", {448, 124, 113, 16});
    AddBox(client, {"1 X", "2 X", "3 X", "4 X"}, {448, 140, 145, 21});
    AddButton(client, "F&irst level", {448, 164, 80, 25});
    AddButton(client, "&Previous level", {448, 192, 80, 25});
    AddButton(client, "&Next level", {448, 220, 80, 25});
    AddButton(client, "&Last level", {448, 248, 80, 25});
    AddButton(client, "&Change the name", {448, 276, 109, 25});
    AddButton(client, "Fill", {448, 304, 75, 25});
    AddButton(client, "Empty", {448, 332, 75, 25});
    (new QCheckBox(QStringLiteral("Unlimited live."), client))->setGeometry(448, 360, 97, 17);
    return client;
}

void AddPanelDocks(QMainWindow& window)
{
    for (const char* title : {"Levels", "History", "Stamps"}) {
        auto* dock = new QDockWidget(QString::fromLatin1(title), &window);
        dock->setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
        window.addDockWidget(Qt::RightDockWidgetArea, dock, Qt::Vertical);
        dock->hide();
    }
}

// The status line: the cell's caption, the presses' caption taking the rest, then the five kept at its
// right, all empty as before a game is loaded.
void AddStatusLine(QMainWindow& window)
{
    QStatusBar* bar = window.statusBar();
    bar->setSizeGripEnabled(true);
    bar->addWidget(new QLabel(bar));
    bar->addWidget(new QLabel(bar), 1);
    for (int caption = 0; caption < 5; ++caption)
        bar->addPermanentWidget(new QLabel(bar));
}

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Editor widgets"));
    AddMenus(window);
    auto* area = new QScrollArea(&window);
    area->setFrameShape(QFrame::NoFrame);
    area->setWidget(Panel());
    window.setCentralWidget(area);
    AddPanelDocks(window);
    AddStatusLine(window);
    window.setFont(WindowFont());
    window.move(46, 47);
    window.resize(640, 480);
    window.showMaximized();
    window.activateWindow();
    return application.exec();
}
