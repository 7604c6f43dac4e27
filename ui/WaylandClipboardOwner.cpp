#include "ui/WaylandClipboardOwner.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QMimeData>
#include <QStringList>
#include <chrono>

namespace zq {

namespace {

// Qt gives up on an owner after a second; an owner that answers does so at once, also with nothing.
constexpr std::chrono::milliseconds GivenUpAfter(900);

} // namespace

bool WaylandClipboardOwnerAnswers()
{
    const QClipboard* clipboard = QApplication::clipboard();
    if (clipboard->ownsClipboard())
        return true;
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr)
        return true;
    const QStringList formats = data->formats();
    if (formats.isEmpty())
        return true;
    // The form the editor reads the text in, if offered: the same request that a paste then makes.
    QString asked = formats.front();
    for (const QString& format : formats)
        if (format.startsWith(QLatin1String("text/plain"))) {
            asked = format;
            break;
        }
    QElapsedTimer waited;
    waited.start();
    const bool empty = data->data(asked).isEmpty();
    return !empty || std::chrono::milliseconds(waited.elapsed()) < GivenUpAfter;
}

} // namespace zq
