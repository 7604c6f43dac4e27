/*
 * Joins a level document, a listener that writes down its announcements as text, and a temporary
 * folder, for tests that load and save game files. SetUp registers the listener before a test's
 * own steps, so announcements collect in listener.calls from the start, and a test clears that
 * list when only later ones count. TearDown takes the listener off again and clears the write
 * hook. Random content comes from fixed seeds, so a failure repeats with the same bytes.
 */
#pragma once
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "level/LevelDocument.h"
#include "level/LevelSet.h"
#include "level/ProgramFile.h"
#include "platform/BinaryFile.h"
#include "tests/platform/FileFixtures.h"

namespace zq::test {

// Records what a document announces, in order, with what it holds at that moment.
class RecordingListener : public LevelDocumentListener {
public:
    explicit RecordingListener(const LevelDocument& document)
        : document_(document)
    {
    }
    void CellsChanged(int level, const CellRegion& region) override
    {
        calls.push_back("cells of level " + std::to_string(level) + " from " + std::to_string(region.top) + "," +
                        std::to_string(region.left) + " to " + std::to_string(region.bottom) + "," +
                        std::to_string(region.right));
    }
    void LevelNameChanged(int level) override
    {
        // Levels count from 1 and the names array from 0, so level 32 is entry 31.
        calls.push_back("name of level " + std::to_string(level) + " " + document_.Levels().LevelNames[level - 1]);
    }
    void LevelAttributeChanged(int level, LevelAttribute attribute) override
    {
        calls.push_back("attribute " + std::to_string(static_cast<int>(attribute)) + " of level " +
                        std::to_string(level) + " " + std::to_string(document_.Attribute(level, attribute)));
    }
    void LevelSetReplaced() override
    {
        // The level is read during the call, so the text shows whether the document had already
        // moved to its new level when it announced the replacement.
        calls.push_back("level set replaced, level " + std::to_string(document_.CurrentLevel()));
    }
    void CurrentLevelChanged() override { calls.push_back("current level " + std::to_string(document_.CurrentLevel())); }
    void FileNameChanged() override { calls.push_back("file name " + document_.CurrentFileName()); }
    void UnlimitedLivesChanged() override { calls.push_back(document_.UnlimitedLives() ? "lives on" : "lives off"); }

    std::vector<std::string> calls;

private:
    const LevelDocument& document_;
};

// A game file of any content: every byte drawn from a fixed seed.
inline std::vector<std::uint8_t> RandomProgram(unsigned seed, std::size_t size = ProgramImageSize)
{
    std::mt19937 draw(seed);
    std::vector<std::uint8_t> bytes(size);
    for (auto& byte : bytes)
        byte = static_cast<std::uint8_t>(draw());
    return bytes;
}

class ProgramFileTest : public ::testing::Test {
protected:
    void SetUp() override { document.AddListener(&listener); }
    void TearDown() override
    {
        document.RemoveListener(&listener);
        SetWriteCallForTests(nullptr);
    }

    // The zq:: prefix is needed: without it the name would find this one-argument member and not
    // the function that takes the document.
    void LoadProgramFile(const std::string& name) { zq::LoadProgramFile(document, name); }
    void SaveProgramFile(const std::string& name) { zq::SaveProgramFile(document, name); }
    const LevelSet& Levels() const { return document.Levels(); }

    // Writes bytes into the folder under name and gives the file's path.
    std::string GameFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = folder / name;
        WriteBytes(path, bytes);
        return path;
    }

    // Declared before the listener, which keeps a reference to it; members are destroyed in
    // reverse order, so the document outlives the listener.
    LevelDocument document;
    RecordingListener listener{document};
    TempFolder folder;
};

} // namespace zq::test
