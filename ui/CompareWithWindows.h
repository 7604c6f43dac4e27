#pragma once
#include <QObject>
#include <vector>

class QAction;

namespace zq {

class CompareCommands;
class TForm1;

// View, Compare with's list of the other open windows' files, before its "Other file...": choosing one
// compares this window's levels with that window's as that window holds them, following every change
// in either. The comparison ends, saying so, when that window closes, and takes its new name when that
// window loads or saves another file. The item of the window compared with is checked.
class CompareWithWindows : public QObject {
public:
    CompareWithWindows(TForm1& window, CompareCommands& compare);

private:
    // Lists the other windows as the submenu opens.
    void ListWindows();
    void Compare(TForm1& other);
    bool IsComparedWith(TForm1& other) const;

    TForm1& window_;
    CompareCommands& compare_;
    std::vector<QAction*> items_;
};

} // namespace zq
