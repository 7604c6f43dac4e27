/*
 * Runs the editor inside a GoogleTest case and drives it through its real widgets. SetUp prepares
 * a temporary folder, the environment and the callbacks for messages and questions; Start then
 * creates the window, and TearDown undoes the process-wide settings. The callbacks record texts in
 * the fixture's vectors and take answers from its fields, so a case sets an answer before the
 * command that asks. File dialogs do open, and FileDialogAnswer fills them in from a timer.
 * ShownTile and MarkGridCell reach the playfield through Form1, so they need a started window.
 */
#include "EditorFixture.h"
#include "ui/OpenWindows.h"

#include <QAbstractItemView>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QFileDialog>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <stdexcept>

#include "platform/ApplicationTitle.h"
#include "platform/BinaryFile.h"
#include "ui/PlayfieldImage.h"
#include "ui/EditorSettings.h"
#include "ui/StartUp.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq::test {

// Creates no window, which leaves a case room to remove files or set answers before it calls
// Start().
void EditorTest::SetUp()
{
    ASSERT_TRUE(work_.isValid());
    // Every case starts as a first run: nothing remembered from another case (opening the settings
    // takes over and removes a file of an earlier version, too).
    EditorSettings().clear();
    const QDir data(QStringLiteral(ZQ_DATA_DIR));
    // Takes the files at the top of the data folder only; subfolders are not copied.
    for (const QString& name : data.entryList(QDir::Files))
        ASSERT_TRUE(QFile::copy(data.filePath(name), work_.filePath(name))) << name.toStdString();
    previousDirectory_ = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(work_.path()));
    // Recovery copies go to a data folder of the case's own, never the user's.
    previousDataHome_ = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", QFile::encodeName(DataHome()));
    // Form1 may still be null when start-up itself reports something, hence the check. Both
    // vectors grow together, so entry i of one belongs to entry i of the other.
    SetMessageRecorder([this](const ShownMessage& message) {
        messages.push_back(message);
        windowVisibleAtMessage.push_back(Form1 != nullptr && Form1->isVisible());
    });
    SetQuestionResponder([this](const AskedQuestion& question) {
        EXPECT_EQ(question.caption, ApplicationTitle());
        const auto yesOrNo = [](bool yes) { return yes ? Answer::Yes : Answer::No; };
        if (question.kind == QStringLiteral("saveChangesQuestion")) {
            questions.push_back(question.text);
            // Queued answers are used up first, front to back. With Save and Cancel queued and the
            // default Discard, three questions get Yes, Cancel and No.
            SaveChangesAnswer answer = saveChangesAnswer;
            if (!nextSaveChangesAnswers.empty()) {
                answer = nextSaveChangesAnswers.front();
                nextSaveChangesAnswers.erase(nextSaveChangesAnswers.begin());
            }
            return answer == SaveChangesAnswer::Save      ? Answer::Yes
                   : answer == SaveChangesAnswer::Discard ? Answer::No
                                                          : Answer::Cancel;
        }
        if (question.kind == QStringLiteral("replaceFileQuestion")) {
            replaceQuestions.push_back(question.text);
            return yesOrNo(replaceAnswer);
        }
        if (question.kind == QStringLiteral("duplicateQuestion")) {
            duplicateQuestions.push_back(question.text);
            return yesOrNo(duplicateAnswer);
        }
        // Every kind not matched above ends here, so a newly added kind of question is recorded as
        // a safety question.
        safetyQuestions.push_back(question.text);
        return yesOrNo(safetyAnswer);
    });
}

