// Cut, Copy and Paste of whole levels through the system clipboard: the levels travel as plain text in
// the level text form, which any program can carry, and as a picture of each level as the editor draws
// it.
#include "ui/Editor.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>

#include "level/LevelTextWriter.h"
#include "ui/LevelEdits.h"

namespace zq {

namespace {

// The pictures of the levels side by side.
QImage LevelsPicture(const TileSet& tiles, const LevelSet& levels, const std::vector<int>& numbers)
{
    QImage picture(PlayfieldWidth * static_cast<int>(numbers.size()), PlayfieldHeight, QImage::Format_RGB32);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    for (std::size_t i = 0; i < numbers.size(); ++i)
        painter.drawImage(PlayfieldWidth * static_cast<int>(i), 0, DrawLevelPicture(tiles, levels, numbers[i]));
    return picture;
}

} // namespace

void TForm1::CopyLevel1Click()
{
    CopyLevelsToClipboard(SelectedLevels());
}

void TForm1::CutLevel1Click()
{
    const std::vector<int> levels = SelectedLevels();
    CopyLevelsToClipboard(levels);
    ClearLevels(session_, levels, "Cut level");
}

void TForm1::PasteLevel1Click()
{
    const QString text = QApplication::clipboard()->text();
    PasteLevelText(session_, text.toUtf8().toStdString());
}

void TForm1::CopyLevelsToClipboard(const std::vector<int>& levels)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(WriteLevelPieces(Document().Levels(), levels)));
    data->setImageData(LevelsPicture(tiles_, Document().Levels(), levels));
    QApplication::clipboard()->setMimeData(data);
}

} // namespace zq
