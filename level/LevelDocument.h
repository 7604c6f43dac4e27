#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "level/AttributeItems.h"
#include "level/BrickCode.h"
#include "level/Cells.h"
#include "level/LevelSet.h"
#include "level/LevelSnapshot.h"

namespace zq {

// What a document announces, one call a kind of change, made after the document has changed. A view
// overrides the calls it follows; the others do nothing.
class LevelDocumentListener {
public:
    virtual ~LevelDocumentListener() = default;
    // Cells of a level were set, also to the codes they held already (a view draws them again). A
    // change of cells scattered over a level announces the region around them, once.
    virtual void CellsChanged(int /*level*/, const CellRegion& /*region*/) {}
    virtual void LevelNameChanged(int /*level*/) {}
    virtual void LevelAttributeChanged(int /*level*/, LevelAttribute /*attribute*/) {}
    // A load put in a whole new level set; the current level is 1 again. Only the lives flag and the
    // file name are announced before it, each by itself.
    virtual void LevelSetReplaced() {}
    // A level was made the current one, also when it was already: it is to be shown anew.
    virtual void CurrentLevelChanged() {}
    virtual void FileNameChanged() {}
    virtual void UnlimitedLivesChanged() {}
    // After the last announcement of one change: one call below, or the calls of a ChangeGroup (an
    // edit, its undo or its redo). A view that draws whole levels draws them here, once.
    virtual void ChangesDone() {}
};

// The document the editor shows and edits: the level set of the game file loaded last, the level shown
// (CurrentLevel), the file's name (CurrentFileName) and the unlimited-lives flag. It changes only through
// the calls below, and each of them announces the change to every listener.
class LevelDocument {
public:
    const LevelSet& Levels() const { return levels_; }
    int CurrentLevel() const { return currentLevel_; }           // 1 to 32
    const std::string& CurrentFileName() const { return currentFileName_; }   // empty until a load
    bool UnlimitedLives() const { return unlimitedLives_; }

    BrickCode CurrentCell(int row, int column) const;
    // The stored value of an attribute of a level (1 to 32).
    std::uint8_t Attribute(int level, LevelAttribute attribute) const;

    // A successful load: the set, the lives flag and the name it was loaded under; level 1 current.
    void ReplaceLevelSet(LevelSet levels, bool unlimitedLives, std::string fileName);
    void SetCurrentLevel(int level);
    void SetCell(int level, int row, int column, BrickCode code);
    void FillCells(int level, const CellRegion& region, BrickCode code);
    // Sets each of cells (inside the grid) to code, as one change that announces the region around
    // them; no cells, no change.
    void SetCells(int level, const std::vector<GridCell>& cells, BrickCode code);
    void SetLevelName(int level, std::string name);
    void SetAttribute(int level, LevelAttribute attribute, std::uint8_t value);
    // Puts a level back as a snapshot holds it: its cells, its name and its attributes. The cells
    // announced are the region around those that differ from what the level held, or the whole level
    // where none does.
    void RestoreLevel(const LevelSnapshot& snapshot);
    // Puts several levels back, all of them before the first is announced; each is announced as
    // RestoreLevel announces it.
    void RestoreLevels(const std::vector<LevelSnapshot>& snapshots);
    // Changes whole levels by an operation on a copy of the level set (see LevelOperations): the
    // levels whose cells, name or attributes it changed are put in as by RestoreLevels; nothing else
    // of the copy is taken.
    void ChangeLevels(const std::function<void(LevelSet&)>& operation);
    void SetUnlimitedLives(bool on);
    // Puts in the game's own bytes around the levels (ProgramImage and ProgramTail). Nothing shows
    // them, so nothing is announced.
    void SetProgramBytes(std::vector<std::uint8_t> image, std::vector<std::uint8_t> tail);

    // The calls made while a group lives are one change: ChangesDone follows the last of them.
    class ChangeGroup {
    public:
        explicit ChangeGroup(LevelDocument& document);
        ~ChangeGroup();
        ChangeGroup(const ChangeGroup&) = delete;
        ChangeGroup& operator=(const ChangeGroup&) = delete;

    private:
        LevelDocument& document_;
    };

    // A listener stays registered until it is removed; it must be removed before it is destroyed.
    void AddListener(LevelDocumentListener* listener);
    void RemoveListener(LevelDocumentListener* listener);

private:
    template <typename Call>
    void Announce(Call call);
    // The cells, name and attributes of a level as restored, cells the region of the cells restored.
    void AnnounceRestoredLevel(int level, const CellRegion& cells);

    LevelSet levels_;
    int currentLevel_ = 1;
    std::string currentFileName_;
    bool unlimitedLives_ = false;
    std::vector<LevelDocumentListener*> listeners_;
    int openGroups_ = 0;
};

} // namespace zq
