#pragma once

#include <gtest/gtest.h>

// The tests that work Qt's own file dialog: on Windows the program shows the
// system's dialog instead, which they cannot work.
#ifdef _WIN32
#define SKIP_WITHOUT_QT_FILE_DIALOG() GTEST_SKIP() << "on Windows the file dialog is the system's"
#else
#define SKIP_WITHOUT_QT_FILE_DIALOG() static_cast<void>(0)
#endif
