#pragma once
#include <QMainWindow>
#include <QObject>
#include <QString>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace zq {

class EditingSession;
class LevelDocument;

// The program's main windows, each with its own editing session and game file, in the order they were
// opened. A window is in the list from its making until it closes or goes. This is where one window
// finds the others: the Window menu, File, Open finding a file already open in another window, File,
// Exit closing every window, and any list of the other windows' files.
class OpenWindows : public QObject {
    Q_OBJECT
public:
    // How a window is closed by File, Exit: mayClose asks about its unsaved changes and gives whether it
    // may close; closeAnswered then closes it without asking again.
    struct Closing {
        std::function<bool()> mayClose;
        std::function<void()> closeAnswered;
    };

    // The one list, for as long as the application object lives.
    static OpenWindows& Instance();

    // The open windows, the first opened first.
    const std::vector<QMainWindow*>& Windows() const { return windows_; }
    // An open window's editing session and its document (still while windowClosed tells of it), and the
    // name the Window menu gives its game file: the file's name without its folder, the whole path where
    // another open window's file has the same name, and "No program loaded" while it has none.
    EditingSession& SessionOf(const QMainWindow& window) const;
    const LevelDocument& DocumentOf(const QMainWindow& window) const;
    QString ShownFileName(const QMainWindow& window) const;
    // The open window whose game file is name under any spelling of its path; nullptr for none.
    QMainWindow* WindowOf(const std::string& name) const;

    // Brings an open window to the front, active, with the keyboard focus where it was.
    static void BringToFront(QMainWindow& window);

    // Closes every window, first asking about the unsaved changes of each that has some, in order and
    // in front; a Cancel (or a failed save) on any stops it, every window staying open. Gives whether
    // they closed.
    bool CloseAll();

    // A window comes into the list with the session it shows, and leaves it when it closes or goes.
    void Add(QMainWindow& window, EditingSession& session, Closing closing);
    void Remove(QMainWindow& window);

signals:
    // Told once a window is made and its game file loaded, before it shows; windowClosed once it has
    // closed (its unsaved changes settled) or goes. A window opened after the first is deleted, later,
    // once it has closed.
    void windowOpened(QMainWindow* window);
    void windowClosed(QMainWindow* window);
    // The window's session has another game file (a load, a Save as).
    void fileNameChanged(QMainWindow* window);

private:
    struct Registered {
        EditingSession* session;
        Closing closing;
    };

    OpenWindows();
    const Registered& RegisteredOf(const QMainWindow& window) const;

    std::vector<QMainWindow*> windows_;
    std::map<const QMainWindow*, Registered> registered_;
};

} // namespace zq
