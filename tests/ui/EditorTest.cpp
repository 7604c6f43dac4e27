// The main window as it opens: start-up with and without its files, the order of the reports, the
// stored layout, menus, tab order and the end of the program.
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>
#include <QTimer>
#include <string_view>

#include "EditorFixture.h"
#include "level/LevelSet.h"
#include "platform/ApplicationTitle.h"
#include "ui/Editor.h"
#include "ui/PlayfieldImage.h"
#include "ui/StatusLine.h"
#include "ui/Unit2.h"
#include "ui/WindowFont.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq::test {
namespace {

// The caption is compared whole, so its spelling counts: "Leveleditor" has a capital L here, while
// the captions with a loaded file are expected with a small one.
const QString NoProgramCaption = QStringLiteral("Zelmo Quab Leveleditor : No program loaded");

// Walks the whole screen grid, works out from the document which tile belongs at each place and
// compares it with the tile really shown. It reads the document through Form1, so the editor must
// have been started first. The level counts from 1.
void ExpectFrameAndLevelShown(int level)
{
    for (int row = 0; row < ScreenRows; ++row) {
        for (int column = 0; column < ScreenColumns; ++column) {
            // Screen rows start at the top of the playfield and grid rows at GridTopScreenRow, so
            // the rows above the grid come out negative here and fail the range test below.
            const int gridRow = row - GridTopScreenRow;
            int expected = tileEmpty;
            // The grid is tested before the walls, so inside it the side columns are judged by the
            // level's own cells. Outside it the top row and the two side columns must be grey, and
            // what is left stays empty; the bottom row gets no wall of its own.
            if (gridRow >= 0 && gridRow < GridRows)
                expected = TileForCell(Form1->Document().Levels().LevelGrids[CellIndex(level, gridRow, column)], gridRow);
            else if (row == 0 || column == 0 || column == ScreenColumns - 1)
                expected = tileGrey;
            EXPECT_EQ(ShownTile(row, column), expected) << "screen row " << row << ", column " << column;
        }
    }
}

// Checks the panel as it stands before a level has been put into it. The tests whose start-up
// loads no game use it to show that the failed load left nothing half filled in.
void ExpectPanelInStoredState(const TForm1& window)
{
    EXPECT_EQ(window.eLevelNumber->text(), "1");
    EXPECT_EQ(window.eLevelName->text(), "");
    EXPECT_FALSE(window.eLevelName->isEnabled());
    // An editable box can show a text while its index is -1, so the empty text and the missing
    // choice are checked separately.
    for (const QComboBox* box : {window.cbBonus, window.cbTuzkerek, window.cbRepeat}) {
        EXPECT_EQ(box->currentText(), "") << box->objectName().toStdString();
        EXPECT_EQ(box->currentIndex(), -1) << box->objectName().toStdString();
    }
    EXPECT_FALSE(window.cbOrokElet->isChecked());
}

TEST_F(EditorTest, OpensMaximizedOnTheSampleGameWithLevelOneAndTheFocusInTheNumber)
{
    Start();
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(ShownCaption(), "Zelmo Quab leveleditor : ZELMO.PRG");
    EXPECT_EQ(CurrentFileName(), "ZELMO.PRG");
    EXPECT_TRUE(window->isMaximized());
    // normalGeometry() is the place a maximized window goes back to, so the stored position and
    // size can be checked without leaving the maximized state.
    EXPECT_EQ(window->normalGeometry(), QRect(46, 47, 640, 480));
    // The extra parentheses keep the commas inside the braces from being taken as separators
    // between the macro's arguments.
    EXPECT_EQ(window->windowIcon().availableSizes(), (QList<QSize>{{32, 32}, {48, 48}}));
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);
    // The number is selected as well as focused, so the first digit typed replaces it instead of
    // being added to it.
    EXPECT_EQ(window->eLevelNumber->selectedText(), "1");

