/*
 * Keeps a window's title in step with its session through two signals. A new file name rewrites
 * the text, while a change of the history's clean state just switches the window's modified flag,
 * which Qt shows at the "[*]" that Show appends.
 */
#include "ui/WindowCaption.h"

#include <QFile>
#include <QUndoStack>
#include <QWidget>

#include "editing/EditingSession.h"

namespace zq {

namespace {

const char* const ProgramCaption = "Zelmo Quab leveleditor : ";

} // namespace

WindowCaption::WindowCaption(QWidget* window, EditingSession& session)
    : QObject(window)
    , window_(window)
    , session_(session)
{
    Show(QString::fromLatin1(NoProgramCaption));
    connect(&session.History(), &QUndoStack::cleanChanged, this, [this](bool clean) { window_->setWindowModified(!clean); });
    connect(&session.Signals(), &DocumentSignals::fileNameChanged, this, [this] {
        const std::string& name = session_.Document().CurrentFileName();
        const std::string entry = session_.GameFile().EntryName(name);
        // With the name "a.d64" and the entry "GAME" the caption ends in ": a.d64: GAME"; without
        // an entry it ends after the file name.
        const std::string caption = name.empty() ? std::string(NoProgramCaption)
                                                 : ProgramCaption + name + (entry.empty() ? "" : ": " + entry);
        // The name is held as bytes in the file system's encoding, so the caption is joined as
        // bytes and decoded once.
        Show(QFile::decodeName(QByteArray::fromStdString(caption)));
    });
}

void WindowCaption::Show(const QString& text)
{
    // Qt shows "[*]" as the modified marker, or nothing; a "[*]" of the text itself is written twice.
    QString caption = text;
    caption.replace(QStringLiteral("[*]"), QStringLiteral("[*][*]"));
    window_->setWindowTitle(caption + QStringLiteral("[*]"));
}

} // namespace zq
