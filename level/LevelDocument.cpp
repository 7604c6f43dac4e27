/*
 * Applies each edit to the stored level set and then tells the registered listeners about it. A
 * changing call that announces opens a ChangeGroup first, writes the data, and only then
 * announces, so listeners that read the document back see the new state. Groups nest through a
 * shared counter, and the closing of the outermost one sends ChangesDone. Undo-like restores and
 * whole-level operations both end in RestoreLevels. Levels, rows and columns are used as indices
 * without a check here, so callers must pass valid ones.
 */
#include "level/LevelDocument.h"

#include <algorithm>
#include <optional>
#include <utility>

namespace zq {

namespace {

// The table entry of an attribute of a level, of a level set or of a constant one.
template <typename Levels>
auto& AttributeOf(Levels& levels, int level, LevelAttribute attribute)
{
    // The shot count is returned after the switch, so that every path returns a reference. The
    // result is const when the level set is, which lets the reading and the writing call share
    // this function.
    switch (attribute) {
    case LevelAttribute::BonusType: return levels.BonusTypes[level - 1];
    case LevelAttribute::ObjectType: return levels.ObjectTypes[level - 1];
    case LevelAttribute::ShotCount: break;
    }
    return levels.ShotCounts[level - 1];
}

// The region around the cells of a level that a snapshot of it holds otherwise than levels: the whole
// level where it holds none otherwise.
CellRegion RegionRestored(const LevelSet& levels, const LevelSnapshot& snapshot)
{
    // Stays empty until the first difference. Differences at row 2, column 3 and row 5, column 1
    // give rows 2 to 5 and columns 1 to 3.
    std::optional<CellRegion> region;
    for (int row = 0; row < GridRows; ++row) {
        for (int column = 0; column < GridColumns; ++column) {
            if (levels.LevelGrids[CellIndex(snapshot.level, row, column)] !=
                snapshot.cells[static_cast<std::size_t>(row * GridColumns + column)])
                region = region ? Around(*region, {row, column}) : CellRegion::Cell(row, column);
        }
    }
    return region.value_or(CellRegion::WholeLevel());
}

} // namespace

// Calls every listener registered at the start, in the order of registration. One added during the
// calls is first told at the next announcement.
template <typename Call>
void LevelDocument::Announce(Call call)
{
    // A listener may remove itself while it is told.
    const std::vector<LevelDocumentListener*> listeners = listeners_;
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

// All four members are set before the first announcement, because a listener told of the lives
// flag or the file name may already read the levels. The group joins the three announcements into
// one change.
void LevelDocument::ReplaceLevelSet(LevelSet levels, bool unlimitedLives, std::string fileName)
{
    const ChangeGroup group(*this);
    levels_ = std::move(levels);
    unlimitedLives_ = unlimitedLives;
    currentFileName_ = std::move(fileName);
    currentLevel_ = 1;
    Announce([](LevelDocumentListener& listener) { listener.UnlimitedLivesChanged(); });
    Announce([](LevelDocumentListener& listener) { listener.FileNameChanged(); });
    Announce([](LevelDocumentListener& listener) { listener.LevelSetReplaced(); });
}

void LevelDocument::SetCurrentLevel(int level)
{
    const ChangeGroup group(*this);
    currentLevel_ = level;
    Announce([](LevelDocumentListener& listener) { listener.CurrentLevelChanged(); });
}

void LevelDocument::SetCell(int level, int row, int column, BrickCode code)
{
    const ChangeGroup group(*this);
    levels_.LevelGrids[CellIndex(level, row, column)] = code;
    Announce([&](LevelDocumentListener& listener) { listener.CellsChanged(level, CellRegion::Cell(row, column)); });
}

// The region's bounds are inclusive on all four sides.
void LevelDocument::FillCells(int level, const CellRegion& region, BrickCode code)
{
    const ChangeGroup group(*this);
    for (int row = region.top; row <= region.bottom; ++row) {
        for (int column = region.left; column <= region.right; ++column)
            levels_.LevelGrids[CellIndex(level, row, column)] = code;
    }
    Announce([&](LevelDocumentListener& listener) { listener.CellsChanged(level, region); });
}

void LevelDocument::SetCells(int level, const std::vector<GridCell>& cells, BrickCode code)
{
    if (cells.empty())
        return;
    const ChangeGroup group(*this);
    // Starts from a real cell, since a region has to enclose something; the loop then widens it to
    // take in the others.
    CellRegion region = CellRegion::Cell(cells.front().row, cells.front().column);
    for (const GridCell& cell : cells) {
        levels_.LevelGrids[CellIndex(level, cell.row, cell.column)] = code;
        region = Around(region, cell);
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
    RestoreLevels({snapshot});
}

void LevelDocument::RestoreLevels(const std::vector<LevelSnapshot>& snapshots)
{
    const ChangeGroup group(*this);
    std::vector<CellRegion> restored;
    for (const LevelSnapshot& snapshot : snapshots) {
        // The region has to be found before the snapshot is put in; afterwards the two would agree
        // and the whole level would be announced. Each region keeps the index of its snapshot for
        // the loop below.
        restored.push_back(RegionRestored(levels_, snapshot));
        snapshot.Restore(levels_);
    }
    for (std::size_t index = 0; index < snapshots.size(); ++index)
        AnnounceRestoredLevel(snapshots[index].level, restored[index]);
}

// The operation works on a copy, so listeners see no half-done state, and the document stays as it
// was if the operation throws. When no level differs, RestoreLevels gets an empty list and,
// outside any other group, still sends ChangesDone.
void LevelDocument::ChangeLevels(const std::function<void(LevelSet&)>& operation)
{
    LevelSet changed = levels_;
    operation(changed);
    std::vector<LevelSnapshot> snapshots;
    for (const int level : LevelsThatDiffer(levels_, changed))
        snapshots.push_back(LevelSnapshot::Take(changed, level));
    RestoreLevels(snapshots);
}

void LevelDocument::AnnounceRestoredLevel(int level, const CellRegion& cells)
{
    Announce([&](LevelDocumentListener& listener) { listener.CellsChanged(level, cells); });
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

// With a caller's group around RestoreLevels the counter goes from 2 to 1 without a call, and
// ChangesDone follows when the caller's group ends. The counter is already 0 during that call, so
// a listener that changes the document in it sets off another ChangesDone. Being called from a
// destructor, ChangesDone must not let an exception out.
LevelDocument::ChangeGroup::~ChangeGroup()
{
    if (--document_.openGroups_ == 0)
        document_.Announce([](LevelDocumentListener& listener) { listener.ChangesDone(); });
}

void LevelDocument::AddListener(LevelDocumentListener* listener)
{
    listeners_.push_back(listener);
}

// Removes every registration of the listener; one added twice is told twice until then.
void LevelDocument::RemoveListener(LevelDocumentListener* listener)
{
    std::erase(listeners_, listener);
}

} // namespace zq