    // Levels count from 1 but the arrays of the level set from 0, so index 0 holds the values of
    // level one.
    EXPECT_EQ(window->eLevelName->text(), QString::fromLatin1(Levels().LevelNames[0]));
    EXPECT_FALSE(window->eLevelName->isEnabled());
    EXPECT_EQ(window->cbBonus->currentText(), ItemText(BonusItems[Levels().BonusTypes[0]]));
    EXPECT_EQ(window->cbTuzkerek->currentText(), ItemText(ObjectItems[Levels().ObjectTypes[0]]));
    // ShotCounts holds the count itself while ShotItems is indexed from 0: a count of 1 is shown
    // by item 0, hence the subtraction.
    EXPECT_EQ(window->cbRepeat->currentText(), ItemText(ShotItems[Levels().ShotCounts[0] - 1]));
    // The box shows the text of an item without that item being the current one, so currentIndex()
    // does not tell which value a freshly shown level has.
    EXPECT_EQ(window->cbRepeat->currentIndex(), -1);
    ExpectFrameAndLevelShown(1);
}

// The icon's pixels are compiled in from the shipped PNG files: at every size and in every mode asked
// for, the window manager and the title bar get the very images that the files give.
TEST(EditorIconTest, ShowsThePixelsOfTheShippedFilesAtEverySize)
{
    QIcon shipped;
    for (const char* size : {"32", "48"})
        shipped.addFile(QStringLiteral(ZQ_DATA_DIR "/icons/zq_edit-%1.png").arg(QLatin1String(size)));
    const QIcon icon = EditorIcon();
    EXPECT_EQ(icon.availableSizes(), shipped.availableSizes());
    // The files hold 32 and 48 pixels only. The other sizes make QIcon choose or scale an image,
    // and the modes other than Normal make it derive one, so the comparison reaches those paths
    // too.
    for (const int size : {16, 24, 32, 40, 48, 64})
        for (const QIcon::Mode mode : {QIcon::Normal, QIcon::Disabled, QIcon::Active, QIcon::Selected})
            EXPECT_EQ(icon.pixmap(size, mode).toImage(), shipped.pixmap(size, mode).toImage())
                << size << " pixels, mode " << mode;
}

// A load draws the playfield once: the frame (which clears the inside) and then the level, each one
// time, not the level, the frame and the level again.
TEST_F(EditorTest, ALoadDrawsTheLevelOnceAndLeavesTheWalls)
{
    Start();
    PlayfieldSurface& playfield = window->Playfield();
    const QRect wall(5 * TileWidth, 0, TileWidth, TileHeight);   // a tile of the top wall
    const QRect cell(5 * TileWidth, (5 + GridTopScreenRow) * TileHeight, TileWidth, TileHeight);
    int wallDraws = 0;
    int cellDraws = 0;
    // Connected after Start(), so the drawing at start-up is not counted. An area counts only if
    // it equals the tile's rectangle exactly; each comparison gives 0 or 1, which is added to the
    // counter.
    const QMetaObject::Connection counting = QObject::connect(&playfield, &PlayfieldSurface::changed, [&](const QRect& area) {
        wallDraws += area == wall;
        cellDraws += area == cell;
    });
    {
        // The file that is already loaded is loaded again: the walls need no change, while the
        // level is put on the screen anew.
        FileDialogAnswer answer(Type(PathOf(QStringLiteral("ZELMO.PRG"))));
        window->Open1->trigger();
        ASSERT_EQ(answer.Shown(), 1);
    }
    // The lambda holds references to the two local counters, and the window outlives this test
    // body. Left connected, a later change of the playfield would write to variables that are
    // gone.
    QObject::disconnect(counting);
    // The shipped tiles are each a cell's size: the walls drawn at start-up stand.
    EXPECT_EQ(wallDraws, 0);
    EXPECT_EQ(cellDraws, 1) << "drawn by the level alone";
    // The count shows that the cell was drawn once; this shows that it was drawn with the right
    // tile.
    EXPECT_EQ(ShownGridTile(5, 5), TileForCell(Levels().LevelGrids[CellIndex(1, 5, 5)], 5));
}

TEST_F(EditorTest, WithoutTheGameFileReportsItBeforeTheWindowAndOpensEmpty)
{
    // The file has to go before Start(), because the editor loads it while starting.
    RemoveFile(QStringLiteral("ZELMO.PRG"));
    Start();
    // Comparing the whole list proves that there was this one report and no second one.
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"File not found."});
    EXPECT_EQ(messages.at(0).kind, ShownMessage::ErrorReport);
    // windowVisibleAtMessage runs parallel to messages: entry 0 tells whether the window was on
    // the screen when message 0 came.
    EXPECT_FALSE(windowVisibleAtMessage.at(0));
    EXPECT_EQ(ShownCaption(), NoProgramCaption);
    EXPECT_EQ(CurrentFileName(), "");
    EXPECT_EQ(CurrentLevel(), 1);
    EXPECT_FALSE(window->Playfield().IsDrawn());
    ExpectPanelInStoredState(*window);
    EXPECT_EQ(QApplication::focusWidget(), window->eLevelNumber);
}

