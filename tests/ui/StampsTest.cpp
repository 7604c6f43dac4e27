// The stamps in the window: Edit, Save cells as stamp... with its name question, the Stamp tool's press
// and outline, and the Stamps panel following its folder, renaming and deleting.
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QDockWidget>
#include <QFile>
#include <QFileInfo>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <QUndoStack>
#include <deque>

#include "EditorFixture.h"
#include "editing/CellSelection.h"
#include "level/CellsText.h"
#include "ui/EditorSettings.h"
#include "ui/PlayfieldImage.h"
#include "ui/StampsPanel.h"
#include "ui/StatusLine.h"
#include "ui/tools/ToolBox.h"
#include "view/Tiles.h"

namespace zq::test {
namespace {

// Answers each name question of the stamps, as they come, with the next text (a null text cancels),
// and notes the questions' labels.
class NameAnswers {
public:
    explicit NameAnswers(std::deque<QString> answers)
        : answers_(std::move(answers))
    {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* dialog = qobject_cast<QInputDialog*>(QApplication::activeModalWidget());
            if (dialog == nullptr || dialog->objectName() != QStringLiteral("stampNameQuestion") || answers_.empty())
                return;
            labels << dialog->labelText();
            offered << dialog->textValue();
            const QString answer = answers_.front();
            answers_.pop_front();
            if (answer.isNull()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(answer);
            dialog->accept();
        });
        timer_.start(10);
    }
    bool AllGiven() const { return answers_.empty(); }
    QStringList labels;
    QStringList offered;

private:
    std::deque<QString> answers_;
    QTimer timer_;
};

class StampsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        for (const int level : {1, 2})
            for (int row = 0; row < GridRows; ++row)
                for (int column = 0; column < GridColumns; ++column)
                    Document().SetCell(level, row, column, IsEditableCell({row, column}) ? bcEmpty : bcGrey);
        Document().SetAttribute(2, LevelAttribute::ShotCount, 1);
        Document().SetCurrentLevel(1);
        window->Session().History().clear();
    }

    QString Folder() const { return DataHome() + QStringLiteral("/zq-edit/stamps"); }
    QString StampPath(const QString& name) const { return Folder() + QLatin1Char('/') + name + QStringLiteral(".txt"); }
    QByteArray StampFile(const QString& name) const
    {
        QFile file(StampPath(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }
    void WriteStampFile(const QString& name, const QByteArray& text) const
    {
        ASSERT_TRUE(QDir().mkpath(Folder()));
        QFile file(StampPath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        ASSERT_EQ(file.write(text), text.size());
    }

    StampsPanel* Panel() const { return window->findChild<StampsPanel*>(QStringLiteral("stampsPanel")); }
    QDockWidget* Dock() const { return window->findChild<QDockWidget*>(QStringLiteral("dockStamps")); }
    void ShowPanel()
    {
        if (!Dock()->isVisible())
            Item("Stamps1")->trigger();
        ASSERT_TRUE(QTest::qWaitFor([&] { return Dock()->isVisible(); }));
    }
    // The rows of the panel as they read.
    QStringList Rows() const
    {
        QStringList rows;
        for (int row = 0; row < Panel()->count(); ++row)
            rows << Panel()->item(row)->text();
        return rows;
    }
    QListWidgetItem* Row(const QString& text) const
    {
        const auto found = Panel()->findItems(text, Qt::MatchExactly);
        return found.isEmpty() ? nullptr : found.front();
    }
    void ClickRow(const QString& text)
    {
        QListWidgetItem* const item = Row(text);
        ASSERT_NE(item, nullptr) << text.toStdString();
        QTest::mouseClick(Panel()->viewport(), Qt::LeftButton, {}, Panel()->visualItemRect(item).center());
    }

    // Selects a block of level 1's cells: grey, empty and special in the top row, coloured below.
    void SelectBlock()
    {
        Document().SetCell(1, 3, 4, bcGrey);
        Document().SetCell(1, 3, 6, bcAlfal);
        for (const int column : {4, 5, 6})
            Document().SetCell(1, 4, column, bcColoured);
        window->Session().History().clear();
        window->Session().Selection().Select({3, 4, 4, 6});
    }

    ToolBox& Tools() const { return *FindPart<ToolBox>(window, "tools"); }
    EditorTool& ActiveTool() const { return Tools().Active(); }
    QString ActiveToolName() const { return Tools().ActiveName(); }
    BrickCode Cell(int level, int row, int column) const { return Levels().LevelGrids[CellIndex(level, row, column)]; }
};

// The text of the block SelectBlock selects.
const QByteArray BlockText = "#.A\nooo\n";

// Ctrl+Alt+C with the focus in a text field: a name that cannot be a stamp's is refused with the
// reason and asked for again; the stamp is saved, chosen, and the Stamp tool armed.
TEST_F(StampsTest, SaveCellsAsStampAsksForANameSavesTheCellsAndArmsTheStampTool)
{
    SelectBlock();
    ASSERT_TRUE(Item("SaveCellsAsStamp1")->isEnabled());
    EXPECT_EQ(Item("SaveCellsAsStamp1")->shortcut(), QKeySequence(QStringLiteral("Ctrl+Alt+C")));
    window->eLevelName->setEnabled(true);
    window->eLevelName->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->eLevelName->hasFocus(); }));
    NameAnswers answers({QStringLiteral("gate/1"), QStringLiteral(""), QStringLiteral("gate")});
    QTest::keyClick(window->eLevelName, Qt::Key_C, Qt::ControlModifier | Qt::AltModifier);
    ASSERT_TRUE(answers.AllGiven());
    EXPECT_EQ(MessageTexts(), (std::vector<QString>{QStringLiteral("A stamp's name cannot hold \"/\"."),
                                                    QStringLiteral("A stamp needs a name.")}));
    EXPECT_EQ(answers.offered, (QStringList{"", "gate/1", ""})) << "the refused name is offered again";
    EXPECT_EQ(StampFile(QStringLiteral("gate")), BlockText);
    EXPECT_EQ(ActiveToolName(), QStringLiteral("Stamp"));
    ASSERT_TRUE(Tools().Context().Stamp().has_value());
    EXPECT_EQ(Tools().Context().Stamp()->name, QStringLiteral("gate"));
    EXPECT_TRUE(FindPart<StatusLine>(window, "statusLine")->toolLabel->toolTip().contains(QStringLiteral("Stamp gate")));
    EXPECT_EQ(window->Session().History().count(), 0) << "saving a stamp changes no level";
}

