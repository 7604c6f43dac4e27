// Whole levels: the Levels panel follows the document and goes to a level on a click; every level
// operation is one step that undo and redo take back and put again.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QDockWidget>
#include <QFile>
#include <QInputDialog>
#include <QMessageBox>
#include <QMouseEvent>
#include <QSettings>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QToolTip>
#include <QUndoStack>
#include <QHelpEvent>
#include <functional>

#include "EditorFixture.h"
#include "editing/LevelEdits.h"
#include "level/LevelSet.h"
#include "level/LevelTextWriter.h"
#include "ui/LevelOverviewWidget.h"

namespace zq::test {
namespace {

// Runs the operations on whole levels in a started editor window, through session calls, menu
// actions, the clipboard and the mouse on the Levels panel, and checks the levels, the undo
// history and the panel's picture. SetUp starts the window, so a test begins with the game file
// loaded; it then takes a snapshot with Levels(), acts and compares. A modal box holds the call
// that opens it, so its answer is queued beforehand, through AnswerNextModal. Levels and places
// count from 1, the arrays of LevelSet from 0: level 5 has index 4.
class WholeLevelsTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
    }

    // Answers the next modal box or dialog from a timer, as a user would.
    void AnswerNextModal(std::function<void(QWidget*)> answer)
    {
        // Has to be called before the action that opens the box, since that action returns only
        // once the box is gone. The answer is copied into the timer's function because this method
        // has long returned when it runs.
        QTimer::singleShot(10, [answer] {
            QWidget* modal = nullptr;
            // Looks up to 200 times with 10 ms between, about two seconds in all. QTest::qWait
            // keeps handling events, so the box can come up meanwhile; if none does, the answer is
            // dropped.
            for (int tries = 0; tries < 200 && modal == nullptr; ++tries) {
                modal = QApplication::activeModalWidget();
                if (modal == nullptr)
                    QTest::qWait(10);
            }
            if (modal != nullptr)
                answer(modal);
        });
    }

    // The point is in the overview's own coordinates. Events built by hand need mapToGlobal for
    // the screen position as well.
    QPoint ThumbnailCentre(int level) const { return FindPart<TLevelOverview>(window, "levelOverview")->Layout().LevelRect(level).center(); }

    void ShowPanel()
    {
        // The action is a switch: triggered while the panel is visible, it would hide it.
        if (!FindPart<QDockWidget>(window, "dockLevels")->isVisible())
            FindPart<QAction>(window, "LevelsPanel1")->trigger();
        // A failed ASSERT leaves only this method; the test that called it goes on.
        ASSERT_TRUE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    }
};

// The level each place holds, by name.
std::vector<std::string> Names(const LevelSet& levels)
{
    // As a vector of strings a mismatch is printed name by name, where comparing two LevelSets
    // only tells that they differ.
    return {levels.LevelNames.begin(), levels.LevelNames.end()};
}