TEST_F(EditorTest, WithATileMissingReportsItAndLoadsNoGame)
{
    // ZELMO.PRG stays in the folder here. That the editor still ends up with no file name shows
    // that a missing tile stops the game from being loaded at all.
    RemoveFile(QStringLiteral("ALFAL.BMP"));
    Start();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"Cannot open file ALFAL.BMP."});
    EXPECT_FALSE(windowVisibleAtMessage.at(0));
    EXPECT_EQ(CurrentFileName(), "");
    EXPECT_EQ(ShownCaption(), NoProgramCaption);
    EXPECT_FALSE(window->Playfield().IsDrawn());
    ExpectPanelInStoredState(*window);
    // One missing tile does not cost the others: a tile whose file is there keeps its picture, and
    // the missing one is plain white at the normal tile size.
    EXPECT_EQ(window->Playfield().Tiles()[tileBlue], LoadBitmapFile(QStringLiteral("KEK.BMP")));
    // QImage's comparison also looks at the format, so the blank picture takes the format of the
    // tile it is compared with.
    QImage blank(TileWidth, TileHeight, window->Playfield().Tiles()[tileAlfal].format());
    blank.fill(Qt::white);
    EXPECT_EQ(window->Playfield().Tiles()[tileAlfal], blank);
}

// Started in a folder without the shipped files, the editor reports each as before, and its status line
// names the launcher that sets up a working folder.
TEST_F(EditorTest, StartedWhereNoneOfTheTilesAreTheStatusLineNamesTheLauncher)
{
    for (const char* name : TileFileNames)
        RemoveFile(QString::fromLatin1(name));
    RemoveFile(QStringLiteral("ZELMO.PRG"));
    RemoveFile(QStringLiteral("ZQ_EDIT.RTF"));
    Start();
    // ZELMO.PRG is gone too, yet "File not found." is not in the list: the tiles come first, the
    // first one missing ends that part of the start-up, and the help file is still tried after it.
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{"Cannot open file URES.BMP.", "Cannot open file ZQ_EDIT.RTF."}));
    EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->noteLabel->text(), "Start zq-edit to use the shipped files");
}

// One tile found is a folder of the editor's files with one missing: the report says enough.
TEST_F(EditorTest, WithSomeOfTheTilesFoundTheStatusLineNamesNoLauncher)
{
    for (const char* name : TileFileNames)
        if (std::string_view(name) != "KEK.BMP")
            RemoveFile(QString::fromLatin1(name));
    Start();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{"Cannot open file URES.BMP."});
    EXPECT_EQ(FindPart<StatusLine>(window, "statusLine")->noteLabel->text(), QString());
}

TEST_F(EditorTest, ReportsTheGameFileBeforeTheHelpFileAndStartsAllTheSame)
{
    RemoveFile(QStringLiteral("ZELMO.PRG"));
    RemoveFile(QStringLiteral("ZQ_EDIT.RTF"));
    Start();
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{"File not found.", "Cannot open file ZQ_EDIT.RTF."}));
    // Both reports come before the window is shown, and the next check makes sure that the start
    // goes on to show it.
    EXPECT_EQ(windowVisibleAtMessage, (std::vector<bool>{false, false}));
    EXPECT_TRUE(window->isVisible());
}

