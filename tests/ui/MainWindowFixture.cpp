/*
 * Builds the three windows on one shared FakeModals, gives the main window its about box and
 * chooser, and starts it by writing the ini, remembering its path and showing the window until it
 * is active.
 */
#include "tests/ui/MainWindowFixture.h"

#include <QTest>

MainWindowFixture::MainWindowFixture()
    : form_(std::make_unique<TForm1>(modals_)),
      about_(std::make_unique<TAboutBox>()),
      chooser_(std::make_unique<Tadresar>(modals_)) {
    form_->SetDialogs(*about_, *chooser_);
}

void MainWindowFixture::Start(std::string_view ini) {
    world_.WriteIni(ini);
    // The path is remembered before showing because loading happens when the window is first
    // shown.
    MainWindowWorld::Remember(MainWindowWorld::kIniPath);
    Show();
}

void MainWindowFixture::Show() {
    form_->show();
    form_->activateWindow();
    // ASSERT_TRUE only returns from this helper, so callers go on after a failure here.
    ASSERT_TRUE(QTest::qWaitForWindowActive(form_.get()));
}

std::unique_ptr<TForm1> MainWindowFixture::NextStart(Modals& modals) const {
    auto next = std::make_unique<TForm1>(modals);
    next->SetDialogs(*about_, *chooser_);
    return next;
}

void MainWindowFixture::Click(QWidget* control) {
    QTest::mouseClick(control, Qt::LeftButton);
}
