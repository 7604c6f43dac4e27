#pragma once
#include <QObject>

#include "level/LevelDocument.h"

namespace zq {

// The document's announcements as Qt signals, for the windows: a view connects to the ones it follows
// and is disconnected when it is destroyed. Each signal is emitted after the change it tells of.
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

    LevelDocument& document_;
};

} // namespace zq
