/*
 * Keeps the edited level set and tells the registered listeners about its changes. A call that
 * changes something a view shows opens a ChangeGroup, writes the data and then announces it, so
 * listeners read the new state. Groups nest through the shared counter openGroups_, and the group
 * that brings it back to 0 sends ChangesDone.
 */
#include "level/LevelDocument.h"

#include <algorithm>
#include <utility>

namespace zq {

namespace {

// The table entry of an attribute of a level, of a level set or of a constant one.
template <typename Levels>
auto& AttributeOf(Levels& levels, int level, LevelAttribute attribute)
{
    // A const set yields a const reference and a plain set a writable one, so Attribute and
    // SetAttribute share this lookup. ShotCount leaves the switch so that the function ends in a
    // return.
    switch (attribute) {
    case LevelAttribute::BonusType: return levels.BonusTypes[level - 1];
    case LevelAttribute::ObjectType: return levels.ObjectTypes[level - 1];
    case LevelAttribute::ShotCount: break;
    }
    return levels.ShotCounts[level - 1];
}

} // namespace

template <typename Call>
void LevelDocument::Announce(Call call)
{
    // A listener may remove itself while it is told.
    const std::vector<LevelDocumentListener*> listeners = listeners_;
    // A listener added during the round is first called by the next announcement; one removed
    // before its turn is still called in this one.
    for (LevelDocumentListener* listener : listeners)
        call(*listener);
}

BrickCode LevelDocument::CurrentCell(int row, int column) const
{
    return levels_.LevelGrids[CellIndex(currentLevel_, row, column)];
}

std::uint8_t LevelDocument::Attribute(int level, LevelAttribute attribute) const
{
    return AttributeOf(levels_, level, attribute);
}

void LevelDocument::ReplaceLevelSet(LevelSet levels, bool unlimitedLives, std::string fileName)
{
    // Holds the three announcements together, so that ChangesDone does not come between them.
    const ChangeGroup group(*this);
    levels_ = std::move(levels);
    unlimitedLives_ = unlimitedLives;
    currentFileName_ = std::move(fileName);
    currentLevel_ = 1;
    // The levels, the name and current level 1 are in place by now, so a listener told first about
    // the lives flag does not see a mixture of two files.
    Announce([](LevelDocumentListener& listener) { listener.UnlimitedLivesChanged(); });
    Announce([](LevelDocumentListener& listener) { listener.FileNameChanged(); });
    Announce([](LevelDocumentListener& listener) { listener.LevelSetReplaced(); });
}

void LevelDocument::SetCurrentLevel(int level)
{
    const ChangeGroup group(*this);
    // CurrentCell computes its index from this number, so it must be from 1 to 32.
    currentLevel_ = level;
    Announce([](LevelDocumentListener& listener) { listener.CurrentLevelChanged(); });
}

void LevelDocument::SetCell(int level, int row, int column, BrickCode code)
{
    const ChangeGroup group(*this);
    levels_.LevelGrids[CellIndex(level, row, column)] = code;
    Announce([&](LevelDocumentListener& listener) { listener.CellsChanged(level, CellRegion::Cell(row, column)); });
}

void LevelDocument::FillCells(int level, const CellRegion& region, BrickCode code)
{
    const ChangeGroup group(*this);
    // The region is filled as given, columns 0 and 15 included, so keeping to the editable columns
    // is up to the caller. A region whose bottom is above its top sets no cell but is still
    // announced.
    for (int row = region.top; row <= region.bottom; ++row) {
        for (int column = region.left; column <= region.right; ++column)
            levels_.LevelGrids[CellIndex(level, row, column)] = code;
    }
    Announce([&](LevelDocumentListener& listener) { listener.CellsChanged(level, region); });
}

void LevelDocument::SetLevelName(int level, std::string name)
{
    const ChangeGroup group(*this);
    levels_.LevelNames[level - 1] = std::move(name);
    Announce([&](LevelDocumentListener& listener) { listener.LevelNameChanged(level); });
}

void LevelDocument::SetAttribute(int level, LevelAttribute attribute, std::uint8_t value)
{
    const ChangeGroup group(*this);
    AttributeOf(levels_, level, attribute) = value;
    Announce([&](LevelDocumentListener& listener) { listener.LevelAttributeChanged(level, attribute); });
}

void LevelDocument::RestoreLevel(const LevelSnapshot& snapshot)
{
    const ChangeGroup group(*this);
    snapshot.Restore(levels_);
    AnnounceWholeLevel(snapshot.level);
}

void LevelDocument::RestoreLevels(const std::vector<LevelSnapshot>& snapshots)
{
    // An empty list changes nothing, yet the group still ends in ChangesDone unless an outer group
    // is open.
    const ChangeGroup group(*this);
    for (const LevelSnapshot& snapshot : snapshots)
        snapshot.Restore(levels_);
    for (const LevelSnapshot& snapshot : snapshots)
        AnnounceWholeLevel(snapshot.level);
}

void LevelDocument::ChangeLevels(const std::function<void(LevelSet&)>& operation)
{
    // Working on a copy leaves the document as it was if the operation throws. If it swaps levels
    // 2 and 5, only these two can differ, and their snapshots are taken from the copy, since they
    // carry the new contents.
    LevelSet changed = levels_;
    operation(changed);
    std::vector<LevelSnapshot> snapshots;
    for (const int level : LevelsThatDiffer(levels_, changed))
        snapshots.push_back(LevelSnapshot::Take(changed, level));
    RestoreLevels(snapshots);
}

void LevelDocument::AnnounceWholeLevel(int level)
{
    Announce([&](LevelDocumentListener& listener) { listener.CellsChanged(level, CellRegion::WholeLevel()); });
    Announce([&](LevelDocumentListener& listener) { listener.LevelNameChanged(level); });
    for (const LevelAttribute attribute :
         {LevelAttribute::BonusType, LevelAttribute::ObjectType, LevelAttribute::ShotCount})
        Announce([&](LevelDocumentListener& listener) { listener.LevelAttributeChanged(level, attribute); });
}

void LevelDocument::SetUnlimitedLives(bool on)
{
    const ChangeGroup group(*this);
    unlimitedLives_ = on;
    Announce([](LevelDocumentListener& listener) { listener.UnlimitedLivesChanged(); });
}

void LevelDocument::SetProgramBytes(std::vector<std::uint8_t> image, std::vector<std::uint8_t> tail)
{
    levels_.ProgramImage = std::move(image);
    levels_.ProgramTail = std::move(tail);
}

LevelDocument::ChangeGroup::ChangeGroup(LevelDocument& document)
    : document_(document)
{
    ++document_.openGroups_;
}

LevelDocument::ChangeGroup::~ChangeGroup()
{
    // A SetCell inside an outer group takes the count from 1 to 2 and back to 1, which sends
    // nothing; the outer group then reaches 0. Destructors do not let exceptions out by default,
    // so a listener that throws here would end the program.
    if (--document_.openGroups_ == 0)
        document_.Announce([](LevelDocumentListener& listener) { listener.ChangesDone(); });
}

void LevelDocument::AddListener(LevelDocumentListener* listener)
{
    listeners_.push_back(listener);
}

void LevelDocument::RemoveListener(LevelDocumentListener* listener)
{
    // Erases each entry equal to the pointer, so one call also undoes a repeated AddListener.
    std::erase(listeners_, listener);
}

} // namespace zq
