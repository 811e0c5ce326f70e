#pragma once

#include "core/returnwindow/ReturnWindow.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SSTab.h"
#include "withholding/pnd54data/Pnd54Boxes.h"

// The PND54 return: one payment abroad, either income paid to a payee
// abroad with tax withheld under section 70, or profit distributed abroad
// under section 70 bis. The record's 63 boxes (pnd54::Box) are bound in
// column order; the section options show the section's page, the option
// groups mirror their flag boxes through the controller, an income type
// proposes its rate while the return is added or edited, and the tax of
// each section follows its amounts and the rate. Save checks the return
// (pnd54::Pnd54SaveRules) and draws a new record's number again; Print
// fills the official form in a report viewer (pnd54CoverTable).
class frmPND54 : public ReturnWindow {
public:
    frmPND54();

    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 3};
    // Page 0: the withholder, the section, the filing date, the signers.
    forms::Frame FrameWithholder{SSTab1.Page(pnd54::PageMain), QStringLiteral("FrameWithholder")};
    forms::Frame FrameSection{SSTab1.Page(pnd54::PageMain), QStringLiteral("FrameSection")};
    forms::Frame FrameFilingDate{SSTab1.Page(pnd54::PageMain), QStringLiteral("FrameFilingDate")};
    forms::Frame FrameSigner1{SSTab1.Page(pnd54::PageMain), QStringLiteral("FrameSigner1")};
    forms::Frame FrameSigner2{SSTab1.Page(pnd54::PageMain), QStringLiteral("FrameSigner2")};
    // Page 1: section 70.
    forms::Frame FramePayee70{SSTab1.Page(pnd54::Page70), QStringLiteral("FramePayee70")};
    forms::Label lblOffice70{FramePayee70, QStringLiteral("lblOffice70")};
    forms::Frame FramePayDate70{SSTab1.Page(pnd54::Page70), QStringLiteral("FramePayDate70")};
    forms::Frame FrameDocument70{SSTab1.Page(pnd54::Page70), QStringLiteral("FrameDocument70")};
    forms::Frame FramePaymentForm{SSTab1.Page(pnd54::Page70), QStringLiteral("FramePaymentForm")};
    forms::Frame FrameIncomeType{SSTab1.Page(pnd54::Page70), QStringLiteral("FrameIncomeType")};
    forms::Frame FrameTax70{SSTab1.Page(pnd54::Page70), QStringLiteral("FrameTax70")};
    forms::Label lblPercent{FrameTax70, QStringLiteral("lblPercent")};
    // Page 2: section 70 bis.
    forms::Frame FramePayee70Bis{SSTab1.Page(pnd54::Page70Bis), QStringLiteral("FramePayee70Bis")};
    forms::Label lblOffice70Bis{FramePayee70Bis, QStringLiteral("lblOffice70Bis")};
    forms::Frame FramePayDate70Bis{SSTab1.Page(pnd54::Page70Bis), QStringLiteral("FramePayDate70Bis")};
    forms::Frame FrameDocument70Bis{SSTab1.Page(pnd54::Page70Bis), QStringLiteral("FrameDocument70Bis")};
    forms::Frame FrameTax70Bis{SSTab1.Page(pnd54::Page70Bis), QStringLiteral("FrameTax70Bis")};
    // The pickers and calendars (button i fills box i), and the options
    // (option i mirrors flag box i).
    forms::ControlArray<forms::CommandButton> CmdField{*this, QStringLiteral("CmdField")};
    forms::ControlArray<forms::OptionButton> radioField{*this, QStringLiteral("radioField")};
    // The boxes no one types into: the number, the flags, the withholder's
    // address parts, and the columns the window only carries.
    forms::Frame fraHidden{*this, QStringLiteral("fraHidden")};

    // Window state, the controller's mode read here. While the window does
    // its own editing (a record added or edited, not what an action other
    // than Add or Edit sets in the boxes), a change of the amounts or the
    // rate recomputes the tax and an income-type click proposes its rate.
    bool isAutoCalc() const { return isAddEdit(); }
    // Editing a stored record, and typing search criteria (the first
    // Search press; the second shows the matches): the controller's mode.
    bool isEditing() const { return mode() == RecordMode::Editing; }
    bool isSearching() const { return mode() == RecordMode::SearchCriteria; }

    // Nothing to prepare at load.
    void PrepareData() {}
    // The rate of the income type chosen into the rate box; with no type
    // chosen the box stays as it is.
    void SetDefaultRate();
    // The withholder from the first company row (whichever row a picker
    // picked); the address also in one line.
    void LoadCompanyAsWithholder();
    // The eight amount boxes "0.00".
    void ClearAmounts();
    // The tax and total of each section from its boxes.
    void CalcSection70Tax();
    void CalcSection70BisTax();
    // The official form of the record shown, in a new report viewer.
    void printReturn() override;

    // The section pages shown as the section options say.
    void showSectionPage();

protected:
    QString recordSource() const override;
    void beforeLoad() override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void recordShown() override;

private:
    // Layout (frmPND54Layout.cpp).
    void layOut();
    void layOutMainPage();
    void layOutSection70Page();
    void layOutIncomeTypes();
    void layOutSection70BisPage();
    // A section's payment: the payee's frame (name box and picker, the
    // office in four boxes), the payment date's and the document's frames.
    struct PaymentFrames {
        forms::Frame& payee;
        QString payeeCaption;
        forms::Label& office;
        int nameBox;
        QString nameCaption;
        forms::Frame& date;
        QString dateCaption;
        int dateBox;
        forms::Frame& document;
        int documentBox;
        int documentWidth;
    };
    void layOutPayment(const PaymentFrames& frames);
    // Button `box` ("...") on the first row of `frame`: it fills box `box`.
    void addPickButton(forms::Frame& frame, int box, int left);
    // A date box with its calendar button in `frame`.
    void layOutDate(forms::Frame& frame, int box);
    // A caption and its box on one row of `frame`.
    forms::TextBox& placeBox(forms::Frame& frame, int box, const QString& caption, int left, int top,
                             int labelWidth, int boxWidth);
    void wireEvents();

    RecordMode mode() const { return PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse; }
    bool beforeSave();
    void defaultsOfNewRecord();
    // A typed amount as the boxes keep it, "#,##0.00"; letters stay.
    void formatTypedAmount(int box);
    // The refusal of a section's tax or total beyond range, told when
    // `box` is one of the boxes it comes from.
    void tellBeyondRange(int box);
    // An amount typed into `box` that the form cannot print is refused:
    // the box takes back the amount it held when it was entered. True when
    // refused.
    bool refuseOversized(int box);
    // The first amount of the section printed that the form cannot print,
    // refused by the name of its box; true when one was.
    bool refuseOversizedPrint();
    void pickPayee(int nameBox);
    void pickEmployee(int nameBox);
    QString coverValue(const QString& source) const;

    void CmdField_Click(int Index);
    void radioField_Click(int Index);
    void txtFieldData_Change(int Index);
    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void txtFieldData_LostFocus(int Index);

    // The amount box last entered and what it held then.
    int m_enteredBox = -1;
    QString m_enteredAmount;
};
