#pragma once
#include <QObject>
#include <QString>
#include <functional>
#include <memory>

#include "level/GameFileKeeper.h"

class QAction;
class QMenu;
class QWidget;

namespace zq {

class DifferingCellMarks;
class DocumentComparison;
class DocumentSignals;
class EditingSession;
class LevelDocument;
class StatusLine;
class TLevelOverview;
class TPlayfieldImage;

// View, Compare with and what a comparison shows in the window: every cell of the current level that
// differs from the same cell in the other file marked over the playfield, the levels that differ marked
// in the Levels panel, how the current level differs in the status line; F7 and Shift+F7 (View, Next
// and Previous differing level) go to the next and the previous level that differs, round past the
// ends; Edit, Take level from B.PRG (Ctrl+Shift+T) makes the current level what it is there. The
// keys are window shortcuts that no control takes for itself, so they work wherever the focus is.
//
// The other side is any document: another window's, or a game file loaded for comparing only (Other
// file..., never written, no lock kept).
class CompareCommands : public QObject {
    Q_OBJECT
public:
    // What the part works with in its window.
    struct Window {
        EditingSession& session;
        QMenu* view;
        QMenu* edit;
        TPlayfieldImage* playfield;
        TLevelOverview* levelsPanel;
        StatusLine& statusLine;
        std::function<QString()> chooseFile;     // a game file asked for as File, Open asks; empty: cancelled
        GameFileKeeper::EntryChooser chooseEntry;
        std::function<void(int)> goToLevel;      // as the level panel goes to a level
    };
    // The items go at the ends of the view and edit menus; parent is the window.
    CompareCommands(Window window, QObject* parent);
    // The marks go with this object; it goes before the playfield they are drawn over.
    ~CompareCommands() override;

    // View, Compare with: other windows' files go before its "Other file..." item.
    QMenu* CompareWithMenu() const { return compareWith_; }
    QAction* OtherFileItem() const { return otherFile_; }

    // Compares the window's document with other from now on, under fileName, until the comparison ends
    // or another begins. The comparison ends by itself, saying so, when other's announcements go (the
    // window that holds other closes); other must outlive them.
    void CompareWith(const LevelDocument& other, const DocumentSignals& otherSignals, const QString& fileName);
    // Loads the game file at path (the game inside an image as Open finds it) into a document of its
    // own and compares with it; false when the choice of its entry was cancelled. Failures are raised.
    bool CompareWithFile(const QString& path);
    // Ends the comparison, if one is on; a reason is told in the status line.
    void EndComparison(const QString& reason = {});

    bool IsComparing() const { return comparison_ != nullptr; }
    const DocumentComparison* Comparison() const { return comparison_.get(); }
    const DifferingCellMarks& Marks() const { return *marks_; }

private:
    void Begin(const LevelDocument& other, const DocumentSignals& otherSignals, const QString& fileName);
    void ChooseOtherFile();
    void GoToDifferingLevel(int step);
    void TakeLevel();
    // Shows the comparison as it is now, or that none is on.
    void Show();
    void ShowCommands();

    Window window_;
    QMenu* compareWith_;
    QAction* otherFile_;
    QAction* none_;
    QAction* nextDifference_;
    QAction* previousDifference_;
    QAction* takeLevel_;
    std::unique_ptr<DifferingCellMarks> marks_;
    // The game file loaded for comparing only, while it is compared with.
    std::unique_ptr<LevelDocument> ownOther_;
    std::unique_ptr<DocumentSignals> ownOtherSignals_;
    std::unique_ptr<DocumentComparison> comparison_;   // goes before what it compares
    int comparisons_ = 0;   // how many were begun: tells a comparison from the one that replaced it
};

} // namespace zq
