#pragma once

#include "core/record/DataEntryForm.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"

#include <QStringList>

#include <functional>

// A data-entry window over the table Fixture, with a column of each type
// the controller has a rule for:
//   0 CODE   text 202, key         5 DAY    date 7
//   1 NAME   text 202, required    6 STAMP  date-time 135
//   2 FIXED  fixed text 129        7 FLAG   "1"/"0", mirrored by ChkField(7)
//   3 QTY    long 3                8 OPT    "1"/"0", mirrored by radioField(8)
//   4 PRICE  currency 6
// Its own steps are logged; its lines (FixtureLine) are written and deleted
// with the record; a test can make a step refuse or fail.
class frmRecordTest : public DataEntryForm {
public:
    frmRecordTest();

    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::ControlArray<forms::CheckBox> ChkField{Frame1, QStringLiteral("ChkField")};
    forms::ControlArray<forms::OptionButton> radioField{Frame1, QStringLiteral("radioField")};
    forms::ControlArray<forms::CommandButton> CmdField{Frame1, QStringLiteral("CmdField")};

    // The tables, in SQLite's own text.
    static QStringList fixtureTable();

    QStringList log;                 // "before Add", "after Add true", "enable 1", "lines ..."
    bool refuseSave = false;         // the window's own check before Save says no
    bool numberNewRecords = false;   // after Add: box 0 gets the next key
    QString lineText;                // written as the record's line on Save
    bool failLines = false;          // writing or deleting the lines raises
    QString whereClause;             // narrows the record source
    bool failAfterAction = false;    // the window's step after an action raises
    // Runs inside the window's step before an action, as a question it
    // asks would (the user may click or press keys meanwhile).
    std::function<void(RecordAction)> whileBefore;
    // Runs inside the window's step after an action, as a question it asks
    // then would (the print question after Save).
    std::function<void(RecordAction)> whileAfter;
    // What the window hears from its controller: "shown <code> <flag tick>",
    // "editing 1", "editing 0".
    QStringList heard;
    // Whether the window did its own editing (isAddEdit) at each of its
    // steps: "before Save 1", "enable 0 0", "lines 0", "after Save 0".
    QStringList ownEditing;

protected:
    QString recordSource() const override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void writeRelatedRows() override;
    void deleteRelatedRows() override;

public:
    void setEnableControl(bool enabled) override;
    void recordShown() override;
    void editingChanged(bool editing) override;
};
