/*
 * Drives the help window and the About box and checks what a user would see. The window tests work
 * inside a temporary current folder: they leave ZQ_EDIT.RTF missing or write it there, have it
 * read as at start-up, build the window and show it modally while a queued callback acts on it.
 * The global Form2, the recorded messages and the process's current directory are shared state
 * that the fixture sets up and undoes around each test. The file has to be in place before
 * ReadHelpDocument runs, since the content is fixed by that read.
 */
#include "ui/Unit2.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextEdit>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <vector>

#include "platform/ApplicationTitle.h"
#include "platform/MessageBoxes.h"
#include "ui/About.h"

namespace {

using zq::Form2;

// Each test runs in a fresh current directory with the boxes recorded instead of shown.
class HelpWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(folder_.isValid());
        // Remembered before the switch, so that TearDown can go back.
        previousFolder_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(folder_.path()));
        zq::SetMessageRecorder([this](const zq::ShownMessage& message) { messages_.push_back(message); });
    }

    void TearDown() override
    {
        // Relies on Form2 being null once the window is deleted: the plain-text test has already
        // deleted its last window when it gets here, and the About test never builds one. Deleting
        // null does nothing.
        delete Form2;
        // The recorder captures this fixture, so it must go before the fixture is destroyed.
        zq::SetMessageRecorder(nullptr);
        // Left before folder_ is destroyed, which removes the directory; some systems refuse to
        // remove a current directory.
        QDir::setCurrent(previousFolder_);
    }

    // Start-up's read of the document, then the window built as the first Help, Help builds it.
    static void ReadAndBuild()
    {
        zq::ReadHelpDocument();
        zq::HelpWindow(nullptr);
    }

    void WriteHelpFile(const QByteArray& bytes)
    {
        QFile file(QStringLiteral("ZQ_EDIT.RTF"));
        // Truncate lets a test replace an earlier document. The file is closed, and so flushed,
        // when the function returns, before anything reads it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }

    void CopyShippedHelpFile()
    {
        QFile shipped(QStringLiteral(ZQ_DATA_DIR "/ZQ_EDIT.RTF"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        WriteHelpFile(shipped.readAll());
    }

    // Shows Form2 modally as Help, Help does; act runs once the window is up and must close it.
    int ShowModally(const std::function<void()>& act)
    {
        bool acted = false;
        // Queued before exec, which blocks: the timer fires inside the dialog's own event loop.
        // The captures by reference stay valid because exec returns before this function does.
        QTimer::singleShot(0, [&] {
            EXPECT_EQ(QApplication::activeModalWidget(), Form2);
            // The offscreen platform does not activate a newly shown window as a window manager does.
            Form2->activateWindow();
            // Without an active window there is no focus widget, and PressKey would have no
            // target.
            EXPECT_TRUE(QTest::qWaitForWindowActive(Form2));
            act();
            acted = true;
            // A window left open would keep exec from returning, so the test fails here instead of
            // hanging.
            if (Form2->isVisible()) {
                ADD_FAILURE() << "the help window is still open";
                Form2->close();
            }
        });
        const int result = Form2->exec();
        EXPECT_TRUE(acted);
        return result;
    }

    // Shows Form2 and closes it by its button, which lays out the document on the first showing.
    void ShowOnce()
    {
        EXPECT_EQ(ShowModally([] { Form2->btnVissza->click(); }), QDialog::Accepted);
    }

    // Sends the key to whichever widget has the focus, as a keyboard would, then processes pending
    // events so that their effects are visible to the next check.
    static void PressKey(Qt::Key key)
    {
        QWidget* target = QApplication::focusWidget();
        ASSERT_NE(target, nullptr);
        QTest::keyClick(target, key);
        QApplication::processEvents();
    }

    std::vector<zq::ShownMessage> messages_;

private:
    QTemporaryDir folder_;
    QString previousFolder_;
};

TEST_F(HelpWindowTest, ShippedDocumentIsReadIntoAHiddenWindowAndLaidOutAsRichTextWhenFirstShown)
{
    CopyShippedHelpFile();
    ReadAndBuild();
    ASSERT_NE(Form2, nullptr);
    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_EQ(Form2->windowTitle(), "Help");
    EXPECT_TRUE(Form2->reHelp->document()->isEmpty()) << "start-up only reads the document";
    ShowOnce();
    EXPECT_TRUE(Form2->reHelp->toPlainText().contains("Fill and Empty"));
    const QTextCursor heading = Form2->reHelp->document()->find("Fill and Empty");
    QTextCursor first(heading);
    // charFormat describes the character before the cursor, so the cursor goes one past the start
    // of the match to read the heading's first letter.
    first.setPosition(heading.selectionStart() + 1);
    EXPECT_EQ(first.charFormat().fontWeight(), QFont::Bold);
    EXPECT_TRUE(Form2->reHelp->isReadOnly());
    EXPECT_TRUE(Form2->reHelp->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    EXPECT_EQ(Form2->reHelp->lineWrapMode(), QTextEdit::NoWrap);
    EXPECT_EQ(Form2->btnVissza->text(), "&Back to the editor");
}

TEST_F(HelpWindowTest, MissingFileIsReportedOnceAndLeavesTheWindowEmpty)
{
    ReadAndBuild();
    ASSERT_NE(Form2, nullptr);
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].kind, zq::ShownMessage::ErrorReport);
    EXPECT_EQ(messages_[0].text, "Cannot open file ZQ_EDIT.RTF.");
    EXPECT_EQ(messages_[0].caption, zq::ApplicationTitle());
    EXPECT_TRUE(Form2->reHelp->document()->isEmpty());

    // Help, Help then shows the empty window, with no further message.
    ShowOnce();
    EXPECT_EQ(messages_.size(), 1u);
}

TEST_F(HelpWindowTest, FolderInPlaceOfTheFileCannotBeOpened)
{
    // The name exists but cannot be opened as a file, and the report is the same as for a missing
    // one.
    ASSERT_TRUE(QDir().mkdir(QStringLiteral("ZQ_EDIT.RTF")));
    ReadAndBuild();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].text, "Cannot open file ZQ_EDIT.RTF.");
    EXPECT_TRUE(Form2->reHelp->document()->isEmpty());
}

