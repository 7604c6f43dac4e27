#pragma once
#include <string>

namespace zq {

// The window operations with which a load ends and which a save reads: the one place where the level
// code reaches the window. The main window fills it in; without a window a plain flag stands in for the
// unlimited-lives check box and the refreshes do nothing.
class LevelWindow {
public:
    virtual ~LevelWindow() = default;
    virtual void SetCaption(const std::string& caption) = 0;
    virtual void SetUnlimitedLives(bool on) = 0;
    virtual bool UnlimitedLives() const = 0;
    virtual void ShowLevel() = 0;
    virtual void DrawFrame() = 0;
    virtual void DrawLevel() = 0;
};

// Makes window the one the level code talks to; nullptr goes back to the stand-in without a window.
void AttachLevelWindow(LevelWindow* window);
LevelWindow& AttachedLevelWindow();

} // namespace zq
