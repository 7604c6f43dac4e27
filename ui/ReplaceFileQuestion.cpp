/*
 * Asks whether a file may be replaced, either through the shared responder, when one is set, or in
 * a modal Yes/No box.
 */
#include "ui/ReplaceFileQuestion.h"

#include <QMessageBox>

#include "platform/ApplicationTitle.h"

namespace zq {

namespace {

ReplaceFileResponder& Responder()
{
    static ReplaceFileResponder responder;
    return responder;
}

} // namespace

bool AskToReplaceFile(QWidget* owner, const QString& name)
{
    const QString question = QStringLiteral("%1 already exists. Do you want to replace it?").arg(name);
    if (Responder())
        return Responder()(ApplicationTitle(), question);
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), question, QMessageBox::Yes | QMessageBox::No, owner);
    // Keeps a file name that resembles markup readable as typed.
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

// An empty function makes AskToReplaceFile show its box again.
void SetReplaceFileResponder(ReplaceFileResponder responder)
{
    Responder() = std::move(responder);
}

} // namespace zq
