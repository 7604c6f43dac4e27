/*
 * Turns user commands on the level set into edits of the session's document. Each function hands
 * EditingSession::Edit a title and a lambda that makes the change, so none of them alters the
 * document directly. Changes to whole levels go through ChangeLevels, and moving, duplicating or
 * swapping then also sets the current level. Most lambdas capture by reference, so they rely on
 * Edit running them before it returns.
 */
#include "ui/LevelEdits.h"

#include <QString>

#include "level/LevelOperations.h"
#include "level/LevelTextReader.h"
#include "platform/Failure.h"
#include "ui/EditingSession.h"
#include "view/BrickPainting.h"

namespace zq {

void FillCurrentLevel(EditingSession& session, BrickCode code)
{
    session.Edit(QStringLiteral("Fill"), [&](LevelDocument& document) { FillLevel(document, code); });
}

void EmptyCurrentLevel(EditingSession& session)
{
    session.Edit(QStringLiteral("Empty"), [](LevelDocument& document) { FillLevel(document, bcEmpty); });
}

// The result is exactly NameLength characters: a longer name loses its end, a shorter one is
// padded with spaces, and an empty one becomes all spaces.
std::string StoredLevelName(const std::string& name)
{
    std::string stored = name.substr(0, NameLength);
    stored.resize(NameLength, ' ');
    return stored;
}

void StoreLevelName(EditingSession& session, const std::string& name)
{
    session.Edit(QStringLiteral("Level name"), [&](LevelDocument& document) {
        document.SetLevelName(document.CurrentLevel(), StoredLevelName(name));
    });
}

void StoreAttribute(EditingSession& session, LevelAttribute attribute, int index)
{
    // Indexed by the attribute's numeric value, so the order must match LevelAttribute, and a new
    // attribute needs its title here.
    static constexpr const char* EditNames[] = {"Bonus type", "Object type", "Shot count"};
    session.Edit(QString::fromLatin1(EditNames[static_cast<int>(attribute)]), [&](LevelDocument& document) {
        document.SetAttribute(document.CurrentLevel(), attribute, ValueOfItem(attribute, index));
    });
}

void StoreUnlimitedLives(EditingSession& session, bool on)
{
    session.Edit(QStringLiteral("Unlimited lives"), [&](LevelDocument& document) { document.SetUnlimitedLives(on); });
}

void MoveLevelTo(EditingSession& session, int from, int to)
{
    session.Edit(QStringLiteral("Move level"), [&](LevelDocument& document) {
        document.ChangeLevels([&](LevelSet& levels) { MoveLevel(levels, from, to); });
        document.SetCurrentLevel(to);
    });
}

void DuplicateCurrentLevel(EditingSession& session)
{
    session.Edit(QStringLiteral("Duplicate level"), [](LevelDocument& document) {
        const int level = document.CurrentLevel();
        document.ChangeLevels([&](LevelSet& levels) { DuplicateLevel(levels, level); });
        document.SetCurrentLevel(level + 1);
    });
}

void SwapCurrentLevelWith(EditingSession& session, int other)
{
    session.Edit(QStringLiteral("Swap levels"), [&](LevelDocument& document) {
        const int level = document.CurrentLevel();
        document.ChangeLevels([&](LevelSet& levels) { SwapLevels(levels, level, other); });
        // The level that was current now sits at the other number, so the selection goes with it.
        document.SetCurrentLevel(other);
    });
}

void ClearLevels(EditingSession& session, const std::vector<int>& levels, const char* what)
{
    session.Edit(QString::fromLatin1(what), [&](LevelDocument& document) {
        document.ChangeLevels([&](LevelSet& set) {
            for (const int level : levels)
                ClearLevel(set, level);
        });
    });
}

void PasteLevelText(EditingSession& session, const std::string& text)
{
    // The text is read before Edit is called, so a mistake in it leaves the document untouched.
    std::vector<LevelSnapshot> pieces;
    try {
        pieces = ReadLevelPieces(text);
    } catch (const LevelTextMistake& mistake) {
        throw Failure(std::string("The clipboard holds no levels to paste: ") + mistake.what());
    }
    const int first = session.Document().CurrentLevel();
    // Counts the current level's own place too: with 32 levels and level 30 current, 30, 31 and 32
    // give room for 3.
    const int room = LevelCount - first + 1;
    if (static_cast<int>(pieces.size()) > room)
        throw Failure("The clipboard holds " + std::to_string(pieces.size()) + " levels; from level " +
                      std::to_string(first) + " on there are " + std::to_string(room) + " places");
    session.Edit(QStringLiteral("Paste level"), [&](LevelDocument& document) {
        document.ChangeLevels([&](LevelSet& levels) {
            for (std::size_t i = 0; i < pieces.size(); ++i) {
                // Each piece by itself: two pieces may carry the same number.
                LevelSet piece;
                // The piece's own number only picks its slot in the scratch set; the target
                // follows from its order. Two pieces both numbered 9, pasted at level 5, land on 5
                // and 6.
                pieces[i].Restore(piece);
                CopyLevel(piece, pieces[i].level, levels, first + static_cast<int>(i));
            }
        });
    });
}

} // namespace zq
