#include "platform/EventGuard.h"

#include <QString>
#include <exception>

#include "platform/MessageBoxes.h"

namespace zq {

void ReportCurrentFailure() noexcept
{
    try {
        const std::exception_ptr current = std::current_exception();
        if (!current) return;   // called outside a catch block: nothing is in flight
        QString message;
        try {
            std::rethrow_exception(current);
        } catch (const std::exception& failure) {
            // Failure texts hold file names as the system gives them: UTF-8 bytes.
            message = QString::fromUtf8(failure.what());
        } catch (...) {
            message = QStringLiteral("An unexpected error occurred");
        }
        ShowErrorReport(message);
    } catch (...) {
        // The report itself failed (out of memory): nothing is left to show it with.
    }
}

} // namespace zq
