/*
 * Presents the overview widget to accessibility clients as a list with one item per level, and
 * announces focus and name changes on those items. The factory makes the list only for an overview
 * that already has a LevelsPanelReader as a direct child, so the reader has to exist first. List
 * and items keep no copy of names or selection: each query finds the reader again through ReaderOf
 * and reads from it or from the widget. Document signals and focus events reach the reader, which
 * gets the item through the list and hands Qt the event.
 */
#include "ui/LevelsPanelAccessible.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <array>

#include "editing/DocumentSignals.h"
#include "level/LevelDocument.h"
#include "platform/EventGuard.h"
#include "ui/AccessiblePart.h"
#include "ui/LevelOverviewWidget.h"

namespace zq {

namespace {

// The reader is looked up by type among the direct children on each call. A null object, another
// kind of object or an overview without a reader gives nullptr, so callers have to test the
// result.
LevelsPanelReader* ReaderOf(QObject* object)
{
    auto* overview = qobject_cast<TLevelOverview*>(object);
    return overview != nullptr ? overview->findChild<LevelsPanelReader*>(QString(), Qt::FindDirectChildrenOnly)
                               : nullptr;
}

// One level's item; it has no object of its own and lives as long as the list's interface.
class LevelItem final : public AccessiblePart<TLevelOverview> {
public:
    LevelItem(TLevelOverview* overview, int level)
        : AccessiblePart<TLevelOverview>(overview)
        , level_(level)
    {
    }

    // The item turns invalid with the loss of the widget or its reader, even while its interface
    // is still registered.
    bool isValid() const override { return Widget() != nullptr && ReaderOf(Widget()) != nullptr; }

    QString text(QAccessible::Text kind) const override
    {
        // Only the name has a text; a description, value or help text asked for comes back empty.
        const LevelsPanelReader* reader = ReaderOf(Widget());
        return kind == QAccessible::Name && reader != nullptr ? reader->TextOf(level_) : QString();
    }

    QRect rect() const override
    {
        if (Widget() == nullptr)
            return {};
        // LevelRect is in the overview's own coordinates while accessibility wants screen
        // coordinates, so the corner is mapped and the size kept.
        const QRect place = Widget()->Layout().LevelRect(level_);
        return {Widget()->mapToGlobal(place.topLeft()), place.size()};
    }
    QAccessible::Role role() const override { return QAccessible::ListItem; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        const LevelsPanelReader* reader = ReaderOf(Widget());
        // Without a reader the state stays at its defaults: neither selectable nor focusable.
        if (reader == nullptr)
            return state;
        const std::vector<int> selected = Widget()->SelectedLevels();
        const bool current = reader->CurrentLevel() == level_;
        state.selectable = true;
        state.focusable = true;
        state.selected = std::find(selected.begin(), selected.end(), level_) != selected.end();
        state.active = current;
        // The current level stays active wherever the focus is, but counts as focused only while
        // the overview has the keyboard focus. Selection is separate and may cover several levels.
        state.focused = current && Widget()->hasFocus();
        state.invisible = !Widget()->isVisible();
        return state;
    }

private:
    int level_;
};

// The overview's own interface: the list of the levels' items, each made when it is first asked for.
class LevelList final : public QAccessibleWidget {
public:
    explicit LevelList(TLevelOverview* overview)
        : QAccessibleWidget(overview, QAccessible::List,
                            QCoreApplication::translate("zq::LevelsPanelAccessible", "Levels"))
    {
    }
    ~LevelList() override
    {
        // Registered interfaces belong to Qt's cache, so they are deleted by id and not through
        // pointers. An id of 0 marks an item that was never asked for.
        for (const QAccessible::Id id : items_)
            if (id != 0)
                QAccessible::deleteAccessibleInterface(id);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.multiSelectable = true;
        state.extSelectable = true;
        return state;
    }

