// The Tools menu and the tool bar: the tools of the playfield, one active at a time, and the two mirrors.
#include "ui/Editor.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

#include "ui/NamedItems.h"
#include "ui/tools/ToolBox.h"

namespace zq {

namespace {

constexpr QSize ToolIconSize{24, 24};

} // namespace

void TForm1::CreateTools()
{
    tools = new ToolBox(session_, imgScreen, this);
    tools->setObjectName(QStringLiteral("tools"));
    RegisterTools(*tools);
    MirrorDrawing1 = tools->MirrorAction();
    MirrorTopBottom1 = tools->MirrorTopBottomAction();

    Tools1 = Named(new QMenu(QStringLiteral("&Tools"), MainMenu1), "Tools1");
    MainMenu1->insertMenu(Help1->menuAction(), Tools1);
    ToolBar1 = Named(new QToolBar(QStringLiteral("Tools"), this), "ToolBar1");
    ToolBar1->setIconSize(ToolIconSize);
    for (QAction* action : tools->ToolActions()) {
        Tools1->addAction(action);
        ToolBar1->addAction(action);
    }
    Tools1->addSeparator();
    Tools1->addActions({MirrorDrawing1, MirrorTopBottom1});
    ToolBar1->addSeparator();
    ToolBar1->addActions({MirrorDrawing1, MirrorTopBottom1});
    addToolBar(Qt::TopToolBarArea, ToolBar1);
}

} // namespace zq
