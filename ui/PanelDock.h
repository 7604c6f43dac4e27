#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

class QAction;
class QDockWidget;
class QMainWindow;
class QWidget;

namespace zq {

// A panel of the main window in a dock beside the layout: docked in the right column, or floating
// beside the window where docked it would take room from the layout, with the View menu's item that
// shows and hides it checked while it shows. A remembered panel keeps the user's wish to see it in the
// settings, and a docked one is hidden while the window has no room for it and comes back with the room.
// A panel that hides while it has the focus gives the focus back to the window's control that had it
// before.
class PanelDock : public QObject {
    Q_OBJECT
public:
    // The dock, named objectName with title, holds content; it goes into the right column below the
    // docks already there, hidden, and item (checkable) follows whether it shows.
    PanelDock(QMainWindow* window, const char* objectName, const QString& title, QWidget* content, QAction* item);

    QDockWidget* Dock() const { return dock_; }

    // The user's wish to see the panel is kept in the settings under key; closing the panel by its own
    // close button counts as the wish not to see it.
    void RememberUnder(const char* key);
    // At start: the remembered wish, or wantedByDefault where nothing is stored yet. The panel shows
    // once Fit finds room for it.
    void ShowAtStart(bool wantedByDefault);
    // A docked panel never takes room from the layout: it goes while the window is too narrow for both
    // (room false), and comes back, if still wanted, when the window is wide enough again.
    void Fit(bool room);

    // The menu item's click: hides the panel, or shows and raises it. A docked panel that has no place
    // beside the layout (hasPlace false) floats beside the window instead of covering the layout.
    void ShowOrHide(bool shown, bool hasPlace);

private:
    void Store(bool wanted);
    bool IsInside(const QWidget* widget) const;

    QMainWindow* window_;
    QDockWidget* dock_;
    const char* key_ = nullptr;   // where the wish is remembered; none for a panel that is not
    bool wanted_ = false;
    bool hiddenForRoom_ = false;
    QPointer<QWidget> focusBefore_;   // the window's control that had the focus before the panel took it
    bool hasFocus_ = false;           // whether the panel had the focus last
};

} // namespace zq
