#pragma once

#include "core/record/DataEntryForm.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/Frame.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SSTab.h"
#include "withholding/certificates/CertificatePrintData.h"
#include "withholding/certificates/CertificateSaveRules.h"
#include "withholding/returns/CertificateHolders.h"

#include <memory>
#include <optional>
#include <vector>

namespace ado {
class Recordset;
}
class Money;

// The withholding-tax certificate (50-bis): one row of BIHARKNATIJAI per
// certificate, with book and number, payer, payee, an optional filing
// agent, the return form it belongs to, nineteen income rows (date, rate,
// amount, tax withheld), the payment condition and the two fund blocks.
//
// Box i shows column i of the record source; the rows' boxes are listed
// in CertificateRows. Flags, the return form and the payment condition are
// hidden "1"/"0" boxes that the options show and a save writes. The
// nineteen taxes (txtHarkWi(1..19)) are not bound: they are read by book
// and number and written in the record's own transaction.
class frmBiNaTiJai5 : public DataEntryForm {
public:
    frmBiNaTiJai5();
    ~frmBiNaTiJai5() override;

    forms::Adodc Adodc1{*this, QStringLiteral("Adodc1")};  // agents
    forms::Adodc Adodc2{*this, QStringLiteral("Adodc2")};  // payees
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 4};

    // Tab 1: payer or agent, payee, payment condition, book and number,
    // date, return form, totals.
    forms::SSTab SSTab2{SSTab1.Page(0), QStringLiteral("SSTab2"), 2};
    forms::Frame Frame2{SSTab2.Page(0), QStringLiteral("Frame2")};
    forms::Frame Frame9{SSTab2.Page(1), QStringLiteral("Frame9")};
    forms::DataCombo DataCombo1{Frame9, QStringLiteral("DataCombo1")};
    forms::Frame Frame4{SSTab1.Page(0), QStringLiteral("Frame4")};
    forms::DataCombo DataCombo2{Frame4, QStringLiteral("DataCombo2")};
    forms::Frame Frame6{SSTab1.Page(0), QStringLiteral("Frame6")};
    forms::OptionButton Option8{Frame6, QStringLiteral("Option8")};
    forms::OptionButton Option9{Frame6, QStringLiteral("Option9")};
    forms::OptionButton Option10{Frame6, QStringLiteral("Option10")};
    forms::OptionButton Option11{Frame6, QStringLiteral("Option11")};
    forms::Frame Frame8{SSTab1.Page(0), QStringLiteral("Frame8")};
    forms::Frame Frame7{SSTab1.Page(0), QStringLiteral("Frame7")};
    forms::Frame Frame5{SSTab1.Page(0), QStringLiteral("Frame5")};
    forms::OptionButton Option1{Frame5, QStringLiteral("Option1")};
    forms::OptionButton Option2{Frame5, QStringLiteral("Option2")};
    forms::OptionButton Option3{Frame5, QStringLiteral("Option3")};
    forms::OptionButton Option4{Frame5, QStringLiteral("Option4")};
    forms::OptionButton Option5{Frame5, QStringLiteral("Option5")};
    forms::OptionButton Option6{Frame5, QStringLiteral("Option6")};
    forms::OptionButton Option7{Frame5, QStringLiteral("Option7")};
    forms::OptionButton Option12{Frame5, QStringLiteral("Option12")};
    forms::ControlArray<forms::TextBox> txtLevelData{SSTab1.Page(0), QStringLiteral("txtLevelData")};
    // Tabs 2 and 3: the income rows.
    forms::Frame Frame1{SSTab1.Page(1), QStringLiteral("Frame1")};
    forms::Frame Frame3{SSTab1.Page(2), QStringLiteral("Frame3")};
    forms::ControlArray<forms::TextBox> txtHarkWi{*this, QStringLiteral("txtHarkWi")};
    // Tab 4: the funds.
    forms::CheckBox Check_PSP{SSTab1.Page(3), QStringLiteral("Check_PSP")};
    forms::Frame Frame11{SSTab1.Page(3), QStringLiteral("Frame11")};
    forms::CheckBox Check_SLC{SSTab1.Page(3), QStringLiteral("Check_SLC")};
    forms::Frame Frame10{SSTab1.Page(3), QStringLiteral("Frame10")};
    // cmdListCompType(5) the payee list, cmdListCompType(81) the calendar.
    forms::ControlArray<forms::CommandButton> cmdListCompType{*this, QStringLiteral("cmdListCompType")};
    // Captions and headings that are no field's label.
    forms::ControlArray<forms::Label> lblText{*this, QStringLiteral("lblText")};

    // The two totals' boxes (txtLevelData): amounts and taxes.
    static constexpr int AmountTotalBox = 301;
    static constexpr int TaxTotalBox = 302;

    // The title of the window's refusals.
    static inline const QString ErrorTitle = QStringLiteral("พบข้อผิดพลาด");

    // The certificate shown (boxes 1 and 0 when it was last loaded or saved).
    QString currentBook;
    QString currentNumber;
    // A stored certificate is open to change (Edit, or the records a search
    // found): its number is its own, so Save does not ask to renumber it.
    bool isEditing() const;
    // From Save's first check to the end of the controller's write: a
    // change of a rate or amount then leaves the row's tax as it is.
    bool isSaving() const { return m_save != nullptr; }
    // The search criteria are being typed.
    bool isSearching() const;
    bool fundChecksActive = false;
    bool isSyncingPayeeCombo = false;
    bool isSyncingAgentCombo = false;

    // --- lookups and defaults ------------------------------------------
    bool HasTaxRates();
    void LoadDefaultRates();
    // --- saving --------------------------------------------------------
    void StoreFormTypeFlags();
    void StorePayTypeFlags();
    void StoreIncomeDates();
    void getCompanyData();
    // --- showing -------------------------------------------------------
    void ShowFormTypeFlags();
    void ShowPayTypeFlags();
    void ShowCurrentCertificate();
    void EnableCertificateEntry();
    void DisableCertificateEntry();
    void CalcCertificateTotals();
    void ZeroOtherSection5Amounts(int keepIndex);
    // --- withheld tax --------------------------------------------------
    void LoadWithheldTax();
    void SaveWithheldTax();
    void EnableTaxBoxes(bool enabled);
    void ClearTaxBoxes();
    qint16 CountSameNumber();
    // --- printing ------------------------------------------------------
    void PrintCertificate();
    std::shared_ptr<ado::Recordset> createRecordset();
    // What the print reads of the window.
    CertificatePrintData::Boxes printBoxes();
    // A row's rate or amount box is named by the row and the column
    // (certificate::IncomeBoxName).
    QString boxCaption(int box) override;

