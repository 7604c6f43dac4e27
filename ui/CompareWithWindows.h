#pragma once
#include <QObject>
#include <vector>

class QAction;
class QMainWindow;

namespace zq {

class CompareCommands;

// View, Compare with's list of the other open windows' files, before its "Other file...": choosing one
// compares this window's levels with that window's as that window holds them, following every change
// in either. The comparison ends, saying so, when that window closes, and takes its new name when that
// window loads or saves another file. The item of the window compared with is checked.
class CompareWithWindows : public QObject {
public:
    CompareWithWindows(QMainWindow& window, CompareCommands& compare);

private:
    // Lists the other windows as the submenu opens.
    void ListWindows();
    void Compare(QMainWindow& other);
    bool IsComparedWith(const QMainWindow& other) const;

    QMainWindow& window_;
    CompareCommands& compare_;
    std::vector<QAction*> items_;
};

} // namespace zq
