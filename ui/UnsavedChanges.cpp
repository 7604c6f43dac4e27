// Unsaved changes: the modified marker in the caption, and the question before closing the window or
// opening another file throws them away.
#include "ui/Editor.h"

#include <QCloseEvent>
#include <QFile>
#include <QLineEdit>
#include <QUndoStack>

#include "platform/EventGuard.h"
#include "ui/SaveChangesQuestion.h"
#include "ui/WindowSettings.h"

namespace zq {

void TForm1::SetShownCaption(const QString& text)
{
    // Qt shows "[*]" as the modified marker, or nothing; a "[*]" of the text itself is written twice.
    QString caption = text;
    caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    setWindowTitle(caption + QStringLiteral("[*]"));
}

void TForm1::closeEvent(QCloseEvent* event)
{
    bool mayClose = false;
    RunGuarded([&] { mayClose = FormCloseQuery(); });
    event->setAccepted(mayClose);
    if (mayClose) {
        RunGuarded([this] { SaveWindowPlacement(*this); });
        emit closingSettled();
    }
}

bool TForm1::FormCloseQuery()
{
    // A name being typed is stored first: the window closes without the focus ever leaving the edit.
    if (eLevelName->isEnabled())
        StoreLevelName(TypedLevelName());
    return SettleUnsavedChanges(QStringLiteral("closing"));
}

bool TForm1::SettleUnsavedChanges(const QString& beforeWhat)
{
    if (undoStack->isClean())
        return true;
    const std::string& currentFileName = document_.CurrentFileName();
    const QString fileName = currentFileName.empty() ? QStringLiteral("the levels")
                                                     : QFile::decodeName(QByteArray::fromStdString(currentFileName));
    const QString question = QStringLiteral("Save changes to %1 before %2?").arg(fileName, beforeWhat);
    switch (AskToSaveChanges(this, question)) {
    case SaveChangesAnswer::Save: {
        // A failed save is reported, and the changes are kept.
        bool saved = false;
        RunGuarded([&] { saved = SaveLevels(); });
        return saved;
    }
    case SaveChangesAnswer::Discard: return true;
    case SaveChangesAnswer::Cancel: return false;
    }
    return false;
}

} // namespace zq
