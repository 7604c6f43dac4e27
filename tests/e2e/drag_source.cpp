// A drag source for the end-to-end tests: a small window that starts a drag when the pointer is
// pressed on it and moved, so that a drop crosses the real X server (xdotool alone cannot offer data).
// It drags the file named on the command line as a file address, or with --text the given text. After
// each drag it prints "accepted" or "refused" on its own line; with --quit it then ends at once, as a
// program may that has nothing more to do once its data was taken.
//
// Usage: zq_drag_source [--text] [--quit] DATA X Y
#include <QApplication>
#include <QDrag>
#include <QMimeData>
#include <QMouseEvent>
#include <QUrl>
#include <QWidget>
#include <cstdio>

namespace {

class DragSource : public QWidget {
public:
    DragSource(QString data, bool asText, bool quit)
        : data_(std::move(data))
        , asText_(asText)
        , quit_(quit)
    {
        setWindowTitle(QStringLiteral("zq drag source"));
        setFixedSize(160, 100);
        setStyleSheet(QStringLiteral("background: #208020"));
    }

protected:
    void mousePressEvent(QMouseEvent* event) override { pressedAt_ = event->position().toPoint(); }
    void mouseMoveEvent(QMouseEvent* event) override
    {
        if (!(event->buttons() & Qt::LeftButton) ||
            (event->position().toPoint() - pressedAt_).manhattanLength() < QApplication::startDragDistance())
            return;
        auto* data = new QMimeData;
        if (asText_)
            data->setText(data_);
        else
            data->setUrls({QUrl::fromLocalFile(data_)});
        auto* drag = new QDrag(this);
        drag->setMimeData(data);
        const Qt::DropAction done = drag->exec(Qt::CopyAction);
        std::printf("%s\n", done == Qt::IgnoreAction ? "refused" : "accepted");
        std::fflush(stdout);
        if (quit_)
            QCoreApplication::quit();
    }

private:
    QString data_;
    bool asText_;
    bool quit_;
    QPoint pressedAt_;
};

} // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QStringList arguments = application.arguments().mid(1);
    const bool asText = arguments.removeAll(QStringLiteral("--text")) > 0;
    const bool quit = arguments.removeAll(QStringLiteral("--quit")) > 0;
    if (arguments.size() != 3) {
        std::fprintf(stderr, "usage: zq_drag_source [--text] [--quit] DATA X Y\n");
        return 2;
    }
    DragSource source(arguments[0], asText, quit);
    source.move(arguments[1].toInt(), arguments[2].toInt());
    source.show();
    std::printf("ready\n");
    std::fflush(stdout);
    return application.exec();
}
