#pragma once

#include <QGuiApplication>

// Whether the tests run under a real window manager, as
// tests/ui/under-window-manager.sh runs them; the tests that need one are
// skipped elsewhere.
inline bool UnderAWindowManager() {
    return QGuiApplication::platformName() == QLatin1String("xcb") &&
           qEnvironmentVariableIsSet("KESTRUNE_WINDOW_MANAGER");
}

// Whether the windows get frames and title bars: from the window manager on
// Linux, from the system on Windows.
inline bool FramesAreDrawn() {
    return UnderAWindowManager() || QGuiApplication::platformName() == QLatin1String("windows");
}
