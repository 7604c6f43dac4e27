#pragma once
#include <cstddef>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "level/GameContainer.h"
#include "level/LevelDocument.h"

namespace zq {

// The editor's load and save of a game file of any kind: a program file exactly as LoadProgramFile and
// SaveProgramFile take it, or the game inside a disk image, PC64 file or tape archive, gzipped or not
// (GameContainer.h). It keeps the container the game was loaded from, so that a save can put the game
// back into it.
class GameFileKeeper {
public:
    // Asked which program of a container holds the game, where that is not clear: the file's name, the
    // container and the indexes of its programs; gives the one chosen, or nothing when the user cancelled.
    using EntryChooser = std::function<std::optional<std::size_t>(
        const std::string& name, const GameContainer&, const std::vector<std::size_t>& programs)>;

    // Reads the file named name into the document as LoadProgramFile does (name kept as the
    // CurrentFileName). In a container the game is the entry named entry, else the one program that may
    // be the game, else the one choose gives; false when the choice was cancelled, and nothing changed.
    // A failure changes nothing; one of the container names the file: "GAME.D64: the chain of ZELMO
    // leaves the disk at track 41".
    bool Load(LevelDocument& document, const std::string& name, const std::string& entry,
              const EntryChooser& choose);

    // The shown name of the entry that holds the game loaded last, while the document still holds that
    // load's file (currentFileName: a recovery replaces it without this load); empty for a program file.
    std::string EntryName(const std::string& currentFileName) const;

    // Writes the document's game into the file SaveTargetName(name), as the target's suffix (any case)
    // says: .d64, .d71, .d81 a copy of the image the game was loaded from with the game put back (refused
    // when it was not loaded from an image of that kind); .p00 to .p99 a PC64 file named with the
    // entry's name, or else the file's name cut to 16 characters; .gz the gzip of what the rest of the
    // name says; .t64 is refused; any other the program file SaveProgramFile writes (with nothing
    // loaded, SaveLevelsIntoGameFile's; with nothing loaded a container is refused, as it would hold
    // no game). Under the file's lock, with the safe save. When given, mayWriteOver decides, once the
    // lock is held and before anything is written, whether the file as it is then may be written over:
    // false writes nothing and gives false (as SaveProgramFile).
    bool Save(const LevelDocument& document, const std::string& name,
              const std::function<bool()>& mayWriteOver = {}) const;

    // The whole file the document's game was loaded from with program as its game: the container as it
    // was loaded (gzipped again where it was) with program put back, so that the game's other files come
    // along; none for a program file and for a tape archive, which is not written.
    std::optional<std::vector<std::uint8_t>> ContainerWithProgram(const LevelDocument& document,
                                                                  std::span<const std::uint8_t> program) const;

private:
    std::vector<std::uint8_t> Encoded(const LevelDocument& document, const std::string& target) const;
    // The container of the load and its game's entry, while the document holds its file; for the
    // levels of another load of a container (a recovery), that file as it is now when its one game is
    // clear; else none.
    struct HeldGame {
        GameContainer container;
        std::size_t index = 0;
    };
    std::optional<HeldGame> ContainerOf(const LevelDocument& document) const;

    std::string loadedName_;
    std::optional<GameContainer> container_;   // none for a program file
    std::size_t index_ = 0;
    std::string entryName_;
};

} // namespace zq
