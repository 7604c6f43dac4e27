#pragma once
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QRect>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "editing/DocumentSignals.h"
#include "level/LevelDocument.h"
#include "view/Playfield.h"
#include "view/PlayfieldView.h"
#include "view/Tiles.h"

namespace zq::testing {

// Runs each case in a fresh temporary working directory holding copies of the shipped tiles, with a
// fresh document, a playfield that follows it and tiles not loaded yet.
class ViewFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(workDir_.isValid());
        previousDir_ = QDir::currentPath();
        for (const char* name : TileFileNames) {
            ASSERT_TRUE(QFile::copy(QString(ZQ_DATA_DIR "/") + name, workDir_.filePath(name))) << name;
        }
        ASSERT_TRUE(QDir::setCurrent(workDir_.path()));
        QObject::connect(&Playfield, &PlayfieldSurface::changed, [this](const QRect& area) { drawn.push_back(area); });
        QObject::connect(&Playfield, &PlayfieldSurface::pixelsChanged,
                         [this](const QRect& area) { repainted.push_back(area); });
    }

    void TearDown() override { QDir::setCurrent(previousDir_); }

    QString WorkFile(const QString& name) const { return workDir_.filePath(name); }

    // The tiles of the working folder; the frame and the document's current level on the playfield.
    void LoadTiles() { zq::LoadTiles(Tiles, QFile::encodeName(workDir_.path()).toStdString()); }
    void DrawFrame() { zq::DrawFrame(Playfield); }
    void DrawLevel() { zq::DrawLevel(Playfield, document); }
    // Sets a cell of the current level (the playfield follows).
    void SetCell(int row, int column, BrickCode code) { document.SetCell(document.CurrentLevel(), row, column, code); }

    // The picture of screen cell (column, row), the size of a cell.
    QImage Cell(int column, int row) const
    {
        return Playfield.Picture().copy(column * TileWidth, row * TileHeight, TileWidth, TileHeight);
    }

    // Whether screen cell (column, row) shows the top-left cell-sized part of a tile.
    ::testing::AssertionResult CellShows(int column, int row, int tile) const
    {
        const QImage expected = Tiles[tile].copy(0, 0, TileWidth, TileHeight);
        if (Cell(column, row) == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "screen cell (" << column << ", " << row << ") does not show tile " << tile;
    }

    TileSet Tiles;
    PlayfieldSurface Playfield{Tiles};
    LevelDocument document;
    DocumentSignals announcements{document};
    PlayfieldView view{document, announcements, Playfield};
    std::vector<QRect> drawn;       // the areas the surface reported as drawn
    std::vector<QRect> repainted;   // those of them where a pixel changed

private:
    QTemporaryDir workDir_;
    QString previousDir_;
};

// A picture of one colour, for tiles that must be told apart at a glance.
inline QImage Plain(int width, int height, QRgb colour)
{
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace zq::testing
