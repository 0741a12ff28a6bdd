/*
 * Tests the program's message boxes by showing them for real and answering them from inside their
 * own modal loop. Each modal test creates a BoxAnswer just before the blocking call, so its
 * zero-delay timer fires once the box's event loop runs. It polls until a visible QMessageBox is
 * the active modal widget, records a SeenBox snapshot through Observe, and then presses a key or
 * closes the box. The suites check which keys count as consent, the title, icon, text and single
 * OK button of error boxes, the full stop rule, line breaks and placement on screen.
 */
#include "ui/MessageBoxes.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <functional>
#include <optional>

#include "ui/Modals.h"

namespace {

// One input message and the text WithFullStop must make of it.
struct FullStopCase {
    const char* message;
    const char* shown;
};

class FullStopTest : public testing::TestWithParam<FullStopCase> {};

// The last character is compared by code with '.' (0x2E). '?' (0x3F), '5', '\\', '/' and 'á' sort
// after it and get one. '!', ')', ' ', '-', ',' and '\n' sort before it, and '.' itself is equal,
// so those stay as they are. An empty message stays empty.
TEST_P(FullStopTest, AppendsAFullStopOnlyAfterACharacterThatSortsAfterIt) {
    EXPECT_EQ(WithFullStop(QString::fromUtf8(GetParam().message)),
              QString::fromUtf8(GetParam().shown));
}

INSTANTIATE_TEST_SUITE_P(
    Messages, FullStopTest,
    testing::Values(FullStopCase{"", ""}, FullStopCase{"Chyba", "Chyba."},
                    FullStopCase{"Hotovo.", "Hotovo."}, FullStopCase{"Pozor!", "Pozor!"},
                    FullStopCase{"Opravdu?", "Opravdu?."}, FullStopCase{"Disk 5", "Disk 5."},
                    FullStopCase{"E:\\CD1\\", "E:\\CD1\\."}, FullStopCase{"(chyba)", "(chyba)"},
                    FullStopCase{"chyba ", "chyba "}, FullStopCase{"a-", "a-"},
                    FullStopCase{"a,", "a,"}, FullStopCase{"C:/", "C:/."},
                    FullStopCase{"Baldurova brána", "Baldurova brána."},
                    FullStopCase{"Nelze zapsat\r\n", "Nelze zapsat\r\n"}));

// What a message box showed while it was up.
struct SeenBox {
    QString title;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString text;
    // Button texts from left to right.
    QStringList buttons;
    QString defaultButton;
    QString escapeButton;
    // The box with the frame the system draws around it.
    QRect frame;
};

// Takes the snapshot while the box is still open, because the tests read it only after the box's
// modal call has returned.
SeenBox Observe(QMessageBox& box) {
    SeenBox seen;
    seen.title = box.windowTitle();
    seen.icon = box.icon();
    seen.text = box.text();
    QList<QAbstractButton*> buttons = box.buttons();
    // Orders the buttons by their x position in the box's own coordinates, so the list reads in
    // screen order whatever order buttons() gives them in.
    std::sort(buttons.begin(), buttons.end(), [&box](QAbstractButton* a, QAbstractButton* b) {
        return a->mapTo(&box, QPoint()).x() < b->mapTo(&box, QPoint()).x();
    });
    for (QAbstractButton* button : buttons) {
        seen.buttons << button->text();
    }
    // An empty string when the box has no default or escape button, which then fails the tests'
    // comparisons instead of dereferencing null.
    seen.defaultButton = box.defaultButton() ? box.defaultButton()->text() : QString();
    seen.escapeButton = box.escapeButton() ? box.escapeButton()->text() : QString();
    seen.frame = box.frameGeometry();
    return seen;
}

// Once the next modal box is up, notes what it shows and then answers it:
// with a key press to the widget that has the focus, or by closing the box
// when no key is given.
class BoxAnswer {
public:
    // With a zero delay, the first Poll runs only once the event loop turns. For the tests that is
    // inside the modal call made right after construction.
    explicit BoxAnswer(std::optional<int> key) : key_(key) {
        QTimer::singleShot(0, &context_, [this] { Poll(); });
    }

