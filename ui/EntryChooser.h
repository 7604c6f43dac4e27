#pragma once
#include <QDialog>
#include <QString>
#include <cstddef>
#include <optional>
#include <vector>

#include "level/GameContainer.h"

class QListWidget;

namespace zq {

// The question which program of a disk image, PC64 file or tape archive holds the game, where it holds
// more than one that may be (or none of the game's size): its programs as the C64 lists them, name and
// size in blocks, the first that may be the game chosen. Enter or a double click takes the chosen one,
// Esc cancels.
class EntryChooser : public QDialog {
    Q_OBJECT
public:
    EntryChooser(QWidget* owner, const QString& fileName, const GameContainer& container,
                 const std::vector<std::size_t>& programs);

    // Asks, and gives the index of the chosen entry, or nothing when cancelled.
    std::optional<std::size_t> Run();

    QListWidget* list = nullptr;

private:
    std::vector<std::size_t> programs_;
};

} // namespace zq
