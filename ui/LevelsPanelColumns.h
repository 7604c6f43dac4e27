#pragma once
#include <QObject>

class QDockWidget;
class QMainWindow;
class QScrollArea;
class QWidget;

namespace zq {

class TLevelOverview;

// The Levels panel's columns of small pictures follow the panel's width: as many as fit, from 2 to 8,
// docked or floating. Docked, the panel grows only into the room beside the window's layout (the
// playfield and the level panel's controls stay where they are); when the window narrows, the panel
// narrows with it, down to 2 columns, and widens again to the columns chosen when the room comes back.
// The columns the user chose are kept in the settings, and the panel starts with them.
class LevelsPanelColumns : public QObject {
    Q_OBJECT
public:
    static constexpr int FewestColumns = 2;
    static constexpr int MostColumns = 8;

    // area: the panel's scroll area in dock, around overview; playfield: the playfield's picture,
    // whose width at its zoom, with the level panel's column, is the layout's.
    LevelsPanelColumns(QMainWindow* window, QDockWidget* dock, QScrollArea* area, TLevelOverview* overview,
                       QWidget* playfield);

    // The width of the panel's scroll area that shows columns of pictures beside its scroll bar.
    int AreaWidth(int columns) const;
    // The columns the user chose last.
    int ChosenColumns() const { return chosen_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The area's width changed: the overview takes the columns that fit, and a width the user chose
    // is kept.
    void FollowWidth();
    // The window's width or the layout's changed, or the panel docked or floated: the widest the
    // panel may be follows, and a docked panel narrowed for want of room widens again where it can.
    void FitRoom();
    // The columns an area of a width shows, from 2 to 8.
    int ColumnsFor(int areaWidth) const;
    int PlaceWidth() const;
    // What the area holds beside its columns (its scroll bar), and the dock beside the area.
    int AreaBesideColumns() const;
    int DockBesideArea() const;

    QMainWindow* window_;
    QDockWidget* dock_;
    QScrollArea* area_;
    TLevelOverview* overview_;
    QWidget* playfield_;
    int chosen_ = FewestColumns;
    bool widening_ = false;   // a widening back to the chosen columns is on its way
};

} // namespace zq