TEST_F(EditorTest, TheRealErrorBoxHasTheTitleTheStopIconAndOneOkButton)
{
    // Without the recorder the messages go to the real message box. This has to happen before
    // Start(), which brings up the report.
    SetMessageRecorder(nullptr);
    RemoveFile(QStringLiteral("ZELMO.PRG"));
    struct Seen {
        QString title, text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QStringList buttons;
        // Starts as true so that the test fails if the box is never seen; the check at the end
        // expects false.
        bool mainWindowVisible = true;
    } seen;
    QTimer answer;
    // The modal box keeps Start() from returning, so the timer has to look for it from inside the
    // box's own event loop. It must be running before Start() is called.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr)
            return;
        // Form1 can still be null while the editor is starting, so it is tested before it is used.
        // The assignment also empties the button list, so a second tick would not add the captions
        // twice.
        seen = {box->windowTitle(), box->text(), box->icon(), {}, Form1 != nullptr && Form1->isVisible()};
        for (QAbstractButton* button : box->buttons())
            seen.buttons << button->text();
        // Return presses the default button and closes the box, which lets Start() go on.
        QTest::keyClick(box, Qt::Key_Return);
    });
    answer.start(10);
    Start();
    EXPECT_EQ(seen.title, ApplicationTitle());
    EXPECT_EQ(seen.text, "File not found.");
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QStringList{"OK"});
    EXPECT_FALSE(seen.mainWindowVisible);
}

TEST_F(EditorTest, EveryControlHasItsNameCaptionPlaceAndSize)
{
    Start();
    struct Place {
        // This is the object name, by which findChild() looks the control up, so it must match the
        // name in the program letter for letter. A null caption below marks a control that has no
        // fixed text to check.
        const char* name;
        QRect bounds;
        const char* caption;
    };
    const Place places[] = {
        {"imgScreen", {0, 0, 448, 384}, nullptr},
        {"Label1", {448, 0, 158, 16}, "Level number & name :"},
        {"eLevelNumber", {448, 16, 37, 21}, nullptr},
        {"eLevelName", {488, 16, 49, 21}, nullptr},
        {"Label2", {448, 40, 108, 16}, "Type of bonus :"},
        {"cbBonus", {448, 56, 145, 21}, nullptr},
        {"Label3", {448, 84, 109, 16}, "Type of object :"},
        {"cbTuzkerek", {448, 100, 145, 21}, nullptr},
        {"Label4", {448, 124, 113, 16}, "How many shot :"},
        {"cbRepeat", {448, 140, 145, 21}, nullptr},
        {"btnFirst", {448, 164, 80, 25}, "F&irst level"},
        {"btnPrev", {448, 192, 80, 25}, "&Previous level"},
        {"btnNextLevel", {448, 220, 80, 25}, "&Next level"},
        {"btnLast", {448, 248, 80, 25}, "&Last level"},
        {"btnChangeName", {448, 276, 109, 25}, "&Change the name"},
        {"btnFill", {448, 304, 75, 25}, "Fill"},
        {"bntEmpty", {448, 332, 75, 25}, "Empty"},
        {"cbOrokElet", {448, 360, 97, 17}, "Unlimited live."},
    };
    for (const Place& place : places) {
        SCOPED_TRACE(place.name);
        auto* control = window->findChild<QWidget*>(QString::fromLatin1(place.name));
        // The control is used right after this, so the test must stop here if it was not found.
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->geometry(), place.bounds);
        if (place.caption != nullptr) {
            EXPECT_TRUE(CaptionFits(control)) << "caption cut off";
        }
        if (auto* label = qobject_cast<QLabel*>(control)) {
            EXPECT_EQ(label->text(), place.caption);
            EXPECT_TRUE(label->font().bold());
            EXPECT_EQ(label->font().pixelSize(), 13);
        } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
            EXPECT_EQ(button->text(), place.caption);
            EXPECT_EQ(button->font().pixelSize(), 11);
        }
    }
    for (const QComboBox* box : {window->cbBonus, window->cbTuzkerek, window->cbRepeat})
        EXPECT_TRUE(box->isEditable());
    EXPECT_EQ(window->btnFill->toolTip(), "Avail.: Alone, CTRL, SHIFT !");

    // The font is narrowed only as far as the captions need: one step wider, one of them is cut off.
    const int stretch = window->font().stretch();
    // AnyStretch means that no stretch was set and Unstretched is the normal width. In both cases
    // nothing was narrowed, and there is no narrowing to test.
    if (stretch != QFont::AnyStretch && stretch < QFont::Unstretched) {
        QFont wider = window->font();
        wider.setStretch(stretch + 5);
        // A font set on the window passes its stretch on to the child widgets that did not set one
        // themselves, so the captions are measured again in the wider font.
        window->setFont(wider);
        bool allFit = true;
        for (const Place& place : places) {
            if (place.caption != nullptr)
                allFit = allFit && CaptionFits(window->findChild<QWidget*>(QString::fromLatin1(place.name)));
        }
        EXPECT_FALSE(allFit) << "stretch " << stretch << " is narrower than needed";
    }
}

