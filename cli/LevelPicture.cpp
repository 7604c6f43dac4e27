#include "cli/LevelPicture.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QByteArray>

#include "cli/FileSteps.h"
#include "cli/ShippedData.h"
#include "platform/BinaryFile.h"
#include "view/Playfield.h"
#include "view/Tiles.h"

namespace zq::cli {
namespace {

// The editor's tile loading reads from the current directory.
void LoadTilesInFolder(const std::string& folder)
{
    const int home = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (home < 0)
        throw MakeInOutError(errno, FileOperation::OpenExisting, ".");
    if (::chdir(folder.c_str()) != 0) {
        const int error = errno;
        ::close(home);
        throw MakeInOutError(error, FileOperation::OpenExisting, folder);
    }
    struct ReturnHome {
        int fd;
        ~ReturnHome()
        {
            [[maybe_unused]] const int ignored = ::fchdir(fd);
            ::close(fd);
        }
    } returnHome{home};
    LoadTiles();
}

} // namespace

void LoadTilesFrom(const std::string& folder)
{
    const std::string tiles = folder.empty() ? ShippedDataFolder() : folder;
    ForFile(tiles, [&] { LoadTilesInFolder(tiles); });
}

QImage DrawLevelPicture(const LevelSet& levels, int level)
{
    Levels = levels;
    CurrentLevel = static_cast<std::uint8_t>(level);
    Playfield.Clear();
    DrawFrame();
    DrawLevel();
    return Playfield.Picture();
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
