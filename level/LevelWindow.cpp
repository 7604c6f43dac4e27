#include "level/LevelWindow.h"

namespace zq {

namespace {

// Stands in while no window is attached: it only keeps the unlimited-lives flag.
class WindowlessLevelWindow final : public LevelWindow {
public:
    void SetCaption(const std::string&) override {}
    void SetUnlimitedLives(bool on) override { unlimitedLives_ = on; }
    bool UnlimitedLives() const override { return unlimitedLives_; }
    void ShowLevel() override {}
    void DrawFrame() override {}
    void DrawLevel() override {}

private:
    bool unlimitedLives_ = false;
};

WindowlessLevelWindow windowless;
LevelWindow* attached = nullptr;

} // namespace

void AttachLevelWindow(LevelWindow* window)
{
    attached = window;
}

LevelWindow& AttachedLevelWindow()
{
    return attached ? *attached : windowless;
}

} // namespace zq
