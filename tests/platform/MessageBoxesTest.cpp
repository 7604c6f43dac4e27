/*
 * Checks the wording, captions and layout of the program's message boxes, and how exceptions that
 * escape a handler turn into error reports. The text rules are tested as plain functions with
 * tables of input and result. The RecordedMessages tests install a recorder that collects what
 * would be shown, so nobody has to close a box. The RealBoxes tests open real modal boxes: a timer
 * armed beforehand ticks inside the box's own event loop, notes what it sees and presses a key.
 * That order matters, because the call that shows a box returns only after the box is closed.
 */
#include "platform/MessageBoxes.h"

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>
#include <functional>
#include <optional>
#include <stdexcept>
#include <vector>

#include "platform/ApplicationTitle.h"
#include "platform/EventGuard.h"
#include "platform/Failure.h"
#include "platform/InOutError.h"

namespace {

// The folder goes first, so the dot in "/opt/My.Dir/ZQ_EDIT.EXE" does not cut the title short. The
// first letter keeps its case: "archive" stays "archive" while "ARCHIVE.tar.gz" gives "Archive". A
// name that begins with a dot leaves an empty title.
TEST(ApplicationTitle, IsTheFileNameUpToTheFirstDotWithTheRestInLowerCase)
{
    const struct {
        QString path;
        QString title;
    } cases[] = {
        {"/usr/bin/Zq_Edit", "Zq_edit"},
        {"Zq_Edit", "Zq_edit"},
        {"/opt/My.Dir/ZQ_EDIT.EXE", "Zq_edit"},
        {"/x/ARCHIVE.tar.gz", "Archive"},
        {"/x/archive", "archive"},
        {"/x/a", "a"},
        {"/x/.hidden", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        EXPECT_EQ(zq::DefaultApplicationTitle(c.path), c.title);
    }
    // Without an argument the title is that of the running program, here the test binary, so the
    // expected value is computed from its path.
    EXPECT_EQ(zq::ApplicationTitle(), zq::DefaultApplicationTitle(QCoreApplication::applicationFilePath()));
}

// The rule compares the code of the last character with that of '.', 0x2E. '/' is 0x2F and gets a
// full stop, '-' is 0x2D and gets none; an empty message stays empty.
TEST(ErrorReportText, AddsAFullStopOnlyAfterACharacterAboveTheFullStop)
{
    const struct {
        QString message;
        QString shown;
    } cases[] = {
        {"File not found", "File not found."},
        {"", ""},
        {"Done.", "Done."},
        {"Really?", "Really?."},          // '?' lies above '.'
        {"Why!", "Why!"},                 // '!' lies below '.'
        {"a-", "a-"},
        {"a,", "a,"},
        {"a ", "a "},
        {"a/", "a/."},
        {"'x' is not a valid integer value", "'x' is not a valid integer value."},
        {QString::fromUtf8("Fájl é"), QString::fromUtf8("Fájl é.")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message.toStdString());
        EXPECT_EQ(zq::ErrorReportText(c.message), c.shown);
    }
}

class RecordedMessages : public testing::Test {
protected:
    void SetUp() override
    {
        zq::SetMessageRecorder([this](const zq::ShownMessage& m) { shown.push_back(m); });
    }
    // The recorder holds a pointer to this fixture, so it has to be removed before the fixture is
    // destroyed.
    void TearDown() override { zq::SetMessageRecorder(nullptr); }
    std::vector<zq::ShownMessage> shown;
};

TEST_F(RecordedMessages, RecorderSeesBothKindsWithCaptionAndShownText)
{
    zq::ShowErrorReport("Disk full");
    zq::ShowPlainMessage("Please 1 between 32 !");
    // Stops the test here if a message is absent, since the lines below index into the vector.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].kind, zq::ShownMessage::ErrorReport);
    EXPECT_EQ(shown[0].caption, zq::ApplicationTitle());
    EXPECT_EQ(shown[0].text, "Disk full.");
    EXPECT_EQ(shown[1].kind, zq::ShownMessage::PlainMessage);
    EXPECT_EQ(shown[1].caption, zq::ApplicationTitle());
    EXPECT_EQ(shown[1].text, "Please 1 between 32 !");
}

TEST_F(RecordedMessages, GuardReportsEveryEscapingFailureAndGoesOn)
{
    // Not derived from std::exception, so it carries no message, just like the thrown int below;
    // both must get the fixed text.
    struct Unknown {};
    const std::vector<std::function<void()>> handlers = {
        [] { throw zq::Failure("Cannot open file KEK.BMP"); },
        [] { throw zq::InOutError(zq::ioFileNotFound); },
        [] { throw std::runtime_error("Stream read error"); },
        [] { throw Unknown{}; },
        [] { throw 42; },
        [] {},
    };
    for (const auto& handler : handlers) zq::RunGuarded(handler);
    // Six handlers give five messages, because the last one throws nothing. The later messages
    // also prove that the loop went on after each earlier failure.
    ASSERT_EQ(shown.size(), 5u);
    EXPECT_EQ(shown[0].text, "Cannot open file KEK.BMP.");
    EXPECT_EQ(shown[1].text, "File not found.");
    EXPECT_EQ(shown[2].text, "Stream read error.");
    EXPECT_EQ(shown[3].text, "An unexpected error occurred.");
    EXPECT_EQ(shown[4].text, "An unexpected error occurred.");
    for (const auto& m : shown) EXPECT_EQ(m.kind, zq::ShownMessage::ErrorReport);
    // Checked at compile time: the function runs while an exception is being handled, and a second
    // one leaving it would escape the guard.
    static_assert(noexcept(zq::ReportCurrentFailure()));
}

// With no exception in flight a bare rethrow would terminate the program, so this case has to be
// recognised and passed over.
TEST_F(RecordedMessages, ReportOutsideACatchBlockShowsNothing)
{
    zq::ReportCurrentFailure();
    EXPECT_TRUE(shown.empty());
}

// What a real modal box showed, read while it was open.
struct SeenBox {
    QString className;
    QString caption;
    QString text;
    std::optional<QMessageBox::Icon> icon;   // set for a QMessageBox
    bool anyPixmap = false;                  // a label showing a picture (an icon)
    QStringList buttons;
    QRect geometry;
    // In pixels, over the visible labels that have text.
    int widestLabel = 0;
    bool closed = false;
};

// Waits for the next modal box, records it and closes it with the key given.
void InterceptNextBox(SeenBox& seen, Qt::Key key)
{
    // On the heap because it outlives this function: it fires later, from the event loop of the
    // box. The callback keeps a reference to seen, which must therefore live until the box has
    // closed.
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, &seen, key] {
        QWidget* box = QApplication::activeModalWidget();
        // The box is not open yet; the timer repeats and looks again 10 ms later.
        if (!box) return;
        // Stopped before the key is sent, so that no further tick records the box again. It is
        // deleted later rather than now because this code runs inside the timer's own signal.
        timer->stop();
        timer->deleteLater();
        seen.className = box->metaObject()->className();
        seen.caption = box->windowTitle();
        // A QMessageBox tells its icon and text itself. For any other box the icon stays empty and
        // the text is taken from the first visible label without a picture.
        if (auto* messageBox = qobject_cast<QMessageBox*>(box)) {
            seen.icon = messageBox->icon();
            seen.text = messageBox->text();
        }
        for (QLabel* label : box->findChildren<QLabel*>()) {
            if (!label->isVisible()) continue;
            if (!label->pixmap().isNull()) seen.anyPixmap = true;
            else if (seen.text.isEmpty()) seen.text = label->text();
            if (!label->text().isEmpty()) seen.widestLabel = std::max(seen.widestLabel, label->width());
        }
        for (QPushButton* button : box->findChildren<QPushButton*>()) {
            if (button->isVisible()) seen.buttons << button->text();
        }
        // Read before the key, while the box is still on the screen. The frame geometry includes
        // the window frame, where there is one.
        seen.geometry = box->frameGeometry();
        QTest::keyClick(box, key);
        seen.closed = QApplication::activeModalWidget() != box || !box->isVisible();
    });
    timer->start();
}

