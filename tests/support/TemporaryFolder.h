#pragma once
#include <QFile>
#include <QTemporaryDir>
#include <filesystem>
#include <system_error>

namespace zq::test {

// A temporary folder that is removed by the bytes of its entries' names: the toolkit's own removal
// cannot delete a name that is not UTF-8, and would leave the folder behind.
class TemporaryFolder : public QTemporaryDir {
public:
    TemporaryFolder() = default;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder()
    {
        if (isValid() && autoRemove()) {
            std::error_code ignored;
            std::filesystem::remove_all(QFile::encodeName(path()).toStdString(), ignored);
        }
    }
};

} // namespace zq::test
