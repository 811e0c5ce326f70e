#include "documents/frmPrintChoice.h"

#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"

namespace {

const QString kServicesItemType = QStringLiteral("บริการ");

// Empties a global text when it goes out of scope, also on a failure.
struct Emptied {
    QString& global;
    ~Emptied() { global.clear(); }
};

// Prints one document: its title, then a hidden window of its kind that
// holds only that document, then its print. The print number is in its
// global only while that window loads (its load takes it), so no other
// window opened meanwhile can take it.
template <class W>
void printOne(W*& window, QString& printNumber, const QString& number, const QString& kind,
              const QString& itemType)
{
    gHeaderTitle = GetHeaderTitle(kind, itemType);
    const Emptied untitled{gHeaderTitle};
    if (!window)
        window = &forms::New<W>();
    if (!window->IsLoaded()) {
        printNumber = number;
        const Emptied taken{printNumber};
        forms::Load(*window);
    }
    window->Hide();
    window->cmdPrint();
}

}  // namespace

frmPrintChoice::frmPrintChoice() : Form(QStringLiteral("frmPrintChoice"))
{
    // Layout
    setCaption(QStringLiteral("เลือกเอกสารที่ต้องการพิมพ์"));
    setBorderStyle(forms::vbFixedToolWindow);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpOwner);
    Move(0, 0, 3240, 2400);
    Label4.setCaption(QStringLiteral("เลือกเอกสารที่ต้องการพิมพ์"));
    // 12 points: the heading in a larger size would not fit the window's
    // fixed width in the Thai face the program draws with.
    Label4.setFontSize(12);
    Label4.Move(120, 120, 2900, 420);
    const struct {
        forms::CheckBox& box;
        forms::Label& label;
        const char* caption;
        int top;
    } rows[] = {
        {invoiceCheck, Label1, "ใบวางบิล", 620},
        {receiptCheck, Label2, "ใบเสร็จรับเงิน", 940},
        {deliveryNoteCheck, Label3, "ใบส่งของ", 1260},
    };
    for (const auto& row : rows) {
        row.box.Move(360, row.top, 255, 255);
        row.label.setCaption(QString::fromUtf8(row.caption));
        row.label.Move(700, row.top, 2200, 285);
    }
    Command1.setCaption(QStringLiteral("พิมพ์"));
    Command1.Move(1080, 1640, 1095, 375);
    // Events
    Load = [this] { Form_Load(); };
    Command1.Click = [this] { Command1_Click(); };
}

frmPrintChoice::~frmPrintChoice() = default;

void frmPrintChoice::Form_Load()
{
    if (itemType == kServicesItemType) {
        deliveryNoteCheck.setVisible(false);
        Label3.setVisible(false);
    }
}

void frmPrintChoice::Command1_Click()
{
    if (receiptCheck.Value() == forms::vbChecked)
        printOne(m_receipt, gPrintReceiptId, receiptid, QStringLiteral("receipt"), itemType);
    if (invoiceCheck.Value() == forms::vbChecked)
        printOne(m_invoice, gPrintInvoiceId, invoiceid, QStringLiteral("invoice"), itemType);
    if (deliveryNoteCheck.Visible() && deliveryNoteCheck.Value() == forms::vbChecked)
        printOne(m_deliveryNote, gPrintDeliveryOrderId, deliveryOrderid, QStringLiteral("delivery"), itemType);
    forms::Unload(*this);
}
