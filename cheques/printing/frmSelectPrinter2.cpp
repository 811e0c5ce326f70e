/*
 * Sends one cheque or one test page to a printer chosen from table Printer. Form_Load fills the
 * two lists, and OKButton_Click works in a fixed order: find the row, check its margins, set up
 * the device, draw, end the document, report the outcome, unload. A real cheque is drawn by the
 * job's ChequeDrawer, a test page by PrintChequeLayout. The template layout, cheque size and test
 * switches come from globals that the callers fill before they show the dialog.
 */
#include "cheques/printing/frmSelectPrinter2.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/printer/Printer.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"

namespace {

const QString kSelectPrinterErrorTitle = QStringLiteral("พบข้อผิดพลาด");
constexpr int kPaperA4 = 9;

// A printer of table Printer: its margins, or none when the row is missing
// or a margin is not a number.
struct PrinterRow {
    // found and readable are kept apart because the two failures get different messages: no such
    // row, or a row whose margins do not convert.
    bool found = false;
    bool readable = false;
    PrinterMargins margins;
};

PrinterRow readPrinterRow(const QString& name)
{
    PrinterRow row;
    ado::Recordset rs;
    // The name travels as a parameter, so one that contains an apostrophe needs no escaping.
    rs.Open(QStringLiteral("select * from Printer where  PrinterName  =?"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(name)});
    if (rs.IsEOF())
        return row;
    // If several rows share the name, the first one returned supplies the margins.
    row.found = true;
    try {
        // One margin that fails to convert makes the whole row unreadable. Those read before it
        // stay in the struct, so callers must test readable before using any of them.
        row.margins.SMarginX = vb::CLng(rs.value(QStringLiteral("sMarginX")));
        row.margins.SMarginY = vb::CLng(rs.value(QStringLiteral("sMarginY")));
        row.margins.LMarginX = vb::CLng(rs.value(QStringLiteral("LMarginX")));
        row.margins.LMarginY = vb::CLng(rs.value(QStringLiteral("LMarginY")));
        row.readable = true;
    } catch (const vb::Error&) {
        row.readable = false;
    }
    rs.Close();
    return row;
}

}  // namespace

frmSelectPrinter2::frmSelectPrinter2() : Form(QStringLiteral("frmSelectPrinter2"))
{
    // Layout
    setCaption(QStringLiteral("Select Printer For Print cheque"));
    setBorderStyle(forms::vbFixedToolWindow);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpOwner);
    Move(0, 0, 4350, 2490);
    for (forms::Frame* frame : {&Frame1, &Frame2}) {
        frame->setFontName(QStringLiteral("MS Sans Serif"));
        frame->setFontSize(8.25);
        frame->setFontBold(true);
    }
    Frame1.setCaption(QStringLiteral("Available Printer "));
    Frame1.Move(120, 60, 4005, 735);
    Combo1.setStyle(forms::vbComboDropdownList);
    Combo1.Move(120, 300, 3765, 315);
    Frame2.setCaption(QStringLiteral("Date Format"));
    Frame2.Move(120, 855, 4005, 735);
    cboDateFormat.setStyle(forms::vbComboDropdownList);
    cboDateFormat.Move(120, 300, 3765, 315);
    OKButton.setCaption(QStringLiteral("พิมพ์"));
    OKButton.Move(720, 1680, 1215, 375);
    OKButton.setDefault(true);
    CancelButton.setCaption(QStringLiteral("ยกเลิก"));
    CancelButton.Move(2400, 1680, 1215, 375);
    CancelButton.setCancel(true);
    // The outline comes out 177 across and 89 down, since OKButton_Click passes Height as the
    // drawn width.
    m_outline.Width = 89;
    m_outline.Height = 177;
    // Events
    Load = [this] { Form_Load(); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
}

QString frmSelectPrinter2::printerNotFoundText()
{
    return QStringLiteral(" ไม่พบเครื่องพิมพ์นี้อยู่ในระบบ, กรุณาเลือกเครื่องพิมพ์ใหม่!!!");
}

void frmSelectPrinter2::Form_Load()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select PrinterID, PrinterName  from Printer order by PrinterID"), *gConnection,
            ado::adOpenStatic, ado::adLockReadOnly);
    while (!rs.IsEOF()) {
        Combo1.AddItem(vb::TextOf(rs.value(QStringLiteral("PrinterName"))));
        const QString id = vb::TextOf(rs.value(QStringLiteral("PrinterID")));
        // A printer whose PrinterID is not numeric is still listed; it just gets no item data.
        if (vb::IsNumeric(id))
            Combo1.setItemData(Combo1.NewIndex(), vb::CLng(vb::Variant(id)));
        rs.MoveNext();
    }
    rs.Close();
    // The drawer receives the list index, not the text, so 0 must stay dd/MM/yyyy and 1 dd MM
    // yyyy.
    cboDateFormat.AddItem(QStringLiteral("dd/MM/yyyy"));
    cboDateFormat.AddItem(QStringLiteral("dd MM yyyy"));
    cboDateFormat.setListIndex(0);
    if (Combo1.ListCount() > 0)
        Combo1.setListIndex(0);
}