TEST_F(WholeLevelsTest, EachOperationIsOneStepThatUndoAndRedoTakeBackAndPutAgain)
{
    // placeFrom describes the result by places. Dragging 2 to 5 gives {2, 3}, {3, 4}, {4, 5}, {5,
    // 2}: the levels 3 to 5 move up by one and the old level 2 lands at 5. A source of 0 stands
    // for an empty level.
    const struct {
        const char* what;
        int startLevel;
        std::function<void(TForm1&)> operation;
        std::vector<std::pair<int, int>> placeFrom;   // (place, level of before it holds); others as before
        // The current level goes along with a moved or swapped one (4 swapped with 30 ends at 30)
        // and goes to the copy after a duplicate (30 gives 31). Inserting, clearing, pasting and
        // cutting leave it where it was.
        int currentAfter;
    } cases[] = {
        {"drag 2 to 5", 2, [](TForm1& w) { MoveLevelTo(w.Session(), 2, 5); }, {{2, 3}, {3, 4}, {4, 5}, {5, 2}}, 5},
        {"drag 6 to 1", 6, [](TForm1& w) { MoveLevelTo(w.Session(), 6, 1); },
         {{1, 6}, {2, 1}, {3, 2}, {4, 3}, {5, 4}, {6, 5}}, 1},
        {"swap 4 with 30", 4, [](TForm1& w) { SwapCurrentLevelWith(w.Session(), 30); }, {{4, 30}, {30, 4}}, 30},
        {"duplicate 30", 30, [](TForm1& w) { DuplicateCurrentLevel(w.Session()); }, {{31, 30}, {32, 31}}, 31},
        {"insert an empty level at 29", 29, [](TForm1& w) { InsertEmptyLevelAtCurrent(w.Session()); },
         {{29, 0}, {30, 29}, {31, 30}, {32, 31}}, 29},
        {"insert an empty level at 32", 32, [](TForm1& w) { InsertEmptyLevelAtCurrent(w.Session()); }, {{32, 0}}, 32},
        {"clear 9", 9, [](TForm1& w) { ClearLevels(w.Session(), {9}); }, {{9, 0}}, 9},
        {"paste the text of 3 over 10", 10,
         [](TForm1& w) { PasteLevelText(w.Session(), WriteLevelPieces(w.Document().Levels(), {3})); }, {{10, 3}}, 10},
        {"paste the text of 1 and 2 over 31", 31,
         [](TForm1& w) { PasteLevelText(w.Session(), WriteLevelPieces(w.Document().Levels(), {1, 2})); }, {{31, 1}, {32, 2}}, 31},
        {"cut 12", 12, [](TForm1& w) { FindPart<QAction>(&w, "CutLevel1")->trigger(); }, {{12, 0}}, 12},
        {"clear 3 and 8", 8, [](TForm1& w) { ClearLevels(w.Session(), {3, 8}); }, {{3, 0}, {8, 0}}, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // An empty history makes the count of 1 below mean that the operation alone made exactly
        // one step, even where it touches several levels.
        window->Session().History().clear();
        Document().SetCurrentLevel(c.startLevel);
        const LevelSet before = Levels();
        c.operation(*window);
        ASSERT_EQ(window->Session().History().count(), 1);

        // Starting from a full copy means that whatever placeFrom does not name must come out
        // unchanged.
        LevelSet expected = before;
        for (const auto& [place, from] : c.placeFrom) {
            const auto index = static_cast<std::size_t>(place - 1);
            // An empty level is not all zeros: its name is five blanks and its shot count is 1.
            if (from == 0) {
                expected.LevelNames[index] = "     ";
                expected.BonusTypes[index] = 0;
                expected.ObjectTypes[index] = 0;
                expected.ShotCounts[index] = 1;
            } else {
                // Read from before and not from expected: in the swap, place 4 has been
                // overwritten already when place 30 takes its old content.
                const auto f = static_cast<std::size_t>(from - 1);
                expected.LevelNames[index] = before.LevelNames[f];
                expected.BonusTypes[index] = before.BonusTypes[f];
                expected.ObjectTypes[index] = before.ObjectTypes[f];
                expected.ShotCounts[index] = before.ShotCounts[f];
            }
            // Only the editable columns travel with a level. The cells outside them belong to the
            // place and must keep their values, which the whole comparison below checks too.
            for (int row = 0; row < GridRows; ++row)
                for (int column = FirstEditableColumn; column <= LastEditableColumn; ++column)
                    expected.LevelGrids[CellIndex(place, row, column)] =
                        from == 0 ? bcEmpty : before.LevelGrids[CellIndex(from, row, column)];
        }
        const LevelSet after = Levels();
        // The names are compared first for a readable failure; the comparison after it covers the
        // rest of the set.
        EXPECT_EQ(Names(after), Names(expected));
        EXPECT_TRUE(after == expected);
        EXPECT_EQ(CurrentLevel(), c.currentAfter);
        EXPECT_EQ(window->eLevelNumber->text(), QString::number(c.currentAfter));
        EXPECT_EQ(window->eLevelName->text(),
                  QString::fromLatin1(after.LevelNames[static_cast<std::size_t>(c.currentAfter - 1)]));

        FindPart<QAction>(window, "Undo1")->trigger();
        EXPECT_TRUE(Levels() == before);
        // Undo brings back the current level along with the levels, so the user sees the place
        // where the step was made.
        EXPECT_EQ(CurrentLevel(), c.startLevel);
        EXPECT_EQ(window->eLevelName->text(),
                  QString::fromLatin1(before.LevelNames[static_cast<std::size_t>(c.startLevel - 1)]));
        FindPart<QAction>(window, "Redo1")->trigger();
        EXPECT_TRUE(Levels() == after);
        EXPECT_EQ(CurrentLevel(), c.currentAfter);
        // Leaves the levels as they were before the operation, so each case starts from the loaded
        // file.
        FindPart<QAction>(window, "Undo1")->trigger();
    }
}

TEST_F(WholeLevelsTest, CopyPutsTextAndAPictureAndPasteChecksTheTextAsImportDoes)
{
    ShowPanel();
    Document().SetCurrentLevel(2);
    // Shift extends the selection from the current level 2 to the clicked level 4, so three levels
    // are copied.
    QTest::mouseClick(FindPart<TLevelOverview>(window, "levelOverview"), Qt::LeftButton, Qt::ShiftModifier, ThumbnailCentre(4));
    FindPart<QAction>(window, "CopyLevel1")->trigger();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->text().toStdString(), WriteLevelPieces(Levels(), {2, 3, 4}));
    const QImage picture = qvariant_cast<QImage>(copied->imageData());
    // The three levels stand side by side, each 448 wide and 384 high, so the picture is 1344 by
    // 384.
    EXPECT_EQ(picture.size(), QSize(3 * 448, 384));

    // Several levels go in from the current one on, and need the places for it.
    const LevelSet before = Levels();
    // From 31 on there are only the places 31 and 32, one too few for three levels. The paste must
    // be refused whole, not cut short; from 30 on the three just fit.
    Document().SetCurrentLevel(31);
    FindPart<QAction>(window, "PasteLevel1")->trigger();
    EXPECT_TRUE(Levels() == before);
    ASSERT_EQ(MessageTexts().size(), 1u);
    EXPECT_EQ(MessageTexts().back(), "The clipboard holds 3 levels; from level 31 on there are 2 places.");
    Document().SetCurrentLevel(30);
    FindPart<QAction>(window, "PasteLevel1")->trigger();
    // Place 30 must hold the old level 2, which has index 30 - 29 = 1, and place 32 the old level
    // 4 with index 3.
    for (int place = 30; place <= 32; ++place)
        EXPECT_EQ(Levels().LevelNames[static_cast<std::size_t>(place - 1)],
                  before.LevelNames[static_cast<std::size_t>(place - 29)]);

    // Text from any program, with a mistake: the message names its line, and nothing changes.
    const LevelSet pasted = Levels();
    std::string text = WriteLevelPieces(Levels(), {5});
    // The seven characters of "shots: " and the three after them give way to ten others, which
    // leave a stray X behind the number.
    text.replace(text.find("shots: "), 10, "shots: 9 X");
    QApplication::clipboard()->setText(QString::fromStdString(text));
    FindPart<QAction>(window, "PasteLevel1")->trigger();
    EXPECT_TRUE(Levels() == pasted);
    ASSERT_EQ(MessageTexts().size(), 2u);
    // Only the start of the message is checked, up to the line number; the wording of the reason
    // is left open.
    EXPECT_TRUE(MessageTexts().back().startsWith("The clipboard holds no levels to paste: line 5: "))
        << MessageTexts().back().toStdString();
}

