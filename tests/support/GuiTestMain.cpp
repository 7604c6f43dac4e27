#include <QGuiApplication>
#include <gtest/gtest.h>

// The session's tests need an application object for the clipboard, but no widgets: they run on Qt's
// offscreen platform unless the caller chose a platform.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
