#pragma once
#include <QObject>
#include <QString>
#include <string>
#include <vector>

namespace zq {

class EditingSession;
class TForm1;

// The program's main windows, each with its own editing session and game file, in the order they were
// opened. A window is in the list from its making until it closes or goes. This is where one window
// finds the others: the Window menu, File, Open finding a file already open in another window, File,
// Exit closing every window, and any list of the other windows' files.
//
// Form1 is the start-up window while that is open; once it has closed, the oldest window still open
// (the help window goes with it, so that it lives as long as a window does).
class OpenWindows : public QObject {
    Q_OBJECT
public:
    // The one list, for as long as the application object lives.
    static OpenWindows& Instance();

    // The open windows, the first opened first.
    const std::vector<TForm1*>& Windows() const { return windows_; }
    // A window's editing session, and the name the Window menu gives its game file: the file's name
    // without its folder, the whole path where another open window's file has the same name, and "No
    // program loaded" while it has none.
    static EditingSession& SessionOf(TForm1& window);
    QString ShownFileName(TForm1& window) const;
    // The open window whose game file is name under any spelling of its path; nullptr for none.
    TForm1* WindowOf(const std::string& name) const;

    // Brings an open window to the front, active, with the keyboard focus where it was.
    static void BringToFront(TForm1& window);

    // Closes every window, first asking about the unsaved changes of each that has some, in order and
    // in front; a Cancel (or a failed save) on any stops it, every window staying open. Gives whether
    // they closed.
    bool CloseAll();

    // A window comes into the list, and leaves it when it closes or goes.
    void Add(TForm1& window);
    void Remove(TForm1& window);

signals:
    // Told once a window is made and its game file loaded, before it shows; windowClosed once it has
    // closed (its unsaved changes settled) or goes. A window opened after the first is deleted, later,
    // once it has closed.
    void windowOpened(zq::TForm1* window);
    void windowClosed(zq::TForm1* window);
    // The window's session has another game file (a load, a Save as).
    void fileNameChanged(zq::TForm1* window);

private:
    OpenWindows();
    std::vector<TForm1*> windows_;
};

} // namespace zq