// An existing name is asked about: No asks for another name (cancelled here) and keeps the file, Yes
// replaces it. Without selected cells there is nothing to save.
TEST_F(StampsTest, SavingOverAStampAsksBeforeReplacingIt)
{
    WriteStampFile(QStringLiteral("gate"), "##\n");
    SelectBlock();
    safetyAnswer = false;
    {
        NameAnswers answers({QStringLiteral("gate"), QString()});
        Item("SaveCellsAsStamp1")->trigger();
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(answers.offered, (QStringList{"", "gate"}));
    }
    EXPECT_EQ(safetyQuestions, (std::vector<QString>{
                                   QStringLiteral("There is a stamp named \"gate\" already. Do you want to replace it?")}));
    EXPECT_EQ(StampFile(QStringLiteral("gate")), "##\n");
    safetyAnswer = true;
    {
        NameAnswers answers({QStringLiteral("gate")});
        Item("SaveCellsAsStamp1")->trigger();
    }
    EXPECT_EQ(StampFile(QStringLiteral("gate")), BlockText);

    window->Session().Selection().Clear();
    EXPECT_FALSE(Item("SaveCellsAsStamp1")->isEnabled());
}

// A left press puts the stamp with its top-left cell at the pressed cell, whatever the keys held; the
// other buttons put nothing in. One step, named for the stamp and the level, raising the shot count
// as a special brick's press does; Undo takes it all back.
TEST_F(StampsTest, ALeftPressPutsTheStampInAsOneStepThatUndoes)
{
    SelectBlock();
    {
        NameAnswers answers({QStringLiteral("gate")});
        Item("SaveCellsAsStamp1")->trigger();
    }
    Document().SetCurrentLevel(2);
    const LevelSet before = Levels();
    PressOnPlayfield(CellX(9), CellY(7), Qt::RightButton);
    ReleaseOnPlayfield(CellX(9), CellY(7), Qt::RightButton);
    PressOnPlayfield(CellX(9), CellY(7), Qt::MiddleButton);
    ReleaseOnPlayfield(CellX(9), CellY(7), Qt::MiddleButton);
    EXPECT_TRUE(Levels() == before) << "only the left button puts a stamp in";

    PressOnPlayfield(CellX(13), CellY(7), Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier);
    ReleaseOnPlayfield(CellX(13), CellY(7));
    EXPECT_EQ(Cell(2, 7, 13), bcGrey);
    EXPECT_EQ(Cell(2, 7, 14), bcEmpty);
    EXPECT_EQ(Cell(2, 7, 15), bcGrey) << "the outer column stays";
    EXPECT_EQ(Cell(2, 8, 13), bcColoured);
    EXPECT_EQ(Cell(2, 8, 14), bcColoured);
    EXPECT_EQ(Cell(2, 8, 15), bcGrey);
    EXPECT_EQ(Document().Attribute(2, LevelAttribute::ShotCount), 1) << "the special brick fell on the wall";

    PressOnPlayfield(CellX(2), CellY(0));
    ReleaseOnPlayfield(CellX(2), CellY(0));
    EXPECT_EQ(Cell(2, 0, 4), bcAlfal);
    EXPECT_EQ(Document().Attribute(2, LevelAttribute::ShotCount), 2);
    EXPECT_EQ(window->cbRepeat->currentText(), QStringLiteral("2 X"));
    QUndoStack& history = window->Session().History();
    ASSERT_EQ(history.count(), 2);
    EXPECT_EQ(history.undoText(), QStringLiteral("Stamp gate in level 2"));
    EXPECT_EQ(Item("Undo1")->text(), QStringLiteral("&Undo Stamp gate in level 2"));
    Item("Undo1")->trigger();
    Item("Undo1")->trigger();
    EXPECT_TRUE(Levels() == before);
}

