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

#include "level/LevelSet.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq::testing {

// Runs each case in a fresh temporary working directory holding copies of the shipped tiles, with the
// level state, the tiles and the playfield back at their start.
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
        ResetLevelState();
        for (QImage& tile : Tiles) tile = QImage();
        Playfield.Clear();
        Playfield.changed = [this](const QRect& area) { drawn.push_back(area); };
    }

    void TearDown() override
    {
        Playfield.changed = nullptr;
        Playfield.Clear();
        QDir::setCurrent(previousDir_);
    }

    QString WorkFile(const QString& name) const { return workDir_.filePath(name); }

    // The picture of screen cell (column, row), the size of a cell.
    static QImage Cell(int column, int row)
    {
        return Playfield.Picture().copy(column * TileWidth, row * TileHeight, TileWidth, TileHeight);
    }

    // Whether screen cell (column, row) shows the top-left cell-sized part of a tile.
    static ::testing::AssertionResult CellShows(int column, int row, int tile)
    {
        const QImage expected = Tiles[tile].copy(0, 0, TileWidth, TileHeight);
        if (Cell(column, row) == expected) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "screen cell (" << column << ", " << row << ") does not show tile " << tile;
    }

    std::vector<QRect> drawn;   // the areas the surface reported as changed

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