    const std::optional<SeenBox>& seen() const { return seen_; }

private:
    void Poll() {
        // The active modal widget may be another kind of window, or nothing yet; qobject_cast
        // gives null for anything but a message box.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            // The timer dies with this object, should the box never come.
            QTimer::singleShot(10, &context_, [this] { Poll(); });
            return;
        }
        // Recorded before the answer, since the answer makes the box go away.
        seen_ = Observe(*box);
        if (!key_) {
            // A close without any button; the Closed case of ConfirmBoxTest expects this to count
            // as no consent.
            box->close();
            return;
        }
        // Falls back to the box itself when no widget has the focus, so the key always lands in
        // the box.
        QWidget* target = QApplication::focusWidget() ? QApplication::focusWidget() : box;
        QTest::keyClick(target, static_cast<Qt::Key>(*key_));
    }

    std::optional<int> key_;
    std::optional<SeenBox> seen_;
    // Declared last so that it is destroyed first, taking every pending Poll timer with it before
    // seen_ and key_ go.
    QObject context_;
};

struct ConfirmCase {
    const char* name;
    // No key means the box is closed instead of answered by a key.
    std::optional<int> key;
    bool consent;
};

class ConfirmBoxTest : public testing::TestWithParam<ConfirmCase> {};

// Return, Enter and the Y shortcut give consent; Escape, the N shortcut and closing the box do
// not.
TEST_P(ConfirmBoxTest, OnlyYesCountsAsConsent) {
    QtModals modals;
    // Created before Confirm so that its timer is already pending when Confirm's modal loop
    // starts.
    BoxAnswer answer(GetParam().key);
    EXPECT_EQ(modals.Confirm(QStringLiteral("Opravdu chcete ukončit konfigurátor ?")),
              GetParam().consent);
    // ASSERT ends the test here if the box never showed, since the lines below dereference the
    // snapshot.
    ASSERT_TRUE(answer.seen());
    const SeenBox& seen = *answer.seen();
    EXPECT_EQ(seen.title, "Confirm");
    EXPECT_EQ(seen.icon, QMessageBox::Question);
    EXPECT_EQ(seen.text, QStringLiteral("Opravdu chcete ukončit konfigurátor ?"));
    EXPECT_EQ(seen.buttons, QStringList({"&Yes", "&No"}));
    EXPECT_EQ(seen.defaultButton, "&Yes");
    EXPECT_EQ(seen.escapeButton, "&No");
}

// The last argument names each case by its name field, so a failure reads as, for example,
// ShortcutY rather than an index.
INSTANTIATE_TEST_SUITE_P(Answers, ConfirmBoxTest,
                         testing::Values(ConfirmCase{"Enter", Qt::Key_Return, true},
                                         ConfirmCase{"KeypadEnter", Qt::Key_Enter, true},
                                         ConfirmCase{"Escape", Qt::Key_Escape, false},
                                         ConfirmCase{"ShortcutY", Qt::Key_Y, true},
                                         ConfirmCase{"ShortcutN", Qt::Key_N, false},
                                         ConfirmCase{"Closed", std::nullopt, false}),
                         [](const auto& test) { return std::string(test.param.name); });

struct OkBoxCase {
    const char* name;
    // The Modals call that shows the box, so one test body covers both ShowError and
    // ShowApplicationError.
    std::function<void(Modals&, const QString&)> show;
    const char* title;
    const char* message;
    // In these cases the application error gets a full stop where WithFullStop would add one ("!"
    // gets none). The plain error keeps its message, except that "\r\n" is shown as "\n".
    const char* shown;
    std::optional<int> key;
};

class OkBoxTest : public testing::TestWithParam<OkBoxCase> {};

TEST_P(OkBoxTest, ShowsStopIconAndOneOkThatEnterAndEscapeAnswer) {
    QtModals modals;
    BoxAnswer answer(GetParam().key);
    GetParam().show(modals, QString::fromUtf8(GetParam().message));
    ASSERT_TRUE(answer.seen()) << "the box did not show";
    const SeenBox& seen = *answer.seen();
    EXPECT_EQ(seen.title, QString::fromUtf8(GetParam().title));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.text, QString::fromUtf8(GetParam().shown));
    // A single OK button that is both default and escape button, so Enter and Escape both answer
    // it.
    EXPECT_EQ(seen.buttons, QStringList({"OK"}));
    EXPECT_EQ(seen.defaultButton, "OK");
    EXPECT_EQ(seen.escapeButton, "OK");
}

const auto kShowError = [](Modals& modals, const QString& message) { modals.ShowError(message); };
const auto kShowApplicationError = [](Modals& modals, const QString& message) {
    modals.ShowApplicationError(message);
};

