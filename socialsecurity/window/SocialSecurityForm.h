#pragma once

#include "core/data/LinesAsRead.h"
#include "core/returnwindow/ReturnWindow.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/SSTab.h"
#include "socialsecurity/members/SocialSecurityMembers.h"

#include <QString>

#include <map>
#include <vector>

namespace ado {
class Recordset;
}

// The social-security forms (SPS1-10, SPS1-03/1, SPS6-09): one header
// record of the form's table shown in txtFieldData, the employer block
// copied from the company profile at Add, the signer picked from the
// employees, the filing date from the calendar, and the form's lines on
// the second tab. Each form is this window with its SocialSecurityMembers
// and its own controls and steps.
//
// The family's steps around the toolbar: a save is refused without a
// signer (11026) and without a ticked line, and a new form's number is
// drawn again; the header and its lines are written, and deleted, in one
// transaction; after a save the window offers to print. Add copies the
// employer, draws the number, dates the form today, starts without a
// signer and opens the fields (the filing date only through its button).
class SocialSecurityForm : public ReturnWindow {
public:
    forms::Adodc Adodc1{*this, QStringLiteral("Adodc1")};  // PUHARK, read by nothing
    forms::Adodc Adodc2{*this, QStringLiteral("Adodc2")};  // the signers (EMPLOYEE)
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 2};
    forms::Frame Frame2{SSTab1.Page(0), QStringLiteral("Frame2")};
    forms::Frame Frame4{SSTab1.Page(0), QStringLiteral("Frame4")};
    forms::DataCombo DcboPayPerson{Frame4, QStringLiteral("DcboPayPerson")};
    forms::Frame Frame7{SSTab1.Page(0), QStringLiteral("Frame7")};
    forms::ControlArray<forms::CommandButton> cmdListCompType{Frame7, QStringLiteral("cmdListCompType")};
    forms::ControlArray<forms::CommandButton> CmdField{Frame7, QStringLiteral("CmdField")};
    forms::Frame Frame1{SSTab1.Page(1), QStringLiteral("Frame1")};
    // The boxes only code writes and reads.
    forms::Frame fraHidden{*this, QStringLiteral("fraHidden")};

    const SocialSecurityMembers& members() const { return m_members; }

    // True while the window loads or shows a record (its lines are not
    // reloaded meanwhile).
    bool isLoadingRecord() const { return showingRecord || loadUnderWay(); }

    // The employer copy of the company profile, at Add.
    void getCompanyData();
    // The signer of the record shown, in the combo.
    void ShowPayPerson();
    // The employee named in the combo as the signer.
    void PickPayPerson();
    // The frames and the signer combo open or closed; opening reads the
    // signers again.
    void EnableEntry();
    void DisableEntry();
    // A new record number: one more than the largest stored.
    QString newRecordNumber();
    // The form's ticked lines.
    virtual qint16 CountTickedRows() const = 0;

    void setEnableControl(bool enabled) override;
    QString boxCaption(int box) override;

protected:
    SocialSecurityForm(SocialSecurityMembers members, int tabHeight);

    // Raised (vb::ScopedFlag) while code shows a record or sets its period.
    bool showingRecord = false;
    // The frames opened and closed with the fields, beyond the family's.
    std::vector<forms::Control*> entryFrames;
    // The form's own load steps, once the record is set up.
    virtual void showOwnLoad() {}
    // The form's part of showing a record (beside the signer).
    virtual void showOwnRecord() {}
    // The form's lines for the record shown, rebuilt.
    virtual void reloadLines() {}
    // The form's lines rebuilt (reloadLines) and the stored ones it read
    // kept as what its save or delete compares with.
    void reloadLinesAsRead();
    // A stored record is shown (not a new one, and not none): its lines are
    // what a save or delete compares with.
    bool showsStoredRecord() const;
    // Where the form's load keeps the stored lines of the record shown as
    // it reads them, in its own pass (LinesAsRead's begin, each row, end),
    // with the table's every column as the lines query gives them; none
    // when no stored record is shown.
    LinesAsRead* linesAsReadOfLoad() { return showsStoredRecord() ? &m_linesAsRead : nullptr; }
    // The form's boxes from its own controls, first thing at Save.
    virtual void storeOwnEntries() {}
    // The form's own save checks, after the family's; false refuses.
    virtual bool ownSaveChecks() { return true; }
    // Its own steps before and after an action.
    virtual void beforeOwnAction(RecordAction) {}
    // After Add's family steps.
    virtual void addOwnDefaults() {}
    // After the company row was copied at Add.
    virtual void companyRead(const ado::Recordset&) {}
    // The form's lines, inside the header's transaction, before its write
    // (a failure keeps the header unwritten and the window as it was).
    virtual void writeLines() {}

    RecordMode mode() const { return PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse; }
    int boxCount() const { return m_members.boxCount; }
    forms::CommandButton& calendarButton();

    QString recordSource() const override;
    void beforeLoad() override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void recordShown() override;
    void editingChanged(bool editing) override;
    void writeRelatedRows() override;
    void deleteRelatedRows() override;
    void deleteRowsAfterRecord() override;

private:
    // Layout (SocialSecurityFormLayout.cpp).
    void layOutFamily(int tabHeight);
    void layOutEmployer();
    void layOutSignerAndDate();
    void fillHiddenBoxes();

    bool saveChecks();
    void addDefaults();
    // The record's own values shown, the signer, then its lines.
    void showRecord();

    void calendar_Click(int Index);
    void txtFieldData_Change(int Index);
    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void DcboPayPerson_Change();

    const SocialSecurityMembers m_members;
    // The lines of the record shown, as read when it was shown: a save or
    // delete over lines another machine changed since is refused.
    LinesAsRead m_linesAsRead;
    // The record being deleted: its number, for its lines.
    QString m_deletedNumber;
    // A save under way: the record stays as the window shows it; the
    // number of the record saved.
    bool m_saving = false;
    QString m_savedNumber;
    // The caption laid out beside each employer box, by box.
    std::map<int, QString> m_boxCaptions;
};
