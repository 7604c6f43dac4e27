/*
 * Keeps a stored comparison of two documents, level by level, current through their signals.
 * Change signals only mark levels as stale; changesDone then runs Update, which compares the
 * marked levels, clears the marks and emits changed once. A move of here's current level sets a
 * flag instead, so it is announced without comparing anything. The lookups and texts read the
 * stored results, which are as fresh as the last Update.
 */
#include "editing/DocumentComparison.h"

#include "editing/DocumentSignals.h"
#include "editing/LevelComparisonText.h"

namespace zq {

DocumentComparison::DocumentComparison(const LevelDocument& here, const DocumentSignals& hereSignals,
                                       const LevelDocument& other, const DocumentSignals& otherSignals,
                                       QString otherName, QObject* parent)
    : QObject(parent)
    , here_(here)
    , other_(other)
    , otherName_(std::move(otherName))
{
    Follow(hereSignals);
    Follow(otherSignals);
    // Only here's current level matters to the texts and the search, so the other document's is
    // not followed.
    connect(&hereSignals, &DocumentSignals::currentLevelChanged, this, [this] { currentMoved_ = true; });
    // With every level stale, the first Update fills levels_ and marked_ completely.
    AllStale();
    Update();
}

void DocumentComparison::Follow(const DocumentSignals& announcements)
{
    connect(&announcements, &DocumentSignals::cellsChanged, this,
            [this](int level, const CellRegion&) { Stale(level); });
    connect(&announcements, &DocumentSignals::levelNameChanged, this, &DocumentComparison::Stale);
    connect(&announcements, &DocumentSignals::levelAttributeChanged, this,
            [this](int level, LevelAttribute) { Stale(level); });
    connect(&announcements, &DocumentSignals::levelSetReplaced, this, [this] {
        AllStale();
        currentMoved_ = true;
    });
    connect(&announcements, &DocumentSignals::changesDone, this, &DocumentComparison::Update);
}

void DocumentComparison::Update()
{
    if (stale_.none() && !currentMoved_)
        return;
    for (int level = 1; level <= LevelCount; ++level) {
        const auto index = static_cast<std::size_t>(level - 1);
        if (!stale_.test(index))
            continue;
        levels_[index] = CompareLevel(here_.Levels(), other_.Levels(), level);
        marked_.set(index, levels_[index].IsMarked());
    }
    stale_.reset();
    currentMoved_ = false;
    emit changed();
}

QString DocumentComparison::CurrentLevelText() const
{
    const int level = here_.CurrentLevel();
    return LevelComparisonText(Of(level), level, otherName_);
}

std::optional<DocumentComparison::Step> DocumentComparison::NextMarkedLevel(int step) const
{
    const int from = here_.CurrentLevel();
    for (int distance = 1; distance <= LevelCount; ++distance) {
        // Adding LevelCount before the second % lifts a negative remainder: with 32 levels, one
        // step back from level 1 gives -1, then 31, and so level 32. The last distance,
        // LevelCount, comes back to the starting level, which is therefore tried after all the
        // others.
        const int level = ((from - 1 + step * distance) % LevelCount + LevelCount) % LevelCount + 1;
        if (marked_.test(static_cast<std::size_t>(level - 1)))
            return Step{level, step > 0 ? level <= from : level >= from};
    }
    return std::nullopt;
}

QString DocumentComparison::StepText(const std::optional<Step>& step, int direction) const
{
    if (!step)
        return tr("No level differs from %1").arg(otherName_);
    // The search reaches the current level only when no other is marked, so meeting it here means
    // it is the only one.
    if (step->level == here_.CurrentLevel())
        return tr("Level %1 is the only level that differs from %2").arg(step->level).arg(otherName_);
    if (!step->wrapped)
        return {};
    //: %1 is the last or the first level, %2 the level reached
    return tr("Round past level %1 to level %2").arg(direction > 0 ? LevelCount : 1).arg(step->level);
}

} // namespace zq
