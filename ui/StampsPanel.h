#pragma once
#include <QListWidget>
#include <QString>
#include <optional>
#include <vector>

#include "level/CellBlock.h"
#include "view/Tiles.h"

namespace zq {

// The Stamps panel's list: one row a stamp, its small picture drawn with the tiles beside its name. A
// stamp whose file holds no block of cells is listed as broken, with the failure as its tip. A click or
// Enter on a stamp chooses it; F2 and Delete, which the list keeps from the window's commands while it
// has the focus, and its context menu ask to rename or delete the stamp of a row.
class StampsPanel final : public QListWidget {
    Q_OBJECT
public:
    // A stamp as the folder holds it: its cells, or why it has none.
    struct Entry {
        QString name;
        std::optional<CellBlock> cells;
        QString failure;
    };

    StampsPanel(const TileSet& tiles, QWidget* parent = nullptr);

    // Lists the stamps anew, the chosen one (if listed) the current row.
    void ShowStamps(const std::vector<Entry>& entries, const QString& chosen);
    // Makes the row of the chosen stamp the current one.
    void ShowChosen(const QString& name);
    // The stamp of a row, and whether its file holds cells.
    static QString NameOf(const QListWidgetItem* item);
    static bool IsBroken(const QListWidgetItem* item);

signals:
    void stampChosen(const QString& name);
    void renameRequested(const QString& name);
    void deleteRequested(const QString& name);

protected:
    bool event(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    // The key asks to rename or delete the current row's stamp: true when it is one of those keys.
    bool RequestFor(int key);
    void Choose(const QListWidgetItem* item);

    const TileSet& tiles_;
};

} // namespace zq