TEST_F(HelpWindowTest, PlainTextIsShownAsPlainTextInTheWindowsFont)
{
    // The first text holds RTF-like and HTML-like markup but does not start as an RTF document, so
    // it must come through unchanged. The bytes C3 A9 are valid UTF-8 for é; E9 followed by a
    // space is not, so that text is expected as Windows-1252, where 80 is the euro sign.
    const struct {
        const char* name;
        QByteArray bytes;
        QString text;
    } cases[] = {
        {"markup-like text", "Plain help\n{\\b not bold} 10 < 20 <b>x</b>\n", "Plain help\n{\\b not bold} 10 < 20 <b>x</b>\n"},
        {"UTF-8", "caf\xc3\xa9", QString::fromUtf8("caf\u00e9")},
        {"Windows-1252", "caf\xe9 \x80", QString::fromUtf8("caf\u00e9 \u20ac")},
        {"empty file", "", ""},
    };
    for (const auto& c : cases) {
        messages_.clear();
        WriteHelpFile(c.bytes);
        ReadAndBuild();
        ShowOnce();
        EXPECT_TRUE(messages_.empty()) << c.name;
        EXPECT_EQ(Form2->reHelp->toPlainText(), c.text) << c.name;
        // No fragment may carry a weight, family or size of its own, so the text takes the
        // document's default font, compared below with the window's. The empty file has no
        // fragments to check.
        for (QTextBlock block = Form2->reHelp->document()->begin(); block.isValid(); block = block.next()) {
            for (auto fragment = block.begin(); !fragment.atEnd(); ++fragment) {
                const QTextCharFormat format = fragment.fragment().charFormat();
                EXPECT_FALSE(format.hasProperty(QTextFormat::FontWeight)) << c.name;
                EXPECT_FALSE(format.hasProperty(QTextFormat::FontFamilies)) << c.name;
                EXPECT_FALSE(format.hasProperty(QTextFormat::FontPointSize)) << c.name;
            }
        }
        EXPECT_EQ(Form2->reHelp->document()->defaultFont().family(), Form2->font().family()) << c.name;
        // The next case needs a window built from its own file.
        delete Form2;
    }
}

TEST_F(HelpWindowTest, ContentIsFixedAtStartUp)
{
    WriteHelpFile("{\\rtf1 First text}");
    zq::ReadHelpDocument();
    // Changed after the read but before the window exists, which shows that the content comes from
    // the read and not from the building.
    WriteHelpFile("{\\rtf1 Changed text}");
    EXPECT_EQ(Form2, nullptr) << "the window is built when help is first asked for";
    zq::HelpWindow(nullptr);
    ShowOnce();
    EXPECT_EQ(Form2->reHelp->toPlainText(), "First text");
    ASSERT_TRUE(QFile::remove(QStringLiteral("ZQ_EDIT.RTF")));
    ShowOnce();
    EXPECT_EQ(Form2->reHelp->toPlainText(), "First text");
    EXPECT_TRUE(messages_.empty());
}

