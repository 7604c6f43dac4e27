/*
 * Builds one set of tool actions and shows it twice, in the Tools menu and on a tool bar, and
 * passes the playfield's mouse moves and releases to the tool box. Keyboard painting is a
 * separate, later step that works on the same tool box and gives the key router its callbacks.
 * RemoveKeyboardPainting has to run before RemoveTools, because the keyboard painting is built on
 * a reference to the tool box.
 */
#include "ui/ToolCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "ui/CommandKeyRouter.h"
#include "ui/KeyboardPainting.h"
#include "ui/NamedItems.h"
#include "ui/PlayfieldAccessible.h"
#include "ui/PlayfieldImage.h"
#include "ui/tools/ToolBox.h"

namespace zq {

namespace {

constexpr QSize ToolIconSize{24, 24};

} // namespace

ToolCommands::ToolCommands(QMainWindow* window, QMenuBar* menuBar, QAction* before, EditingSession& session,
                           TPlayfieldImage* playfield)
    : QObject(window)
    , playfield_(playfield)
{
    setObjectName(QStringLiteral("toolCommands"));
    tools_ = new ToolBox(session, playfield, window);
    tools_->setObjectName(QStringLiteral("tools"));
    // This has to come before ToolActions() is read below: a tool registered later would get
    // neither a menu item nor a button.
    RegisterTools(*tools_);
    // The press goes to the window's handler, which gives it to the active tool.
    connect(playfield, &TPlayfieldImage::mouseMove, tools_, Guarded(tools_, &ToolBox::Move));
    connect(playfield, &TPlayfieldImage::mouseUp, tools_, Guarded(tools_, &ToolBox::Release));
    QAction* const mirrors[] = {tools_->MirrorAction(), tools_->MirrorTopBottomAction()};

    menu_ = Named(new QMenu(tr("&Tools"), menuBar), "Tools1");
    menuBar->insertMenu(before, menu_);
    auto* const toolBar = Named(new QToolBar(tr("Tools"), window), "ToolBar1");
    toolBar->setIconSize(ToolIconSize);
    // Menu and tool bar share the same QAction objects, so checked and enabled states stay in step
    // without further code.
    for (QAction* action : tools_->ToolActions()) {
        menu_->addAction(action);
        toolBar->addAction(action);
    }
    menu_->addSeparator();
    menu_->addActions({mirrors[0], mirrors[1]});
    toolBar->addSeparator();
    toolBar->addActions({mirrors[0], mirrors[1]});
    window->addToolBar(Qt::TopToolBarArea, toolBar);
}

std::vector<QAction*> ToolCommands::RoutedCommands() const
{
    std::vector<QAction*> commands = tools_->ToolActions();
    commands.push_back(tools_->MirrorAction());
    commands.push_back(tools_->MirrorTopBottomAction());
    return commands;
}

void ToolCommands::PaintWithKeyboard(EditingSession& session, CommandKeyRouter& router)
{
    ToolBox& tools = *tools_;
    // The active tool is looked up at the time of the call, so a change of tool needs no new
    // registration.
    router.SetGesture([&tools] { return tools.Active().IsHeld(); }, [&tools] { tools.CancelGesture(); });
    keyboardPainting_ = new KeyboardPainting(playfield_, *tools_);
    keyboardPainting_->setParent(this);
    keyboardPainting_->setObjectName(QStringLiteral("keyboardPainting"));
    auto* reader = new PlayfieldReader(playfield_, session.Document(), session.Signals(), keyboardPainting_->Cursor());
    keyboardPainting_->SetCursorMoved([reader](GridCell cell) { reader->CursorMoved(cell); });
    KeyboardPainting* const painting = keyboardPainting_;
    router.SetPlayfieldKeys(playfield_, [painting](const QKeyEvent& key) { return painting->KeyPressed(key); });
}

void ToolCommands::RemoveKeyboardPainting()
{
    // The pointer is cleared afterwards, so a second call deletes null, which does nothing.
    delete keyboardPainting_;
    keyboardPainting_ = nullptr;
}

void ToolCommands::RemoveTools()
{
    // From here on Tools() and RoutedCommands() must not be called, since both dereference tools_.
    delete tools_;
    tools_ = nullptr;
}

} // namespace zq
