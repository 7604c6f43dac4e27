/*
 * Adds the comparing commands to a window's menus and shows a running comparison in its playfield,
 * Levels panel and status line. Both ways to start one, with a document held elsewhere or with a
 * file loaded here, meet in Begin. Its start, its end and its changed signal all lead to Show,
 * which sets the whole display from comparison_. A comparison refers to documents it does not own,
 * so the order in which things are released matters throughout.
 */
#include "ui/CompareCommands.h"

#include <QAction>
#include <QFile>
#include <QFileInfo>
#include <QMenu>

#include "editing/DocumentComparison.h"
#include "editing/DocumentSignals.h"
#include "editing/EditingSession.h"
#include "editing/LevelEdits.h"
#include "platform/EventGuard.h"
#include "ui/LevelOverviewWidget.h"
#include "ui/NamedItems.h"
#include "ui/OverlayMarks.h"
#include "ui/StatusLine.h"

namespace zq {

// The parameter is moved from in the first initializer, so marks_ and the body read window_
// instead. That relies on window_ being declared before marks_.
CompareCommands::CompareCommands(Window window, QObject* parent)
    : QObject(parent)
    , window_(std::move(window))
    , marks_(std::make_unique<DifferingCellMarks>(window_.playfield))
{
    window_.view->addSeparator();
    compareWith_ = Named(window_.view->addMenu(tr("Co&mpare with")), "CompareWith1");
    otherFile_ = MenuItem(compareWith_, "CompareOtherFile1", tr("&Other file..."));
    compareWith_->addSeparator();
    none_ = MenuItem(compareWith_, "CompareNone1", tr("&None"));
    none_->setCheckable(true);
    nextDifference_ = MenuItem(window_.view, "NextDifference1", tr("Next &differing level"));
    nextDifference_->setShortcut(QKeySequence(Qt::Key_F7));
    previousDifference_ = MenuItem(window_.view, "PreviousDifference1", tr("Previous differing l&evel"));
    previousDifference_->setShortcut(QKeySequence(Qt::SHIFT | Qt::Key_F7));
    window_.edit->addSeparator();
    takeLevel_ = MenuItem(window_.edit, "TakeLevel1", tr("Ta&ke level"));
    takeLevel_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_T));

    connect(otherFile_, &QAction::triggered, this, Guarded(this, &CompareCommands::ChooseOtherFile));
    connect(none_, &QAction::triggered, this, Guarded([this] { EndComparison(); }));
    connect(nextDifference_, &QAction::triggered, this, Guarded([this] { GoToDifferingLevel(1); }));
    connect(previousDifference_, &QAction::triggered, this, Guarded([this] { GoToDifferingLevel(-1); }));
    connect(takeLevel_, &QAction::triggered, this, Guarded(this, &CompareCommands::TakeLevel));
    ShowCommands();
}

// The comparison goes while both documents and the marks still exist. The loaded file follows as
// members are destroyed in reverse order of declaration: its signals first, then the document.
CompareCommands::~CompareCommands()
{
    comparison_.reset();
    marks_.reset();
}

// The connection outlives the comparison it was made for, so it remembers that comparison's
// number. After comparing with A (1) and then B (2), closing A finds 1 against 2 and leaves B's
// comparison running. If the comparison was ended by hand, the number still matches but
// comparison_ is null.
void CompareCommands::CompareWith(const LevelDocument& other, const DocumentSignals& otherSignals,
                                  const QString& fileName)
{
    Begin(other, otherSignals, fileName);
    connect(&otherSignals, &QObject::destroyed, this, [this, begun = comparisons_, fileName] {
        RunGuarded([&] {
            if (begun == comparisons_ && comparison_)
                //: %1 is the name of the file compared with
                EndComparison(tr("Comparison ended: %1 was closed").arg(fileName));
        });
    });
}