TEST_F(EditorTest, TheMenusHoldTheirItemsWithAccessKeysAndShortcuts)
{
    Start();
    const QList<QAction*> menus = window->MainMenu1->actions();
    // Stops the test on a wrong number of menus, because the lines below index the list up to 5.
    ASSERT_EQ(menus.size(), 6);
    EXPECT_EQ(menus[0]->text(), "&File");
    EXPECT_EQ(menus[1]->text(), "&Edit");
    EXPECT_EQ(menus[2]->text(), "&View");
    EXPECT_EQ(menus[3]->text(), "&Tools");
    EXPECT_EQ(menus[4]->text(), "&Window");
    EXPECT_EQ(menus[5]->text(), "&Help");
    // Writes a separator as "-", so the comparisons also fix where the groups of a menu begin and
    // end.
    const auto captions = [](const QMenu* menu) {
        QStringList texts;
        for (const QAction* item : menu->actions())
            texts << (item->isSeparator() ? QStringLiteral("-") : item->text());
        return texts;
    };
    EXPECT_EQ(captions(window->File1),
              (QStringList{"&Open", "Open in &new window...", "&Save", "Save as ...", "-", "Export level &picture...",
                           "Export &all levels...", "-", "&Test play", "Test play from level &1", "-", "&Recent files",
                           "-", "&Close window", "&Exit"}));
    EXPECT_EQ(captions(FindPart<QMenu>(window, "Edit1")), (QStringList{"&Undo", "&Redo", "-", "Cu&t level", "&Copy level",
                                                    "&Paste level", "&Duplicate level",
                                                    "S&wap level with ...", "C&lear level",
                                                    "&Move level to ...", "&Insert empty level", "-",
                                                    "Select &all", "D&eselect", "Delete cell&s", "Tra&nsparent empty cells",
                                                    "Sa&ve cells as stamp...", "Trans&form", "-", "Ta&ke level"}));
    EXPECT_EQ(captions(FindPart<QMenu>(window, "Transform1")), (QStringList{"Flip &horizontally", "Flip &vertically", "-", "Shift &up",
                                                         "Shift &down", "Shift &left", "Shift &right"}));
    EXPECT_EQ(captions(FindPart<QMenu>(window, "View1")), (QStringList{"Zoom &in", "Zoom &out", "&Actual size", "Zoom to &fit", "-",
                                                    "&Previous level", "&Next level", "&First level", "&Last level",
                                                    "-", "Show &grid", "&Highlight cell", "-", "Le&vels panel",
                                                    "Hi&story", "S&tamps", "-", "Co&mpare with", "Next &differing level",
                                                    "Previous differing l&evel"}));
    EXPECT_EQ(captions(FindPart<QMenu>(window, "Tools1")), (QStringList{"&Brush", "&Line", "Rectangle &outline", "Filled &rectangle",
                                                     "&Flood fill", "&Select", "St&amp", "-", "&Mirror drawing",
                                                     "Mirror to&p-bottom", "-",
                                                     "Test play with &unlimited lives", "&Test play settings..."}));
    EXPECT_EQ(captions(window->Help1), (QStringList{"&Help", "-", "&About"}));
    EXPECT_EQ(window->Help2->shortcut(), QKeySequence(Qt::Key_F1));
    EXPECT_TRUE(window->About1->shortcut().isEmpty());
    EXPECT_EQ(FindPart<QAction>(window, "Undo1")->shortcuts(), QList<QKeySequence>{QKeySequence(QStringLiteral("Ctrl+Z"))});
    const QList<QKeySequence> redoKeys{QKeySequence(QStringLiteral("Ctrl+Shift+Z")),
                                       QKeySequence(QStringLiteral("Ctrl+Y"))};
    EXPECT_EQ(FindPart<QAction>(window, "Redo1")->shortcuts(), redoKeys);
    for (const char* name : {"Open1", "Save1", "Saveas1", "N1", "Exit1", "Undo1", "Redo1", "Help2", "N2", "About1",
                             "TestPlay1", "TestPlayFromFirst1", "TestPlayUnlimitedLives1", "TestPlaySettings1"})
        EXPECT_NE(window->findChild<QAction*>(QString::fromLatin1(name)), nullptr) << name;
}

