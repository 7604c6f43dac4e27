// The floor for any Qt Widgets program here: an application object and one empty window, shown
// maximized like the editor's main window. bench/startup.sh measures the editor against it.
#include <QApplication>
#include <QWidget>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle("Minimal window");
    window.resize(640, 480);
    window.showMaximized();
    return application.exec();
}
