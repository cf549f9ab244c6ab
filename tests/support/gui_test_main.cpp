#include <QApplication>
#include <gtest/gtest.h>

// Every test binary runs inside one QApplication, offscreen unless the
// environment chose a platform, so that discovery at build time works too.
int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
