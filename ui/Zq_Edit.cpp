#include <QApplication>

#include "ui/Editor.h"
#include "ui/StartUp.h"

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    application.setWindowIcon(zq::EditorIcon());
    const auto mainWindow = zq::StartEditor();
    // Closing the main window ends the event loop, and the program, with exit code 0.
    return application.exec();
}
