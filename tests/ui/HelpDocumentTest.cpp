// The shipped help document against the window it describes: its chapters are there as headings, and
// every key of the Tools menu and every plain key of the Edit menu is given beside its command's name,
// as "Brush (B)", so that the help follows a key that changes.
#include <QAction>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QRegularExpression>
#include <QTextCursor>
#include <QTextDocument>
#include <functional>

#include "EditorFixture.h"
#include "platform/rtf/RtfReader.h"

namespace zq::test {
namespace {

class HelpDocumentTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        Start();
        QFile shipped(QStringLiteral(ZQ_DATA_DIR "/ZQ_EDIT.RTF"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        ReadRtf(shipped.readAll(), help);
        // One line of text: the document breaks its lines by hand, also inside a command's name.
        text = help.toPlainText().replace(QRegularExpression(QStringLiteral("\\s+")), QStringLiteral(" "));
    }

    // The actions of a menu and of its submenus.
    static void ForEachItem(const QMenu* menu, const std::function<void(const QAction*)>& visit)
    {
        for (const QAction* action : menu->actions()) {
            if (action->menu() != nullptr)
                ForEachItem(action->menu(), visit);
            else if (!action->isSeparator())
                visit(action);
        }
    }
    // "Brush (B)": the item's text without its access mark, and its key as the keyboard names it.
    static QString NameWithKey(const QAction* action)
    {
        QString name = action->text().remove(QLatin1Char('&'));
        name.remove(QRegularExpression(QStringLiteral("\\s*\\.\\.\\.$")));
        QString key = action->shortcut().toString(QKeySequence::NativeText);
        if (key == QLatin1String("Del"))
            key = QStringLiteral("Delete");
        return QStringLiteral("%1 (%2)").arg(name, key);
    }

    QTextDocument help;
    QString text;
};

TEST_F(HelpDocumentTest, TheChaptersAreHeadings)
{
    const QTextCharFormat body = help.find(QStringLiteral("Only the 14 inner columns")).charFormat();
    for (const char* heading : {"Quick start", "The tools and their keys", "Selected cells and stamps",
                                "The Levels panel", "Test play", "The companion: zq-levels",
                                "Sharing a level pack as text"}) {
        SCOPED_TRACE(heading);
        const QTextCursor found =
            help.find(QRegularExpression(QStringLiteral("^%1$").arg(QRegularExpression::escape(QLatin1String(heading)))));
        ASSERT_FALSE(found.isNull());
        QTextCursor inside(found);
        inside.setPosition(found.selectionStart() + 1);
        EXPECT_EQ(inside.charFormat().fontWeight(), QFont::Bold);
        EXPECT_GT(inside.charFormat().fontPointSize(), body.fontPointSize());
    }
}

TEST_F(HelpDocumentTest, EveryToolKeyAndPlainEditKeyIsGivenBesideItsCommand)
{
    int checked = 0;
    const auto expectNamed = [&](const QAction* action) {
        const QKeySequence key = action->shortcut();
        if (key.isEmpty())
            return;
        ++checked;
        EXPECT_TRUE(text.contains(NameWithKey(action))) << NameWithKey(action).toStdString();
    };
    const auto* tools = window->findChild<QMenu*>(QStringLiteral("Tools1"));
    const auto* edit = window->findChild<QMenu*>(QStringLiteral("Edit1"));
    ASSERT_NE(tools, nullptr);
    ASSERT_NE(edit, nullptr);
    ForEachItem(tools, expectNamed);
    // The keys of the Edit menu that follow the tool keys' rule: no Ctrl and no Alt.
    ForEachItem(edit, [&](const QAction* action) {
        if (!action->shortcut().isEmpty() &&
            !(action->shortcut()[0].keyboardModifiers() & (Qt::ControlModifier | Qt::AltModifier)))
            expectNamed(action);
    });
    EXPECT_GE(checked, 12);
}

} // namespace
} // namespace zq::test
