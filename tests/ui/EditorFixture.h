#pragma once
#include <QAction>
#include <QByteArray>
#include <QDockWidget>
#include <QMenu>
#include <QScrollArea>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "level/AttributeItems.h"
#include "level/BrickCode.h"
#include "level/PressRules.h"
#include "platform/MessageBoxes.h"
#include "tests/support/TemporaryFolder.h"
#include "editing/CellEdits.h"
#include "ui/Editor.h"
#include "ui/PanelButtons.h"
#include "ui/PlayfieldZoom.h"
#include "ui/Questions.h"

class QFileDialog;

// Failure messages show a text as text.
inline void PrintTo(const QString& text, std::ostream* out) { *out << '"' << text.toStdString() << '"'; }

namespace zq::test {

// A part of the window, a control or a menu item, found by its type and object name.
template <typename Object, typename Window>
Object* FindPart(const Window& window, const char* name)
{
    Object* const part = (*window).template findChild<Object*>(QString::fromLatin1(name));
    if (part == nullptr)
        throw std::logic_error(std::string("the window has no ") + name);
    return part;
}

// Each case starts the editor as the program does, in a working folder of its own that holds the
// shipped files, with the message boxes replaced by a recorder. Nothing of one case reaches the next.
class EditorTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Removes a shipped file from the working folder before the start.
    void RemoveFile(const QString& name);
    // Runs the program's start-up and waits until the main window is active.
    void Start();
    // Gives the main window back its activation after a dialog, which without a window manager
    // nothing else does.
    void Reactivate();
    // The window as on a laptop's screen (1366 by 768, not maximized), with the Levels panel shown
    // docked beside the layout.
    void ShowLevelsPanelDocked();

    QString PathOf(const QString& name) const { return work_.filePath(name); }
    // The user's data folder during the case (XDG_DATA_HOME), inside the working folder.
    QString DataHome() const { return work_.filePath(QStringLiteral("data-home")); }

    // The started window's document, and what it holds.
    LevelDocument& Document() const { return window->Document(); }
    const LevelSet& Levels() const { return Document().Levels(); }
    int CurrentLevel() const { return Document().CurrentLevel(); }
    const std::string& CurrentFileName() const { return Document().CurrentFileName(); }
    QByteArray ReadFile(const QString& name) const;

    // A menu item of the window, found by its object name (the parts of the window own their items).
    QAction* Item(const char* name) const;
    // The zoom of the playfield, owned by the window's View commands.
    PlayfieldZoom& Zoom() const;

    // The text of every box shown since the start (error reports with their full stop).
    std::vector<QString> MessageTexts() const;
    // The main window's caption as the window system shows it (with the modified marker in its place).
    QString ShownCaption() const;

    // Input through the real widgets.
    void Click(QWidget* widget, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    void PressOnPlayfield(int x, int y, Qt::MouseButton button = Qt::LeftButton, Qt::KeyboardModifiers modifiers = {});
    // A move over the playfield with buttons held, as during a drag (QTest moves carry no buttons).
    void MoveOnPlayfield(int x, int y, Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = {});
    void ReleaseOnPlayfield(int x, int y, Qt::MouseButton button = Qt::LeftButton);
    void PressTab();
    // Types text into a widget key by key, letters beyond ASCII included.
    static void TypeText(QWidget* widget, const QString& text);
    // Gives the level-number edit the focus with its text selected, as Tab does, and types text.
    void TypeLevelNumber(const QString& text);
    // Opens a box's list and clicks its item, as a user picks it.
    void PickItem(QComboBox* box, const QString& item);

    std::unique_ptr<TForm1> window;
    std::vector<ShownMessage> messages;
    std::vector<bool> windowVisibleAtMessage;
    // The questions about unsaved changes asked since the start, and the answer each of them gets.
    std::vector<QString> questions;
    SaveChangesAnswer saveChangesAnswer = SaveChangesAnswer::Discard;
    // Answers for the next questions about unsaved changes, one each, before saveChangesAnswer.
    std::vector<SaveChangesAnswer> nextSaveChangesAnswers;
    // The questions before a save replaces another file, and the answer each gets (true: replace).
    std::vector<QString> replaceQuestions;
    bool replaceAnswer = true;
    // The other questions (a file changed by another program, recovered changes, a level duplicated
    // over the last one), and the answer each gets.
    std::vector<QString> safetyQuestions;
    bool safetyAnswer = false;
    std::vector<QString> duplicateQuestions;
    bool duplicateAnswer = false;

private:
    TemporaryFolder work_;
    QString previousDirectory_;
    QByteArray previousDataHome_;
};

// The pixel at the middle of a grid cell on the playfield.
inline int CellX(int gridColumn) { return gridColumn * 28 + 14; }
inline int CellY(int gridRow) { return (gridRow + 3) * 16 + 8; }

// The index of the tile that Form1's playfield shows at a screen cell, or -1 for none of them.
int ShownTile(int screenRow, int screenColumn);
// The same for a cell of the level grid.
inline int ShownGridTile(int gridRow, int gridColumn) { return ShownTile(gridRow + 3, gridColumn); }
// Draws a tile over a grid cell (the wall tile unless told), to see whether the cell is drawn again.
void MarkGridCell(int gridRow, int gridColumn, int tile = 1);

// Answers the next modal file dialog from a timer while a command runs it: the dialog is given to
// answer, which returns the name to type (and confirm with Enter) or an empty text to cancel. Records
// the folder and the offered name the dialog showed.
class FileDialogAnswer {
public:
    explicit FileDialogAnswer(std::function<QString(QFileDialog&)> answer);
    ~FileDialogAnswer();
    int Shown() const { return shown_; }
    QString Directory() const { return directory_; }
    QString OfferedName() const { return offeredName_; }

private:
    std::function<QString(QFileDialog&)> answer_;
    int shown_ = 0;
    QString directory_;
    QString offeredName_;
    class QTimer* timer_;
};

// A fixed file name to type into a file dialog.
std::function<QString(QFileDialog&)> Type(const QString& name);
// Cancels the dialog.
std::function<QString(QFileDialog&)> Cancel();

// The playfield cell codes of the packed grid byte that holds a cell, for checking saved bytes.
int PackedPair(BrickCode code);

} // namespace zq::test