TEST_F(HelpWindowTest, FirstShowingFocusesTheButtonAndEnterCloses)
{
    CopyShippedHelpFile();
    ReadAndBuild();
    EXPECT_EQ(ShowModally([] {
        EXPECT_EQ(QApplication::focusWidget(), Form2->btnVissza);
        EXPECT_EQ(Form2->reHelp->verticalScrollBar()->value(), 0) << "the document shows from its start";
        EXPECT_EQ(Form2->reHelp->textCursor().position(), 0);
        PressKey(Qt::Key_Return);
    }), QDialog::Accepted);
    EXPECT_FALSE(Form2->isVisible());
    EXPECT_NE(Form2, nullptr) << "closing only hides the window";
}

TEST_F(HelpWindowTest, FocusScrollAndSelectionSurviveToTheNextShowing)
{
    CopyShippedHelpFile();
    ReadAndBuild();
    int scrolled = 0;
    ShowModally([&] {
        Form2->reHelp->setFocus();
        QApplication::processEvents();
        QTextCursor selection(Form2->reHelp->document());
        selection.setPosition(10);
        // Keeping the anchor at 10 selects positions 10 to 20.
        selection.setPosition(20, QTextCursor::KeepAnchor);
        Form2->reHelp->setTextCursor(selection);
        // Set after the cursor, because setTextCursor may itself scroll the view to show the
        // cursor.
        Form2->reHelp->verticalScrollBar()->setValue(Form2->reHelp->verticalScrollBar()->maximum() / 2);
        scrolled = Form2->reHelp->verticalScrollBar()->value();
        // Enter in the view closes nothing; the close box does.
        PressKey(Qt::Key_Return);
        EXPECT_TRUE(Form2->isVisible());
        Form2->close();
    });
    // At 0 the later comparison would hold even if the scroll position were lost.
    EXPECT_GT(scrolled, 0);
    EXPECT_EQ(ShowModally([&] {
        EXPECT_EQ(QApplication::focusWidget(), Form2->reHelp);
        EXPECT_EQ(Form2->reHelp->verticalScrollBar()->value(), scrolled);
        EXPECT_EQ(Form2->reHelp->textCursor().selectionStart(), 10);
        EXPECT_EQ(Form2->reHelp->textCursor().selectionEnd(), 20);
        Form2->close();
    }), QDialog::Rejected);
}

// QDialog rejects on Escape by default, so the key is tried with the focus on the button and in
// the view. Accepted shows that the button's click ended the showing.
TEST_F(HelpWindowTest, EscapeNeverCloses)
{
    CopyShippedHelpFile();
    ReadAndBuild();
    EXPECT_EQ(ShowModally([] {
        PressKey(Qt::Key_Escape);
        EXPECT_TRUE(Form2->isVisible()) << "Esc on the button";
        Form2->reHelp->setFocus();
        QApplication::processEvents();
        PressKey(Qt::Key_Escape);
        EXPECT_TRUE(Form2->isVisible()) << "Esc in the view";
        Form2->btnVissza->click();
    }), QDialog::Accepted);
}

TEST_F(HelpWindowTest, OpensAtItsPlaceAndResizingKeepsTheLayout)
{
    // No file is written, so the missing-file message is recorded and ignored; the layout needs no
    // text.
    ReadAndBuild();
    EXPECT_EQ(Form2->pos(), QPoint(127, 108));
    ShowModally([] {
        EXPECT_EQ(Form2->frameGeometry().topLeft(), QPoint(127, 108)) << "not centred";
        EXPECT_EQ(Form2->reHelp->geometry(), QRect(0, 0, Form2->width(), 269));
        // The view follows the window's width but keeps its height of 269, and the button stays
        // put. At 300 by 200 the button, spanning 72 to 377 across and starting at 272 down, lies
        // outside the window and still must not move. The last size is the one checked after
        // closing.
        for (const QSize size : {QSize(700, 500), QSize(300, 200), QSize(427, 304)}) {
            Form2->resize(size);
            QApplication::processEvents();
            EXPECT_EQ(Form2->reHelp->geometry(), QRect(QPoint(0, 0), QSize(size.width(), 269))) << size.width();
            EXPECT_EQ(Form2->btnVissza->geometry(), QRect(72, 272, 305, 25)) << size.width();
        }
        Form2->close();
    });
    EXPECT_EQ(Form2->size(), QSize(427, 304)) << "the size survives closing";
}

TEST_F(HelpWindowTest, AboutNamesTheProgramItsVersionAndPurpose)
{
    zq::ShowAbout();
    ASSERT_EQ(messages_.size(), 1u);
    EXPECT_EQ(messages_[0].kind, zq::ShownMessage::PlainMessage);
    EXPECT_EQ(messages_[0].caption, zq::ApplicationTitle());
    // Looks for separate parts, so the wording around them may change.
    for (const char* part : {"Zq_Edit", "1.0.0", "Zelmo Quab", "level editor", "Commodore 64"})
        EXPECT_TRUE(messages_[0].text.contains(part)) << part;
}

} // namespace