void frmSelectPrinter2::OKButton_Click()
{
    // A press that arrives while an earlier one is still being handled is dropped, so the same
    // cheque is not started twice.
    if (m_printing)
        return;
    const vb::ScopedFlag printing(m_printing);

    const auto refuse = [](const QString& message) { vb::MsgBox(message, vb::vbCritical, kSelectPrinterErrorTitle); };
    // The chosen printer: its row, its margins read now, and the installed
    // printer of exactly that name. Anything missing sends nothing.
    const QString name = Combo1.ListIndex() >= 0 ? Combo1.Text() : QString();
    // With nothing selected the query is skipped, and the default row, not found, leads to the
    // refusal below.
    const PrinterRow row = name.isEmpty() ? PrinterRow() : readPrinterRow(name);
    if (!row.found || !printer::Printer::DeviceNames().contains(name)) {
        refuse(printerNotFoundText());
        return;
    }
    if (!row.readable) {
        refuse(QStringLiteral("ตำแหน่งเริ่มของเครื่องพิมพ์ \"%1\" ว่างหรือไม่ใช่ตัวเลข "
                              "กรุณาแก้ไขที่การตั้งค่าเครื่องพิมพ์เช็คก่อนพิมพ์")
                   .arg(name));
        return;
    }
    printer::Printer& p = printer::Printer::current();
    try {
        // A document left open is abandoned first, so this cheque does not land on its page.
        if (p.documentOpen())
            p.KillDoc();
        // Raising here sends a failed selection to the same handler as a failed setting, so both
        // end in the not-found message.
        if (!p.selectDevice(name))
            vb::Raise(482);
        p.setOrientation(printer::Printer::vbPRORLandscape);
        p.setScaleMode(printer::Printer::vbMillimeters);
        p.setPaperSize(kPaperA4);
    } catch (const vb::Error&) {
        refuse(printerNotFoundText());
        return;
    }
    // Stored only once the device has accepted its settings; after a refusal chosenMargins still
    // gives what an earlier press left.
    m_margins = row.margins;
    const PrinterMargins& margins = row.margins;

    try {
        if (m_job.type != ChequePrintType::TestPage) {
            // Raising, not returning, lets the handler below abandon the document and show this
            // text.
            if (!m_job.drawer)
                vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("ไม่มีเช็คที่จะพิมพ์"));
            m_job.drawer->DoPrintReal(p, margins, float(cboDateFormat.ListIndex()));
        } else {
            // Size 0 uses the small-cheque margins and 1 the large ones. With SMarginX at 10 the
            // small outline runs from 10 to 187 mm across.
            if (gChequeSize == 0)
                drawRectangle(p, margins.SMarginX, margins.SMarginY, m_outline.Height, m_outline.Width);
            else if (gChequeSize == 1)
                drawRectangle(p, margins.LMarginX, margins.LMarginY, m_outline.Height, m_outline.Width);
            PrintChequeLayout(p, gChequeLayout, margins, QStringLiteral("จ่ายเช็คให้"), QStringLiteral("วันที่ออกเช็ค"),
                              QStringLiteral("จำนวนเงิน"), QStringLiteral("จำนวนเงินตัวอักษร"),
                              QStringLiteral("A/C Payee Only"), QStringLiteral("///"), QStringLiteral("ชื่อบริษัท"),
                              gChequeLogoPath);
        }
        // Still inside the try, so a page that fails on sending is abandoned and not reported as
        // printed.
        p.EndDoc();
    } catch (const vb::Error& e) {
        // Half a cheque is never sent.
        p.KillDoc();
        refuse(e.description());
        return;
    } catch (...) {
        // An error of another type also drops the page, but it is passed on without a message
        // here.
        p.KillDoc();
        throw;
    }
    // The report comes before Unload, while the members can still be read. The pointer stays null
    // for a caller that does not ask, such as the template's test print.
    if (m_outcome)
        *m_outcome = ChequePrintOutcome::Printed;
    forms::Unload(*this);
}

void frmSelectPrinter2::CancelButton_Click()
{
    forms::Unload(*this);
}

void frmSelectPrinter2::drawRectangle(printer::Printer& p, qint32 x, qint32 y, qint32 width, qint32 height)
{
    p.Line(x, y, x + width, y, Qt::black);
    p.Line(x, y + height, x + width, y + height, Qt::black);
    p.Line(x, y, x, y + height, Qt::black);
    p.Line(x + width, y, x + width, y + height, Qt::black);
}

void frmSelectPrinter2::PrintChequeLayout(printer::Printer& p, const ChequeLayout& layout,
                                          const PrinterMargins& margins, const QString& payText,
                                          const QString& dateText, const QString& amountText,
                                          const QString& wordsText, const QString& payeeOnlyText,
                                          const QString& bearerText, const QString& companyText,
                                          const QString& logoPath)
{
    ChequeTexts texts;
    texts.payText = payText;
    texts.dateText = dateText;
    texts.amountText = amountText;
    texts.wordsText = wordsText;
    texts.payeeOnlyText = payeeOnlyText;
    texts.bearerText = bearerText;
    // The company name is framed with asterisks, so ABC prints as ***ABC***.
    texts.companyText = QStringLiteral("***") + companyText + QStringLiteral("***");
    texts.logoPath = logoPath;
    ChequeElements elements;
    // frmBank::printTest sets these two switches from its check boxes before it opens the dialog.
    elements.company = gChequeTestCompany;
    elements.logo = gChequeTestLogo;
    elements.marks = ChequeMarks{true, true, true};
    printChequeFields(p, layout, texts, gChequeSize, margins, elements);
}
