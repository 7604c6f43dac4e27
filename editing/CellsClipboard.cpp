/*
 * Carries a block of cells over the system clipboard as one item in two forms: text, and under a
 * format of its own the four bounds of the region it came from. Writing and reading share that
 * format's name and the order of its numbers, so they must change together.
 */
#include "editing/CellsClipboard.h"

#include <QGuiApplication>
#include <QClipboard>
#include <QMimeData>
#include <QString>
#include <QStringList>

#include "level/CellsText.h"

namespace zq {

namespace {

// The place as "top left bottom right", beside the text.
const QString OriginFormat = QStringLiteral("application/x-zq-cells-origin");

} // namespace

void PutCellsOnClipboard(const CellBlock& block, const CellRegion& from)
{
    auto* data = new QMimeData;
    data->setText(QString::fromStdString(WriteCellsText(block)));
    data->setData(OriginFormat, QStringLiteral("%1 %2 %3 %4")
                                    .arg(from.top)
                                    .arg(from.left)
                                    .arg(from.bottom)
                                    .arg(from.right)
                                    .toLatin1());
    // The clipboard takes ownership of data, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(data);
}

std::optional<CellRegion> ClipboardCellsOrigin()
{
    const QMimeData* data = QGuiApplication::clipboard()->mimeData();
    if (data == nullptr || !data->hasFormat(OriginFormat))
        return std::nullopt;
    const QStringList numbers = QString::fromLatin1(data->data(OriginFormat)).split(u' ');
    // Only four parts that all read as integers give a region; "3 1 5" has three and gives none.
    if (numbers.size() != 4)
        return std::nullopt;
    int values[4] = {};
    for (int i = 0; i < 4; ++i) {
        bool ok = false;
        values[i] = numbers[i].toInt(&ok);
        if (!ok)
            return std::nullopt;
    }
    return CellRegion{values[0], values[1], values[2], values[3]};
}

} // namespace zq