void EditorTest::TearDown()
{
    // The windows a case opened besides the one it started.
    const std::vector<QMainWindow*> opened = OpenWindows::Instance().Windows();
    // The loop runs over a copy of the list, so it stays valid even if deleting a window changes
    // the registry. The case's own window is skipped because the unique_ptr owns it.
    for (QMainWindow* other : opened)
        if (other != window.get())
            delete other;
    // Destroyed while the callbacks are still set, so a message or question raised on the way out
    // is still caught. The callbacks hold this and must be cleared before the fixture goes.
    window.reset();
    SetMessageRecorder(nullptr);
    SetQuestionResponder(nullptr);
    SetWriteCallForTests(nullptr);
    QDir::setCurrent(previousDirectory_);
    // Null means the variable was not set before the case, so it is removed again rather than left
    // behind empty.
    if (previousDataHome_.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", previousDataHome_);
}

void EditorTest::RemoveFile(const QString& name)
{
    ASSERT_TRUE(QFile::remove(work_.filePath(name))) << name.toStdString();
}

// A failed ASSERT returns from this helper only; the calling case carries on unless it checks for
// the failure.
void EditorTest::Start()
{
    window = StartEditor();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
}

void EditorTest::Reactivate()
{
    // A modal dialog blocks input to the main window, so it has to be gone before activation is
    // asked for.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeModalWidget() == nullptr; }));
    QTest::qWait(20);
    window->activateWindow();
    ASSERT_TRUE(QTest::qWaitFor([&] { return window->isActiveWindow(); }));
    // PressTab needs a focus widget, and focus can arrive later than activation.
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::focusWidget() != nullptr; }));
}

void EditorTest::ShowLevelsPanelDocked()
{
    window->showNormal();
    window->resize(1366, 768);
    QApplication::processEvents();
    // Triggered only while the panel is hidden, since an item that toggles would otherwise close
    // it.
    if (!FindPart<QDockWidget>(window, "dockLevels")->isVisible())
        FindPart<QAction>(window, "LevelsPanel1")->trigger();
    ASSERT_TRUE(FindPart<QDockWidget>(window, "dockLevels")->isVisible());
    ASSERT_FALSE(FindPart<QDockWidget>(window, "dockLevels")->isFloating());
}

// A missing item is recorded as a failure and returned as null, whereas Zoom() returns a reference
// and so has to throw.
QAction* EditorTest::Item(const char* name) const
{
    auto* const item = window->findChild<QAction*>(QString::fromLatin1(name));
    EXPECT_NE(item, nullptr) << name;
    return item;
}

PlayfieldZoom& EditorTest::Zoom() const
{
    auto* const zoom = window->findChild<PlayfieldZoom*>();
    if (zoom == nullptr)
        throw std::logic_error("the window has no zoom");
    return *zoom;
}

QByteArray EditorTest::ReadFile(const QString& name) const
{
    // An absolute name is used as it stands, so files outside the working folder can be read too.
    // A file that cannot be opened gives the same empty result as an empty one.
    QFile file(QDir(work_.path()).absoluteFilePath(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

std::vector<QString> EditorTest::MessageTexts() const
{
    std::vector<QString> texts;
    for (const ShownMessage& message : messages)
        texts.push_back(message.text);
    return texts;
}

QString EditorTest::ShownCaption() const
{
    // The native window exists only once the widget has been created on screen; until then the
    // caption is empty.
    const QWindow* shown = window ? window->windowHandle() : nullptr;
    return shown ? shown->title() : QString();
}

void EditorTest::Click(QWidget* widget, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mouseClick(widget, button, modifiers);
}

void EditorTest::PressOnPlayfield(int x, int y, Qt::MouseButton button, Qt::KeyboardModifiers modifiers)
{
    QTest::mousePress(window->imgScreen, button, modifiers, QPoint(x, y));
}

void EditorTest::MoveOnPlayfield(int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers)
{
    const QPointF at(x, y);
    // A move changes no button, so the button argument is NoButton and the held ones go in
    // buttons. The same point is passed relative to the playfield, the window and the screen.
    QMouseEvent move(QEvent::MouseMove, at, window->imgScreen->mapTo(window.get(), at), window->imgScreen->mapToGlobal(at),
                     Qt::NoButton, buttons, modifiers);
    QApplication::sendEvent(window->imgScreen, &move);
}

void EditorTest::ReleaseOnPlayfield(int x, int y, Qt::MouseButton button)
{
    QTest::mouseRelease(window->imgScreen, button, {}, QPoint(x, y));
}

void EditorTest::PressTab()
{
    QWidget* focus = QApplication::focusWidget();
    ASSERT_NE(focus, nullptr);
    QTest::keyClick(focus, Qt::Key_Tab);
}

void EditorTest::TypeText(QWidget* widget, const QString& text)
{
    for (const QChar c : text) {
        // The char overload of keyClick maps ASCII to key codes. Other letters, such as U+00E9,
        // are sent as the event's text with an unknown key.
        if (c.unicode() < 0x80)
            QTest::keyClick(widget, c.toLatin1());
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(c), Qt::NoModifier);
    }
}

void EditorTest::TypeLevelNumber(const QString& text)
{
    window->eLevelNumber->setFocus(Qt::TabFocusReason);
    window->eLevelNumber->selectAll();
    QTest::keyClick(window->eLevelNumber, Qt::Key_Delete);
    QTest::keyClicks(window->eLevelNumber, text);
}

void EditorTest::PickItem(QComboBox* box, const QString& item)
{
    const int index = box->findText(item);
    ASSERT_GE(index, 0) << item.toStdString();
    box->showPopup();
    QAbstractItemView* list = box->view();
    // The item's rectangle is asked for only after the list is on screen, when its layout is
    // settled.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(list->window()));
    const QRect itemArea = list->visualRect(list->model()->index(index, 0));
    QTest::mouseClick(list->viewport(), Qt::LeftButton, {}, itemArea.center());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !list->window()->isVisible(); }));
}