    int childCount() const override { return LevelCount; }
    QAccessibleInterface* child(int index) const override
    {
        if (index < 0 || index >= LevelCount)
            return nullptr;
        // Index 0 is level 1. The id is kept so that later calls give the same interface instead
        // of registering another; items_ is mutable because this happens in a const method.
        QAccessible::Id& id = items_[static_cast<std::size_t>(index)];
        if (id == 0)
            id = QAccessible::registerAccessibleInterface(
                new LevelItem(static_cast<TLevelOverview*>(widget()), index + 1));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // Only items already made are compared, so the search creates none; an interface that is
        // not one of them gives -1.
        for (int index = 0; index < LevelCount; ++index)
            if (items_[static_cast<std::size_t>(index)] != 0 &&
                QAccessible::accessibleInterface(items_[static_cast<std::size_t>(index)]) == child)
                return index;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        auto* overview = static_cast<TLevelOverview*>(widget());
        // LevelAt gives 0 where no level lies under the point, and level 6, for example, becomes
        // child 5.
        const int level = overview->Layout().LevelAt(overview->mapFromGlobal(QPoint(x, y)));
        return level != 0 ? child(level - 1) : nullptr;
    }
    QAccessibleInterface* focusChild() const override
    {
        const LevelsPanelReader* reader = ReaderOf(object());
        return reader != nullptr && widget()->hasFocus() && reader->CurrentLevel() != 0
                   ? child(reader->CurrentLevel() - 1)
                   : nullptr;
    }

private:
    mutable std::array<QAccessible::Id, LevelCount> items_{};
};

// Qt may call this for any object, so the answer rests on the object itself and not on the class
// name. Returning nullptr leaves the object to other factories or Qt's own interface.
QAccessibleInterface* LevelLists(const QString& /*className*/, QObject* object)
{
    auto* overview = qobject_cast<TLevelOverview*>(object);
    return ReaderOf(overview) != nullptr ? new LevelList(overview) : nullptr;
}

// The query makes the list if there is none yet, and child makes the item, so an announcement
// works even when no client has read the list before.
QAccessibleInterface* ItemOf(TLevelOverview* overview, int level)
{
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(overview);
    return list != nullptr ? list->child(level - 1) : nullptr;
}

} // namespace

LevelsPanelReader::LevelsPanelReader(TLevelOverview* overview, const LevelDocument& document,
                                     DocumentSignals& documentSignals)
    : QObject(overview)
    , document_(document)
    , signals_(&documentSignals)
{
    // The static's initializer runs once, so further readers do not install the factory again. The
    // base class has already made this reader a child of the overview, which is what lets the
    // factory answer the next query with a list.
    static const bool installed = [] {
        QAccessible::installFactory(LevelLists);
        return true;
    }();
    (void)installed;
    // Qt made the overview's interface as the overview was built: it is made anew, as a list.
    if (QAccessibleInterface* made = QAccessible::queryAccessibleInterface(overview))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(made));
    overview->installEventFilter(this);
    connect(&documentSignals, &DocumentSignals::currentLevelChanged, this, Guarded([this] { AnnounceCurrentLevel(); }));
    // A replaced set can bring another level under the same current number, so it is announced as
    // well.
    connect(&documentSignals, &DocumentSignals::levelSetReplaced, this, Guarded([this] { AnnounceCurrentLevel(); }));
    connect(&documentSignals, &DocumentSignals::levelNameChanged, this, Guarded(this, &LevelsPanelReader::AnnounceName));
}

TLevelOverview* LevelsPanelReader::Overview() const
{
    // The cast holds because the constructor takes the parent as a TLevelOverview; the reader must
    // not be given another parent.
    return static_cast<TLevelOverview*>(parent());
}

QString LevelsPanelReader::TextOf(int level) const
{
    // The document is held by reference and cannot tell when it is gone; the signals pointer,
    // which clears itself, stands for it.
    if (signals_.isNull())
        return {};
    // Levels count from 1 and the names from 0, so level must be at least 1. With an empty name
    // "Level 6 " is trimmed to "Level 6".
    const std::string& name = document_.Levels().LevelNames[static_cast<std::size_t>(level - 1)];
    const QString text = QCoreApplication::translate("zq::LevelsPanelAccessible", "Level %1 %2")
                             .arg(level)
                             .arg(QString::fromLatin1(name))
                             .trimmed();
    const QString other = Overview()->DiffersFrom(level);
    // Both values go into one arg call, so a "%2" inside a level's name is not taken for the place
    // of the second.
    return other.isEmpty() ? text
                           : QCoreApplication::translate("zq::LevelsPanelAccessible", "%1, differs from %2").arg(text, other);
}

int LevelsPanelReader::CurrentLevel() const
{
    return signals_.isNull() ? 0 : document_.CurrentLevel();
}

bool LevelsPanelReader::eventFilter(QObject* /*watched*/, QEvent* event)
{
    // Qt announces the overview as focused after its focus event: the current level's item follows it.
    if (event->type() == QEvent::FocusIn)
        QTimer::singleShot(0, this, Guarded([this] { AnnounceCurrentLevel(); }));
    // The event is only watched; false lets the overview handle it as usual.
    return false;
}

// With the focus in the overview the current item is announced as the focused one; elsewhere the
// items' states say which level is current when they are read.
void LevelsPanelReader::AnnounceCurrentLevel()
{
    // The focus is tested here and not by the callers, because it may have moved on before the
    // timer from eventFilter fires.
    if (!Overview()->hasFocus() || CurrentLevel() == 0)
        return;
    if (QAccessibleInterface* item = ItemOf(Overview(), CurrentLevel())) {
        QAccessibleEvent focus(item, QAccessible::Focus);
        QAccessible::updateAccessibility(&focus);
    }
}

void LevelsPanelReader::AnnounceName(int level)
{
    if (QAccessibleInterface* item = ItemOf(Overview(), level)) {
        QAccessibleEvent renamed(item, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&renamed);
    }
}

} // namespace zq