// Transparent empty cells and both mirrors apply to the stamp as to a moved block and a press.
TEST_F(StampsTest, TheStampFollowsTransparentEmptyCellsAndBothMirrors)
{
    WriteStampFile(QStringLiteral("dot"), "#.\n");
    ShowPanel();
    ClickRow(QStringLiteral("dot"));
    ASSERT_EQ(ActiveToolName(), QStringLiteral("Stamp"));
    Document().SetCurrentLevel(2);
    Document().SetCell(2, 2, 4, bcColoured);
    Document().SetCell(2, 2, 11, bcColoured);
    Item("TransparentEmptyCells1")->setChecked(true);
    Item("MirrorDrawing1")->setChecked(true);
    Item("MirrorTopBottom1")->setChecked(true);
    PressOnPlayfield(CellX(3), CellY(2));
    ReleaseOnPlayfield(CellX(3), CellY(2));
    for (const GridCell cell : {GridCell{2, 3}, GridCell{2, 12}, GridCell{13, 3}, GridCell{13, 12}})
        EXPECT_EQ(Cell(2, cell.row, cell.column), bcGrey) << cell.row << "," << cell.column;
    EXPECT_EQ(Cell(2, 2, 4), bcColoured) << "a transparent empty cell keeps the brick under it";
    EXPECT_EQ(Cell(2, 2, 11), bcColoured) << "and so does its mirrored copy";

    Item("TransparentEmptyCells1")->setChecked(false);
    PressOnPlayfield(CellX(3), CellY(2));
    ReleaseOnPlayfield(CellX(3), CellY(2));
    EXPECT_EQ(Cell(2, 2, 4), bcEmpty);
    EXPECT_EQ(Cell(2, 2, 11), bcEmpty);
    Item("MirrorDrawing1")->setChecked(false);
    Item("MirrorTopBottom1")->setChecked(false);
}

