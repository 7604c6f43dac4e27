#include "ui/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>

#include "platform/EventGuard.h"

namespace zq {

namespace {

const char* const RefusedNote = "Not opened: only one game file can be dropped here";

} // namespace

QString DroppedGameFile(const QMimeData* data)
{
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1)
        return {};
    const QUrl url = data->urls().constFirst();
    if (!url.isLocalFile())
        return {};
    const QString path = url.toLocalFile();
    return QFileInfo(path).isFile() ? path : QString();
}

FileDrop::FileDrop(QWidget* window)
    : QObject(window)
{
    window->setAcceptDrops(true);
    window->installEventFilter(this);
}

bool FileDrop::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        offered_ = DroppedGameFile(drag->mimeData());
        if (offered_.isEmpty()) {
            drag->ignore();
            if (event->type() == QEvent::DragEnter)
                RunGuarded([&] { emit refused(QString::fromLatin1(RefusedNote)); });
        } else {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        }
        return true;
    }
    case QEvent::DragLeave:
        offered_.clear();
        return false;
    case QEvent::Drop: {
        auto* drop = static_cast<QDropEvent*>(event);
        // Between two programs on X the dropped data may no longer give its addresses once the drop
        // has begun (measured with Qt 6.4): the drop brings the file that the drag offered.
        QString path = DroppedGameFile(drop->mimeData());
        if (path.isEmpty())
            path = offered_;
        offered_.clear();
        if (path.isEmpty()) {
            drop->ignore();
            RunGuarded([&] { emit refused(QString::fromLatin1(RefusedNote)); });
            return true;
        }
        drop->setDropAction(Qt::CopyAction);
        drop->accept();
        QTimer::singleShot(0, this, [this, path] { RunGuarded([&] { emit fileDropped(path); }); });
        return true;
    }
    default: return false;
    }
}

} // namespace zq
