#include "cli/ShippedData.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

#include "picture/Tiles.h"

namespace zq::cli {

std::string ShippedDataFolder()
{
    const QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/" +
                                              QStringLiteral(ZQ_INSTALLED_DATA_FROM_BIN));
    if (QFileInfo::exists(installed + "/" + QString::fromLatin1(TileFileNames[0])))
        return QFile::encodeName(installed).toStdString();
    return ZQ_SOURCE_DATA_DIR;
}

} // namespace zq::cli
