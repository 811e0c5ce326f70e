#pragma once

#include "cheques/printing/ChequePrinting.h"
#include "core/record/DataEntryForm.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"

#include <QString>

namespace forms {
class ListBox;
}

// The register of the cheques the company writes: one row of Cheque per
// cheque, with its payee, date, amount in figures and in words, the
// template it is printed with and the bearer, A/C payee and crossing
// options.
//
// Box i shows column i of the record source (see recordSource). Boxes 3,
// 6, 7 and 9 are hidden "1"/"0" boxes that ChkField(i) mirrors; box 5 is
// the hidden template key that the template list CboField(5) stands for.
// The words (box 8) follow the amount (box 4) while a cheque is typed, in
// Thai or, with ChkField(9) ticked, in English. A/C payee implies
// crossing.
//
// Save refuses a cheque without payee, without an amount above 0,
// without a date of the calendar or without a template, and an amount
// above cheque::LargestAmount() or wider than the template's amount box
// (refused as the box is left too); the date is stored padded
// ("05/01/2567"). A new cheque takes its key again as it is saved.
//
// Print (the key, or its function key) prints the cheque as the window
// shows it, with the template of box 5, through the print dialog; a
// template that cannot be loaded, or a stored row without what Save asks
// for, is refused and nothing prints.
class frmCheque : public DataEntryForm, public ChequeDrawer {
public:
    // The boxes by what they hold.
    enum Box {
        KeyBox = 0,
        DateBox = 1,
        PayeeBox = 2,
        BearerBox = 3,
        AmountBox = 4,
        TemplateBox = 5,
        PayeeOnlyBox = 6,
        CrossBox = 7,
        WordsBox = 8,
        EnglishBox = 9,
        NumberBox = 10,
    };
    // CmdField(PayeeListButton) the earlier payees, CmdField(CalendarButton) the calendar.
    enum Button { PayeeListButton = 0, CalendarButton = 1 };

    frmCheque();

    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::ControlArray<forms::CheckBox> ChkField{Frame1, QStringLiteral("ChkField")};
    forms::ControlArray<forms::ComboBox> CboField{Frame1, QStringLiteral("CboField")};
    forms::ControlArray<forms::CommandButton> CmdField{Frame1, QStringLiteral("CmdField")};
    forms::Label lblBaht{Frame1, QStringLiteral("lblBaht")};
    forms::Label lblNote{*this, QStringLiteral("lblNote")};

    // The template list: one entry per template, BankName with BankID as
    // its item data.
    void loadBankList();
    // Selects the entry whose item data is `id` as a 16-bit number; an id
    // that is no such number selects the first entry; no match leaves the
    // selection.
    static void SelectItemData(forms::ComboBox& control, const QString& id);
    static void SelectItemData(forms::ListBox& control, const QString& id);

    // Box 8 from box 4, in Thai or English words.
    void setThaiAmountText();
    void setEngAmountText();

    // Printing: loads the template of box 5 and opens the print dialog...
    ChequePrintOutcome PrintCheque2();
    // ...which calls back here to draw the cheque shown.
    void templateLoaded(const ChequeTemplate& loaded) override;
    void DoPrintReal(printer::Printer& printer, const PrinterMargins& margins, float dateFormatType) override;
    // What is printed: the boxes and ticks shown now.
    ChequePrintRequest printRequest() const;

protected:
    QString recordSource() const override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;

private:
    void layOut();
    forms::TextBox& box(int index) { return txtFieldData(index); }
    void labelledBox(int index, const QString& caption, int left, int top, int labelWidth, int boxWidth);
    void hiddenBox(int index, const QString& caption);

    bool saveChecks();
    void afterAdd();
    void applyPayeeOnlyRule();
    void showStoredTemplate();
    // The cheque shown has an amount above 0, a stored date and its words;
    // otherwise the refusal is shown.
    bool printable();
    // The company's name and cheque logo, read at load.
    void loadCompanyChequeLogo();
    // The template chosen in the list; none without a choice or when it
    // cannot be loaded.
    std::optional<ChequeTemplate> chosenTemplate() const;
    // The refusal of `amount` by the chosen template's amount box; empty
    // when it prints there, or no template is chosen.
    QString oversizedAmountRefusal(const QString& amount) const;
    // Shows the refusal of the amount on a cheque printed with `chosen`;
    // false when there is one.
    bool amountFits(const ChequeTemplate& chosen);

    void txtFieldData_Change(int Index);
    void ChkField_Click(int Index);
    void CmdField_Click(int Index);

    // Of the template loaded last: "1" prints the logo, the company name.
    QString templateLogoType;
    QString templateCompanyStatus;
    QString companyName;
    QString chequeLogoFile;
};
