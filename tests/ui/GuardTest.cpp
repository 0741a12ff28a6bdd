/*
 * Checks two error helpers. Guarded runs a callable at once, and Guard wraps a handler for a Qt
 * connection. Either way, any exception thrown by the handler ends it and appears as one
 * ApplicationError box in FakeModals, which records each call instead of showing a box. Error
 * messages are passed in as system-encoded bytes and must come back decoded into the same QString.
 * An exception without a message shows UnknownErrorMessage.
 */
#include "ui/Guard.h"

#include <gtest/gtest.h>

#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/Error.h"
#include "platform/TextCodec.h"
#include "tests/ui/FakeModals.h"

namespace {

using Kind = FakeModals::Kind;

// Messages of errors are system text, as the system's own are: the ANSI code
// page's bytes on Windows, UTF-8 elsewhere.
std::string SystemText(std::u16string_view text) {
    // Builds the message bytes from UTF-16, so the non-ASCII letters test the decoding back into
    // the box text.
    return platform::EncodeSystemText(text).value();
}

TEST(Guard, AnErrorEndsTheHandlerAndReachesTheStandardErrorBox) {
    FakeModals modals;
    QStringList steps;
    Guarded(modals, [&] {
        steps << "before";
        throw Error(SystemText(u"Unable to write to C:\\Hry\\Baldurova brána\\Baldur.ini"));
        // Never reached, because the throw ends the handler; the steps check below confirms this.
        steps << "after";
    });
    EXPECT_EQ(steps, QStringList({"before"}));
    EXPECT_EQ(
        modals.Texts(Kind::ApplicationError),
        QStringList({QStringLiteral("Unable to write to C:\\Hry\\Baldurova brána\\Baldur.ini")}));
    EXPECT_EQ(modals.calls.size(), 1U);
}

TEST(Guard, EveryKindOfExceptionIsCaught) {
    FakeModals modals;
    Guarded(modals, [] { throw ConversionError(SystemText(u"Neplatná jednotka")); });
    Guarded(modals, [] { throw std::out_of_range("index out of range"); });
    // A thrown int carries no message, so its box shows UnknownErrorMessage, which must not be
    // empty.
    Guarded(modals, [] { throw 42; });
    // One box for each call, in the order of the three calls.
    EXPECT_EQ(modals.Texts(Kind::ApplicationError),
              QStringList({QStringLiteral("Neplatná jednotka"), "index out of range",
                           UnknownErrorMessage()}));
    EXPECT_FALSE(UnknownErrorMessage().isEmpty());
}

TEST(Guard, AHandlerThatSucceedsShowsNothing) {
    FakeModals modals;
    bool ran = false;
    Guarded(modals, [&] { ran = true; });
    EXPECT_TRUE(ran);
    EXPECT_TRUE(modals.calls.empty());
}

// Handlers connected through Guard run from Qt's own event handling; an error
// in one click leaves the program working for the next.
TEST(Guard, ConnectedHandlersFailAndTheProgramGoesOn) {
    FakeModals modals;
    QPushButton button(QStringLiteral("Procházet"));
    button.resize(80, 25);
    int clicks = 0;
    QObject::connect(&button, &QPushButton::clicked, &button, Guard(modals, [&] {
        ++clicks;
        if (clicks == 1) {
            throw Error("Registry unavailable");
        }
    }));
    // The first click throws and the second still runs, so clicks reaches 2 with only one box
    // shown.
    QTest::mouseClick(&button, Qt::LeftButton);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks, 2);
    EXPECT_EQ(modals.Texts(Kind::ApplicationError), QStringList({"Registry unavailable"}));
}

TEST(Guard, PassesTheSignalsArgumentsWhenTheHandlerTakesThem) {
    FakeModals modals;
    QSpinBox box;
    box.setRange(0, 10);
    QList<int> seen;
    QObject::connect(&box, &QSpinBox::valueChanged, &box, Guard(modals, [&](int value) {
        seen << value;
        if (value == 3) {
            throw Error("Three");
        }
    }));
    // The signal's int reaches the handler. Value 3 throws, and the later value 5 is still
    // delivered.
    box.setValue(3);
    box.setValue(5);
    EXPECT_EQ(seen, QList<int>({3, 5}));
    EXPECT_EQ(modals.Texts(Kind::ApplicationError), QStringList({"Three"}));
}

}  // namespace
