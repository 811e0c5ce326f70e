#pragma once

// The walk of every window of the main window's menus, as the checks of
// every window (the figure boxes, Enter past the "..." buttons) make it.

#include "ShellTestFolder.h"

#include <QString>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

class DataEntryForm;
class frmMain;
namespace forms {
class Form;
class TextBox;
}  // namespace forms

namespace menuwindows {

// How a record window's record is opened for typing.
enum class Opening {
    NewRecord,     // a new one added (or the one record of its kind edited)
    StoredRecord,  // the record shown as the window opens, edited
};

// Each window the menus of `main` open (but the exit, the manual and the
// update), opened from its entry, a record opened for typing in a record
// window, handed to `use`, and closed again. Message boxes met are answered
// by their defaults; About is scripted.
void WalkMenuWindows(frmMain& main, const std::function<void(forms::Form&)>& use,
                     Opening opening = Opening::NewRecord);
// A button of the record window's toolbar clicked through Qt; false when it
// is not there to click.
bool ClickTool(DataEntryForm& w, const char* key);
// A box as its window names it, an array element with its index:
// "txtFieldData(2)".
QString BoxName(const forms::TextBox& box);

// A walk's test: the company's details in a fresh folder, the main window
// shown to the administrator; a coded message window nobody scripted is
// handed to `unscripted` (taken as the user's OK).
class MenuWalkTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    virtual void unscripted(const QString&) {}

    std::unique_ptr<ShellTestFolder> folder;
    frmMain* main = nullptr;
};

}  // namespace menuwindows
