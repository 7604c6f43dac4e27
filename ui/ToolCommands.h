#pragma once
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QObject>
#include <vector>

namespace zq {

class EditingSession;
class KeyboardPainting;
class TPlayfieldImage;
class ToolBox;

// The Tools menu and the tool bar: the tools of the playfield (ToolBox), one active at a time, and the
// two mirrors; the playfield's moves and releases of the mouse go to the active tool, and so does
// painting with the keyboard, with its cell cursor and the playfield's reading of it.
class ToolCommands : public QObject {
    Q_OBJECT
public:
    // The menu goes on menuBar before the menu of before.
    ToolCommands(QMainWindow* window, QMenuBar* menuBar, QAction* before, EditingSession& session,
                 TPlayfieldImage* playfield);

    ToolBox& Tools() const { return *tools_; }
    QMenu* Menu() const { return menu_; }
    // The tools' and the mirrors' actions, whose keys a control with the focus may keep.
    std::vector<QAction*> RoutedCommands() const;

    // Painting with the keyboard on the playfield, from here on.
    void PaintWithKeyboard(EditingSession& session);
    // What is drawn over the playfield goes before the playfield: the keyboard's cell cursor first,
    // the tools' shapes last.
    void RemoveKeyboardPainting();
    void RemoveTools();

private:
    TPlayfieldImage* playfield_;
    ToolBox* tools_;
    QMenu* menu_;
    KeyboardPainting* keyboardPainting_ = nullptr;
};

} // namespace zq
