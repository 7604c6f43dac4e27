#pragma once
#include <QObject>
#include <QPointer>
#include <QString>

namespace zq {

class DocumentSignals;
class LevelDocument;
class TLevelOverview;

// The Levels panel as a screen reader reads it: a list of the 32 levels, each item read as "Level 6
// ZELMO", selected as the overview selects it, the current level's item active (and focused while the
// overview has the focus). With the focus in the overview the current one is announced as it changes;
// a level's item is announced as its name changes. Made a child of the overview; it reads the document only while the document's signals are
// there.
class LevelsPanelReader final : public QObject {
    Q_OBJECT
public:
    LevelsPanelReader(TLevelOverview* overview, const LevelDocument& document, DocumentSignals& documentSignals);

    TLevelOverview* Overview() const;
    // The level's text ("Level 6 ZELMO", ", differs from B.PRG" after it while the panel marks it so);
    // empty once the document is gone.
    QString TextOf(int level) const;
    // The current level; 0 once the document is gone.
    int CurrentLevel() const;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AnnounceCurrentLevel();
    void AnnounceName(int level);

    const LevelDocument& document_;
    QPointer<DocumentSignals> signals_;
};

} // namespace zq
