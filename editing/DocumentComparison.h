#pragma once
#include <QObject>
#include <QString>
#include <array>
#include <bitset>
#include <optional>

#include "level/LevelComparison.h"
#include "level/LevelDocument.h"

namespace zq {

class DocumentSignals;

// The comparison of the levels a document holds with those of another document, the other file's
// levels as they were loaded (the load's conversions applied) and as its editing changes them. It
// follows both documents at once: after each change of either it compares anew the levels the change
// touched, and tells so once, at the end of the change.
class DocumentComparison : public QObject {
    Q_OBJECT
public:
    // Both documents must outlive the comparison, or the comparison must go before the other does.
    DocumentComparison(const LevelDocument& here, const DocumentSignals& hereSignals, const LevelDocument& other,
                       const DocumentSignals& otherSignals, QString otherName, QObject* parent = nullptr);

    const LevelDocument& Other() const { return other_; }
    // The other file's name as the texts tell it.
    const QString& OtherName() const { return otherName_; }

    // How a level of here differs from the same level of the other document.
    const LevelComparison& Of(int level) const { return levels_.at(static_cast<std::size_t>(level - 1)); }
    // The levels marked as differing (LevelComparison::IsMarked), bit L - 1 for level L.
    const std::bitset<LevelCount>& MarkedLevels() const { return marked_; }
    // How here's current level differs, as the status line tells it.
    QString CurrentLevelText() const;

    // The next marked level from here's current one going forward (step 1) or back (step -1), round
    // past the last or the first level; none when no level is marked. wrapped: the way went round.
    struct Step {
        int level = 1;
        bool wrapped = false;
    };
    std::optional<Step> NextMarkedLevel(int step) const;
    // What the way to a marked level tells: where none is marked, "No level differs from B.PRG"; where
    // it went round, "Round past level 32 to level 3", or round to the current level itself, "Level 3 is
    // the only level that differs from B.PRG".
    QString StepText(const std::optional<Step>& step, int direction) const;

signals:
    // The comparison or here's current level changed: once a change of either document is done.
    void changed();

private:
    void Stale(int level) { stale_.set(static_cast<std::size_t>(level - 1)); }
    void AllStale() { stale_.set(); }
    void Follow(const DocumentSignals& announcements);
    // Compares the levels touched since the last time, and tells of a change that touched anything.
    void Update();

    const LevelDocument& here_;
    const LevelDocument& other_;
    QString otherName_;
    std::array<LevelComparison, LevelCount> levels_;
    std::bitset<LevelCount> marked_;
    std::bitset<LevelCount> stale_;
    bool currentMoved_ = false;
};

} // namespace zq
