// Cut, Copy and Paste through the system clipboard: whole levels travel as plain text in the level text
// form, which any program can carry, and as a picture of each level as the editor draws it. While cells
// are selected, Cut and Copy take the cells instead; Paste puts in what the clipboard holds.
#include "ui/Editor.h"

#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QMimeData>
#include <QPainter>
#include <chrono>

#include "editing/CellSelection.h"
#include "editing/LevelEdits.h"
#include "level/LevelTextReader.h"
#include "level/LevelTextWriter.h"
#include "ui/ClipboardOwner.h"
#include "ui/LevelOverviewWidget.h"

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

// The clipboard's text as the bytes its owner gave, to be checked as a level text file is. Where the
// owner names the encoding, Qt hands the bytes over as they are. Otherwise (an X selection offered as
// UTF8_STRING only, as xclip offers it) Qt hands over only the text it decoded, with U+FFFD in place of
// each sequence that was not UTF-8: such a place is given back as a byte that is not UTF-8, so that the
// check refuses its line as it refuses the bytes themselves. Our own copies are never decoded.
std::string ClipboardTextBytes()
{
    const QClipboard* clipboard = QApplication::clipboard();
    const QMimeData* data = clipboard->mimeData();
    if (data == nullptr)
        return {};
    const QString namedEncoding = QStringLiteral("text/plain;charset=utf-8");
    if (data->hasFormat(namedEncoding))
        return data->data(namedEncoding).toStdString();
    QByteArray bytes = data->data(QStringLiteral("text/plain"));
    if (!clipboard->ownsClipboard())
        bytes.replace(QByteArray("\xEF\xBF\xBD"), QByteArray("\xFF"));
    return bytes.toStdString();
}

} // namespace

void TForm1::CopyLevel1Click()
{
    if (!session_.Selection().IsEmpty())
        CopySelectedCells();
    else
        CopyLevelsToClipboard(SelectedLevels());
}

void TForm1::CutLevel1Click()
{
    if (const auto cells = session_.Selection().Region()) {
        CopySelectedCells();
        EmptyCells(session_, *cells, "Cut cells");
        return;
    }
    const std::vector<int> levels = SelectedLevels();
    CopyLevelsToClipboard(levels);
    ClearLevels(session_, levels, "Cut");
}

void TForm1::PasteLevel1Click()
{
    const std::string text = AnsweredClipboardText();
    // In the Levels panel Paste is always levels.
    if (HoldsCellRows(text) && !levelOverview->hasFocus())
        PasteCellsText(text);
    else
        PasteLevelText(session_, text);
}

void TForm1::PasteLevelsClick()
{
    PasteLevelText(session_, AnsweredClipboardText());
}

std::string TForm1::AnsweredClipboardText() const
{
    if (!ClipboardOwnerAnswers(std::chrono::seconds(1)))
        throw Failure("The program that holds the clipboard does not answer");
    return ClipboardTextBytes();
}

void TForm1::ShowPasteCommand(std::chrono::milliseconds wait)
{
    if (ClipboardOwnerAnswers(wait))
        PasteLevel1->setText(HoldsCellRows(ClipboardTextBytes()) && !levelOverview->hasFocus()
                                 ? QStringLiteral("&Paste cells")
                                 : QStringLiteral("&Paste level"));
}

void TForm1::CopyLevelsToClipboard(const std::vector<int>& levels)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(WriteLevelPieces(Document().Levels(), levels)));
    data->setImageData(LevelsPicture(tiles_, Document().Levels(), levels));
    QApplication::clipboard()->setMimeData(data);
    ShowPasteCommand(std::chrono::milliseconds(0));
}

} // namespace zq
