/*
 * Exercises the program's custom widgets under Google Test by driving them with synthetic events
 * and checking the pixels they paint: hyperlink label, glyph button, bevel panel, static text,
 * colour group box, picture box and memo. Each control sits on a Backdrop of one plain colour, and
 * Snapshot grabs the parent over the control's rectangle, so anything the control leaves unpainted
 * shows the backdrop. Pointer scenarios are written as lists of Step values that Perform turns
 * into events. Parameterized suites then compare text colours, click or open counts, or chosen
 * pixels against the look palette constants.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QEnterEvent>
#include <QPainter>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QTextBlock>
#include <QTextLayout>
#include <vector>

#include "ui/Look.h"
#include "ui/widgets/BevelPanel.h"
#include "ui/widgets/ColorGroupBox.h"
#include "ui/widgets/GlyphButton.h"
#include "ui/widgets/HyperlinkLabel.h"
#include "ui/widgets/Memo.h"
#include "ui/widgets/PictureBox.h"
#include "ui/widgets/StaticText.h"

namespace {

// The four colours differ from each other and from the button palette, so a matching pixel or text
// colour shows which state or which part of a picture produced it.
const QColor kBlue(0, 0, 255);
const QColor kRed(255, 0, 0);
const QColor kPurple(128, 0, 128);
const QColor kYellow(255, 255, 0);

// A parent in a plain colour, so that what a control leaves unpainted shows.
class Backdrop : public QWidget {
public:
    // The window background is auto-filled in the given colour. The 300 x 200 size leaves room for
    // the controls most tests place at small offsets; tests needing more call resize.
    explicit Backdrop(QColor color = look::kButtonFace) {
        QPalette colors = palette();
        colors.setColor(QPalette::Window, color);
        setPalette(colors);
        setAutoFillBackground(true);
        resize(300, 200);
    }
};

// The picture of a control as it appears on its parent.
QImage Snapshot(QWidget& control) {
    // The control must have a parent. Grabbing the parent rather than the control includes
    // whatever the parent paints beneath transparent or unpainted parts of the control.
    return control.parentWidget()->grab(control.geometry()).toImage();
}

void SendEnter(QWidget& widget) {
    const QPointF inside(1, 1);
    // The enter event is delivered straight to the widget without moving the real pointer. Its
    // local and window positions are both (1, 1), and its global position is mapped from the
    // widget.
    QEnterEvent enter(inside, inside, widget.mapToGlobal(inside));
    QApplication::sendEvent(&widget, &enter);
}

void SendLeave(QWidget& widget) {
    // A plain Leave event carries no position, matching what a platform sends when the pointer
    // exits.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(&widget, &leave);
}

// Scripted pointer steps. Presses, moves and releases go to the control, as
// Qt delivers them while the control has the mouse; enter and leave are sent
// as a platform sends them.
enum class Step {
    Enter,
    Leave,
    Press,
    PressRight,
    MoveOut,
    MoveIn,
    Release,
    ReleaseRight,
    ReleaseOut
};

void Perform(QWidget& widget, Step step) {
    // (3, 3) lies inside every control these tests script.
    const QPoint in(3, 3);
    // The point lies 20 pixels beyond the bottom-right corner, for example (114, 33) for the 94 x
    // 13 label. The event still goes to the widget, as it would while the widget holds the mouse.
    const QPoint out(widget.width() + 20, widget.height() + 20);
    switch (step) {
        case Step::Enter:
            SendEnter(widget);
            break;
        case Step::Leave:
            SendLeave(widget);
            break;
        case Step::Press:
            // No keyboard modifiers are given, so each press is a bare button press.
            QTest::mousePress(&widget, Qt::LeftButton, {}, in);
            break;
        case Step::PressRight:
            QTest::mousePress(&widget, Qt::RightButton, {}, in);
            break;
        case Step::MoveOut:
            QTest::mouseMove(&widget, out);
            break;
        case Step::MoveIn:
            QTest::mouseMove(&widget, in);
            break;
        case Step::Release:
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, in);
            break;
        case Step::ReleaseRight:
            QTest::mouseRelease(&widget, Qt::RightButton, {}, in);
            break;
        case Step::ReleaseOut:
            QTest::mouseRelease(&widget, Qt::LeftButton, {}, out);
            break;
    }
}

// ---------------------------------------------------------------- hyperlink label

class HyperlinkLabelTest : public testing::Test {
protected:
    // The static opener is replaced by a lambda that records each address, so an open is observed
    // instead of carried out. The three colours are set apart so that every state is visible in
    // TextColor.
    void SetUp() override {
        HyperlinkLabel::SetOpener([this](const QString& address) { opened << address; });
        label = new HyperlinkLabel(&window);
        label->setGeometry(20, 20, 94, 13);
        label->setText(QStringLiteral("kvitek@trimbelo.example.com"));
        label->SetURL(QStringLiteral("mailto:kvitek@trimbelo.example.com"));
        // The About box's colours: each state tells apart.
        label->SetColorNormal(kBlue);
        label->SetColorMoveOver(kRed);
        label->SetColorClick(kPurple);
        window.show();
    }
    // The opener is static state shared by all labels. It is cleared so that no later test calls a
    // lambda that captures this destroyed fixture.
    void TearDown() override { HyperlinkLabel::SetOpener({}); }

    // window owns label through Qt parenting and deletes it, so the raw pointer needs no cleanup.
    Backdrop window;
    HyperlinkLabel* label = nullptr;
    // Every address handed to the opener, in call order.
    QStringList opened;
};

// The label is built without the fixture's setters. Its defaults are blue for normal and hover and
// red for click, and WA_SetCursor being unset means no cursor of its own was set.
TEST_F(HyperlinkLabelTest, StartsBlueUnderlinedWithDefaultColoursAndOrdinaryPointer) {
    HyperlinkLabel plain;
    EXPECT_EQ(plain.ColorNormal(), kBlue);
    EXPECT_EQ(plain.ColorMoveOver(), kBlue);
    EXPECT_EQ(plain.ColorClick(), kRed);
    EXPECT_EQ(plain.TextColor(), kBlue);
    EXPECT_TRUE(plain.font().underline());
    EXPECT_FALSE(plain.testAttribute(Qt::WA_SetCursor));
}

TEST_F(HyperlinkLabelTest, StaysUnderlinedInTheFontAWindowGivesIt) {
    // setFont replaces the whole font. The label must keep the underline while honouring the new
    // 11-pixel size.
    label->setFont(look::MakeFont(look::kMsSansSerif, 11));
    EXPECT_TRUE(label->font().underline());
    EXPECT_EQ(label->font().pixelSize(), 11);
}

TEST_F(HyperlinkLabelTest, DrawsItsTextInTheCurrentColour) {
    // After an enter the text colour is red, so finding one exactly red pixel shows the text is
    // painted in the current colour. Both loops stop at the first match.
    SendEnter(*label);
    const QImage picture = Snapshot(*label);
    bool found = false;
    for (int y = 0; y < picture.height() && !found; ++y) {
        for (int x = 0; x < picture.width() && !found; ++x) {
            found = picture.pixelColor(x, y) == kRed;
        }
    }
    EXPECT_TRUE(found);
}

// One pointer scenario for the label. opens is how many times the opener should be called with the
// URL.
struct LinkCase {
    const char* name;
    std::vector<Step> steps;
    // The text colour after each step.
    std::vector<QColor> colors;
    int opens;
};

class HyperlinkSequenceTest : public HyperlinkLabelTest,
                              public testing::WithParamInterface<LinkCase> {};

TEST_P(HyperlinkSequenceTest, ColoursFollowThePointerAndAReleaseOverItOpensOnce) {
    const LinkCase& c = GetParam();
    // Each step needs exactly one expected colour.
    ASSERT_EQ(c.steps.size(), c.colors.size());
    for (size_t i = 0; i < c.steps.size(); ++i) {
        Perform(*label, c.steps[i]);
        EXPECT_EQ(label->TextColor(), c.colors[i]) << "after step " << i;
        // The palette's WindowText is checked as well as TextColor, since the painted text follows
        // the palette.
        EXPECT_EQ(label->palette().color(QPalette::WindowText), c.colors[i]) << "after step " << i;
    }
    // QStringList(n, s) builds n copies of the URL, so an opens value of 0 expects an empty list.
    EXPECT_EQ(opened, QStringList(c.opens, QStringLiteral("mailto:kvitek@trimbelo.example.com")));
}

// In DraggedBackAndReleasedOverIt the colours go red on enter, purple on press, blue when moved
// out, purple again on moving back, and red on release, with one open. A release without a press
// opens nothing, and unlike the glyph button a right click opens. The name lambda turns each
// case's name into the test name.
INSTANTIATE_TEST_SUITE_P(
    Pointer, HyperlinkSequenceTest,
    testing::Values(
        LinkCase{"HoverAndLeave", {Step::Enter, Step::Leave}, {kRed, kBlue}, 0},
        LinkCase{"ClickOverIt",
                 {Step::Enter, Step::Press, Step::Release, Step::Leave},
                 {kRed, kPurple, kRed, kBlue},
                 1},
        LinkCase{"ReleasedElsewhere",
                 {Step::Enter, Step::Press, Step::MoveOut, Step::ReleaseOut, Step::Leave},
                 {kRed, kPurple, kBlue, kBlue, kBlue},
                 0},
        LinkCase{"DraggedBackAndReleasedOverIt",
                 {Step::Enter, Step::Press, Step::MoveOut, Step::MoveIn, Step::Release},
                 {kRed, kPurple, kBlue, kPurple, kRed},
                 1},
        LinkCase{"PlatformSendsLeaveAndEnterWhileHeld",
                 {Step::Enter, Step::Press, Step::Leave, Step::Enter, Step::Release},
                 {kRed, kPurple, kBlue, kPurple, kRed},
                 1},
        LinkCase{"AnyButtonOpens",
                 {Step::Enter, Step::PressRight, Step::ReleaseRight},
                 {kRed, kPurple, kRed},
                 1},
        LinkCase{"TwoClicksOpenTwice",
                 {Step::Enter, Step::Press, Step::Release, Step::Press, Step::Release},
                 {kRed, kPurple, kRed, kPurple, kRed},
                 2},
        LinkCase{"ReleaseOfAPressMadeElsewhere", {Step::Enter, Step::Release}, {kRed, kRed}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(HyperlinkLabelTest, WithoutAnAddressOpensItsText) {
    // An empty URL makes the label open its own text. mouseClick presses and releases at the
    // label's centre.
    label->SetURL(QString());
    QTest::mouseClick(label, Qt::LeftButton);
    EXPECT_EQ(opened, QStringList({"kvitek@trimbelo.example.com"}));
}

// A pointer move without buttons moves the desktop's own pointer, which
// enters and leaves widgets as the system reports it: at once on the
// offscreen platform, on Windows when the system's mouse message arrives.
TEST_F(HyperlinkLabelTest, PointerMovesOfTheDesktopChangeTheColour) {
    // Moving the desktop pointer needs a mapped window, so the test waits until it is exposed.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    QTest::mouseMove(label);
    // qWaitFor keeps processing events until the condition holds or its timeout passes, because
    // the enter may arrive only after a system message.
    EXPECT_TRUE(QTest::qWaitFor([this] { return label->TextColor() == kRed; }))
        << "still " << label->TextColor().name().toStdString();
    // (250, 150) is well outside the label's rectangle, which spans x 20–113 and y 20–32.
    QTest::mouseMove(&window, QPoint(250, 150));
    EXPECT_TRUE(QTest::qWaitFor([this] { return label->TextColor() == kBlue; }))
        << "still " << label->TextColor().name().toStdString();
}

// ---------------------------------------------------------------- glyph button

// A 32 x 16 glyph of two images on purple: a red square with a black outline,
// then a grey one.
QImage TickGlyph() {
    // The left 16 x 16 half is the coloured image and the right half the grey one. Within each
    // half the outline covers 4–11 and the fill 5–10, so a point 7 pixels in lies in the fill.
    QImage glyph(32, 16, QImage::Format_RGB32);
    glyph.fill(kPurple);
    QPainter painter(&glyph);
    painter.fillRect(4, 4, 8, 8, Qt::black);
    painter.fillRect(5, 5, 6, 6, kRed);
    painter.fillRect(20, 4, 8, 8, Qt::white);
    painter.fillRect(21, 5, 6, 6, Qt::gray);
    return glyph;
}

// Black, white and the button face also count as grey, which is why the look test also rules out
// the face.
bool IsGrey(const QColor& color) {
    return color.red() == color.green() && color.green() == color.blue();
}

class GlyphButtonTest : public testing::Test {
protected:
    void SetUp() override {
        // The button sits on panel, a separate top-level Backdrop. Snapshot therefore grabs the
        // panel, and the glyph's transparent purple must show kButtonFace.
        button = new GlyphButton(&panel);
        button->setGeometry(7, 2, 40, 29);
        button->SetGlyph(TickGlyph(), 2);
        window.show();
        panel.show();
    }

    Backdrop window;
    Backdrop panel{look::kButtonFace};
    GlyphButton* button = nullptr;
};

struct ClickCase {
    const char* name;
    std::vector<Step> steps;
    int clicks;
};

class GlyphClickTest : public GlyphButtonTest, public testing::WithParamInterface<ClickCase> {};

TEST_P(GlyphClickTest, ClicksOnlyWhenTheLeftButtonIsReleasedOverIt) {
    // QSignalSpy counts each clicked emission made during the scripted steps.
    QSignalSpy clicked(button, &GlyphButton::clicked);
    for (Step step : GetParam().steps) {
        Perform(*button, step);
    }
    EXPECT_EQ(clicked.count(), GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Pointer, GlyphClickTest,
    testing::Values(
        ClickCase{"PressAndRelease", {Step::Enter, Step::Press, Step::Release}, 1},
        ClickCase{"DraggedOffAndReleased",
                  {Step::Enter, Step::Press, Step::MoveOut, Step::ReleaseOut},
                  0},
        ClickCase{"DraggedBackAndReleased",
                  {Step::Enter, Step::Press, Step::MoveOut, Step::MoveIn, Step::Release},
                  1},
        ClickCase{"RightButton", {Step::Enter, Step::PressRight, Step::ReleaseRight}, 0},
        ClickCase{"ReleaseOfAPressMadeElsewhere", {Step::Enter, Step::Release}, 0}),
    [](const auto& test) { return std::string(test.param.name); });

// One visual state of the button. colored tells whether the coloured left image is drawn rather
// than the grey right one.
struct LookCase {
    const char* name;
    std::vector<Step> steps;
    bool colored;
    // Colours of the top-left and bottom-right corner; the button face when
    // there is no frame.
    QColor topLeft;
    QColor bottomRight;
    // Where the image's top-left corner lies.
    QPoint image;
};

class GlyphLookTest : public GlyphButtonTest, public testing::WithParamInterface<LookCase> {};

// The expected image origin (12, 6) is where a 16 x 16 image centred in 40 x 29 lands: (40 − 16) /
// 2 = 12 and (29 − 16) / 2 = 6, rounded down. Pressed states expect (13, 7), one pixel right and
// down. From that origin, (4, 4) is the outline's corner and (7, 7) lies in the fill.
TEST_P(GlyphLookTest, LooksFollowThePointerAndTheButton) {
    const LookCase& c = GetParam();
    for (Step step : c.steps) {
        Perform(*button, step);
    }
    const QImage picture = Snapshot(*button);
    // The snapshot must match the button's 40 x 29 geometry, or the fixed pixel coordinates below
    // would miss the frame.
    ASSERT_EQ(picture.size(), QSize(40, 29));
    EXPECT_EQ(picture.pixelColor(0, 0), c.topLeft);
    EXPECT_EQ(picture.pixelColor(39, 28), c.bottomRight);
    // The frame's bottom-left and top-right corners belong to the bottom and
    // right edges.
    EXPECT_EQ(picture.pixelColor(0, 28), c.bottomRight);
    EXPECT_EQ(picture.pixelColor(39, 0), c.bottomRight);
    // The purple of the glyph is transparent: the panel shows through.
    EXPECT_EQ(picture.pixelColor(c.image), look::kButtonFace);
    EXPECT_EQ(picture.pixelColor(c.image + QPoint(4, 4)), QColor(Qt::black));
    const QColor face = picture.pixelColor(c.image + QPoint(7, 7));
    if (c.colored) {
        EXPECT_EQ(face, kRed);
    } else {
        EXPECT_TRUE(IsGrey(face) && face != look::kButtonFace) << face.name().toStdString();
    }
}

const QColor kFace = look::kButtonFace;
const QColor kLight = look::kButtonHighlight;
const QColor kShadow = look::kButtonShadow;

// At rest, and after the pointer has dragged off or left, there is no frame: the corners show the
// face and the grey image is drawn. Hovering raises the frame with light at top-left, pressing
// sinks it with shadow at top-left, and both show the coloured image.
INSTANTIATE_TEST_SUITE_P(
    States, GlyphLookTest,
    testing::Values(
        LookCase{"AtRest", {}, false, kFace, kFace, {12, 6}},
        LookCase{"PointerOver", {Step::Enter}, true, kLight, kShadow, {12, 6}},
        LookCase{"Pressed", {Step::Enter, Step::Press}, true, kShadow, kLight, {13, 7}},
        LookCase{
            "DraggedOff", {Step::Enter, Step::Press, Step::MoveOut}, false, kFace, kFace, {12, 6}},
        LookCase{"DraggedBack",
                 {Step::Enter, Step::Press, Step::MoveOut, Step::MoveIn},
                 true,
                 kShadow,
                 kLight,
                 {13, 7}},
        LookCase{"ReleasedOverIt",
                 {Step::Enter, Step::Press, Step::Release},
                 true,
                 kLight,
                 kShadow,
                 {12, 6}},
        LookCase{"PointerLeft", {Step::Enter, Step::Leave}, false, kFace, kFace, {12, 6}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(GlyphButtonTest, NeverTakesTheFocus) {
    // A focusable sibling holds the focus first, so the click's effect on focus can be seen.
    QWidget other(&panel);
    other.setFocusPolicy(Qt::StrongFocus);
    other.setFocus();
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_FALSE(button->hasFocus());
}

// ---------------------------------------------------------------- panels and frames

struct BevelCase {
    const char* name;
    BevelPanel::Bevel outer;
    BevelPanel::Bevel inner;
    // fromTopLeft[i] is the colour expected at (i, i), and fromBottomRight[i] the colour at (59 −
    // i, 39 − i) on the 60 x 40 panel.
    int width;
    // Colours along the diagonal from the top-left corner inwards, and from
    // the bottom-right corner inwards.
    std::vector<QColor> fromTopLeft;
    std::vector<QColor> fromBottomRight;
};

class BevelPanelTest : public testing::TestWithParam<BevelCase> {};

TEST_P(BevelPanelTest, DrawsOuterThenInnerBevel) {
    const BevelCase& c = GetParam();
    Backdrop window(look::kButtonFace);
    auto* panel = new BevelPanel(&window);
    panel->setGeometry(10, 10, 60, 40);
    panel->SetBevelOuter(c.outer);
    panel->SetBevelInner(c.inner);
    panel->SetBevelWidth(c.width);
    const QImage picture = Snapshot(*panel);
    for (size_t i = 0; i < c.fromTopLeft.size(); ++i) {
        const int d = static_cast<int>(i);
        EXPECT_EQ(picture.pixelColor(d, d), c.fromTopLeft[i]) << "top-left " << i;
        EXPECT_EQ(picture.pixelColor(59 - d, 39 - d), c.fromBottomRight[i]) << "bottom-right " << i;
    }
}

// With width 1 the outer bevel takes pixel 0 along the diagonal, the inner bevel pixel 1, and the
// face begins at 2. With width 2 each bevel is two pixels deep, so two lowered bevels give four
// shadow pixels at top-left and four light at bottom-right. Lowered puts shadow at top-left, and
// Raised swaps the two.
INSTANTIATE_TEST_SUITE_P(
    Bevels, BevelPanelTest,
    testing::Values(
        // The About box's content panel and its button panel.
        BevelCase{"LoweredThenRaised",
                  BevelPanel::Bevel::Lowered,
                  BevelPanel::Bevel::Raised,
                  1,
                  {kShadow, kLight, kFace},
                  {kLight, kShadow, kFace}},
        BevelCase{"RaisedThenLowered",
                  BevelPanel::Bevel::Raised,
                  BevelPanel::Bevel::Lowered,
                  1,
                  {kLight, kShadow, kFace},
                  {kShadow, kLight, kFace}},
        // The main window's bottom panel.
        BevelCase{"BothLoweredTwoWide",
                  BevelPanel::Bevel::Lowered,
                  BevelPanel::Bevel::Lowered,
                  2,
                  {kShadow, kShadow, kShadow, kShadow, kFace},
                  {kLight, kLight, kLight, kLight, kFace}},
        BevelCase{
            "NoBevels", BevelPanel::Bevel::None, BevelPanel::Bevel::None, 1, {kFace}, {kFace}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(BevelPanel, TakesItsParentsColour) {
    Backdrop window(kYellow);
    BevelPanel panel(&window);
    panel.setGeometry(0, 0, 40, 30);
    // The panel's centre (20, 15) must show the backdrop's yellow, not a button-face fill.
    EXPECT_EQ(Snapshot(panel).pixelColor(20, 15), kYellow);
}

// A picture whose right four columns are red, the rest blue over a green
// top-left pixel.
QImage MarkedPicture(int width, int height) {
    // The green pixel marks the picture's origin, and the red right-hand columns show whether the
    // right edge is drawn, cut off or scaled. For example, a 480-wide picture in a 476-wide
    // control loses columns 476–479, leaving column 475 blue.
    QImage picture(width, height, QImage::Format_RGB32);
    picture.fill(kBlue);
    QPainter painter(&picture);
    painter.fillRect(width - 4, 0, 4, height, kRed);
    painter.fillRect(0, 0, 1, 1, Qt::green);
    return picture;
}

// The bounding box of the pixels that are not the background colour.
QRect InkBounds(const QImage& picture, const QRect& area, const QColor& background) {
    // A default QRect is null, and uniting with a null rect yields the other rect, so the result
    // stays null (invalid) when no pixel differs. The area's edges are inclusive.
    QRect bounds;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (picture.pixelColor(x, y) != background) {
                bounds |= QRect(x, y, 1, 1);
            }
        }
    }
    return bounds;
}

TEST(StaticText, SunkenBorderCentredTextOpaqueInTheParentsColour) {
    // The backdrop is yellow but the picture beneath the text is blue. A yellow interior therefore
    // shows the control fills with its parent's colour rather than letting the picture through.
    Backdrop window(kYellow);
    // Over a picture, as the main window's read-outs lie over its backdrop.
    auto* backdrop = new PictureBox(&window);
    backdrop->setGeometry(0, 0, 300, 200);
    backdrop->SetPicture(MarkedPicture(300, 200));
    auto* text = new StaticText(&window);
    text->setGeometry(10, 10, 72, 21);
    text->setFont(look::MakeFont(look::kMsSansSerif, 16, {.bold = true}));
    text->setText(QStringLiteral("4000"));
    const QImage picture = Snapshot(*text);
    // On the 72 x 21 control, the top row and left column are shadow and the bottom row and right
    // column are light. The corners (70, 0) and (71, 0) show where the two edges meet on the top
    // row.
    EXPECT_EQ(picture.pixelColor(0, 0), kShadow);
    EXPECT_EQ(picture.pixelColor(0, 19), kShadow);
    EXPECT_EQ(picture.pixelColor(70, 0), kShadow);
    EXPECT_EQ(picture.pixelColor(0, 20), kLight);
    EXPECT_EQ(picture.pixelColor(71, 0), kLight);
    EXPECT_EQ(picture.pixelColor(71, 20), kLight);
    EXPECT_EQ(picture.pixelColor(2, 2), kYellow) << "the parent's colour, not the picture";
    // The interior spans x 1–70 and y 1–19. The left margin is ink.left() − 1 and the right margin
    // 70 − ink.right(); they may differ by 2 pixels across and 4 down, allowing for font rounding
    // and line spacing.
    const QRect ink = InkBounds(picture, QRect(1, 1, 70, 19), kYellow);
    ASSERT_TRUE(ink.isValid());
    EXPECT_LE(std::abs((ink.left() - 1) - (70 - ink.right())), 2) << "centred across";
    EXPECT_LE(std::abs((ink.top() - 1) - (19 - ink.bottom())), 4) << "centred down";
}

TEST(ColorGroupBox, FillsItsColourWithAnEtchedFrameAndTheCaptionOnTop) {
    Backdrop window(look::kButtonFace);
    window.resize(320, 160);
    auto* group = new ColorGroupBox(QStringLiteral("Cesty k jednotlivým CD"), &window);
    group->setFont(look::DefaultFont());
    group->setGeometry(10, 10, 299, 129);
    group->SetColor(kYellow);
    const QImage picture = Snapshot(*group);
    // Half the font height minus one gives the row of the frame's top shadow line, for example 13
    // / 2 − 1 = 5 for a 13-pixel height.
    const int line = QFontMetrics(group->font()).height() / 2 - 1;
    EXPECT_EQ(picture.pixelColor(150, 60), kYellow);
    // Shadow outside, highlight just inside, on every side.
    EXPECT_EQ(picture.pixelColor(0, 60), kShadow);
    EXPECT_EQ(picture.pixelColor(1, 60), kLight);
    EXPECT_EQ(picture.pixelColor(297, 60), kShadow);
    EXPECT_EQ(picture.pixelColor(298, 60), kLight);
    EXPECT_EQ(picture.pixelColor(150, 127), kShadow);
    EXPECT_EQ(picture.pixelColor(150, 128), kLight);
    EXPECT_EQ(picture.pixelColor(290, line), kShadow);
    EXPECT_EQ(picture.pixelColor(290, line + 1), kLight);
    // Above the line the box is yellow too; the caption starts at x = 8 and
    // interrupts the line.
    EXPECT_EQ(picture.pixelColor(290, 0), kYellow);
    // The caption is searched for above the top line and between x 2 and 281, so the frame's left
    // edge does not count as ink.
    const QRect caption = InkBounds(picture, QRect(2, 0, 280, line), kYellow);
    ASSERT_TRUE(caption.isValid());
    EXPECT_GE(caption.left(), 8);
    EXPECT_LE(caption.left(), 9);
    EXPECT_NE(picture.pixelColor(5, line), kYellow) << "line before the caption";
}

// ---------------------------------------------------------------- picture control

TEST(PictureBox, UnscaledFromTheTopLeftAndCutOff) {
    // The picture is one row-count equal but four columns wider than the 476 x 321 box. It is
    // drawn unscaled from (0, 0), so the red columns fall outside and column 475 stays blue.
    Backdrop window(kYellow);
    window.resize(500, 400);
    auto* box = new PictureBox(&window);
    box->setGeometry(0, 0, 476, 321);
    box->SetPicture(MarkedPicture(480, 321));
    const QImage picture = Snapshot(*box);
    EXPECT_EQ(box->size(), QSize(476, 321));
    EXPECT_EQ(picture.pixelColor(0, 0), QColor(Qt::green));
    EXPECT_EQ(picture.pixelColor(475, 320), kBlue);
}

// Setting the picture resizes the box to 40 x 50 and keeps its position. Once shown, a later
// setGeometry to 60 x 60 is held back to the picture's size.
TEST(PictureBox, AutoSizeTakesThePicturesSize) {
    Backdrop window;
    auto* box = new PictureBox(&window);
    box->SetFit(PictureBox::Fit::AutoSize);
    box->setGeometry(401, 7, 10, 10);
    box->SetPicture(MarkedPicture(40, 50));
    EXPECT_EQ(box->geometry(), QRect(401, 7, 40, 50));
    window.show();
    box->setGeometry(401, 7, 60, 60);
    EXPECT_EQ(box->geometry(), QRect(401, 7, 40, 50));
}

// A 263 x 115 picture is scaled down to 214 x 94, so the right-hand red stripe still reaches
// column 213. The bottom row stays blue at x 100, and the top-right corner is covered rather than
// yellow.
TEST(PictureBox, StretchFillsTheControlExactly) {
    Backdrop window(kYellow);
    auto* box = new PictureBox(&window);
    box->SetFit(PictureBox::Fit::Stretch);
    box->setGeometry(8, 37, 214, 94);
    box->SetPicture(MarkedPicture(263, 115));
    const QImage picture = Snapshot(*box);
    EXPECT_EQ(box->size(), QSize(214, 94));
    EXPECT_EQ(picture.pixelColor(213, 93), kRed);
    EXPECT_EQ(picture.pixelColor(100, 93), kBlue);
    EXPECT_NE(picture.pixelColor(213, 0), kYellow);
}

// ---------------------------------------------------------------- memo

TEST(Memo, KeepsLinesExactlyWithTheirSpaces) {
    // The list includes a double space, trailing spaces, an empty line and a whitespace-only line.
    // Lines() must return them unchanged, with neither trimming nor dropping.
    Memo memo;
    const QStringList lines = {
        QStringLiteral("Vítám Vás v programu Baldur's Gate Kestrune"),
        QStringLiteral("všechna CD  na disk (dnešní kapacity to bez problému "), QString(),
        QStringLiteral("  "), QStringLiteral("poslední ")};
    memo.SetLines(lines);
    EXPECT_EQ(memo.Lines(), lines);
}

TEST(Memo, ScrollsVerticallyAndWrapsLongLines) {
    Backdrop window;
    auto* memo = new Memo(&window);
    memo->setGeometry(10, 10, 212, 84);
    // Thirty repeats make one 180-character line, far wider than 212 pixels, so with horizontal
    // scrolling off it has to wrap.
    memo->SetLines({QString(QStringLiteral("slovo ")).repeated(30)});
    window.show();
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_TRUE(memo->verticalScrollBar()->isVisible());
    // More than one layout line in the first block means the single long line was wrapped.
    EXPECT_GT(memo->document()->firstBlock().layout()->lineCount(), 1);
}

TEST(Memo, ReadOnlyIgnoresTyping) {
    Memo memo;
    // setReadOnly is called before the text is set. The typed characters and the backspace must
    // leave the one line as it was.
    memo.setReadOnly(true);
    memo.SetLines({QStringLiteral("Poděkování patří ...")});
    memo.show();
    QTest::keyClicks(&memo, QStringLiteral("xyz"));
    QTest::keyClick(&memo, Qt::Key_Backspace);
    EXPECT_EQ(memo.Lines(), QStringList({QStringLiteral("Poděkování patří ...")}));
}

struct MemoBorderCase {
    const char* name;
    // flat chooses between a one-pixel flat border and the sunken edge.
    bool flat;
    // Colours along the diagonals from the top-left and the bottom-left corner
    // inwards (the scroll bar takes the right-hand side).
    std::vector<QColor> fromTopLeft;
    std::vector<QColor> fromBottomLeft;
};

class MemoBorderTest : public testing::TestWithParam<MemoBorderCase> {};

TEST_P(MemoBorderTest, FlatOrSunkenEdge) {
    Backdrop window;
    auto* memo = new Memo(&window);
    memo->setGeometry(10, 10, 100, 60);
    // The 100 x 60 size puts the bottom-left diagonal at (d, 59 − d).
    memo->SetFlat(GetParam().flat);
    window.show();
    const QImage picture = Snapshot(*memo);
    for (size_t i = 0; i < GetParam().fromTopLeft.size(); ++i) {
        const int d = static_cast<int>(i);
        EXPECT_EQ(picture.pixelColor(d, d), GetParam().fromTopLeft[i]) << "top-left " << i;
        EXPECT_EQ(picture.pixelColor(d, 59 - d), GetParam().fromBottomLeft[i])
            << "bottom-left " << i;
    }
}

const QColor kWhite(Qt::white);
const QColor kBlack(Qt::black);

// Flat gives one black pixel, then white content. Sunken gives shadow then dark shadow at
// top-left, light then button face at bottom-left, and white from the third pixel in.
INSTANTIATE_TEST_SUITE_P(
    Borders, MemoBorderTest,
    testing::Values(MemoBorderCase{"Flat", true, {kBlack, kWhite}, {kBlack, kWhite}},
                    // The client edge of a Windows edit box: two pixels each way.
                    MemoBorderCase{"Sunken",
                                   false,
                                   {kShadow, look::kDarkShadow, kWhite},
                                   {kLight, look::kButtonFace, kWhite}}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
