#include <QApplication>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Widget tests need one QApplication alive before the first case runs. The editor's remembered
// settings go to a configuration folder of the test run's own, never to the user's.
int main(int argc, char** argv)
{
    QTemporaryDir configuration;
    if (!configuration.isValid() || !qputenv("XDG_CONFIG_HOME", QFile::encodeName(configuration.path())))
        return 1;
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