// Before a press the frame of the cells the stamp would cover follows the pointer over the playfield,
// cut to the editable cells, and goes when the pointer leaves.
TEST_F(StampsTest, TheStampsOutlineFollowsThePointerBeforeThePress)
{
    WriteStampFile(QStringLiteral("bar"), "###\n...\n");
    ShowPanel();
    ClickRow(QStringLiteral("bar"));
    const QImage without = window->imgScreen->grab().toImage();
    MoveOnPlayfield(CellX(5), CellY(6), Qt::NoButton);
    EXPECT_EQ(ActiveTool().OverlayArea(), PictureAreaOfCells({6, 5}, {7, 7}));
    const QImage with = window->imgScreen->grab().toImage();
    const QRect frame = PictureAreaOfCells({6, 5}, {7, 7});
    EXPECT_NE(with.copy(frame), without.copy(frame)) << "the frame is drawn";
    EXPECT_EQ(with.copy(PictureAreaOfCells({10, 5}, {11, 7})), without.copy(PictureAreaOfCells({10, 5}, {11, 7})));
    MoveOnPlayfield(CellX(13), CellY(6), Qt::NoButton);
    EXPECT_EQ(ActiveTool().OverlayArea(), PictureAreaOfCells({6, 13}, {7, 14})) << "cut at the outer column";
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(window->imgScreen, &leave);
    EXPECT_TRUE(ActiveTool().OverlayArea().isEmpty());
    EXPECT_TRUE(window->Session().History().count() == 0);
}

// The panel lists the folder's stamps with their pictures, a file that holds no block of cells as
// broken with the failure as its tip, and follows changes made by other programs.
TEST_F(StampsTest, ThePanelListsTheStampsAndFollowsTheFolder)
{
    WriteStampFile(QStringLiteral("bar"), "###\n");
    WriteStampFile(QStringLiteral("junk"), "#x#\n");
    ShowPanel();
    EXPECT_EQ(Rows(), (QStringList{"bar", "junk (broken)"}));
    EXPECT_FALSE(Row(QStringLiteral("bar"))->icon().isNull());
    const QSize picture = Row(QStringLiteral("bar"))->icon().availableSizes().value(0);
    EXPECT_EQ(picture, QSize(3 * 7 * 4, 4 * 4)) << "three thumbnail cells, four times their size";
    // At four times a thumbnail cell is a tile's size: each cell shows the grey brick's tile as it is.
    const QImage shown = Row(QStringLiteral("bar"))->icon().pixmap(picture).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage grey = LoadBitmapFile(PathOf(QStringLiteral("SZURKE.BMP"))).convertToFormat(QImage::Format_RGB32);
    for (int cell = 0; cell < 3; ++cell)
        EXPECT_EQ(shown.copy(cell * 28, 0, 28, 16), grey.copy(0, 0, 28, 16)) << "cell " << cell;
    EXPECT_TRUE(Row(QStringLiteral("junk (broken)"))->toolTip().startsWith(QStringLiteral("The stamp \"junk\" holds no cells: ")));
    ClickRow(QStringLiteral("junk (broken)"));
    EXPECT_NE(ActiveToolName(), QStringLiteral("Stamp")) << "a broken stamp cannot be chosen";
    EXPECT_TRUE(messages.empty());

    WriteStampFile(QStringLiteral("arch"), "#.#\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows() == QStringList{"arch", "bar", "junk (broken)"}; }));
    // The chosen stamp's file rewritten outside: the tool puts in its new cells.
    ClickRow(QStringLiteral("bar"));
    WriteStampFile(QStringLiteral("bar"), "#\n#\n");
    ASSERT_TRUE(QTest::qWaitFor([&] {
        return Tools().Context().Stamp() && Tools().Context().Stamp()->cells.rows == 2;
    }));
    ASSERT_TRUE(QFile::remove(StampPath(QStringLiteral("bar"))));
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows() == QStringList{"arch", "junk (broken)"}; }));
    EXPECT_FALSE(Tools().Context().Stamp().has_value()) << "a stamp gone is no longer chosen";
    EXPECT_TRUE(messages.empty());
}