void CompareCommands::Begin(const LevelDocument& other, const DocumentSignals& otherSignals,
                            const QString& fileName)
{
    // The new comparison first: a document of this part's own that it replaces goes only after the
    // comparison that followed it.
    auto comparison = std::make_unique<DocumentComparison>(window_.session.Document(), window_.session.Signals(),
                                                           other, otherSignals, fileName);
    connect(comparison.get(), &DocumentComparison::changed, this, Guarded(this, &CompareCommands::Show));
    std::swap(comparison_, comparison);
    ++comparisons_;
    // After the swap this local holds the replaced comparison, which must be gone before its
    // document is released below.
    comparison.reset();
    // CompareWithFile calls this before it stores its new document, so the test holds there too
    // and the file loaded earlier is released.
    if (&other != ownOther_.get()) {
        ownOtherSignals_.reset();
        ownOther_.reset();
    }
    Show();
}

// Everything is loaded into locals first, so a cancelled choice or a failed load leaves the
// comparison that is on untouched.
bool CompareCommands::CompareWithFile(const QString& path)
{
    auto document = std::make_unique<LevelDocument>();
    GameFileKeeper reader;
    if (!reader.Load(*document, QFile::encodeName(path).toStdString(), {}, window_.chooseEntry))
        return false;
    auto announcements = std::make_unique<DocumentSignals>(*document);
    Begin(*document, *announcements, QFileInfo(path).fileName());
    // Only now: the comparison that followed the file compared with before is gone.
    ownOtherSignals_ = std::move(announcements);
    // Moving the pointer does not move the document, so the references the comparison holds stay
    // valid.
    ownOther_ = std::move(document);
    return true;
}

// Does no harm when no comparison is on: the resets do nothing and Show clears the display again.
void CompareCommands::EndComparison(const QString& reason)
{
    comparison_.reset();
    ownOtherSignals_.reset();
    ownOther_.reset();
    Show();
    if (!reason.isEmpty())
        window_.statusLine.ShowNote(reason);
}

void CompareCommands::ChooseOtherFile()
{
    const QString path = window_.chooseFile();
    if (!path.isEmpty())
        CompareWithFile(path);
}

// The step is 1 for the next level and -1 for the previous one. The note is shown even when no
// level is found, so the key press gets an answer.
void CompareCommands::GoToDifferingLevel(int step)
{
    if (!comparison_)
        return;
    const auto next = comparison_->NextMarkedLevel(step);
    window_.statusLine.ShowNote(comparison_->StepText(next, step));
    if (!next)
        return;
    window_.goToLevel(next->level);
}

void CompareCommands::TakeLevel()
{
    if (comparison_)
        TakeLevelFrom(window_.session, comparison_->Other().Levels(), comparison_->OtherName());
}

void CompareCommands::Show()
{
    if (comparison_) {
        const int level = window_.session.Document().CurrentLevel();
        marks_->SetCells(comparison_->Of(level).differingCells);
        window_.levelsPanel->ShowDifferingLevels(comparison_->MarkedLevels(), comparison_->OtherName());
        window_.statusLine.ShowComparison(comparison_->CurrentLevelText());
    } else {
        // Empty values take away whatever the ended comparison left on display.
        marks_->SetCells({});
        window_.levelsPanel->ShowDifferingLevels({});
        window_.statusLine.ShowComparison({});
    }
    ShowCommands();
}

void CompareCommands::ShowCommands()
{
    const bool on = comparison_ != nullptr;
    // Choosing the checkable item toggles its check mark, so the mark is set again from the real
    // state. Choosing None while nothing is compared leaves it checked.
    none_->setChecked(!on);
    for (QAction* action : {nextDifference_, previousDifference_, takeLevel_})
        action->setEnabled(on);
    //: %1 is the name of the file compared with
    takeLevel_->setText(on ? tr("Ta&ke level from %1").arg(MenuShownName(comparison_->OtherName()))
                           : tr("Ta&ke level"));
}

} // namespace zq
