#pragma once
#include <QObject>
#include <QString>
#include <QStringList>

class QMenu;

namespace zq {

// The list after a file was opened or saved: the file first (by its absolute path), each file once,
// at most RecentFiles::MaximumCount.
QStringList WithRecentFile(QStringList recent, const QString& path);

// File, Recent files: the last game files opened or saved, newest first, remembered across runs. A
// file that no longer exists is shown disabled with a note; Clear list empties the list.
class RecentFiles : public QObject {
    Q_OBJECT
public:
    static constexpr int MaximumCount = 8;

    // Fills menu, a submenu of the window's File menu, every time it opens.
    RecentFiles(QMenu* menu, QObject* parent);

    QStringList Paths() const;
    void Add(const QString& path);
    void Clear();

signals:
    // The user chose a file of the list.
    void openRequested(const QString& path);

private:
    void FillMenu();

    QMenu* menu_;
};

} // namespace zq
