// The questions as the user sees them: each a modal box with the application title as caption, its
// answers as buttons, the safe answer the default, and Esc giving the answer that changes nothing.
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

#include "platform/ApplicationTitle.h"
#include "ui/Questions.h"

namespace zq::test {
namespace {

// Puts the questions through two routes. In the first test a real modal box opens, and a timer has
// to read it into this record and click it away before the call can return. In the second a
// responder callback answers by the kind of question, and no timer runs that could close a box.
// The responder outlasts the call that sets it, so that test also takes it away again.
struct SeenBox {
    QString caption;
    QString text;
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
};

// Runs ask while a timer records the box it shows and presses Esc on it.
SeenBox SeeBox(const std::function<void()>& ask)
{
    SeenBox seen;
    QTimer answer;
    // The call to ask blocks in the box's own event loop, which still fires timers, so the open
    // box can be read from here. A tick that finds no visible box returns and leaves it to the
    // next one, 10 ms later.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible())
            return;
        answer.stop();
        seen.caption = box->windowTitle();
        seen.text = box->text();
        for (QAbstractButton* button : box->buttons())
            seen.buttons.push_back(button->text().remove(QLatin1Char('&')));
        // Sorted so that the order in which the box lists its buttons does not matter; the
        // expected lists are alphabetical, such as Discard before Restore.
        seen.buttons.sort();
        seen.defaultButton = box->defaultButton() ? box->defaultButton()->text().remove(QLatin1Char('&')) : QString();
        seen.escapeButton = box->escapeButton() ? box->escapeButton()->text().remove(QLatin1Char('&')) : QString();
        // The click ends the modal loop and lets ask return. A box without a standard No button
        // gets its last listed button clicked.
        box->button(QMessageBox::No) != nullptr ? box->button(QMessageBox::No)->click()
                                                : box->buttons().constLast()->click();
    });
    answer.start(10);
    ask();
    return seen;
}

TEST(QuestionsTest, EachQuestionIsABoxWhoseDefaultAndEscapeChangeNothing)
{
    struct Case {
        const char* what;
        std::function<void()> ask;
        QString text;
        QStringList buttons;
        QString defaultButton;
        QString escapeButton;
    };
    // The duplicate question shows the text it is given unchanged, while the others build theirs
    // around the file name. Restore is the one row whose default button carries out the action.
    const Case cases[] = {
        {"replace", [] { AskToReplaceFile(nullptr, QStringLiteral("B.PRG")); },
         "B.PRG already exists. Do you want to replace it?", {"No", "Yes"}, "No", "No"},
        {"changed on disk", [] { AskToSaveOverChangedFile(nullptr, QStringLiteral("A.PRG")); },
         "A.PRG was changed by another program since it was opened. Save over it anyway?", {"No", "Yes"}, "No", "No"},
        {"duplicate", [] { AskToDuplicateLevel(nullptr, QStringLiteral("Duplicate level 3?")); },
         "Duplicate level 3?", {"No", "Yes"}, "No", "No"},
        {"restore", [] { AskToRestoreRecovery(nullptr, QStringLiteral("A.PRG"), QStringLiteral("noon")); },
         "Unsaved changes to A.PRG from noon were recovered. Restore them?", {"Discard", "Restore"}, "Restore", ""},
        {"unreadable copy", [] { AskToRemoveUnreadableRecovery(nullptr, QStringLiteral("/r/a.recovery")); },
         "The recovery file /r/a.recovery cannot be read: it holds no changes that could be restored. Remove it?",
         {"Keep", "Remove"}, "Keep", "Keep"},
    };
    for (const Case& c : cases) {
        const SeenBox seen = SeeBox(c.ask);
        EXPECT_EQ(seen.caption, ApplicationTitle()) << c.what;
        EXPECT_EQ(seen.text, c.text) << c.what;
        EXPECT_EQ(seen.buttons, c.buttons) << c.what;
        EXPECT_EQ(seen.defaultButton, c.defaultButton) << c.what;
        EXPECT_EQ(seen.escapeButton, c.escapeButton) << c.what;
    }
}

TEST(QuestionsTest, TheResponderAnswersEveryQuestionByItsKind)
{
    std::vector<QString> kinds;
    SetQuestionResponder([&](const AskedQuestion& question) {
        kinds.push_back(question.kind);
        // Saving has three outcomes, so Cancel shows that the answer is passed on and not reduced
        // to yes or no; the other questions turn Yes into true.
        return question.kind == QStringLiteral("saveChangesQuestion") ? Answer::Cancel : Answer::Yes;
    });
    EXPECT_EQ(AskToSaveChanges(nullptr, QStringLiteral("Save?")), SaveChangesAnswer::Cancel);
    EXPECT_TRUE(AskToReplaceFile(nullptr, QStringLiteral("B.PRG")));
    EXPECT_TRUE(AskToSaveOverChangedFile(nullptr, QStringLiteral("A.PRG")));
    EXPECT_TRUE(AskToRestoreRecovery(nullptr, QStringLiteral("A.PRG"), QStringLiteral("noon")));
    EXPECT_TRUE(AskToRemoveUnreadableRecovery(nullptr, QStringLiteral("/r/a.recovery")));
    EXPECT_TRUE(AskToDuplicateLevel(nullptr, QStringLiteral("Duplicate?")));
    // The responder refers to the local kinds, so it has to go before the test ends.
    SetQuestionResponder(nullptr);
    // Six calls give six kinds in the order of the calls; a question asked twice or under
    // another's kind would show here.
    EXPECT_EQ(kinds, (std::vector<QString>{"saveChangesQuestion", "replaceFileQuestion", "changedFileQuestion",
                                           "restoreRecoveryQuestion", "unreadableRecoveryQuestion",
                                           "duplicateQuestion"}));
}

} // namespace
} // namespace zq::test
