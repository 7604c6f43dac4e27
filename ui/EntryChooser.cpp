/*
 * Lets the user pick one program out of a container file and returns its index in the container's
 * entries. The constructor adds one row for each index in programs, in the same order, and Run
 * turns the chosen row back into an index through programs_. Rows must therefore not be sorted or
 * left out.
 */
#include "ui/EntryChooser.h"

#include <QDialogButtonBox>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QVBoxLayout>

#include "level/LevelSet.h"

namespace zq {

EntryChooser::EntryChooser(QWidget* owner, const QString& fileName, const GameContainer& container,
                           const std::vector<std::size_t>& programs)
    : QDialog(owner)
    , programs_(programs)
{
    setObjectName(QStringLiteral("dlgEntry"));
    setWindowTitle(tr("Which program is the game?"));
    auto* layout = new QVBoxLayout(this);
    auto* question = new QLabel(tr("%1 holds these programs. Which one is the game?").arg(fileName), this);
    layout->addWidget(question);
    list = new QListWidget(this);
    list->setObjectName(QStringLiteral("lstEntries"));
    int first = -1;
    for (const std::size_t index : programs) {
        const ContainerEntry& entry = container.entries[index];
        list->addItem(tr("%1  (%2 blocks)").arg(QString::fromStdString(entry.name)).arg(entry.blocks));
        // Remembers the first row whose entry is long enough to hold a program image; when none
        // is, row 0 is preselected.
        if (first < 0 && entry.length >= ProgramImageSize)
            first = list->count() - 1;
    }
    list->setCurrentRow(first < 0 ? 0 : first);
    question->setBuddy(list);
    layout->addWidget(list);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Open | QDialogButtonBox::Cancel, this);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(list, &QListWidget::itemActivated, this, &QDialog::accept);
}

std::optional<std::size_t> EntryChooser::Run()
{
    // The row is -1 when nothing is current, so it is tested before the cast to an unsigned index.
    if (exec() != QDialog::Accepted || list->currentRow() < 0)
        return std::nullopt;
    return programs_[static_cast<std::size_t>(list->currentRow())];
}

} // namespace zq
