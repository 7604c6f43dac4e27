/*
 * Asks what to do with unsaved changes and gives the choice as a SaveChangesAnswer, taken from the
 * shared responder when one is set and from a modal box otherwise.
 */
#include "ui/SaveChangesQuestion.h"

#include <QMessageBox>

#include "platform/ApplicationTitle.h"

namespace zq {

namespace {

SaveChangesResponder& Responder()
{
    static SaveChangesResponder responder;
    return responder;
}

} // namespace

SaveChangesAnswer AskToSaveChanges(QWidget* owner, const QString& question)
{
    if (Responder())
        return Responder()(ApplicationTitle(), question);
    QMessageBox box(QMessageBox::Warning, ApplicationTitle(), question,
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, owner);
    box.setTextFormat(Qt::PlainText);
    box.setDefaultButton(QMessageBox::Save);
    // Esc and the title bar's close button now act as a press of Cancel.
    box.setEscapeButton(QMessageBox::Cancel);
    switch (box.exec()) {
    case QMessageBox::Save: return SaveChangesAnswer::Save;
    case QMessageBox::Discard: return SaveChangesAnswer::Discard;
    // Whatever is not an explicit Save or Discard keeps the changes.
    default: return SaveChangesAnswer::Cancel;
    }
}

void SetSaveChangesResponder(SaveChangesResponder responder)
{
    Responder() = std::move(responder);
}

} // namespace zq
