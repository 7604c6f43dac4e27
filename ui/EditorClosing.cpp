// Unsaved changes: the modified marker in the caption, and the question before closing the window or
// opening another file throws them away.
#include "ui/Editor.h"

#include <QCloseEvent>
#include <QLineEdit>

#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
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
    if (closingAnswered_)
        return true;
    // A name being typed is stored first: the window closes without the focus ever leaving the edit.
    if (eLevelName->isEnabled())
        StoreLevelName(session_, TypedLevelName());
    return session_.SettleUnsavedChanges(QStringLiteral("closing"));
}

void TForm1::CloseAnswered()
{
    closingAnswered_ = true;
    if (!close())
        closingAnswered_ = false;
}

} // namespace zq
