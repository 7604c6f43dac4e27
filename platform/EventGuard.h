#pragma once
#include <exception>
#include <utility>

namespace zq {

// Shows the failure in flight (inside a catch block) in the application's error report.
void ReportCurrentFailure() noexcept;

// Runs an event handler so that no failure escapes into the event loop: whatever leaves it is shown by
// the application's error report, and the handler simply ends there.
template <typename Handler>
void RunGuarded(Handler&& handler) noexcept
{
    try {
        std::forward<Handler>(handler)();
    } catch (...) {
        ReportCurrentFailure();
    }
}

// A slot that runs an object's handler under the guard with the arguments the signal gives it.
template <typename Object, typename... Args>
auto Guarded(Object* object, void (Object::*handler)(Args...))
{
    return [object, handler](Args... args) { RunGuarded([&] { (object->*handler)(args...); }); };
}

// A slot that runs a callable under the guard with the arguments the signal gives it.
template <typename Callable>
auto Guarded(Callable callable)
{
    return [callable = std::move(callable)](auto... args) -> decltype(callable(args...), void()) {
        RunGuarded([&] { callable(args...); });
    };
}

} // namespace zq
