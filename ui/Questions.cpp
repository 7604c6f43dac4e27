/*
 * Puts the editor's yes, no and cancel questions to the user and turns the button pressed into an
 * answer. The AskTo functions describe their boxes in static constants and pass them to Ask, for
 * standard buttons, or to AskInWords, for buttons with captions of their own. Both helpers look
 * first at one shared responder and, if it is set, return its answer without building a box.
 * WindowQuestions forwards the session's yes, no and save questions to these functions with its
 * own owner, and opens an EntryChooser for choosing an entry.
 */
#include "ui/Questions.h"

#include <QCoreApplication>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <optional>
#include <utility>

#include "platform/ApplicationTitle.h"
#include "platform/EventGuard.h"
#include "ui/EntryChooser.h"

namespace zq {

namespace {

QuestionResponder& Responder()
{
    // Built on first use and empty until set, which the helpers read as "show the box". It is
    // returned by reference so that SetQuestionResponder can assign to it.
    static QuestionResponder responder;
    return responder;
}

// A question's box: its buttons are the answers, in the order Yes, No, Cancel; a button left out is no
// answer of this question. Without an escape answer Esc and the close box give no answer at all.
struct QuestionBox {
    const char* kind;
    QMessageBox::Icon icon;
    QMessageBox::StandardButton yes;
    QMessageBox::StandardButton no;
    // NoButton is zero, so joining it to the other buttons in Ask adds nothing and the box shows
    // just two.
    QMessageBox::StandardButton cancel = QMessageBox::NoButton;
    // With this and the escape answer below left as they are, both Enter and Esc give No, so a
    // question that sets neither needs a deliberate Yes.
    Answer defaultAnswer = Answer::No;
    std::optional<Answer> escapeAnswer = Answer::No;
};

// The way from an answer to its button; Ask goes the other way after the box closes. Cancel on a
// two-button question gives NoButton.
QMessageBox::StandardButton ButtonOf(const QuestionBox& box, Answer answer)
{
    switch (answer) {
    case Answer::Yes: return box.yes;
    case Answer::No: return box.no;
    case Answer::Cancel: break;
    }
    return box.cancel;
}

Answer Ask(QWidget* owner, const QuestionBox& question, const QString& text)
{
    // A responder may return Cancel even to a question without that button. The yes-or-no callers
    // compare with Yes, so it counts as No there.
    if (Responder())
        return Responder()({QString::fromLatin1(question.kind), ApplicationTitle(), text});
    QMessageBox box(question.icon, ApplicationTitle(), text, question.yes | question.no | question.cancel, owner);
    box.setObjectName(QString::fromLatin1(question.kind));
    // By default Qt guesses the format, and a file or stamp name that looks like HTML would be
    // shown as rich text instead of as written.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(ButtonOf(question, question.defaultAnswer));
    if (question.escapeAnswer)
        box.setEscapeButton(ButtonOf(question, *question.escapeAnswer));
    const int pressed = box.exec();
    // For standard buttons exec() returns the button's own value, so it can be compared directly:
    // pressing Save in the save question matches yes and comes back as Answer::Yes.
    if (pressed == question.yes)
        return Answer::Yes;
    if (pressed == question.no)
        return Answer::No;
    // Reached by the third button or by a closing that matched neither. The save question gives
    // Cancel here, a two-button question with the default escape answer gives No.
    return question.escapeAnswer.value_or(Answer::Cancel);
}

// A yes-or-no question whose two buttons say the answers in words of their own.
struct WordedQuestionBox {
    const char* kind;
    QMessageBox::Icon icon;
    const char* yes;
    QMessageBox::ButtonRole yesRole;
    const char* no;
    QMessageBox::ButtonRole noRole;
    Answer defaultAnswer;
    bool noOnEscape;   // else the box cannot be closed without an answer
};

bool AskInWords(QWidget* owner, const WordedQuestionBox& question, const QString& text)
{
    if (Responder())
        return Responder()({QString::fromLatin1(question.kind), ApplicationTitle(), text}) == Answer::Yes;
    QMessageBox box(question.icon, ApplicationTitle(), text, QMessageBox::NoButton, owner);
    box.setObjectName(QString::fromLatin1(question.kind));
    box.setTextFormat(Qt::PlainText);
    // The static descriptions hold source text that is only marked for translation. Looking it up
    // for each box uses the translator installed at that moment.
    QPushButton* yes = box.addButton(QCoreApplication::translate("zq::Questions", question.yes), question.yesRole);
    QPushButton* no = box.addButton(QCoreApplication::translate("zq::Questions", question.no), question.noRole);
    box.setDefaultButton(question.defaultAnswer == Answer::Yes ? yes : no);
    // When no escape button is set, Qt looks for one itself, by a Cancel button or a single button
    // of reject or no role. A question that must not be escaped therefore needs other roles as
    // well as false here.
    if (question.noOnEscape)
        box.setEscapeButton(no);
    box.exec();
    // exec() gives no usable value for buttons added with their own text, so the clicked button is
    // compared instead.
    return box.clickedButton() == yes;
}

} // namespace

SaveChangesAnswer AskToSaveChanges(QWidget* owner, const QString& question)
{
    static const QuestionBox box{"saveChangesQuestion", QMessageBox::Warning, QMessageBox::Save,
                                 QMessageBox::Discard, QMessageBox::Cancel, Answer::Yes, Answer::Cancel};
    // Save stands in the yes place and Discard in the no place of the box, so the general answers
    // are turned back into the session's own here.
    switch (Ask(owner, box, question)) {
    case Answer::Yes: return SaveChangesAnswer::Save;
    case Answer::No: return SaveChangesAnswer::Discard;
    case Answer::Cancel: break;
    }
    return SaveChangesAnswer::Cancel;
}

bool AskToReplaceFile(QWidget* owner, const QString& name)
{
    // The members left out take their defaults: no third button, and No for both Enter and Esc.
    static const QuestionBox box{"replaceFileQuestion", QMessageBox::Warning, QMessageBox::Yes, QMessageBox::No};
    return Ask(owner, box,
               QCoreApplication::translate("zq::Questions", "%1 already exists. Do you want to replace it?")
                   .arg(name)) == Answer::Yes;
}

bool AskToSaveOverChangedFile(QWidget* owner, const QString& fileName)
{
    static const QuestionBox box{"changedFileQuestion", QMessageBox::Warning, QMessageBox::Yes, QMessageBox::No};
    const QString question =
        QCoreApplication::translate("zq::Questions",
                                    "%1 was changed by another program since it was opened. Save over it anyway?")
            .arg(fileName);
    return Ask(owner, box, question) == Answer::Yes;
}

bool AskToRestoreRecovery(QWidget* owner, const QString& fileName, const QString& time)
{
    // No escape button: Esc or the close box would pass for an answer that throws the changes away.
    static const WordedQuestionBox box{"restoreRecoveryQuestion", QMessageBox::Question,
                                       QT_TRANSLATE_NOOP("zq::Questions", "&Restore"), QMessageBox::AcceptRole,
                                       QT_TRANSLATE_NOOP("zq::Questions", "&Discard"), QMessageBox::DestructiveRole,
                                       Answer::Yes, false};
    // Both values go in with one arg call. In a chain, a file name containing "%2" would have the
    // time put into it, and the real place for the time would stay unfilled.
    return AskInWords(
        owner, box,
        QCoreApplication::translate("zq::Questions", "Unsaved changes to %1 from %2 were recovered. Restore them?")
            .arg(fileName, time));
}

bool AskToRemoveUnreadableRecovery(QWidget* owner, const QString& path)
{
    // Remove takes the yes place, so true means removal. The last two values put Enter and Esc on
    // Keep.
    static const WordedQuestionBox box{"unreadableRecoveryQuestion", QMessageBox::Warning,
                                       QT_TRANSLATE_NOOP("zq::Questions", "&Remove"), QMessageBox::DestructiveRole,
                                       QT_TRANSLATE_NOOP("zq::Questions", "&Keep"), QMessageBox::RejectRole,
                                       Answer::No, true};
    const QString question =
        QCoreApplication::translate(
            "zq::Questions",
            "The recovery file %1 cannot be read: it holds no changes that could be restored. Remove it?")
            .arg(path);
    return AskInWords(owner, box, question);
}

bool AskToDuplicateLevel(QWidget* owner, const QString& question)
{
    static const QuestionBox box{"duplicateQuestion", QMessageBox::Question, QMessageBox::Yes, QMessageBox::No};
    // The caller's text is shown word for word; no translation or name is filled in here.
    return Ask(owner, box, question) == Answer::Yes;
}

bool AskToStartAnotherTestPlay(QWidget* owner, const QString& program)
{
    static const QuestionBox box{"anotherTestPlayQuestion", QMessageBox::Question, QMessageBox::Yes, QMessageBox::No};
    return Ask(owner, box,
               QCoreApplication::translate("zq::Questions", "The game is still running in %1. Start another one?")
                   .arg(program)) == Answer::Yes;
}

bool AskToReplaceStamp(QWidget* owner, const QString& name)
{
    static const QuestionBox box{"replaceStampQuestion", QMessageBox::Warning, QMessageBox::Yes, QMessageBox::No};
    return Ask(owner, box,
               QCoreApplication::translate("zq::Questions",
                                           "There is a stamp named \"%1\" already. Do you want to replace it?")
                   .arg(name)) == Answer::Yes;
}

bool AskToDeleteStamp(QWidget* owner, const QString& name)
{
    static const QuestionBox box{"deleteStampQuestion", QMessageBox::Question, QMessageBox::Yes, QMessageBox::No};
    return Ask(owner, box, QCoreApplication::translate("zq::Questions", "Delete the stamp \"%1\"?").arg(name)) ==
           Answer::Yes;
}

SaveChangesAnswer WindowQuestions::AskToSaveChanges(const QString& question)
{
    // The qualifier is needed: inside the class the plain name finds this member, which hides the
    // free function.
    return zq::AskToSaveChanges(owner_, question);
}

bool WindowQuestions::AskToReplaceFile(const QString& fileName)
{
    return zq::AskToReplaceFile(owner_, fileName);
}

bool WindowQuestions::AskToSaveOverChangedFile(const QString& fileName)
{
    return zq::AskToSaveOverChangedFile(owner_, fileName);
}

void WindowQuestions::ReportCurrentFailure()
{
    // Without the qualifier this would call itself without end.
    zq::ReportCurrentFailure();
}

void SetQuestionResponder(QuestionResponder responder)
{
    // An empty function brings the boxes back. The responder is shared by the whole program, so it
    // stays in force until replaced.
    Responder() = std::move(responder);
}

std::optional<std::size_t> WindowQuestions::ChooseEntry(const std::string& fileName, const GameContainer& container,
                                                        const std::vector<std::size_t>& programs)
{
    // The name arrives as bytes, and decodeName reads them in the platform's file name encoding,
    // so that letters beyond ASCII show correctly.
    EntryChooser chooser(owner_, QFile::decodeName(QByteArray::fromStdString(fileName)), container, programs);
    return chooser.Run();
}

} // namespace zq
