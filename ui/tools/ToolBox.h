#pragma once
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "ui/PlayfieldOverlay.h"
#include "ui/tools/EditorTool.h"
#include "ui/tools/ToolContext.h"

class QAction;
class QActionGroup;
class QIcon;

namespace zq {

class EditingSession;
class TPlayfieldImage;

// The tools of the playfield and their actions: one action a tool, each with its key, in one exclusive
// group, so that one tool is active at a time (the first one added at the start), and the Mirror drawing
// and Mirror top-bottom toggles, each remembered, each showing its centre line while it is on. The box takes the playfield's mouse gestures and gives them to the active tool, shows what
// that tool shows over the playfield, and tells the status line the tool's text.
class ToolBox : public QObject, private PlayfieldOverlay {
    Q_OBJECT
public:
    ToolBox(EditingSession& session, TPlayfieldImage* playfield, QObject* parent);
    ~ToolBox() override;

    ToolContext& Context() { return context_; }
    // Makes a tool an action of the box, after those added before it.
    void Add(std::unique_ptr<EditorTool> tool);

    const std::vector<QAction*>& ToolActions() const { return actions_; }
    QAction* MirrorAction() const { return mirror_; }
    QAction* MirrorTopBottomAction() const { return mirrorTopBottom_; }
    EditorTool& Active() const { return *tools_[active_]; }
    // The tool whose action has objectName, or null.
    EditorTool* ToolNamed(const QString& objectName) const;
    // Makes a tool the active one, as its action does.
    void Choose(const EditorTool& tool);

    // The playfield's mouse, in the picture's pixels.
    void Press(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    void Move(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers, int x, int y);
    void Release(Qt::MouseButton button, Qt::KeyboardModifiers modifiers, int x, int y);
    // Cancels a gesture in progress; false when there was none. Esc does this first, wherever the focus.
    bool CancelGesture();
    // Undo while a gesture is held: it ends the gesture, taking back the steps the gesture itself put
    // into the history (a brush stroke so far) and nothing earlier; a shape or a move of cells is
    // cancelled as Esc cancels it. False when no gesture was held.
    bool UndoGesture();

    QString StatusText() const { return Active().StatusText(); }
    // The active tool's name, as its menu item without the access key.
    QString ActiveName() const;

signals:
    // The active tool's name, its status text, whether a gesture of it is held, and whether its press
    // puts bricks in (see EditorTool::PressPutsBricks).
    void statusChanged(const QString& name, const QString& text, bool held, bool putsBricks);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void PaintOver(OverlayCanvas& canvas) const override;
    void Activate(std::size_t index);
    void SetMirrors(MirrorLines mirrors);
    // The active tool's preview or status changed: its overlay is shown anew where it was and is.
    void ToolChanged();
    QRect ShownArea() const;
    // Drawn in the palette's text colour.
    QIcon ToolIcon(const EditorTool& tool) const;
    void RedrawIcons();
    ToolPointer PointerAt(Qt::KeyboardModifiers modifiers, int x, int y) const;

    ToolContext context_;
    QPointer<TPlayfieldImage> playfield_;   // the window may destroy it first
    std::vector<std::unique_ptr<EditorTool>> tools_;
    std::vector<QAction*> actions_;
    QActionGroup* group_;
    QAction* mirror_;
    QAction* mirrorTopBottom_;
    std::unique_ptr<PlayfieldOverlay> mirrorLine_;
    std::unique_ptr<PlayfieldOverlay> mirrorRowLine_;
    std::size_t active_ = 0;
    std::optional<Qt::MouseButton> heldButton_;   // the button of the gesture in progress
    int stepsAtPress_ = 0;   // the history's index when the gesture in progress began
    QRect shownArea_;   // where the active tool's overlay was last drawn, in the picture's pixels
};

// Every tool of the editor, in the order of the Tools menu and the tool bar.
void RegisterTools(ToolBox& box);

} // namespace zq
