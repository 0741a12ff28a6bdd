#include <gtest/gtest.h>
#include <QApplication>

// Widgets need one application object for the whole run. On Linux the
// offscreen platform lets the tests run without a display, unless another
// platform is asked for (the tests that need a window manager run on X11); on
// Windows the windows are the system's own (under Wine, on a virtual display),
// whose fonts are the ones the program meets there.
int main(int argc, char* argv[]) {
#ifndef _WIN32
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
#endif
    QApplication app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