// A row's tip tells the stamp's size, a name that holds "%2" as it is.
TEST_F(StampsTest, TheRowsTipTellsTheStampsSizeWhateverItsNameHolds)
{
    WriteStampFile(QStringLiteral("100%2"), "###\n###\n");
    ShowPanel();
    EXPECT_EQ(Row(QStringLiteral("100%2"))->toolTip(), QStringLiteral("100%2: 3 by 2 cells"));
}

// Before the first stamp there is no folder: its making by another program is seen too.
TEST_F(StampsTest, ThePanelSeesTheFolderMadeByAnotherProgram)
{
    ASSERT_FALSE(QFileInfo::exists(Folder()));
    ShowPanel();
    EXPECT_TRUE(Rows().isEmpty());
    WriteStampFile(QStringLiteral("bar"), "###\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows() == QStringList{"bar"}; }));
    WriteStampFile(QStringLiteral("arch"), "#.#\n");
    ASSERT_TRUE(QTest::qWaitFor([&] { return Rows() == QStringList{"arch", "bar"}; }));
}

// F2 and Delete while the panel has the focus rename and delete the current stamp, the delete after a
// question; the cells' Delete does not run. A name another stamp has is refused, with the reason.
TEST_F(StampsTest, F2AndDeleteInThePanelRenameAndDeleteTheStamp)
{
    WriteStampFile(QStringLiteral("bar"), "###\n");
    WriteStampFile(QStringLiteral("gate"), "#.#\n");
    ShowPanel();
    ClickRow(QStringLiteral("bar"));
    Panel()->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Panel()->hasFocus(); }));
    {
        NameAnswers answers({QStringLiteral("gate"), QStringLiteral("wall")});
        QTest::keyClick(Panel(), Qt::Key_F2);
        EXPECT_TRUE(answers.AllGiven());
        EXPECT_EQ(answers.offered, (QStringList{"bar", "gate"}));
        EXPECT_EQ(answers.labels.value(0), QStringLiteral("New name of the stamp \"bar\":"));
    }
    EXPECT_EQ(MessageTexts(), std::vector<QString>{QStringLiteral("There is a stamp named \"gate\" already.")});
    EXPECT_EQ(Rows(), (QStringList{"gate", "wall"}));
    EXPECT_EQ(StampFile(QStringLiteral("wall")), "###\n");
    EXPECT_EQ(Tools().Context().Stamp()->name, QStringLiteral("wall")) << "the chosen stamp keeps its choice";

    window->Session().Selection().Select({0, 1, 0, 1});
    Panel()->setCurrentRow(1);
    safetyAnswer = false;
    QTest::keyClick(Panel(), Qt::Key_Delete);
    EXPECT_EQ(safetyQuestions, std::vector<QString>{QStringLiteral("Delete the stamp \"wall\"?")});
    EXPECT_TRUE(QFile::exists(StampPath(QStringLiteral("wall"))));
    safetyAnswer = true;
    QTest::keyClick(Panel(), Qt::Key_Delete);
    EXPECT_FALSE(QFile::exists(StampPath(QStringLiteral("wall"))));
    EXPECT_EQ(Rows(), QStringList{"gate"});
    EXPECT_EQ(window->Session().History().count(), 0) << "Delete cells did not run";
}

