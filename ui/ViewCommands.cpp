/*
 * Builds the View menu in stages, because its parts depend on objects handed in later. The
 * constructor makes the level items and the marks, Connect ties the level items to a panel, and
 * ShowOn puts the zoom's items at the top. Until Connect has run, the level items are shown but
 * move nowhere.
 */
#include "ui/ViewCommands.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include "platform/EventGuard.h"
#include "ui/LevelPanel.h"
#include "ui/MarkCommands.h"
#include "ui/NamedItems.h"
#include "ui/ZoomCommands.h"

namespace zq {

namespace {

// One row for a menu item. The caption is kept untranslated, marked for the translation tools, and
// goes through tr() when the menu is built.
struct LevelItem {
    const char* name;
    const char* caption;
    QKeyCombination key;
    void (LevelPanel::*command)();
};

// Moving between the levels by key: the same commands as the level panel's buttons.
constexpr LevelItem LevelItems[] = {
    {"PreviousLevel1", QT_TRANSLATE_NOOP("zq::ViewCommands", "&Previous level"), Qt::Key_PageUp,
     &LevelPanel::GoToPrevious},
    {"NextLevel1", QT_TRANSLATE_NOOP("zq::ViewCommands", "&Next level"), Qt::Key_PageDown, &LevelPanel::GoToNext},
    {"FirstLevel1", QT_TRANSLATE_NOOP("zq::ViewCommands", "&First level"), Qt::CTRL | Qt::Key_Home,
     &LevelPanel::GoToFirst},
    {"LastLevel1", QT_TRANSLATE_NOOP("zq::ViewCommands", "&Last level"), Qt::CTRL | Qt::Key_End, &LevelPanel::GoToLast},
};

} // namespace

ViewCommands::ViewCommands(QMainWindow* window, QMenuBar* menuBar)
    : QObject(window)
    , window_(window)
{
    setObjectName(QStringLiteral("viewCommands"));
    // The zoom's items go first, before this separator (ShowOn).
    menu_ = Named(menuBar->addMenu(tr("&View")), "View1");
    menu_->addSeparator();
    for (const LevelItem& item : LevelItems) {
        levelItems_.push_back(MenuItem(menu_, item.name, tr(item.caption)));
        levelItems_.back()->setShortcut(QKeySequence(item.key));
    }
    menu_->addSeparator();
    marks_ = new MarkCommands(menu_, window);
}

void ViewCommands::Connect(LevelPanel& panel)
{
    // Item i was made from row i of the table, so the shared index pairs an action with its
    // command; both must keep the same order.
    for (std::size_t i = 0; i < std::size(LevelItems); ++i)
        connect(levelItems_[i], &QAction::triggered, this, Guarded(&panel, LevelItems[i].command));
}

void ViewCommands::ShowOn(TPlayfieldImage* playfield, QScrollArea* clientArea, QScrollArea* playfieldArea)
{
    // The first action is looked up at the time of the call: it is the constructor's leading
    // separator as long as nothing has been put before it.
    new ZoomCommands(menu_, menu_->actions().value(0), playfield, clientArea, playfieldArea, window_);
}

void ViewCommands::ShowMarksOn(TPlayfieldImage* playfield)
{
    marks_->ShowOn(playfield);
}

void ViewCommands::RemoveMarks()
{
    // ShowMarksOn must not be called after this, as it dereferences marks_.
    delete marks_;
    marks_ = nullptr;
}

} // namespace zq