// A comment line that is not UTF-8 is a mistake for paste as for import, however the clipboard carries
// the text: as plain bytes, with its encoding named, or decoded by the toolkit (which puts U+FFFD in
// place of the bytes, as it does for an X selection offered as UTF8_STRING only).
TEST_F(WholeLevelsTest, PasteRefusesALineThatIsNotUtf8AsImportDoes)
{
    const std::string levelText = WriteLevelPieces(Levels(), {5});
    // The byte E9 opens a sequence of three bytes in UTF-8, but a blank follows in place of a
    // continuation byte, so the line cannot be decoded.
    const std::string badComment = "; caf\xe9 au lait\n";
    const struct {
        const char* form;
        std::function<void(QMimeData&)> put;
    } cases[] = {
        {"plain bytes", [&](QMimeData& data) { data.setData("text/plain", QByteArray::fromStdString(badComment + levelText)); }},
        {"named UTF-8", [&](QMimeData& data) {
             // The two forms disagree on purpose. A paste that read the plain form would find good
             // text and change level 9, so the form with its encoding named has to win.
             data.setData("text/plain;charset=utf-8", QByteArray::fromStdString(badComment + levelText));
             data.setData("text/plain", QByteArray::fromStdString("; fine\n" + levelText));
         }},
        {"decoded text", [&](QMimeData& data) { data.setText(QString::fromUtf8(badComment + levelText)); }},
    };
    Document().SetCurrentLevel(9);
    const LevelSet before = Levels();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.form);
        // The clipboard takes ownership of the object, so each case makes a new one and nothing
        // here deletes it.
        auto* data = new QMimeData;
        c.put(*data);
        QApplication::clipboard()->setMimeData(data);
        messages.clear();
        FindPart<QAction>(window, "PasteLevel1")->trigger();
        EXPECT_TRUE(Levels() == before);
        EXPECT_EQ(MessageTexts(), std::vector<QString>{"The clipboard holds no levels to paste: line 1: the line is not valid UTF-8 text."});
    }
    // The same word in valid UTF-8 is accepted, which shows that the refusals come from the bytes
    // and not from the accented letter. Level 9, index 8, then holds the name of level 5, index 4.
    QApplication::clipboard()->setText(QString::fromStdString("; caf\u00e9 au lait\n" + levelText));
    messages.clear();
    FindPart<QAction>(window, "PasteLevel1")->trigger();
    EXPECT_EQ(MessageTexts(), std::vector<QString>{});
    EXPECT_EQ(Levels().LevelNames[8], before.LevelNames[4]);
}

