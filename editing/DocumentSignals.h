#pragma once
#include <QObject>

#include "level/LevelDocument.h"

namespace zq {

// The document's announcements as Qt signals, the one way a change reaches the views: a view connects to
// the ones it follows and is disconnected when it is destroyed. Each signal is emitted after the change
// it tells of.
class DocumentSignals : public QObject, private LevelDocumentListener {
    Q_OBJECT
public:
    explicit DocumentSignals(LevelDocument& document, QObject* parent = nullptr);
    ~DocumentSignals() override;

signals:
    void cellsChanged(int level, const zq::CellRegion& region);
    void levelNameChanged(int level);
    void levelAttributeChanged(int level, zq::LevelAttribute attribute);
    // After a load; the current level is 1 again (no currentLevelChanged follows).
    void levelSetReplaced();
    void currentLevelChanged();
    void fileNameChanged();
    void unlimitedLivesChanged();
    // After the last announcement of one change of the document (a load, an edit, an undo): a view
    // that gathered what the change touched draws it now, once.
    void changesDone();

private:
    void CellsChanged(int level, const CellRegion& region) override { emit cellsChanged(level, region); }
    void LevelNameChanged(int level) override { emit levelNameChanged(level); }
    void LevelAttributeChanged(int level, LevelAttribute attribute) override
    {
        emit levelAttributeChanged(level, attribute);
    }
    void LevelSetReplaced() override { emit levelSetReplaced(); }
    void CurrentLevelChanged() override { emit currentLevelChanged(); }
    void FileNameChanged() override { emit fileNameChanged(); }
    void UnlimitedLivesChanged() override { emit unlimitedLivesChanged(); }
    void ChangesDone() override { emit changesDone(); }

    LevelDocument& document_;
};

} // namespace zq
