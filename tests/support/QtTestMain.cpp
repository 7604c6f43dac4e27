#include <QApplication>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests need one QApplication alive before the first case runs. They run on Qt's offscreen
// platform unless the caller chose a platform, so that a plain ctest works without a display. The
// editor's remembered settings go to a configuration folder of the test run's own, never to the user's.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QTemporaryDir configuration;
    if (!configuration.isValid() || !qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path())))
        return 1;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