TEST_F(WholeLevelsTest, DuplicateAsksFirstAndNoChangesNothing)
{
    Document().SetCurrentLevel(3);
    const LevelSet before = Levels();
    // Answers the question with No. It must have been asked, yet leave neither a changed level nor
    // a step in the history.
    duplicateAnswer = false;
    FindPart<QAction>(window, "DuplicateLevel1")->trigger();
    ASSERT_EQ(duplicateQuestions.size(), 1u);
    EXPECT_TRUE(duplicateQuestions[0].contains(QStringLiteral("drops off"))) << duplicateQuestions[0].toStdString();
    EXPECT_TRUE(Levels() == before);
    EXPECT_EQ(window->Session().History().count(), 0);

    duplicateAnswer = true;
    FindPart<QAction>(window, "DuplicateLevel1")->trigger();
    EXPECT_EQ(Levels().LevelNames[3], before.LevelNames[2]);
    EXPECT_EQ(CurrentLevel(), 4);

    // The copy goes to the place after the current level, and 32 has none after it, so the action
    // is disabled there.
    Document().SetCurrentLevel(32);
    EXPECT_FALSE(FindPart<QAction>(window, "DuplicateLevel1")->isEnabled());
}

TEST_F(WholeLevelsTest, SwapWithAsksForTheOtherLevel)
{
    Document().SetCurrentLevel(2);
    const LevelSet before = Levels();
    // Queued before the trigger, which returns only when the dialog has closed.
    AnswerNextModal([](QWidget* modal) {
        auto* dialog = qobject_cast<QInputDialog*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->setIntValue(17);
        dialog->accept();
    });
    FindPart<QAction>(window, "SwapLevel1")->trigger();
    EXPECT_EQ(Levels().LevelNames[1], before.LevelNames[16]);
    EXPECT_EQ(Levels().LevelNames[16], before.LevelNames[1]);
    EXPECT_EQ(CurrentLevel(), 17);
}

