#pragma once
#include <QObject>
#include <QString>

class QMimeData;
class QWidget;

namespace zq {

// The file a drop would open: the one local file that the dragged data names, or an empty text when
// it names anything else (no file, a folder, several files, text, a remote address).
QString DroppedGameFile(const QMimeData* data);

// Drop to open: a game file dragged onto the window is taken, and dropping it asks for it to be
// opened once the drop is over (the source is not kept waiting by questions). Anything else is
// refused: the pointer shows that nothing can be dropped, and refused tells why.
class FileDrop : public QObject {
    Q_OBJECT
public:
    explicit FileDrop(QWidget* window);

signals:
    void fileDropped(const QString& path);
    void refused(const QString& why);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString offered_;   // the file of the drag over the window, read once when it came in
};

} // namespace zq
