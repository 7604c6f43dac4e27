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

} // namespace zq
