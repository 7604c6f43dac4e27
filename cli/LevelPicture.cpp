#include "cli/LevelPicture.h"

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>
#include <QFile>

#include "cli/FileSteps.h"
#include "cli/ShippedData.h"
#include "level/LevelDocument.h"
#include "platform/BinaryFile.h"
#include "view/Playfield.h"

namespace zq::cli {
namespace {

void CheckTileFolder(const std::string& folder)
{
    struct stat status {};
    int error = 0;
    if (::stat(folder.c_str(), &status) != 0)
        error = errno;
    else if (!S_ISDIR(status.st_mode))
        error = ENOTDIR;
    else if (::access(folder.c_str(), X_OK) != 0)
        error = errno;
    if (error != 0)
        throw MakeInOutError(error, FileOperation::OpenExisting, folder);
}

} // namespace

TileSet LoadTilesFrom(const std::string& folder)
{
    const std::string tileFolder = folder.empty() ? ShippedDataFolder() : folder;
    TileSet tiles;
    ForFile(tileFolder, [&] {
        CheckTileFolder(tileFolder);
        LoadTiles(tiles, QFile::decodeName(QByteArray::fromStdString(tileFolder)));
    });
    return tiles;
}

void WritePicture(const QImage& picture, const std::string& path)
{
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    if (!picture.save(&buffer, "PNG"))
        throw CommandFailure(path + ": the picture could not be encoded as PNG");
    const auto bytes = std::span(reinterpret_cast<const std::uint8_t*>(png.constData()),
                                 static_cast<std::size_t>(png.size()));
    ForFile(path, [&] { WriteWholeFile(path, bytes); });
}

} // namespace zq::cli
