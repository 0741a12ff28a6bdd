// Each window's frame as it asks the desktop for it: the buttons of its title
// bar, a fixed size, no icon, and the windows' colour; and, under a real
// window manager, where each window stands whenever it is shown.
#ifdef _WIN32
#define WIN32_LEAN_AND_MEAN
#define NOMINMAX
#include <windows.h>
#endif

#include <gtest/gtest.h>

#include <QApplication>
#include <QMessageBox>
#include <QProcess>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

#include "tests/ui/FakeModals.h"
#include "tests/ui/MainWindowWorld.h"
#include "tests/ui/WindowManager.h"
#include "ui/MessageBoxes.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

namespace {

struct WindowCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>(Modals&)> make;
    bool closeButton;
    // The main window is shown once in a run; the others again and again.
    int showings;
};

void PrintTo(const WindowCase& window, std::ostream* out) {
    *out << window.name;
}

const WindowCase kWindows[] = {
    {"MainWindow", [](Modals& modals) { return std::make_unique<TForm1>(modals); }, true, 1},
    {"AboutBox", [](Modals&) { return std::make_unique<TAboutBox>(); }, true, 3},
    {"FolderChooser", [](Modals& modals) { return std::make_unique<Tadresar>(modals); }, false, 3},
    {"ErrorBox",
     [](Modals&) -> std::unique_ptr<QWidget> {
         return MakeErrorBox(QStringLiteral("Špatná cesta k INI souboru"));
     },
     true, 3},
    {"ConfirmBox",
     [](Modals&) -> std::unique_ptr<QWidget> {
         return MakeConfirmBox(QStringLiteral("Opravdu chcete ukončit konfigurátor ?"));
     },
     true, 3},
    {"ApplicationErrorBox",
     [](Modals&) -> std::unique_ptr<QWidget> {
         return MakeApplicationErrorBox(QStringLiteral("Unable to write to C:\\"));
     },
     true, 3},
};

class WindowFrameTest : public testing::TestWithParam<WindowCase> {
protected:
    WindowFrameTest() {
        world_.drives.MakeFolder("drive_c/Games/BG");
        window_ = GetParam().make(modals_);
    }

    MainWindowWorld world_;
    FakeModals modals_;
    std::unique_ptr<QWidget> window_;
};

bool Transparent(const QIcon& icon) {
    const QImage image = icon.pixmap(16, 16).toImage();
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) {
                return false;
            }
        }
    }
    return !image.isNull();
}

