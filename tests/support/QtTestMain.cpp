#include <QApplication>
#include <gtest/gtest.h>

// Widget tests need one QApplication alive before the first case runs. They run on Qt's offscreen
// platform unless the caller chose a platform, so that a plain ctest works without a display.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
