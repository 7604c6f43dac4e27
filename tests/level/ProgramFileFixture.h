#pragma once
#include <functional>
#include <gtest/gtest.h>
#include <random>
#include <string>
#include <vector>

#include "level/LevelSet.h"
#include "level/LevelWindow.h"
#include "level/ProgramFile.h"
#include "platform/BinaryFile.h"
#include "tests/platform/FileFixtures.h"

namespace zq::test {

// Records what the level code asks of the window, in order.
class RecordingLevelWindow : public LevelWindow {
public:
    void SetCaption(const std::string& caption) override { calls.push_back("caption " + caption); }
    void SetUnlimitedLives(bool on) override
    {
        unlimitedLives = on;
        calls.push_back(on ? "lives on" : "lives off");
    }
    bool UnlimitedLives() const override { return unlimitedLives; }
    void ShowLevel() override { calls.push_back("ShowLevel of level " + std::to_string(CurrentLevel)); }
    void DrawFrame() override { calls.push_back("DrawFrame"); }
    void DrawLevel() override { calls.push_back("DrawLevel"); }

    std::vector<std::string> calls;
    bool unlimitedLives = false;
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

// The failure code of an action, 0 when it succeeds.
inline int FailureCodeOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const InOutError& failure) {
        return failure.Code();
    }
    return 0;
}

class ProgramFileTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ResetLevelState();
        AttachLevelWindow(&window);
    }
    void TearDown() override
    {
        AttachLevelWindow(nullptr);
        SetWriteCallForTests(nullptr);
        ResetLevelState();
    }

    // Writes bytes into the folder under name and gives the file's path.
    std::string GameFile(const std::string& name, const std::vector<std::uint8_t>& bytes)
    {
        const std::string path = folder / name;
        WriteBytes(path, bytes);
        return path;
    }

    RecordingLevelWindow window;
    TempFolder folder;
};

} // namespace zq::test