TEST_P(WindowFrameTest, AsksForItsTitleBarAFixedSizeAndNoIconInTheWindowsColour) {
    QWidget& window = *window_;
    // A message box takes its size when it is shown.
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const Qt::WindowFlags flags = window.windowFlags();
    EXPECT_TRUE(flags.testFlag(Qt::CustomizeWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_EQ(flags.testFlag(Qt::WindowCloseButtonHint), GetParam().closeButton);
    for (const Qt::WindowType button : {Qt::WindowMinimizeButtonHint, Qt::WindowMaximizeButtonHint,
                                        Qt::WindowContextHelpButtonHint}) {
        EXPECT_FALSE(flags.testFlag(button)) << button;
    }
    if (!GetParam().closeButton) {
        EXPECT_FALSE(flags.testFlag(Qt::WindowSystemMenuHint));
    }
    EXPECT_EQ(window.minimumSize(), window.maximumSize());
    EXPECT_EQ(window.size(), window.minimumSize());
    EXPECT_EQ(window.palette().color(QPalette::Window), QColor(212, 208, 200));
#ifdef _WIN32
    // The main window's icon is its task-bar button's; the dialog frame does
    // not show it.
    EXPECT_EQ(Transparent(window.windowIcon()), qobject_cast<TForm1*>(&window) == nullptr);
#else
    EXPECT_TRUE(Transparent(window.windowIcon()));
#endif
    window.hide();
}

#ifdef _WIN32
// What Windows draws from the styles the window has: a caption and a fixed
// frame, no minimise or maximise button, the system menu (and with it the
// close button) only where the window has a close button, and no icon in the
// title bar, which a dialog frame leaves out.
TEST_P(WindowFrameTest, TheSystemDrawsTheTitleBarAndFrameAsked) {
    QWidget& window = *window_;
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    const auto handle = reinterpret_cast<HWND>(window.winId());
    const LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    const LONG_PTR extendedStyle = GetWindowLongPtrW(handle, GWL_EXSTYLE);
    EXPECT_EQ(style & WS_CAPTION, WS_CAPTION);
    EXPECT_EQ(style & (WS_MINIMIZEBOX | WS_MAXIMIZEBOX | WS_THICKFRAME), 0);
    EXPECT_EQ((style & WS_SYSMENU) != 0, GetParam().closeButton);
    if ((style & WS_SYSMENU) != 0) {
        EXPECT_NE(extendedStyle & WS_EX_DLGMODALFRAME, 0) << "an icon in the title bar";
    }
    window.hide();
}
#endif

// ------------------------------------------------- under a window manager

// Shows the window and waits until the window manager has framed it and it
// stands still: its frame is known only then, and the program may move it
// once more at that moment.
QRect SettledFrame(QWidget& window) {
    window.show();
    const bool framed = QTest::qWaitFor(
        [&] {
            return window.windowHandle()->isExposed() &&
                   !window.windowHandle()->frameMargins().isNull();
        },
        5000);
    EXPECT_TRUE(framed) << "the window manager framed no window";
    QRect frame = window.frameGeometry();
    for (int still = 0; still < 5; ++still) {
        QTest::qWait(50);
        if (window.frameGeometry() != frame) {
            frame = window.frameGeometry();
            still = 0;
        }
    }
    return frame;
}

// What the window manager lets the user do with the window.
QString AllowedActions(const QWidget& window) {
    QProcess xprop;
    xprop.start(QStringLiteral("xprop"), {QStringLiteral("-id"), QString::number(window.winId()),
                                          QStringLiteral("_NET_WM_ALLOWED_ACTIONS")});
    xprop.waitForFinished(5000);
    return QString::fromLatin1(xprop.readAllStandardOutput());
}

class UnderWindowManager : public WindowFrameTest {};

TEST_P(UnderWindowManager, FramedAndCentredOnTheScreenAtEveryShowing) {
    if (!FramesAreDrawn()) {
        GTEST_SKIP() << "needs frames drawn around the windows";
    }
    QWidget& window = *window_;
    const QPoint middle = QGuiApplication::primaryScreen()->availableGeometry().center();
    QRect first;
    for (int showing = 1; showing <= GetParam().showings; ++showing) {
        SCOPED_TRACE(showing);
        const QRect frame = SettledFrame(window);
        EXPECT_GT(frame.height(), window.height()) << "no title bar";
        EXPECT_LE((frame.center() - middle).manhattanLength(), 1)
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        if (showing == 1) {
            first = frame;
        }
        EXPECT_EQ(frame, first);
        window.hide();
        QTest::qWait(50);
    }
}

TEST_P(UnderWindowManager, CanNeitherBeResizedNorMaximised) {
    if (!UnderAWindowManager()) {
        GTEST_SKIP() << "needs a window manager";
    }
    SettledFrame(*window_);
    const QString actions = AllowedActions(*window_);
    EXPECT_TRUE(actions.contains(QLatin1String("_NET_WM_ACTION_MOVE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QLatin1String("RESIZE"))) << actions.toStdString();
    EXPECT_FALSE(actions.contains(QLatin1String("MAXIMIZE"))) << actions.toStdString();
    window_->hide();
}

INSTANTIATE_TEST_SUITE_P(Windows, WindowFrameTest, testing::ValuesIn(kWindows),
                         [](const auto& test) { return std::string(test.param.name); });
INSTANTIATE_TEST_SUITE_P(Windows, UnderWindowManager, testing::ValuesIn(kWindows),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
