/*
 * Turns the user's changes to levels, attributes and lives into named steps of the session's
 * history. Each function builds a translated name and passes EditingSession::Edit a lambda, which
 * Edit runs before it returns, so the lambda may hold references to locals. The history receives
 * the states before and after, not the lambda. Whole-level changes go through ChangeLevels, and a
 * new current level is set in the same lambda so that it belongs to the same step. The two paste
 * functions do their checks before calling Edit, so a refused paste leaves the document untouched.
 */
#include "editing/LevelEdits.h"

#include <QCoreApplication>
#include <QString>
#include <numeric>

#include "editing/EditingSession.h"
#include "level/LevelOperations.h"
#include "level/LevelTextReader.h"
#include "level/PressRules.h"
#include "platform/Failure.h"

namespace zq {

namespace {

// The levels a step acts on as its name tells them: "level 4", "levels 3 to 5" or "3 levels".
QString LevelsText(const std::vector<int>& levels)
{
    // Must come first: front() and back() below are undefined on an empty vector.
    if (levels.empty())
        return QCoreApplication::translate("zq::Steps", "no level");
    if (levels.size() == 1)
        return QCoreApplication::translate("zq::Steps", "level %1").arg(levels.front());
    // Compares only the ends with the count, so the numbers must be ascending and distinct. 3, 4,
    // 5 gives 5 - 3 + 1 = 3, the count, and reads "levels 3 to 5"; 3 and 5 give 3 against a count
    // of 2 and read "2 levels".
    const bool oneRun = levels.back() - levels.front() + 1 == static_cast<int>(levels.size());
    return oneRun ? QCoreApplication::translate("zq::Steps", "levels %1 to %2").arg(levels.front()).arg(levels.back())
                  : QCoreApplication::translate("zq::Steps", "%1 levels").arg(levels.size());
}

QString FillText(BrickCode code, int level)
{
    switch (code) {
    case bcGrey: return QCoreApplication::translate("zq::Steps", "Fill level %1 with grey bricks").arg(level);
    case bcAlfal: return QCoreApplication::translate("zq::Steps", "Fill level %1 with special bricks").arg(level);
    // Leaves the switch for the return after it, which also gives a value outside these cases a
    // text.
    case bcColoured: break;
    case bcEmpty: return QCoreApplication::translate("zq::Steps", "Empty level %1").arg(level);
    }
    return QCoreApplication::translate("zq::Steps", "Fill level %1 with coloured bricks").arg(level);
}

} // namespace

void FillCurrentLevel(EditingSession& session, BrickCode code)
{
    // Read for the step's name alone; FillLevel is given no level number.
    const int level = session.Document().CurrentLevel();
    session.Edit(FillText(code, level), [&](LevelDocument& document) { FillLevel(document, code); });
}

void EmptyCurrentLevel(EditingSession& session)
{
    // The code also picks the name: FillText answers bcEmpty with "Empty level", not "Fill level".
    FillCurrentLevel(session, bcEmpty);
}

std::string StoredLevelName(const std::string& name)
{
    // Cuts first, then pads, so the result has exactly NameLength characters: "LEVELS" becomes
    // "LEVEL", "AB" gains three spaces and an empty name becomes five spaces.
    std::string stored = name.substr(0, NameLength);
    stored.resize(NameLength, ' ');
    return stored;
}

void StoreLevelName(EditingSession& session, const std::string& name)
{
    const int level = session.Document().CurrentLevel();
    // The name is padded before it is stored, so typing a stored name again without its trailing
    // spaces changes nothing and adds no step.
    session.Edit(QCoreApplication::translate("zq::Steps", "Rename level %1").arg(level), [&](LevelDocument& document) {
        document.SetLevelName(level, StoredLevelName(name));
    });
}

void StoreAttribute(EditingSession& session, LevelAttribute attribute, int index)
{
    // Indexed by the attribute's numeric value, so the order must follow the enumerators of
    // LevelAttribute, and a new attribute needs an entry here. The macro only marks the texts;
    // they are translated at each call, in the language then in use.
    static constexpr const char* EditNames[] = {QT_TRANSLATE_NOOP("zq::Steps", "Change bonus type"),
                                                QT_TRANSLATE_NOOP("zq::Steps", "Change object type"),
                                                QT_TRANSLATE_NOOP("zq::Steps", "Change shot count")};
    const int level = session.Document().CurrentLevel();
    // The merge is keyed by level and attribute: stepping one box through several values on level
    // 4 stays one step, while the same box on level 5 starts another. index is the item's position
    // in the box, which ValueOfItem turns into the value to store.
    session.Edit(
        QCoreApplication::translate("zq::Steps", "%1 of level %2")
            .arg(QCoreApplication::translate("zq::Steps", EditNames[static_cast<int>(attribute)]))
            .arg(level),
        [&](LevelDocument& document) { document.SetAttribute(level, attribute, ValueOfItem(attribute, index)); },
        StepMerge::OfAttribute(level, attribute));
}

void StoreUnlimitedLives(EditingSession& session, bool on)
{
    session.Edit(on ? QCoreApplication::translate("zq::Steps", "Switch unlimited lives on")
                    : QCoreApplication::translate("zq::Steps", "Switch unlimited lives off"),
                 [&](LevelDocument& document) { document.SetUnlimitedLives(on); });
}

void TakeLevelFrom(EditingSession& session, const LevelSet& other, const QString& otherName)
{
    const int level = session.Document().CurrentLevel();
    //: %1 is the level's number, %2 the name of the file it comes from
    session.Edit(QCoreApplication::translate("zq::Steps", "Take level %1 from %2").arg(level).arg(otherName),
                 [&](LevelDocument& document) {
                     // The same number serves as source and destination, so a level can only be
                     // taken into its own place.
                     document.ChangeLevels([&](LevelSet& levels) { CopyLevel(other, level, levels, level); });
                 });
}

void MoveLevelTo(EditingSession& session, int from, int to)
{
    session.Edit(QCoreApplication::translate("zq::Steps", "Move level %1 to %2").arg(from).arg(to),
                 [&](LevelDocument& document) {
                     document.ChangeLevels([&](LevelSet& levels) { MoveLevel(levels, from, to); });
                     // The view follows the moved level to its new place, even where from was not
                     // the current level.
                     document.SetCurrentLevel(to);
                 });
}

void DuplicateCurrentLevel(EditingSession& session)
{
    const int level = session.Document().CurrentLevel();
    session.Edit(QCoreApplication::translate("zq::Steps", "Duplicate level %1").arg(level),
                 [level](LevelDocument& document) {
                     // level is the source; the next place is made current afterwards, so
                     // duplicating level 4 leaves level 5 current.
                     document.ChangeLevels([&](LevelSet& levels) { DuplicateLevel(levels, level); });
                     document.SetCurrentLevel(level + 1);
                 });
}

void InsertEmptyLevelAtCurrent(EditingSession& session)
{
    const int level = session.Document().CurrentLevel();
    session.Edit(QCoreApplication::translate("zq::Steps", "Insert empty level at %1").arg(level),
                 [level](LevelDocument& document) {
                     document.ChangeLevels([&](LevelSet& levels) { InsertEmptyLevel(levels, level); });
                     document.SetCurrentLevel(level);
                 });
}

void SwapCurrentLevelWith(EditingSession& session, int other)
{
    const int level = session.Document().CurrentLevel();
    session.Edit(QCoreApplication::translate("zq::Steps", "Swap levels %1 and %2").arg(level).arg(other),
                 [&](LevelDocument& document) {
                     document.ChangeLevels([&](LevelSet& levels) { SwapLevels(levels, level, other); });
                     // The user stays with the level they were on: swapping level 2 with level 7
                     // makes 7 current, which now holds what was in 2.
                     document.SetCurrentLevel(other);
                 });
}

void ClearLevels(EditingSession& session, const std::vector<int>& levels, const char* what)
{
    //: What is done to the levels ("Cut", "Clear") and the levels ("level 4", "levels 3 to 5").
    session.Edit(QCoreApplication::translate("zq::Steps", "%1 %2")
                     .arg(QCoreApplication::translate("zq::Steps", what), LevelsText(levels)),
                 [&](LevelDocument& document) {
                     // All levels are cleared within one ChangeLevels call and one step, so a
                     // single undo brings them all back. An empty list changes nothing and so
                     // leaves no step.
                     document.ChangeLevels([&](LevelSet& set) {
                         for (const int level : levels)
                             ClearLevel(set, level);
                     });
                 });
}

void PasteLevelText(EditingSession& session, const std::string& text)
{
    std::vector<LevelSnapshot> pieces;
    // The whole text is read before anything is changed. A mistake is raised again as a Failure,
    // with the reader's message inside a translated sentence; other exceptions pass through as
    // they are.
    try {
        pieces = ReadLevelPieces(text);
    } catch (const LevelTextMistake& mistake) {
        throw Failure(QCoreApplication::translate("zq::LevelEdits", "The clipboard holds no levels to paste: %1")
                          .arg(QString::fromStdString(mistake.what()))
                          .toStdString());
    }
    const int first = session.Document().CurrentLevel();
    // Levels count from 1 and the first place is itself available, hence the + 1: from the last
    // level on there is still one place.
    const int room = LevelCount - first + 1;
    if (static_cast<int>(pieces.size()) > room)
        throw Failure(QCoreApplication::translate("zq::LevelEdits",
                                                  "The clipboard holds %1 levels; from level %2 on there are %3 places")
                          .arg(pieces.size())
                          .arg(first)
                          .arg(room)
                          .toStdString());
    // Needed only for the step's name: three pieces from level 4 on give 4, 5, 6, shown as "levels
    // 4 to 6".
    std::vector<int> places(pieces.size());
    std::iota(places.begin(), places.end(), first);
    session.Edit(QCoreApplication::translate("zq::Steps", "Paste over %1").arg(LevelsText(places)),
                 [&](LevelDocument& document) {
                     document.ChangeLevels([&](LevelSet& levels) {
                         for (std::size_t i = 0; i < pieces.size(); ++i) {
                             // Each piece by itself: two pieces may carry the same number.
                             LevelSet piece;
                             // The number a piece carries only says where it sits in the scratch
                             // set; its destination comes from its position in the text. With
                             // first at 4, a second piece numbered 9 is read from level 9 of the
                             // scratch set and lands in level 5.
                             pieces[i].Restore(piece);
                             CopyLevel(piece, pieces[i].level, levels, first + static_cast<int>(i));
                         }
                     });
                 });
}

void PasteLevelsFrom(EditingSession& session, const LevelSet& source, const std::vector<int>& levels, int first,
                     const QString& sourceName)
{
    // first is the caller's choice and need not be the current level, so the room is counted from
    // it.
    const int room = LevelCount - first + 1;
    if (static_cast<int>(levels.size()) > room)
        throw Failure(
            QCoreApplication::translate("zq::LevelEdits", "%1 levels are dropped; from level %2 on there are %3 places")
                .arg(levels.size())
                .arg(first)
                .arg(room)
                .toStdString());
    std::vector<int> places(levels.size());
    std::iota(places.begin(), places.end(), first);
    //: %1 is the file or window the levels come from, %2 the levels they go over ("level 3")
    const QString what = levels.size() == 1 ? QCoreApplication::translate("zq::Steps", "Paste level from %1 over %2")
                                            : QCoreApplication::translate("zq::Steps", "Paste levels from %1 over %2");
    // Both texts go in through one arg call, which replaces the markers in a single pass; with
    // chained calls, a "%2" inside the file name would be taken for the second marker.
    session.Edit(what.arg(sourceName, LevelsText(places)), [&](LevelDocument& document) {
        document.ChangeLevels([&](LevelSet& target) {
            // The source levels may have gaps, but their places have none: levels 2 and 7 with
            // first at 4 go to 4 and 5.
            for (std::size_t i = 0; i < levels.size(); ++i)
                CopyLevel(source, levels[i], target, places[i]);
        });
        document.SetCurrentLevel(first);
    });
}

} // namespace zq
