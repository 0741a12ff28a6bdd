#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string_view>

#include "tests/ui/FakeModals.h"
#include "tests/ui/MainWindowWorld.h"
#include "ui/Unit1.h"
#include "ui/Unit2.h"
#include "ui/Unit3.h"

// The main window at work in a world of its own: the three windows made in
// the program's order, the dialogs given to the main window, and a stand-in
// for every modal box.
class MainWindowFixture : public testing::Test {
protected:
    MainWindowFixture();

    // Starts the way the program does: the remembered Baldur.ini holds the
    // bytes, and the window is shown and active.
    void Start(std::string_view ini);
    void Show();

    // The main window of the next start, on the same dialogs.
    std::unique_ptr<TForm1> NextStart(Modals& modals) const;

    TForm1& Form() const { return *form_; }
    static void Click(QWidget* control);

    MainWindowWorld world_;
    FakeModals modals_;
    std::unique_ptr<TForm1> form_;
    std::unique_ptr<TAboutBox> about_;
    std::unique_ptr<Tadresar> chooser_;
};