// The ErrorMarkupShownAsText case expects the bold tags to be shown literally, so the box must
// treat its text as plain text, not rich text.
INSTANTIATE_TEST_SUITE_P(
    Boxes, OkBoxTest,
    testing::Values(OkBoxCase{"ErrorEnter", kShowError, "Error", "Špatná cesta k INI souboru",
                              "Špatná cesta k INI souboru", Qt::Key_Return},
                    OkBoxCase{"ErrorEscape", kShowError, "Error", "Špatná cesta k INI souboru",
                              "Špatná cesta k INI souboru", Qt::Key_Escape},
                    OkBoxCase{"ErrorTwoLines", kShowError, "Error",
                              "Špatná cesta k INI souboru\r\nNelze zapsat nastavení",
                              "Špatná cesta k INI souboru\nNelze zapsat nastavení", Qt::Key_Return},
                    OkBoxCase{"ErrorMarkupShownAsText", kShowError, "Error", "<b>E:\\CD1\\</b>",
                              "<b>E:\\CD1\\</b>", Qt::Key_Return},
                    OkBoxCase{"ApplicationErrorEnter", kShowApplicationError,
                              "Baldur's Gate Kestrune", "Unable to write to C:\\Baldur.ini",
                              "Unable to write to C:\\Baldur.ini.", Qt::Key_Return},
                    OkBoxCase{"ApplicationErrorEscape", kShowApplicationError,
                              "Baldur's Gate Kestrune", "Přístup odepřen!", "Přístup odepřen!",
                              Qt::Key_Escape}),
    [](const auto& test) { return std::string(test.param.name); });

// The boxes are shown without a modal loop, so no BoxAnswer is needed and their layout can be read
// directly.
TEST(MessageBoxLayout, TwoLineMessageShowsAsTwoLines) {
    auto oneLine = MakeErrorBox(QStringLiteral("Špatná cesta k INI souboru"));
    auto twoLines =
        MakeErrorBox(QStringLiteral("Špatná cesta k INI souboru\r\nNelze zapsat nastavení"));
    oneLine->show();
    twoLines->show();
    // "qt_msgbox_label" is the object name QMessageBox gives its text label.
    auto* one = oneLine->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    auto* two = twoLines->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
    ASSERT_TRUE(one && two);
    // The two-line label must be taller by about one line; the one pixel of slack allows for
    // rounding in the layout.
    EXPECT_GE(two->height() - one->height(), two->fontMetrics().lineSpacing() - 1);
    // The carriage return must be gone from the label's text, not merely invisible.
    EXPECT_FALSE(two->text().contains(QLatin1Char('\r')));
}

TEST(MessageBoxLayout, CentredOnTheScreenAndSizedToTheText) {
    // An active window in a corner: the box is centred on the screen, not on it.
    QWidget window;
    // The window sits in the screen's top-left corner and is active, so a box centred on it would
    // land far from the screen's centre.
    window.setGeometry(0, 0, 200, 100);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));

    QtModals modals;
    // Each answer is made just before its own call, so that each records its own box.
    BoxAnswer shortAnswer(Qt::Key_Return);
    modals.ShowError(QStringLiteral("Chyba"));
    BoxAnswer longAnswer(Qt::Key_Return);
    modals.ShowError(
        QStringLiteral("Špatná cesta k INI souboru, která je opravdu velmi dlouhá "
                       "a ještě delší, než by kdo čekal"));
    ASSERT_TRUE(shortAnswer.seen() && longAnswer.seen());

    // availableGeometry leaves out panels and task bars, so this is the centre of the usable area.
    const QPoint screenCentre = QApplication::primaryScreen()->availableGeometry().center();
    for (const SeenBox* seen : {&*shortAnswer.seen(), &*longAnswer.seen()}) {
        // Allows two pixels in all between the frame's centre and the screen's, for rounding with
        // odd sizes.
        EXPECT_LE((seen->frame.center() - screenCentre).manhattanLength(), 2)
            << seen->frame.x() << "," << seen->frame.y() << " " << seen->frame.width() << "x"
            << seen->frame.height() << " on a screen centred at " << screenCentre.x() << ","
            << screenCentre.y();
    }
    // A longer message must widen the box.
    EXPECT_GT(longAnswer.seen()->frame.width(), shortAnswer.seen()->frame.width());
}

}  // namespace