TEST(RealBoxes, ErrorReportIsACriticalBoxWithTheTitleAndOneOk)
{
    for (Qt::Key key : {Qt::Key_Return, Qt::Key_Escape}) {
        SeenBox seen;
        InterceptNextBox(seen, key);
        zq::ShowErrorReport("File not found");   // returns only once the box is closed
        EXPECT_TRUE(seen.closed);
        EXPECT_EQ(seen.caption, zq::ApplicationTitle());
        EXPECT_EQ(seen.text, "File not found.");
        // An empty optional equals no icon, so this also fails when the box is not a QMessageBox.
        EXPECT_EQ(seen.icon, QMessageBox::Critical);
        EXPECT_EQ(seen.buttons.size(), 1);
    }
}

TEST(RealBoxes, PlainMessageHasNoIconOneOkAndSitsInTheScreenCentre)
{
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    const struct {
        Qt::Key key;
        const char* name;
    } keys[] = {{Qt::Key_Return, "Return"}, {Qt::Key_Enter, "Enter"}, {Qt::Key_Escape, "Esc"}};
    for (const auto& [key, name] : keys) {
        SeenBox seen;
        InterceptNextBox(seen, key);
        zq::ShowPlainMessage("Please 1 between 32 !");
        SCOPED_TRACE(name);
        EXPECT_TRUE(seen.closed);
        EXPECT_EQ(seen.caption, zq::ApplicationTitle());
        EXPECT_EQ(seen.text, "Please 1 between 32 !");
        EXPECT_FALSE(seen.anyPixmap);
        EXPECT_EQ(seen.buttons, QStringList{"OK"});
        // Centres are whole pixels, so odd and even sizes can differ by rounding; two pixels are
        // allowed.
        EXPECT_LE(std::abs(seen.geometry.center().x() - screen.center().x()), 2);
        EXPECT_LE(std::abs(seen.geometry.center().y() - screen.center().y()), 2);
    }
}

