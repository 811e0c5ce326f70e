#pragma once

#include "core/record/DataEntryForm.h"
#include "masterdata/windows/LabelledBox.h"
#include "masterdata/records/SaveCheck.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/Frame.h"

#include <map>
#include <vector>

// What the master-data windows (customers, suppliers, employees, payees,
// agents, withholding rates) share on top of the data-entry window: the
// title band and the frame of boxes, Enter as Tab, the window's checks
// before a save, the key of a new record, and a check box that shows a
// hidden "1"/"0" flag box. A window differs from the others by the data it
// states in its constructor, not by code of its own:
//
//   keyColumn, newKeyStep   the column whose next number a new record gets
//                           ("0000" form), and how a save of a new record
//                           treats its key
//   keyTypedWhenAdding      the key box stays open while adding
//   focusAfterAdd           the box the user types into first
//   saveChecks              the checks before a save, in order
//   flagCheck, flagBox      the check box and the flag box it shows
//   printVisible            Print is shown (it prints nothing in any of them)
//
// The window's own steps (for example the employee's administrator rule)
// stay in the hooks of DataEntryForm; a subclass calls this class's
// version of a hook it overrides.
class MasterDataForm : public DataEntryForm {
public:
    forms::Frame Frame1{*this, QStringLiteral("Frame1")};

    // What a save of a new record does with its key.
    enum class NewKeyStep {
        None,
        // A typed key that is stored already: the user is asked whether
        // the next free number should replace it.
        AskOnDuplicate,
        // The key is proposed again and replaces the one shown, without a
        // question (the user cannot type it).
        FreshKey,
    };

    // The count of stored rows whose key is the text of box 0.
    qint16 CheckKey() const;
    // The next free key of the table, in the "0000" form.
    QString proposedKey() const;
    // Shows the flag box's value in the check box: only "1" ticks it.
    void showFlag();

    void setEnableControl(bool enabled) override;
    QString boxCaption(int box) override;

protected:
    explicit MasterDataForm(const QString& name);

    // The window's size and title band; the frame fills the rest.
    void layWindow(int width, int height, const QString& title);
    // Places the boxes and labels in the frame (or in another container).
    void layOut(const std::vector<LabelledBox>& rows);
    void layOut(forms::Container& container, const std::vector<LabelledBox>& rows);

    // The window's data (see above).
    QString keyTable;
    QString keyColumn;
    NewKeyStep newKeyStep = NewKeyStep::None;
    bool keyTypedWhenAdding = false;
    int focusAfterAdd = 0;
    std::vector<SaveCheck> saveChecks;
    forms::CheckBox* flagCheck = nullptr;
    int flagBox = -1;
    bool printVisible = false;

    // The checks in order; the first failure is shown and answers false.
    bool passesSaveChecks();
    // Shows the message `code` of a check that failed; a window may name
    // the box it read.
    virtual void showCheckFailure(const SaveCheck& check, const QString& code);

    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void afterLoad() override;
    void recordShown() override;

private:
    // Before the save of a new record; false stops the save.
    bool newRecordStep();
    void txtFieldData_Change(int Index);

    // The caption laid out beside each box, by box.
    std::map<int, QString> m_boxCaptions;
};
