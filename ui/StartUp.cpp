#include "ui/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/EventGuard.h"
#include "ui/RecoveryKeeper.h"
#include "ui/StatusLine.h"
#include "ui/Unit2.h"
#include "view/Tiles.h"

namespace zq {

namespace {

// Start-up's step for the recovery copy: offers what earlier runs left, then keeps this run's copy.
void KeepRecoveryCopies(TForm1& window)
{
    auto* keeper = new RecoveryKeeper(window.Session(), &window);
    QObject::connect(&window, &TForm1::closingSettled, keeper, &RecoveryKeeper::Discard);
    QObject::connect(keeper, &RecoveryKeeper::noCopyKept, window.findChild<StatusLine*>(), &StatusLine::ShowNote);
    RunGuarded([keeper] { keeper->OfferLeftRecoveries(); });
}

// Started where none of its tiles are (typed as Zq_Edit in a folder of the user's own), the editor tells
// of the launcher, which starts it in a working folder holding the shipped files.
void PointToTheLauncherWithoutTiles(TForm1& window)
{
    const std::string folder = QFile::encodeName(QDir::currentPath()).toStdString();
    for (int index = 0; index < TileCount; ++index) {
        std::error_code unknown;
        if (std::filesystem::exists(TilePath(folder, index), unknown) || unknown)
            return;
    }
    // Without tiles nothing is loaded, so no note of a load is there to keep.
    window.findChild<StatusLine*>()->ShowNote(
        QCoreApplication::translate("zq::StartUp", "Start zq-edit to use the shipped files"));
}

} // namespace

std::unique_ptr<TForm1> StartEditor(const std::string& programFile, const std::string& entry)
{
    auto window = std::make_unique<TForm1>();
    RunGuarded([&] { window->FormCreate(programFile, entry); });
    RunGuarded([&] { PointToTheLauncherWithoutTiles(*window); });
    CreateHelpWindow(window.get());
    window->ShowAtStart();
    KeepRecoveryCopies(*window);
    return window;
}

} // namespace zq
