#pragma once

#include "core/record/DataEntryForm.h"

// User maintenance: users are added, get a new full name or password, and
// are deleted. The password is typed twice into boxes of the window's own
// and stored as its salted hash in a box kept out of sight; the user named
// "admin" is never deleted.
class frmUser : public DataEntryForm {
public:
    frmUser();

    forms::ControlArray<forms::TextBox> txtLevelData{*this, QStringLiteral("txtLevelData")};

    void ShowPasswordFields();
    void HidePasswordFields();
    // Delete is offered for any row but "admin".
    ToolbarSwitches toolbarSwitches() const override;

protected:
    QString recordSource() const override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void afterLoad() override;
    void editingChanged(bool editing) override;

private:
    // The window's checks before a save; false (after its message) stops it.
    bool CheckBeforeSave();
};
