#include "ui/FileDrop.h"

#include <QDropEvent>
#include <QFileInfo>
#include <QMimeData>
#include <QTimer>
#include <QUrl>
#include <QWidget>
#include <utility>

#include "platform/EventGuard.h"

namespace zq {

namespace {

const char* const RefusedNote = QT_TRANSLATE_NOOP("zq::FileDrop", "Not opened: only one game file can be dropped here");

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

// Qt's X11 layer fetches a foreign drag's data from its source on every call that reads it, waits up to
// 5 s for the answer, and takes the next answer that comes as the answer (measured with Qt 6.4). A
// source may end as soon as it sees its drop accepted: asked at the drop, such a source leaves the
// window frozen for those 5 s and the drop empty, and its late answer is taken as the data of the next
// drag. So the data is read once, when a drag comes in and its source surely runs it; moves and the
// drop use what it named then.
bool FileDrop::eventFilter(QObject*, QEvent* event)
{
    switch (event->type()) {
    case QEvent::DragEnter: {
        auto* drag = static_cast<QDragEnterEvent*>(event);
        offered_ = DroppedGameFile(drag->mimeData());
        if (offered_.isEmpty()) {
            drag->ignore();
            RunGuarded([&] { emit refused(tr(RefusedNote)); });
        } else {
            drag->setDropAction(Qt::CopyAction);
            drag->accept();
        }
        return true;
    }
    case QEvent::DragMove: {
        auto* drag = static_cast<QDragMoveEvent*>(event);
        if (offered_.isEmpty()) {
            drag->ignore();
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
        const QString path = std::exchange(offered_, QString());
        if (path.isEmpty()) {
            drop->ignore();
            RunGuarded([&] { emit refused(tr(RefusedNote)); });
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
