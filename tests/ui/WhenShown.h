#pragma once

#include <QApplication>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <utility>

// A user who waits for a window: once a window that `is` accepts is the active
// modal window, `act` works it, from within the event loop that shows it. The
// watch ends with the object, so a window that never comes is simply missed.
class WhenShown {
public:
    using Test = std::function<bool(QWidget&)>;
    using Action = std::function<void(QWidget&)>;

    WhenShown(Test is, Action act) : is_(std::move(is)), act_(std::move(act)) {
        QTimer::singleShot(0, &context_, [this] { Poll(); });
    }

    bool happened() const { return happened_; }

private:
    void Poll() {
        QWidget* window = QApplication::activeModalWidget();
        if (window == nullptr || !window->isVisible() || !is_(*window)) {
            QTimer::singleShot(10, &context_, [this] { Poll(); });
            return;
        }
        happened_ = true;
        act_(*window);
    }

    Test is_;
    Action act_;
    bool happened_ = false;
    QObject context_;
};

// Whether a window is of the given class.
template <typename Window>
bool IsA(QWidget& window) {
    return qobject_cast<Window*>(&window) != nullptr;
}
