/*
 * Offers the other open windows in the Compare with menu and keeps a comparison with one of them
 * in step as windows close or their file names change. The items are rebuilt whenever the menu is
 * about to open, and the comparison itself belongs to CompareCommands. The compared window is not
 * stored but recognised by its document.
 */
#include "ui/CompareWithWindows.h"

#include <QAction>
#include <QMenu>
#include <algorithm>

#include "editing/DocumentComparison.h"
#include "editing/EditingSession.h"
#include "platform/EventGuard.h"
#include "ui/CompareCommands.h"
#include "ui/NamedItems.h"
#include "ui/OpenWindows.h"

namespace zq {

CompareWithWindows::CompareWithWindows(QMainWindow& window, CompareCommands& compare)
    : QObject(&compare), window_(window), compare_(compare)
{
    connect(compare_.CompareWithMenu(), &QMenu::aboutToShow, this, Guarded(this, &CompareWithWindows::ListWindows));
    OpenWindows& windows = OpenWindows::Instance();
    // Once the comparison has ended here, the later end of that window's signals finds none on and
    // tells nothing twice.
    connect(&windows, &OpenWindows::windowClosed, this, Guarded([this](QMainWindow* closed) {
        if (closed != &window_ && IsComparedWith(*closed))
            compare_.EndComparison(
                CompareCommands::tr("Comparison ended: %1 was closed").arg(compare_.Comparison()->OtherName()));
    }));
    connect(&windows, &OpenWindows::fileNameChanged, this, Guarded([this](QMainWindow* renamed) {
        // The name is handed over when a comparison begins, so a new name needs a new beginning.
        if (renamed != &window_ && IsComparedWith(*renamed))
            Compare(*renamed);
    }));
}

void CompareWithWindows::ListWindows()
{
    QMenu* const menu = compare_.CompareWithMenu();
    // Deleting a QAction also takes it out of the menu.
    for (QAction* item : items_)
        delete item;
    items_.clear();
    OpenWindows& windows = OpenWindows::Instance();
    int number = 0;
    for (QMainWindow* other : windows.Windows()) {
        if (other == &window_)
            continue;
        auto* item = new QAction(NumberedItemCaption(++number, windows.ShownFileName(*other)), menu);
        item->setObjectName(QStringLiteral("CompareWindow%1").arg(number));
        item->setCheckable(true);
        item->setChecked(IsComparedWith(*other));
        // The window may have closed since the menu was filled, so its pointer is looked up among
        // the open ones before it is dereferenced.
        connect(item, &QAction::triggered, this, Guarded([this, other] {
            const auto& open = OpenWindows::Instance().Windows();
            if (std::find(open.begin(), open.end(), other) != open.end())
                Compare(*other);
        }));
        menu->insertAction(compare_.OtherFileItem(), item);
        items_.push_back(item);
    }
}

void CompareWithWindows::Compare(QMainWindow& other)
{
    EditingSession& session = OpenWindows::Instance().SessionOf(other);
    compare_.CompareWith(session.Document(), session.Signals(), OpenWindows::Instance().ShownFileName(other));
}

// Compares addresses, not names: a file loaded through "Other file..." has its own document and
// matches no window, even one with the same file open.
bool CompareWithWindows::IsComparedWith(const QMainWindow& other) const
{
    const DocumentComparison* comparison = compare_.Comparison();
    return comparison != nullptr && &comparison->Other() == &OpenWindows::Instance().DocumentOf(other);
}

} // namespace zq