TEST(RealBoxes, PlainMessageWrapsAtHalfTheScreenNotEarlier)
{
    // On a screen 1920 pixels wide half is 960, and the widest label must measure from 881 to 960.
    // The slack is for a line that breaks before a word that no longer fits.
    const int half = QGuiApplication::primaryScreen()->availableGeometry().width() / 2;
    QString longText;
    for (int i = 0; i < 60; ++i) longText += "wrap me ";
    SeenBox seen;
    InterceptNextBox(seen, Qt::Key_Return);
    zq::ShowPlainMessage(longText.trimmed());
    EXPECT_TRUE(seen.closed);
    EXPECT_LE(seen.widestLabel, half);
    EXPECT_GT(seen.widestLabel, half - 80);   // uses the width it has (a QMessageBox stops at 500)
}

TEST(RealBoxes, BoxesWithAShortMessageAreWideEnoughForTheirCaption)
{
    // The caption in a bold title font, with room beside it for a title bar's icon and three buttons.
    QFont titleFont = QApplication::font();
    titleFont.setBold(true);
    const QFontMetrics metrics(titleFont);
    // The four squares stand for the icon and the three buttons, each as high as the font plus 8
    // pixels: a font height of 16 adds 4 * 24 = 96 pixels to the caption's width.
    const int needed = metrics.horizontalAdvance(zq::ApplicationTitle()) + 4 * (metrics.height() + 8);
    const std::function<void()> shows[] = {[] { zq::ShowErrorReport("Disk full"); },
                                           [] { zq::ShowPlainMessage("OK"); }};
    for (const auto& show : shows) {
        SeenBox seen;
        InterceptNextBox(seen, Qt::Key_Return);
        show();
        EXPECT_TRUE(seen.closed);
        EXPECT_GE(seen.geometry.width(), needed) << seen.className.toStdString();
    }
}

} // namespace
