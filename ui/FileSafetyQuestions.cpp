/*
 * Puts questions about the user's files and turns each answer into a bool. A question builds its
 * text, then hands it to the one responder they all share; only when none is set does it open a
 * modal box and wait. True comes only from the button that agrees, so Esc, where a box allows it,
 * counts as a no.
 */
#include "ui/FileSafetyQuestions.h"

#include <QMessageBox>
#include <QPushButton>

#include "platform/ApplicationTitle.h"

namespace zq {

namespace {

// The responder starts empty, which tests as false, so boxes are shown until one is set.
SafetyQuestionResponder& Responder()
{
    static SafetyQuestionResponder responder;
    return responder;
}

} // namespace

bool AskToSaveOverChangedFile(QWidget* owner, const QString& fileName)
{
    const QString question =
        QStringLiteral("%1 was changed by another program since it was opened. Save over it anyway?").arg(fileName);
    if (Responder())
        return Responder()(ApplicationTitle(), question);
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), question, QMessageBox::Yes | QMessageBox::No, owner);
    // Without this, a file name that looks like markup could be shown as formatted text.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

bool AskToRestoreRecovery(QWidget* owner, const QString& fileName, const QString& time)
{
    // Both texts go in with one arg call, so a file name that holds %2 is not itself filled with
    // the time.
    const QString question =
        QStringLiteral("Unsaved changes to %1 from %2 were recovered. Restore them?").arg(fileName, time);
    if (Responder())
        return Responder()(ApplicationTitle(), question);
    QMessageBox box(QMessageBox::Question, ApplicationTitle(), question, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* restore = box.addButton(QStringLiteral("&Restore"), QMessageBox::AcceptRole);
    box.addButton(QStringLiteral("&Discard"), QMessageBox::DestructiveRole);
    box.setDefaultButton(restore);
    // No escape button: Esc or the close box would pass for an answer that throws the changes away.
    box.exec();
    // The added buttons have no StandardButton value for exec to return, so the clicked button
    // itself is compared.
    return box.clickedButton() == restore;
}

bool AskToRemoveUnreadableRecovery(QWidget* owner, const QString& path)
{
    const QString question =
        QStringLiteral("The recovery file %1 cannot be read: it holds no changes that could be restored. Remove it?")
            .arg(path);
    if (Responder())
        return Responder()(ApplicationTitle(), question);
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), question, QMessageBox::NoButton, owner);
    box.setTextFormat(Qt::PlainText);
    QPushButton* remove = box.addButton(QStringLiteral("&Remove"), QMessageBox::DestructiveRole);
    QPushButton* keep = box.addButton(QStringLiteral("&Keep"), QMessageBox::RejectRole);
    box.setDefaultButton(keep);
    box.setEscapeButton(keep);
    box.exec();
    return box.clickedButton() == remove;
}

void SetSafetyQuestionResponder(SafetyQuestionResponder responder)
{
    // Setting an empty responder brings the boxes back.
    Responder() = std::move(responder);
}

} // namespace zq
