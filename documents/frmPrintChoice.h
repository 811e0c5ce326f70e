#pragma once

#include "platform/forms/CheckBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"

class frmDeliveryNote;
class frmInvoice;
class frmReceipt;

// The choice of documents to print after a one-step sale: the caller sets
// the three numbers and the kind of sale and shows it; "พิมพ์" prints each
// ticked document (receipt, invoice, delivery note, in that order) through a
// hidden window of its kind that holds that one document. A service sale
// has no delivery note to choose. Each number is handed to its hidden
// window only as that window loads: no other document window, opened while
// the choice is open, ever sees it.
class frmPrintChoice : public forms::Form {
public:
    frmPrintChoice();
    ~frmPrintChoice() override;

    // Set by the caller before it shows the dialog.
    QString invoiceid;
    QString receiptid;
    QString deliveryOrderid;
    QString itemType;  // "สินค้า" or "บริการ"

    forms::Label Label4{*this, QStringLiteral("Label4")};
    forms::CheckBox invoiceCheck{*this, QStringLiteral("invoiceCheck")};
    forms::Label Label1{*this, QStringLiteral("Label1")};
    forms::CheckBox receiptCheck{*this, QStringLiteral("receiptCheck")};
    forms::Label Label2{*this, QStringLiteral("Label2")};
    forms::CheckBox deliveryNoteCheck{*this, QStringLiteral("deliveryNoteCheck")};
    forms::Label Label3{*this, QStringLiteral("Label3")};
    forms::CommandButton Command1{*this, QStringLiteral("Command1")};

private:
    void Form_Load();
    void Command1_Click();

    frmReceipt* m_receipt = nullptr;
    frmInvoice* m_invoice = nullptr;
    frmDeliveryNote* m_deliveryNote = nullptr;
};
