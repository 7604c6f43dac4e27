#include "ui/StartUp.h"

#include "platform/EventGuard.h"
#include "ui/RecoveryKeeper.h"
#include "ui/StatusLine.h"
#include "ui/Unit2.h"

namespace zq {

namespace {

// Start-up's step for the recovery copy: offers what earlier runs left, then keeps this run's copy.
void KeepRecoveryCopies(TForm1& window)
{
    auto* keeper = new RecoveryKeeper(window.Session(), &window);
    QObject::connect(&window, &TForm1::closingSettled, keeper, &RecoveryKeeper::Discard);
    QObject::connect(keeper, &RecoveryKeeper::noCopyKept, window.statusLine, &StatusLine::ShowNote);
    RunGuarded([keeper] { keeper->OfferLeftRecoveries(); });
}

} // namespace

std::unique_ptr<TForm1> StartEditor(const std::string& programFile, const std::string& entry)
{
    auto window = std::make_unique<TForm1>();
    RunGuarded([&] { window->FormCreate(programFile, entry); });
    CreateHelpWindow(window.get());
    window->ShowAtStart();
    KeepRecoveryCopies(*window);
    return window;
}

} // namespace zq