int ShownTile(int screenRow, int screenColumn)
{
    const PlayfieldSurface& playfield = Form1->Playfield();
    if (!playfield.IsDrawn())
        return -1;
    // Both pictures are brought to RGB32 so that the comparison is about colours, not storage
    // formats. Every pixel must match, and of two identical tiles the lower index is returned.
    const QImage shown = playfield.Picture()
                             .copy(screenColumn * TileWidth, screenRow * TileHeight, TileWidth, TileHeight)
                             .convertToFormat(QImage::Format_RGB32);
    for (int tile = 0; tile < TileCount; ++tile) {
        if (Form1->Playfield().Tiles()[tile].copy(0, 0, TileWidth, TileHeight).convertToFormat(QImage::Format_RGB32) == shown)
            return tile;
    }
    return -1;
}

void MarkGridCell(int gridRow, int gridColumn, int tile)
{
    // Grid row 0 lies on screen row 3, the same offset that CellY and ShownGridTile use.
    Form1->Playfield().DrawTile(gridColumn * TileWidth, (gridRow + 3) * TileHeight, tile);
}

FileDialogAnswer::FileDialogAnswer(std::function<QString(QFileDialog&)> answer)
    : answer_(std::move(answer))
    , timer_(new QTimer)
{
    timer_->setInterval(10);
    // The dialog's own event loop keeps the timer firing while the command waits. The timer is not
    // stopped after an answer, so a dialog that stays open, or a later one, is answered again and
    // counted again in shown_.
    QObject::connect(timer_, &QTimer::timeout, [this] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || !dialog->isVisible())
            return;
        ++shown_;
        // This object name, like listView below, belongs to Qt's own file dialog; a native one has
        // no such child.
        auto* nameEdit = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        // Read before answer_ runs, because answer_ may change the dialog's folder or name.
        directory_ = dialog->directory().absolutePath();
        offeredName_ = nameEdit ? nameEdit->text() : QString();
        const QString name = answer_(*dialog);
        if (name.isEmpty() || nameEdit == nullptr) {
            dialog->reject();
            return;
        }
        // As typing does: the name alone decides. The dialog drops a file selected in its list (by an
        // earlier answer the dialog stayed open after) only while the name field has the focus, which a
        // dialog just shown on a busy machine may not have yet, and the selection wins over the name.
        if (auto* list = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView")))
            list->clearSelection();
        nameEdit->setText(name);
        QTest::keyClick(nameEdit, Qt::Key_Return);
    });
    timer_->start();
}

FileDialogAnswer::~FileDialogAnswer()
{
    // Deleting the timer also drops the connection, whose lambda holds this.
    delete timer_;
}

std::function<QString(QFileDialog&)> Type(const QString& name)
{
    // The name is captured by value, so the returned function may outlive the argument.
    return [name](QFileDialog&) { return name; };
}

std::function<QString(QFileDialog&)> Cancel()
{
    return [](QFileDialog&) { return QString(); };
}

// Without a default label, compilers can warn when an enumerator is added. The -1 equals none of
// the codes 0 to 3, so a comparison with one of them fails.
int PackedPair(BrickCode code)
{
    switch (code) {
    case bcEmpty: return 0;
    case bcColoured: return 1;
    case bcAlfal: return 2;
    case bcGrey: return 3;
    }
    return -1;
}

} // namespace zq::test
