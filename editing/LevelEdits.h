#pragma once
#include <QString>
#include <QtGlobal>
#include <string>
#include <vector>

#include "level/AttributeItems.h"
#include "level/BrickCode.h"
#include "level/LevelSet.h"

class QString;

namespace zq {

class EditingSession;
struct LevelSet;

// The kinds of change a user makes to the levels besides painting, each one step of the session's
// history. The whole-level ones keep the outer columns of every place as they are, and make the level a
// user would look at next the current one.

void FillCurrentLevel(EditingSession& session, BrickCode code);
void EmptyCurrentLevel(EditingSession& session);
// Stores a name as the level set stores it: 5 characters, cut or filled with spaces.
void StoreLevelName(EditingSession& session, const std::string& name);
// Stores the value of an attribute box's item (0 to 3).
void StoreAttribute(EditingSession& session, LevelAttribute attribute, int index);
void StoreUnlimitedLives(EditingSession& session, bool on);

void MoveLevelTo(EditingSession& session, int from, int to);
void DuplicateCurrentLevel(EditingSession& session);
// Puts a blank level into the current level's place, which it keeps as the current one: the levels from
// there on move one place later and the last drops off.
void InsertEmptyLevelAtCurrent(EditingSession& session);
void SwapCurrentLevelWith(EditingSession& session, int other);
// what: the step's name before the levels it names, "Clear" or "Cut", marked for translation in the
// context "zq::Steps" (QT_TRANSLATE_NOOP), as every step's name is shown in the language of the window.
void ClearLevels(EditingSession& session, const std::vector<int>& levels,
                 const char* what = QT_TRANSLATE_NOOP("zq::Steps", "Clear"));
// Makes the current level what the same level of other is (its bricks between the walls, its name and
// its attributes), as one step named "Take level 5 from B.PRG" (otherName: B.PRG).
void TakeLevelFrom(EditingSession& session, const LevelSet& other, const QString& otherName);
// Puts the levels of a text (UTF-8) over the current level and the ones after it. A text with a mistake,
// or with more levels than there are places from the current one on, changes nothing and is raised,
// with the line of the mistake.
void PasteLevelText(EditingSession& session, const std::string& text);

// Puts levels of another level set (another window's, its file shown as sourceName) over the places from
// first on, in order, as zq-levels copy does: each level's bricks inside the outer columns, its name and
// its attributes. One step, "Paste level from A.PRG over level 12"; the first place becomes the current
// level. More levels than there are places from first on change nothing and are raised.
void PasteLevelsFrom(EditingSession& session, const LevelSet& source, const std::vector<int>& levels, int first,
                     const QString& sourceName);

// A name as the level set stores it (5 characters).
std::string StoredLevelName(const std::string& name);

} // namespace zq
