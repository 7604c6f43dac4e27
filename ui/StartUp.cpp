#include "ui/StartUp.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <filesystem>
#include <system_error>

#include "platform/EventGuard.h"
#include "ui/CompareCommands.h"
#include "ui/Editor.h"
#include "ui/RecoveryKeeper.h"
#include "ui/StatusLine.h"
#include "ui/Unit2.h"
#include "view/Tiles.h"

namespace zq {

namespace {

// The window's recovery copy, kept from now on until the window closes: then its changes are saved or
// thrown away by the user's answer, and nothing of the closed window is written any more.
RecoveryKeeper* KeepRecoveryCopy(TForm1& window)
{
    auto* keeper = new RecoveryKeeper(window.Session(), &window);
    QObject::connect(&window, &TForm1::closingSettled, keeper, [keeper] {
        keeper->Discard();
        keeper->deleteLater();
    });
    QObject::connect(keeper, &RecoveryKeeper::noCopyKept, window.findChild<StatusLine*>(), &StatusLine::ShowNote);
    return keeper;
}

TForm1* MakeFurtherWindow(const TileSet& tiles, const std::function<void(EditingSession&)>& load,
                          bool keptWithoutFile, RecoveryKeeper** keeper)
{
    auto window = std::make_unique<TForm1>();
    window->setAttribute(Qt::WA_DeleteOnClose);
    RunGuarded([&] { window->FormCreate(tiles, load); });
    if (!keptWithoutFile && window->Document().CurrentFileName().empty())
        return nullptr;
    AddToOpenWindows(*window);
    window->ShowAtStart();
    RecoveryKeeper* const kept = KeepRecoveryCopy(*window);
    if (keeper != nullptr)
        *keeper = kept;
    return window.release();
}

// Start-up's step for the recovery copies: offers what earlier runs left, each copy after the first
// restored in a window of its own, then keeps this window's copy.
void KeepRecoveryCopies(TForm1& window)
{
    RecoveryKeeper* const keeper = KeepRecoveryCopy(window);
    RunGuarded([&window, keeper] {
        keeper->OfferLeftRecoveries([&window]() -> RecoveryKeeper* {
            RecoveryKeeper* further = nullptr;
            MakeFurtherWindow(window.Playfield().Tiles(), [](EditingSession&) {}, true, &further);
            return further;
        });
    });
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

std::unique_ptr<TForm1> StartEditor(const std::string& programFile, const std::string& entry,
                                    const std::string& compareFile)
{
    auto window = std::make_unique<TForm1>();
    RunGuarded([&] { window->FormCreate(programFile, entry); });
    RunGuarded([&] { PointToTheLauncherWithoutTiles(*window); });
    ReadHelpDocument();
    AddToOpenWindows(*window);
    window->ShowAtStart();
    if (!compareFile.empty())
        RunGuarded([&] {
            window->findChild<CompareCommands*>()->CompareWithFile(
                QFile::decodeName(QByteArray::fromStdString(compareFile)));
        });
    KeepRecoveryCopies(*window);
    return window;
}

TForm1* StartFurtherWindow(const TileSet& tiles, const std::function<void(EditingSession&)>& load,
                           bool keptWithoutFile)
{
    return MakeFurtherWindow(tiles, load, keptWithoutFile, nullptr);
}

void OpenLaterFiles(TForm1& first, const std::vector<GameFileArgument>& files)
{
    for (const GameFileArgument& file : files)
        StartFurtherWindow(first.Playfield().Tiles(),
                           [&file](EditingSession& session) { session.LoadAtStart(file.programFile, file.entry); }, true);
}

} // namespace zq