// Move level to asks as the level box does: a number that names no level is refused with the box's
// message and asked for again; the place the level is at already, or a cancel, changes nothing.
TEST_F(WholeLevelsTest, MoveLevelToAsksForAPlaceAndRefusesAnother)
{
    Document().SetCurrentLevel(6);
    const LevelSet before = Levels();
    // Queues the answer to one dialog. Text and next are captured by value, because this call
    // returns before the timer fires.
    const auto answer = [this](QString text, std::function<void()> next) {
        AnswerNextModal([this, text, next](QWidget* modal) {
            auto* dialog = qobject_cast<QInputDialog*>(modal);
            ASSERT_NE(dialog, nullptr);
            EXPECT_EQ(dialog->labelText(), QStringLiteral("Move level %1 to place:").arg(CurrentLevel()));
            // The following answer is queued before this dialog is accepted, since accepting lets
            // the action run on to its next dialog.
            if (next)
                next();
            // A null string stands for pressing Cancel.
            if (text.isNull()) {
                dialog->reject();
                return;
            }
            dialog->setTextValue(text);
            dialog->accept();
        });
    };
    // Four dialogs in a row: 33 is above the range, 0 below it and x2 is no number, which makes
    // the three messages checked below. The last text counts as 2 despite its leading blank.
    answer(QStringLiteral("33"), [&] { answer(QStringLiteral("0"), [&] { answer(QStringLiteral("x2"), [&] {
        answer(QStringLiteral(" 2"), nullptr); }); }); });
    FindPart<QAction>(window, "MoveLevelTo1")->trigger();
    EXPECT_EQ(MessageTexts(), std::vector<QString>(3, QStringLiteral("Please 1 between 32 !")));
    EXPECT_EQ(CurrentLevel(), 2);
    // The old level 6, index 5, now has place 2, and the old level 2 has moved down to place 3.
    EXPECT_EQ(Levels().LevelNames[1], before.LevelNames[5]);
    EXPECT_EQ(Levels().LevelNames[2], before.LevelNames[1]);
    EXPECT_EQ(window->Session().History().undoText(), QStringLiteral("Move level 6 to 2"));
    ASSERT_EQ(window->Session().History().count(), 1);

    // The moved level is at 2 now, so the first text asks for the place it has already and the
    // null one cancels. Neither may add a step to the history or put up a message.
    for (const QString& text : {QStringLiteral("2"), QString()}) {
        answer(text, nullptr);
        FindPart<QAction>(window, "MoveLevelTo1")->trigger();
        EXPECT_EQ(window->Session().History().count(), 1) << text.toStdString();
    }
    EXPECT_EQ(MessageTexts().size(), 3u);
}

TEST_F(WholeLevelsTest, InsertEmptyLevelAsksTheDuplicateQuestionFirst)
{
    Document().SetCurrentLevel(4);
    const LevelSet before = Levels();
    duplicateAnswer = false;
    FindPart<QAction>(window, "InsertEmptyLevel1")->trigger();
    ASSERT_EQ(duplicateQuestions.size(), 1u);
    // The question names the level that will be lost, so the user can tell what drops off; its
    // name is shown without the padding blanks.
    EXPECT_EQ(duplicateQuestions[0],
              QStringLiteral("Inserting an empty level at 4 moves level 4 and the levels after it down by one place: the "
                             "last level, 32 \"%1\", drops off the end.\n\nInsert an empty level at 4?")
                  .arg(QString::fromLatin1(before.LevelNames[31]).trimmed()));
    EXPECT_TRUE(Levels() == before);
    EXPECT_EQ(window->Session().History().count(), 0);

    duplicateAnswer = true;
    FindPart<QAction>(window, "InsertEmptyLevel1")->trigger();
    EXPECT_EQ(Levels().LevelNames[3], "     ");
    EXPECT_EQ(Levels().LevelNames[4], before.LevelNames[3]);
    // Unlike a duplicate, which goes on to the copy, an insert stays at its place and so shows the
    // new empty level.
    EXPECT_EQ(CurrentLevel(), 4);
    EXPECT_EQ(window->eLevelName->text(), QStringLiteral("     "));
    EXPECT_EQ(window->Session().History().undoText(), QStringLiteral("Insert empty level at 4"));
}

