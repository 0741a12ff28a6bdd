/*
 * Fills a combo box with the system's drives, draws it in a classic Windows look, and keeps the
 * selected letter in `drive_`, apart from the list itself. `ReadDrives` rebuilds the entries and
 * reselects that letter; `SetDrive` changes it from code; `Picked` records a user's choice and
 * raises `changed`.
 */
#include "ui/widgets/DriveSelector.h"

#include <QCoreApplication>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOptionComboBox>
#include <QWheelEvent>

#include "platform/Drives.h"
#include "platform/LetterCase.h"
#include "platform/TextCodec.h"
#include "ui/Pictures.h"

namespace {

constexpr int kPictureSize = 16;

// The classic Windows drop-down list, whatever the program's style: a sunken
// white box with a raised arrow button, its text highlighted while it has the
// focus, and a plain list below.
class ClassicComboStyle : public QProxyStyle {
public:
    ClassicComboStyle() : QProxyStyle(QStyleFactory::create(QStringLiteral("Windows"))) {}

    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                            QPainter* painter, const QWidget* widget) const override {
        const auto* combo = qstyleoption_cast<const QStyleOptionComboBox*>(option);
        if (control != CC_ComboBox || combo == nullptr) {
            QProxyStyle::drawComplexControl(control, option, painter, widget);
            return;
        }
        // The Windows style fills the box with the button colour; the arrow
        // button keeps it.
        QStyleOptionComboBox box = *combo;
        // Painting the box with the base colour as its button colour makes the whole control
        // white, arrow included.
        box.palette.setColor(QPalette::Button, combo->palette.color(QPalette::Base));
        QProxyStyle::drawComplexControl(control, &box, painter, widget);
        QStyleOptionComboBox arrow = *combo;
        // The arrow alone is painted again over it, with the original palette, so it keeps the
        // button colour.
        arrow.subControls = SC_ComboBoxArrow;
        QProxyStyle::drawComplexControl(control, &arrow, painter, widget);
    }
};

// The picture as it is, also on the highlighted entry.
QIcon KindIcon(platform::DriveKind kind) {
    const QPixmap picture = Pictures::DriveIcon(kind);
    QIcon icon(picture);
    // Without a Selected pixmap the highlighted entry's picture would be tinted.
    icon.addPixmap(picture, QIcon::Selected);
    return icon;
}

QString EntryText(const platform::DriveInfo& drive) {
    // A fixed drive 'c' labelled DATA gives "c: DATA"; a removable one gives "c:".
    QString text = QString(QChar(drive.letter)) + u':';
    if (drive.kind != platform::DriveKind::Removable) {
        text += u' ' + QString::fromStdU16String(platform::DecodeSystemText(drive.label));
    }
    return text;
}

}  // namespace

DriveSelector::DriveSelector(QWidget* parent) : QComboBox(parent) {
    auto* style = new ClassicComboStyle;
    // setStyle takes no ownership, so the widget as parent deletes the style.
    style->setParent(this);
    setStyle(style);
    setIconSize({kPictureSize, kPictureSize});
    // activated comes only from user picks, even of the shown entry; setCurrentIndex never raises
    // it.
    connect(this, &QComboBox::activated, this, &DriveSelector::Picked);
}

void DriveSelector::SetDrive(char letter) {
    drive_ = platform::AsciiLower(letter);
    // A letter not in the list gives index -1: nothing is shown, but `drive_` keeps the letter.
    setCurrentIndex(findData(static_cast<int>(drive_)));
}

void DriveSelector::ReadDrives() {
    clear();
    for (const platform::DriveInfo& drive :
         platform::ListDrives([] { QCoreApplication::processEvents(); })) {
        addItem(KindIcon(drive.kind), EntryText(drive), static_cast<int>(drive.letter));
    }
    if (drive_ == '\0' && count() > 0) {
        // Each entry's data holds its letter as an int.
        drive_ = static_cast<char>(itemData(0).toInt());
    }
    setCurrentIndex(findData(static_cast<int>(drive_)));
}

void DriveSelector::Picked(int index) {
    drive_ = static_cast<char>(itemData(index).toInt());
    emit changed();
}

void DriveSelector::wheelEvent(QWheelEvent* event) {
    if (hasFocus()) {
        QComboBox::wheelEvent(event);
    } else {
        // Ignored, the wheel event goes on to the parent, which may scroll.
        event->ignore();
    }
}