protected:
    QString recordSource() const override;
    void beforeLoad() override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    // The entry frames, combos and fund ticks go with the entry boxes.
    void setEnableControl(bool enabled) override;
    // A stored certificate shown: its own taxes, options, fund ticks and
    // totals.
    void recordShown() override;
    // The tax boxes are open while adding or editing.
    void editingChanged(bool editing) override;
    void writeRowsAfterRecord() override;
    // Inside the record's transaction: a certificate that saved returns
    // hold is not deleted, nor changed so that they would not list it.
    void writeRelatedRows() override;
    void deleteRelatedRows() override;

private:
    void layOut();
    void layMainTab();
    void layIncomeRows(forms::Frame& frame, int first, int last, int top);
    void layFunds();
    forms::TextBox& hiddenBox(int index);
    forms::Label& text(forms::Container& in, const QString& caption, int left, int top, int width, int height = 285);
    forms::TextBox& labelledBox(forms::Container& in, int box, const QString& caption, int left, int top,
                                int labelWidth, int boxWidth);

    // Steps of the toolbar.
    bool addStep();
    bool saveChecks();
    // What the save checks read of the window.
    certificate::SaveEntry saveEntry();
    // The window's steps once the checks before `check` have passed.
    void prepareSaveCheck(certificate::SaveCheck check);
    // Shows a save check's refusal (its tab, its message, the focus in its
    // box).
    void showRefusal(const certificate::SaveRefusal& refusal);
    // The number already taken: Yes draws it again and the save goes on.
    bool renumberAccepted(const certificate::SaveRefusal& question);
    void afterAdd();
    void afterSave(bool done);
    void showStoredCertificate();
    void showFundChecks();
    QString proposedNumber();

    // Handlers.
    void txtFieldData_Change(int Index);
    void txtFieldData_LostFocus(int Index);
    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void txtHarkWi_LostFocus(int Index);
    // An amount box entered: its text is the amount it goes back to when a
    // negative amount is typed into it.
    void amountBoxEntered(const forms::TextBox& box);
    // The box, left with a negative amount while a certificate is added or
    // changed, is refused with a message naming it (`name`) and keeps the
    // amount it held when entered; false when it was not refused.
    bool refuseNegative(forms::TextBox& box, const QString& name);
    // Likewise an amount that the form's box `field` cannot print whole.
    void refuseOversized(forms::TextBox& box, const QString& name, const QString& field);
    void DataCombo1_Change();
    void DataCombo2_Change();
    void Check_PSP_Click();
    void Check_SLC_Click();
    void cmdListCompType_Click(int Index);
    void SSTab1_Click(int PreviousTab);
    void applyTaxRule(int k);

    // The saved returns a delete of the certificate shown, or a save of
    // what its boxes now hold, would take it from; none while adding.
    std::vector<certholders::Holder> returnsLeftBy(RecordAction action) const;
    // Why the action may not be done; empty when it may.
    QString leavingMessage(RecordAction action) const;
    // False, after showing why, when the action would leave saved returns.
    bool mayLeaveReturns(RecordAction action);

    // The amount box last entered and the text it held then.
    const forms::TextBox* m_enteredAmountBox = nullptr;
    QString m_enteredAmount;

    std::vector<Money> taxesToWrite() const;
    // The save in progress, owned by the save: made when Save is pressed,
    // ended by the check that stops it or after the controller's write.
    // Once its checks have passed it holds the key and the taxes that the
    // record's transaction writes.
    struct SaveInProgress {
        bool checked = false;
        QString book;
        QString number;
        std::vector<Money> taxes;
    };
    std::unique_ptr<SaveInProgress> m_save;
    std::vector<std::shared_ptr<void>> m_listeners;
};