TEST_F(EditorTest, TheHelpMenuShowsTheHelpWindowModallyAndTheAboutMessage)
{
    Start();
    EXPECT_EQ(Form2, nullptr) << "the help window is built when help is first asked for";
    bool shownModally = false;
    QTimer closer;
    // Help2's trigger() does not return while the help window is open modally, so the timer closes
    // the window from inside its event loop. If the window never appears, shownModally stays false
    // and the check fails.
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (Form2 != nullptr && Form2->isVisible()) {
            shownModally = QApplication::activeModalWidget() == Form2;
            Form2->accept();
        }
    });
    closer.start(10);
    window->Help2->trigger();
    EXPECT_TRUE(shownModally);
    ASSERT_NE(Form2, nullptr);
    EXPECT_EQ(Form2->parentWidget(), window.get());
    // Closing only hides the window: Form2 still points to it, and the main window is its parent.
    EXPECT_FALSE(Form2->isVisible());

    window->About1->trigger();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].kind, ShownMessage::PlainMessage);
    EXPECT_FALSE(messages[0].text.isEmpty());
}

TEST_F(EditorTest, TabVisitsThePanelInItsOrderThenThePlayfieldAndSkipsTheLockedName)
{
    Start();
    // The list begins with the control after eLevelNumber, where the focus is at the start, and
    // ends with that field, so the last Tab also shows that the order closes into a ring. The name
    // field is missing because it is disabled.
    const std::vector<QWidget*> order{window->cbBonus, window->btnFirst, window->btnPrev, window->btnNextLevel,
                                         window->btnLast, window->btnChangeName, window->btnFill, window->bntEmpty,
                                         window->cbTuzkerek, window->cbRepeat, window->cbOrokElet, window->imgScreen,
                                         window->eLevelNumber};
    for (QWidget* expected : order) {
        PressTab();
        EXPECT_EQ(QApplication::focusWidget(), expected) << expected->objectName().toStdString();
    }
    EXPECT_TRUE(messages.empty());
}

TEST_F(EditorTest, ASmallWindowGetsScrollBarsAndMovesNoControl)
{
    Start();
    // The window opens maximized and must be put back to its normal state before the size given by
    // resize() can count.
    window->showNormal();
    window->resize(300, 200);
    // The scroll bars appear when the event loop has handled the new size, so the test waits for
    // them rather than looking at once.
    ASSERT_TRUE(QTest::qWaitFor([&] { return FindPart<QScrollArea>(window, "clientArea")->horizontalScrollBar()->isVisible(); }));
    EXPECT_TRUE(FindPart<QScrollArea>(window, "clientArea")->verticalScrollBar()->isVisible());
    EXPECT_EQ(window->imgScreen->geometry(), QRect(0, 0, 448, 384));
    EXPECT_EQ(window->cbOrokElet->geometry(), QRect(448, 360, 97, 17));
    // The controls reach 448 + 158 = 606 pixels to the right, so a width of 900 leaves room for
    // all of them.
    window->resize(900, 700);
    ASSERT_TRUE(QTest::qWaitFor([&] { return !FindPart<QScrollArea>(window, "clientArea")->horizontalScrollBar()->isVisible(); }));
}

TEST_F(EditorTest, ExitEndsTheEventLoopWithCodeZeroAndSavesNothingWhenTheChangesAreDiscarded)
{
    Start();
    const QByteArray before = ReadFile(QStringLiteral("ZELMO.PRG"));
    QTest::mouseClick(window->btnFill, Qt::LeftButton);
    saveChangesAnswer = SaveChangesAnswer::Discard;
    // Exit is triggered from inside the event loop that exec() starts on the next line. Triggered
    // earlier, it would ask a loop that is not yet running to end, and exec() would then go on
    // waiting.
    QTimer::singleShot(0, window->Exit1, &QAction::trigger);
    EXPECT_EQ(QApplication::exec(), 0);
    EXPECT_EQ(questions, std::vector<QString>{"Save changes to ZELMO.PRG before closing?"});
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(ReadFile(QStringLiteral("ZELMO.PRG")), before);
}

} // namespace
} // namespace zq::test