TEST_F(WholeLevelsTest, ThePanelGoesToAClickedLevelAndFollowsEditsAndUndo)
{
    ShowPanel();
    TLevelOverview* overview = FindPart<TLevelOverview>(window, "levelOverview");
    QTest::mouseClick(overview, Qt::LeftButton, {}, ThumbnailCentre(7));
    EXPECT_EQ(CurrentLevel(), 7);
    EXPECT_EQ(window->eLevelNumber->text(), QStringLiteral("7"));

    const QImage shown = overview->Picture();
    EmptyCurrentLevel(window->Session());
    const QImage emptied = overview->Picture();
    EXPECT_NE(emptied, shown);
    FindPart<QAction>(window, "Undo1")->trigger();
    // The pictures are compared as a whole, so the undo must bring the panel back exactly.
    EXPECT_EQ(overview->Picture(), shown);

    // A drag from one thumbnail to another moves the level.
    const std::string moved = Levels().LevelNames[1];
    QTest::mousePress(overview, Qt::LeftButton, {}, ThumbnailCentre(2));
    // Built by hand so that it carries the held left button. In Qt a move event names no button
    // that caused it and lists the pressed ones separately.
    QMouseEvent move(QEvent::MouseMove, ThumbnailCentre(4), overview->mapToGlobal(ThumbnailCentre(4)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(overview, &move);
    QTest::mouseRelease(overview, Qt::LeftButton, {}, ThumbnailCentre(4));
    EXPECT_EQ(Levels().LevelNames[3], moved);
    EXPECT_EQ(CurrentLevel(), 4);
}

// The panel draws anew only the levels a change touched: the level of a painted cell or of a new name,
// the two levels of a swap, and all of them after a load. What it shows then is what a drawing of the
// whole overview shows.
TEST_F(WholeLevelsTest, ThePanelDrawsOnlyTheLevelsAChangeTouched)
{
    // The counts hold for a panel that is shown, so it is brought up before the first case.
    ShowPanel();
    TLevelOverview* overview = FindPart<TLevelOverview>(window, "levelOverview");
    const QString other = PathOf(QStringLiteral("other.prg"));
    ASSERT_TRUE(QFile::copy(PathOf(QStringLiteral("ZELMO.PRG")), other));
    const struct {
        const char* what;
        std::function<void()> change;
        int drawn;
    } cases[] = {
        {"one cell painted", [&] {
             PressOnPlayfield(CellX(5), CellY(5));
             ReleaseOnPlayfield(CellX(5), CellY(5));
         }, 1},
        {"a level renamed", [&] { window->Session().Edit(QStringLiteral("Name"), [](LevelDocument& document) {
             document.SetLevelName(3, "NAMED"); }); }, 1},
        {"level 1 swapped with 9", [&] { SwapCurrentLevelWith(window->Session(), 9); }, 2},
        {"a load", [&] { ASSERT_TRUE(window->Session().Open(other)); }, LevelCount},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Document().SetCurrentLevel(1);
        // Brings the panel up to date, so that nothing left from the case before or from the
        // change of level is counted below.
        overview->Picture();
        const int before = overview->DrawnLevelCount();
        c.change();
        // Asked for before the count is read, so that drawing put off until the picture is needed
        // is counted too.
        const QImage shown = overview->Picture();
        EXPECT_EQ(overview->DrawnLevelCount() - before, c.drawn);
        // A new overview of the same document has no earlier drawing to reuse. A level the panel
        // wrongly left alone would show as a difference between the two pictures.
        TLevelOverview whole(Document(), window->Session().Signals(), window->Playfield().Tiles());
        EXPECT_EQ(shown, whole.Picture());
    }
}

// The selection belongs to the file it was made in: after a load only the current level is selected,
// and Cut takes only that level of the new file.
TEST_F(WholeLevelsTest, ALoadSelectsTheCurrentLevelOnly)
{
    ShowPanel();
    TLevelOverview* overview = FindPart<TLevelOverview>(window, "levelOverview");
    // A plain click selects level 1 alone, and the Ctrl clicks then add 5 and 9.
    QTest::mouseClick(overview, Qt::LeftButton, {}, ThumbnailCentre(1));
    for (const int level : {5, 9})
        QTest::mouseClick(overview, Qt::LeftButton, Qt::ControlModifier, ThumbnailCentre(level));
    ASSERT_EQ(FindPart<TLevelOverview>(window, "levelOverview")->SelectedLevels(), (std::vector<int>{1, 5, 9}));

    const QString other = PathOf(QStringLiteral("other.prg"));
    ASSERT_TRUE(QFile::copy(PathOf(QStringLiteral("ZELMO.PRG")), other));
    ASSERT_TRUE(window->Session().Open(other));
    EXPECT_EQ(FindPart<TLevelOverview>(window, "levelOverview")->SelectedLevels(), std::vector<int>{1});
    // Taken after the load, so the comparison is with the new file's levels. A selection kept from
    // the old one would make Cut empty 5 and 9 as well.
    const LevelSet loaded = Levels();
    FindPart<QAction>(window, "CutLevel1")->trigger();
    for (const int level : {5, 9})
        EXPECT_EQ(Levels().LevelNames[static_cast<std::size_t>(level - 1)], loaded.LevelNames[static_cast<std::size_t>(level - 1)])
            << "level " << level;
    EXPECT_EQ(Levels().LevelNames[0], "     ");
}

// A drag whose release is lost, because a menu or a box took the mouse while the button was held, moves
// nothing; the next click with Ctrl or Shift only changes the selection.
TEST_F(WholeLevelsTest, ADragWhoseReleaseIsLostIsCancelled)
{
    ShowPanel();
    TLevelOverview* overview = FindPart<TLevelOverview>(window, "levelOverview");
    const struct {
        const char* what;
        std::function<void()> interrupt;
    } cases[] = {
        {"the panel's menu, closed again",
         [&] {
             // A menu is a popup and not a modal widget, so AnswerNextModal would not find it. The
             // timer is set before the right click so that it can close the menu without choosing
             // an entry.
             QTimer::singleShot(10, [] {
                 for (int tries = 0; tries < 200 && QApplication::activePopupWidget() == nullptr; ++tries)
                     QTest::qWait(10);
                 if (QWidget* menu = QApplication::activePopupWidget())
                     menu->close();
             });
             QTest::mousePress(overview, Qt::RightButton, Qt::NoModifier, ThumbnailCentre(7));
             QTest::mouseRelease(overview, Qt::RightButton, Qt::NoModifier, ThumbnailCentre(7));
         }},
        {"Duplicate level answered No",
         [&] {
             SetQuestionResponder(nullptr);   // the box itself, which takes the release
             AnswerNextModal([](QWidget* modal) {
                 if (auto* box = qobject_cast<QMessageBox*>(modal))
                     box->button(QMessageBox::No)->click();
             });
             FindPart<QAction>(window, "DuplicateLevel1")->trigger();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A plain click gives both cases the same start, with level 1 selected alone.
        QTest::mouseClick(overview, Qt::LeftButton, {}, ThumbnailCentre(1));
        const std::vector<std::string> before = Names(Levels());
        // The press and the move to 7 begin a drag that never gets its release.
        QTest::mousePress(overview, Qt::LeftButton, {}, ThumbnailCentre(3));
        QMouseEvent move(QEvent::MouseMove, ThumbnailCentre(7), overview->mapToGlobal(ThumbnailCentre(7)), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(overview, &move);
        c.interrupt();
        // The release went to the menu or the box.
        for (const Qt::KeyboardModifier modifier : {Qt::ControlModifier, Qt::ShiftModifier})
            QTest::mouseClick(overview, Qt::LeftButton, modifier, ThumbnailCentre(5));
        // Were the drag still alive, the release of the next click at 5 would drop level 3 there
        // and change the order of the names.
        EXPECT_EQ(Names(Levels()), before);
        // The press made 3 the start of the range, so Shift at 5 selects 3 to 5. The right click
        // at 7 must not have moved that start.
        EXPECT_EQ(FindPart<TLevelOverview>(window, "levelOverview")->SelectedLevels(), (std::vector<int>{3, 4, 5}));
        window->activateWindow();
    }
}

TEST_F(WholeLevelsTest, ThePanelIsRememberedAndNeverTakesTheLayoutsRoom)
{
    // The offscreen screen leaves no room beside the layout: the panel starts hidden and floats when
    // the View menu shows it.
    EXPECT_FALSE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    FindPart<QAction>(window, "LevelsPanel1")->trigger();
    EXPECT_TRUE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    EXPECT_TRUE(FindPart<QDockWidget>(window, "dockLevels")->isFloating());
    EXPECT_TRUE(FindPart<QAction>(window, "LevelsPanel1")->isChecked());
    // A new QSettings object reads the stored value while the window is still open, so the choice
    // must be stored when the panel is switched and not only at closing.
    EXPECT_EQ(QSettings(QStringLiteral("zq-edit"), QStringLiteral("Zq_Edit")).value("levelsPanel/shown").toBool(), true);
    FindPart<QAction>(window, "LevelsPanel1")->trigger();
    EXPECT_FALSE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    // An absent key would read as false too, but the true read above shows that the key was there.
    EXPECT_EQ(QSettings(QStringLiteral("zq-edit"), QStringLiteral("Zq_Edit")).value("levelsPanel/shown").toBool(), false);
}

} // namespace
} // namespace zq::test

namespace zq::test {
namespace {

// A caption that a large font cuts short shows whole in the place's tooltip; off the places no tip.
TEST_F(WholeLevelsTest, APlacesTooltipShowsItsWholeCaption)
{
    ShowPanel();
    TLevelOverview* overview = FindPart<TLevelOverview>(window, "levelOverview");
    const QString caption = QStringLiteral("14 ") + QString::fromLatin1(Levels().LevelNames[13]);
    // Sent directly, so the test need not rest the mouse on the place until the tip comes up.
    QHelpEvent onPlace(QEvent::ToolTip, ThumbnailCentre(14), overview->mapToGlobal(ThumbnailCentre(14)));
    QApplication::sendEvent(overview, &onPlace);
    EXPECT_TRUE(QToolTip::isVisible());
    // Only the first line of the tip has to be the caption; more lines may follow it.
    EXPECT_EQ(QToolTip::text().section(QLatin1Char('\n'), 0, 0), caption);
    const QPoint past(overview->width() - 1, overview->height() - 1);
    // The bottom right corner is off the places only if the layout leaves room there. Where a
    // place covers it, this check is skipped.
    if (overview->Layout().LevelAt(past) == 0) {
        QHelpEvent offPlaces(QEvent::ToolTip, past, overview->mapToGlobal(past));
        QApplication::sendEvent(overview, &offPlaces);
        EXPECT_FALSE(QToolTip::isVisible());
    }
}

} // namespace
} // namespace zq::test
