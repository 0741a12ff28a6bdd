#include "ui/Centring.h"

#include <QApplication>
#include <QEvent>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>
#include <QWindow>

namespace {

// The frame the system has reported for the window; none before it is known.
QMargins KnownFrame(const QWidget& window) {
    const QWindow* handle = window.windowHandle();
    return handle != nullptr ? handle->frameMargins() : QMargins();
}

// The window's own frame where it is known, else that of another window on
// screen: the window manager frames the windows of one program alike.
QMargins ExpectedFrame(const QWidget& window) {
    const QMargins own = KnownFrame(window);
    if (!own.isNull()) {
        return own;
    }
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other != &window && other->isVisible()) {
            const QMargins frame = KnownFrame(*other);
            if (!frame.isNull()) {
                return frame;
            }
        }
    }
    return {};
}

// Places the window so that the window and the frame around it stand in the
// middle of the screen's free area.
void Place(QWidget& window, const QMargins& frame) {
    const QScreen* screen = window.screen();
    if (screen == nullptr) {
        screen = QGuiApplication::primaryScreen();
    }
    if (screen == nullptr) {
        return;
    }
    QRect outer = QRect(QPoint(), window.size()).marginsAdded(frame);
    outer.moveCenter(screen->availableGeometry().center());
    window.setGeometry(QRect(outer.topLeft() + QPoint(frame.left(), frame.top()), window.size()));
}

// Watches a window being shown until it appears on screen, when its frame is
// known, and centres it again if that frame is not the one it was placed with.
class FrameCheck final : public QObject {
public:
    FrameCheck(QWidget& window, const QMargins& assumed)
        : QObject(&window), window_(window), assumed_(assumed) {
        window.windowHandle()->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Expose && window_.windowHandle()->isExposed()) {
            const QMargins frame = KnownFrame(window_);
            if (frame != assumed_) {
                Place(window_, frame);
            }
            watched->removeEventFilter(this);
            deleteLater();
        }
        return false;
    }

private:
    QWidget& window_;
    QMargins assumed_;
};

}  // namespace

void CentreOnScreen(QWidget& window) {
    const QMargins frame = ExpectedFrame(window);
    Place(window, frame);
    if (window.windowHandle() != nullptr && KnownFrame(window).isNull()) {
        new FrameCheck(window, frame);
    }
}
