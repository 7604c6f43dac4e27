#include "ui/OpenWindows.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <algorithm>

#include "editing/DocumentSignals.h"
#include "editing/EditingSession.h"
#include "ui/Editor.h"
#include "ui/Unit2.h"

namespace zq {

namespace {

OpenWindows* instance = nullptr;

QString DecodedName(const std::string& name)
{
    return QFile::decodeName(QByteArray::fromStdString(name));
}

} // namespace

OpenWindows& OpenWindows::Instance()
{
    // Lives as long as the application object.
    if (instance == nullptr)
        instance = new OpenWindows;
    return *instance;
}

OpenWindows::OpenWindows()
    : QObject(QCoreApplication::instance())
{
    connect(this, &QObject::destroyed, [] { instance = nullptr; });
}

EditingSession& OpenWindows::SessionOf(TForm1& window)
{
    return window.Session();
}

QString OpenWindows::ShownFileName(TForm1& window) const
{
    const std::string& name = window.Document().CurrentFileName();
    if (name.empty())
        return tr("No program loaded");
    const QString shown = QFileInfo(DecodedName(name)).fileName();
    const bool sameNameElsewhere = std::any_of(windows_.begin(), windows_.end(), [&](TForm1* other) {
        const std::string& otherName = other->Document().CurrentFileName();
        return other != &window && !otherName.empty() && QFileInfo(DecodedName(otherName)).fileName() == shown;
    });
    return sameNameElsewhere ? DecodedName(name) : shown;
}

TForm1* OpenWindows::WindowOf(const std::string& name) const
{
    const auto found = std::find_if(windows_.begin(), windows_.end(),
                                    [&](TForm1* window) { return window->Session().IsCaptionFile(name); });
    return found == windows_.end() ? nullptr : *found;
}

void OpenWindows::BringToFront(TForm1& window)
{
    if (window.isMinimized())
        window.setWindowState(window.windowState() & ~Qt::WindowMinimized);
    window.raise();
    window.activateWindow();
}

bool OpenWindows::CloseAll()
{
    const std::vector<TForm1*> windows = windows_;
    for (TForm1* window : windows) {
        // The question is asked in front of the window it is about.
        if (window->Session().HasUnsavedChanges())
            BringToFront(*window);
        if (!window->FormCloseQuery())
            return false;
    }
    for (TForm1* window : windows)
        window->CloseAnswered();
    return true;
}

void OpenWindows::Add(TForm1& window)
{
    if (std::find(windows_.begin(), windows_.end(), &window) != windows_.end())
        return;
    windows_.push_back(&window);
    TForm1* const added = &window;
    connect(&window.Session().Signals(), &DocumentSignals::fileNameChanged, &window, [this, added] {
        if (std::find(windows_.begin(), windows_.end(), added) != windows_.end())
            emit fileNameChanged(added);
    });
    connect(&window, &TForm1::closingSettled, this, [this, added] { Remove(*added); });
    // Only the address is used once the window is going.
    connect(&window, &QObject::destroyed, this, [this, added] { Remove(*added); });
    emit windowOpened(added);
}

void OpenWindows::Remove(TForm1& window)
{
    const auto found = std::find(windows_.begin(), windows_.end(), &window);
    if (found == windows_.end())
        return;
    windows_.erase(found);
    // The start-up window has gone: the oldest one still open takes its place, with the help window,
    // which would otherwise go with it.
    if ((Form1 == &window || Form1 == nullptr) && !windows_.empty()) {
        Form1 = windows_.front();
        if (Form2 != nullptr && Form2->parentWidget() == &window)
            Form2->setParent(Form1, Form2->windowFlags());
    }
    emit windowClosed(&window);
}

} // namespace zq
