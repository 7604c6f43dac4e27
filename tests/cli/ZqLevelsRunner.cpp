#include "tests/cli/ZqLevelsRunner.h"

#include <fstream>
#include <iterator>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QProcess>

#include "level/LevelDocument.h"
#include "level/ProgramFile.h"

namespace zq::test {

RunResult RunZqLevels(const QStringList& arguments, const QString& folder, const std::string& input, RunAs as)
{
    QProcess process;
    process.setWorkingDirectory(folder);
    if (as == RunAs::Unprivileged && ::geteuid() == 0) {
        process.setChildProcessModifier([] {
            if (::setgid(65534) != 0 || ::setuid(65534) != 0)
                ::_exit(99);
        });
    }
    process.start(QStringLiteral(ZQ_LEVELS_EXE), arguments);
    if (!process.waitForStarted())
        throw std::runtime_error("zq-levels did not start");
    process.write(input.data(), static_cast<qint64>(input.size()));
    process.closeWriteChannel();
    if (!process.waitForFinished(60000))
        throw std::runtime_error("zq-levels did not finish");
    RunResult result;
    result.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    result.out = process.readAllStandardOutput().toStdString();
    result.err = process.readAllStandardError().toStdString();
    return result;
}

std::vector<std::uint8_t> ReadBytes(const QString& path)
{
    std::ifstream file(QFile::encodeName(path).toStdString(), std::ios::binary);
    if (!file)
        throw std::runtime_error("cannot read " + path.toStdString());
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

void WriteBytes(const QString& path, const std::vector<std::uint8_t>& bytes)
{
    std::ofstream file(QFile::encodeName(path).toStdString(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (!file.flush())
        throw std::runtime_error("cannot write " + path.toStdString());
}

std::string ReadText(const QString& path)
{
    const auto bytes = ReadBytes(path);
    return {bytes.begin(), bytes.end()};
}

void WriteText(const QString& path, const std::string& text)
{
    WriteBytes(path, {text.begin(), text.end()});
}

std::vector<std::uint8_t> SampleGame()
{
    return ReadBytes(QStringLiteral(ZQ_DATA_DIR "/ZELMO.PRG"));
}

std::vector<std::uint8_t> EditorLoadAndSave(const QString& path)
{
    LevelDocument document;
    LoadProgramFile(document, QFile::encodeName(path).toStdString());
    const QString saved = path + QStringLiteral(".editor-saved");
    SaveProgramFile(document, QFile::encodeName(saved).toStdString());
    auto bytes = ReadBytes(saved);
    QFile::remove(saved);
    return bytes;
}

void MakeReadOnly(const QTemporaryDir& folder, const QString& path)
{
    ::chmod(QFile::encodeName(folder.path()).constData(), 0755);
    ::chmod(QFile::encodeName(path).constData(), 0444);
}

} // namespace zq::test