// Enter on a row chooses its stamp as a click does; the context menu of a row renames and deletes.
TEST_F(StampsTest, EnterChoosesAndTheContextMenuRenamesAndDeletes)
{
    WriteStampFile(QStringLiteral("bar"), "###\n");
    ShowPanel();
    Panel()->setFocus();
    Panel()->setCurrentRow(0);
    QTest::keyClick(Panel(), Qt::Key_Return);
    EXPECT_EQ(ActiveToolName(), QStringLiteral("Stamp"));
    ASSERT_TRUE(Tools().Context().Stamp().has_value());
    EXPECT_EQ(Tools().Context().Stamp()->name, QStringLiteral("bar"));
    const auto pick = [](const char* item) {
        QTimer::singleShot(20, [item] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            ASSERT_NE(menu, nullptr);
            EXPECT_EQ(menu->objectName(), QStringLiteral("stampContextMenu"));
            auto* action = menu->findChild<QAction*>(QString::fromLatin1(item));
            ASSERT_NE(action, nullptr) << item;
            menu->setActiveAction(action);
            QTest::keyClick(menu, Qt::Key_Return);
        });
    };
    const auto openMenu = [this](const QString& row) {
        const QPoint at = Panel()->visualItemRect(Row(row)).center();
        QContextMenuEvent event(QContextMenuEvent::Mouse, at, Panel()->viewport()->mapToGlobal(at));
        QApplication::sendEvent(Panel()->viewport(), &event);
    };
    {
        NameAnswers answers({QStringLiteral("door")});
        pick("RenameStamp1");
        openMenu(QStringLiteral("bar"));
        EXPECT_TRUE(answers.AllGiven());
    }
    EXPECT_EQ(Rows(), QStringList{"door"});
    safetyAnswer = true;
    pick("DeleteStamp1");
    openMenu(QStringLiteral("door"));
    EXPECT_TRUE(Rows().isEmpty());
    EXPECT_FALSE(QFile::exists(StampPath(QStringLiteral("door"))));
}

// View, Stamps shows the panel and the wish is remembered; P chooses the Stamp tool as the other tool
// letters do; the new menu items take access letters no other item of their menu has.
TEST_F(StampsTest, ThePanelIsRememberedAndTheKeysAndLettersAreFree)
{
    ShowPanel();
    EXPECT_TRUE(Item("Stamps1")->isChecked());
    EXPECT_TRUE(EditorSettings().value(QStringLiteral("stampsPanel/shown")).toBool());
    Item("Stamps1")->trigger();
    EXPECT_FALSE(Dock()->isVisible());
    EXPECT_FALSE(EditorSettings().value(QStringLiteral("stampsPanel/shown")).toBool());

    window->btnFirst->setFocus();
    QTest::keyClick(window->btnFirst, Qt::Key_P);
    EXPECT_EQ(ActiveToolName(), QStringLiteral("Stamp"));
    EXPECT_TRUE(FindPart<StatusLine>(window, "statusLine")->toolLabel->toolTip().contains(QStringLiteral("choose a stamp")));

    const auto letter = [](const QAction* item) {
        const QString text = item->text();
        const qsizetype at = text.indexOf(QLatin1Char('&'));
        return at >= 0 && at + 1 < text.size() ? text[at + 1].toLower() : QChar();
    };
    for (const char* name : {"SaveCellsAsStamp1", "Stamps1", "toolStamp"}) {
        const QAction* const item = Item(name);
        const QChar own = letter(item);
        ASSERT_FALSE(own.isNull()) << name;
        const QMenu* const menu = qobject_cast<QMenu*>(item->associatedObjects().value(0));
        ASSERT_NE(menu, nullptr) << name;
        for (const QAction* other : menu->actions()) {
            if (other != item) {
                EXPECT_NE(letter(other), own) << name << " and " << other->text().toStdString();
            }
        }
    }
}

} // namespace
} // namespace zq::test
