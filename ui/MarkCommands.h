#pragma once
#include <QObject>
#include <memory>

class QAction;
class QMenu;

namespace zq {

class PlayfieldGrid;
class PointedCellOutline;
class TPlayfieldImage;

// View, Show grid and View, Highlight cell: marks over the playfield, the grid of the cells and the
// outline of the cell under the pointer, each shown as its item says and remembered across runs.
class MarkCommands : public QObject {
    Q_OBJECT
public:
    // The items go at the end of the view menu; the marks are drawn once ShowOn gives the playfield.
    MarkCommands(QMenu* view, QObject* parent);
    // The marks go with this object; it goes before the playfield they are drawn over.
    ~MarkCommands() override;

    void ShowOn(TPlayfieldImage* playfield);

private:
    QAction* showGrid_;
    QAction* highlightCell_;
    std::unique_ptr<PlayfieldGrid> grid_;
    std::unique_ptr<PointedCellOutline> pointedCell_;
};

} // namespace zq
