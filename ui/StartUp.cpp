#include "ui/StartUp.h"

#include "platform/EventGuard.h"
#include "ui/Unit2.h"

namespace zq {

std::unique_ptr<TForm1> StartEditor(const std::string& programFile)
{
    auto window = std::make_unique<TForm1>();
    RunGuarded([&] { window->FormCreate(programFile); });
    CreateHelpWindow(window.get());
    window->ShowAtStart();
    return window;
}

} // namespace zq
