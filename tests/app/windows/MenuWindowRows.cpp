#include "MenuWindowRows.h"

#include "cheques/windows/frmBank.h"
#include "cheques/windows/frmCheque.h"
#include "cheques/printing/frmPrinter.h"
#include "cheques/printing/frmSelectPrinter2.h"
#include "core/printing/PeriodSummaryWindow.h"
#include "core/globals/sysGlobal.h"
#include "documents/editor/DocumentEditor.h"
#include "documents/onestep/OneStepSalesForm.h"
#include "platform/ado/Connection.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/printer/Printer.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmMain.h"
#include "shell/windows/frmUser.h"
#include "socialsecurity/members/TwinFormMembers.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/sps110window/frmSPS110.h"
#include "socialsecurity/twinwindows/frmSPS609.h"
#include "vat/pp30/frmPP30.h"
#include "vat/registers/VatRegisterWindow.h"
#include "withholding/certificatewindows/frmBiNaTiJai5.h"
#include "withholding/pnd1/frmPND1.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"
#include "withholding/pnd3/frmPND3.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/pnd54/frmPND54.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QToolButton>

#include <gtest/gtest.h>

namespace menuwindows {

namespace {

QString nth(const char* text, int n)
{
    return QString::fromUtf8(text) + QLatin1Char(' ') + QString::number(n);
}

// A line of goods or services typed into a document's (or a sale's) line boxes.
template <class W>
void typeLine(W& w, const QString& name)
{
    w.txtFieldListName.setText(name);
    w.txtFieldAmount.setText(QStringLiteral("2"));
    w.txtFieldUOM.setText(QStringLiteral("งาน"));
    w.txtFieldUnit.setText(QStringLiteral("1500"));
}

// A document's line, added to its grid.
void documentLine(DataEntryForm& form, int n)
{
    auto& w = static_cast<DocumentEditor&>(form);
    typeLine(w, nth("ค่าบริการ", n));
    w.Command1.Click();
}

// The buyer's (or supplier's) name and address in the boxes given.
std::function<Typed(int)> party(int name, int address)
{
    return [=](int n) { return Typed{{name, nth("บริษัท คู่ค้า จำกัด", n)}, {address, QStringLiteral("กรุงเทพฯ")}}; };
}

// A register's line of a tax invoice.
void vatLine(DataEntryForm& form, int n)
{
    auto& w = static_cast<VatRegisterWindow&>(form);
    w.txtTaxInvoiceNo.setText(QStringLiteral("INV-%1").arg(n));
    w.txtTaxInvoiceDetail.setText(QStringLiteral("ขายสินค้า"));
    w.txtTaxInvoiceDate.setText(QStringLiteral("01/02/2567"));
    w.txtValue.setText(QStringLiteral("1000"));
    w.txtVat_Total.setText(QStringLiteral("70"));
    w.txtPartnerTaxId.setText(QStringLiteral("0105551234567"));
    w.txtPartnerBranch.setText(QStringLiteral("สำนักงานใหญ่"));
    w.CmdAdd.Click();
}

// A certificate's payee, one of those the payee window added.
void certificatePayee(DataEntryForm& form, int)
{
    static_cast<frmBiNaTiJai5&>(form).DataCombo2.setText(nth("บริษัท ขนส่ง จำกัด", 1));
}

// A return's signer and withholder, every certificate of its period ticked.
// A PND1 return of every employee the employee window added, signed by
// the first of them.
void pnd1OfAll(DataEntryForm& form, int)
{
    auto& w = static_cast<frmPND1&>(form);
    w.DcboPayPerson().setText(QStringLiteral("นายสมชาย 1"));
    w.CboEmployee.setListIndex(0);
    w.CmdAdd.Click();
}

// A PND1K return of every employee, signed by the first of them.
void pnd1kOfAll(DataEntryForm& form, int)
{
    auto& w = static_cast<frmPND1K&>(form);
    w.DcboPayPerson().setText(QStringLiteral("นายสมชาย 1"));
    w.CboEmployee.setListIndex(0);
    w.CmdAdd.Click();
}

// A PND2 or PND2K return of every individual payee (one is put beside the
// companies the payee window added), signed by the first employee.
void pnd2OfAll(DataEntryForm& form, int)
{
    auto& w = static_cast<LineEntryReturnEditor&>(form);
    const vb::Variant code(QStringLiteral("P2"));
    gConnection->Execute(QStringLiteral("DELETE FROM PUTUKHARK WHERE PUTUKHARK_CODE = ?"), {code});
    gConnection->Execute(
        QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, IS_COMPANY) VALUES (?, ?, ?)"),
        {code, vb::Variant(QStringLiteral("นางสาว ผู้รับ")), vb::Variant(QStringLiteral("0"))});
    w.FillPayeeCombo();
    w.DcboPayPerson().setText(QStringLiteral("นายสมชาย 1"));
    w.CboEmployee.setListIndex(0);
    w.CmdAdd.Click();
}

// A line-entry return's print: its cover and pages viewers (`viewer` the
// name they start with) once their layouts (`layout` + "head.rpt" and
// "detail.rpt") are in the program folder; without them it names the
// missing layout and opens no viewer.
std::function<void(forms::Form&, forms::ScriptedDialogs&)> linePrint(const QString& viewer, const QString& layout)
{
    return [viewer, layout](forms::Form& form, forms::ScriptedDialogs&) {
        const auto viewers = [&viewer] {
            int n = 0;
            for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
                n += f->Visible() && f->Name().startsWith(viewer);
            return n;
        };
        const QDir folder(gAppPath);
        const bool laidOut = QFileInfo::exists(folder.filePath(QStringLiteral("Report/%1head.rpt").arg(layout)))
                             && QFileInfo::exists(folder.filePath(QStringLiteral("Report/%1detail.rpt").arg(layout)));
        const int before = viewers();
        vb::ScriptedMsgBox told;
        auto* button = forms::qtWidget(static_cast<DataEntryForm&>(form).Toolbar)->findChild<QToolButton*>(
            QStringLiteral("Print"));
        ASSERT_TRUE(button && button->isEnabled());
        button->click();
        if (laidOut) {
            EXPECT_EQ(viewers(), before + 2);
            EXPECT_TRUE(told.shown().empty());
        } else {
            EXPECT_EQ(viewers(), before);
            ASSERT_EQ(told.shown().size(), 1u);
            EXPECT_TRUE(told.last().prompt.contains(layout)) << told.last().prompt.toStdString();
        }
    };
}

void returnOfAll(DataEntryForm& form, int)
{
    auto& w = static_cast<CertificateReturnEditor&>(form);
    w.DcboPayPerson.setText(nth("นายสมชาย", 1));  // an employee the employee window added
    w.LoadCompanyAsWithholder();
    w.SelectAll.Click();
}

// The same on PND53: the certificates the certificate window stored are
// filed on it as well (their payees are companies).
void juristicReturnOfAll(DataEntryForm& form, int n)
{
    gConnection->Execute(QStringLiteral("UPDATE BIHARKNATIJAI SET P53 = '1'"));
    returnOfAll(form, n);
}

// An SPS1-10 return once the company's contribution settings are set and
// every employee is insured at a wage: the signer picked, every employee
// ticked.
void contributionReturnOfAll(DataEntryForm& form, int)
{
    auto& w = static_cast<frmSPS110&>(form);
    gConnection->Execute(QStringLiteral("UPDATE Company SET PSP_RATE = '5', PSP_RATE2 = '5', PSP_RATE_COMPANY = 5, "
                                        "PSP_LOWSALARY = '1650', PSP_HIGHSALARY = '15000'"));
    gConnection->Execute(QStringLiteral("UPDATE EMPLOYEE SET IS_PSK = '1', SALARY = 12345"));
    w.getLowHiData();
    w.txtFieldData(frmSPS110::BoxInsuredRate).setText(QStringLiteral("5"));
    w.txtFieldData(frmSPS110::BoxEmployerRate).setText(QStringLiteral("5"));
    w.LoadEmployeeGrid();
    w.DcboPayPerson.setText(nth("นายสมชาย", 1));  // an employee the employee window added
    w.SelectAll.Click();
}

// The SPS1-10 print: part 1 and part 2 in two viewers where the layouts are
// shipped; without them the print names the missing layout and opens
// nothing.
void contributionPrint(forms::Form& form, forms::ScriptedDialogs&)
{
    auto& w = static_cast<frmSPS110&>(form);
    const auto viewers = [] {
        int n = 0;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
            n += f->Name().startsWith(QLatin1String("frmPrintSPS110")) ? 1 : 0;
        return n;
    };
    const int before = viewers();
    vb::ScriptedMsgBox said;
    w.Toolbar.ButtonClick(w.Toolbar.Buttons(QStringLiteral("Print")));
    const QDir layouts(QDir(gAppPath).filePath(QStringLiteral("Report")));
    if (layouts.exists(QStringLiteral("reportsps110head.rpt")) && layouts.exists(QStringLiteral("reportsps110detail.rpt"))) {
        EXPECT_EQ(viewers(), before + 2);
        EXPECT_TRUE(said.shown().empty());
    } else {
        EXPECT_EQ(viewers(), before);
        ASSERT_EQ(said.shown().size(), 1u);
        EXPECT_TRUE(said.shown().front().prompt.contains(QStringLiteral(".rpt")));
    }
}

// An SPS1-03/1 or SPS6-09 form: the signer picked, every employee listed.
void twinFormOfAll(DataEntryForm& form, int)
{
    auto& w = static_cast<TwinLinesForm&>(form);
    w.DcboPayPerson.setText(nth("นายสมชาย", 1));
    w.linesPanel().CboEmployee.setListIndex(0);
    w.linesPanel().CmdAdd.Click();
}

// A twin's print: its form in a new viewer where its layout is shipped;
// without it the print names the missing layout and opens nothing.
std::function<void(forms::Form&, forms::ScriptedDialogs&)> twinPrint(const char* viewer, const char* layout)
{
    return [viewer, layout](forms::Form& form, forms::ScriptedDialogs&) {
        auto& w = static_cast<TwinLinesForm&>(form);
        const auto viewers = [viewer] {
            int n = 0;
            for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
                n += f->Name().startsWith(QLatin1String(viewer)) ? 1 : 0;
            return n;
        };
        const int before = viewers();
        vb::ScriptedMsgBox said;
        w.Toolbar.ButtonClick(w.Toolbar.Buttons(QStringLiteral("Print")));
        if (QDir(gAppPath).exists(QStringLiteral("Report/") + QLatin1String(layout))) {
            EXPECT_EQ(viewers(), before + 1);
            EXPECT_TRUE(said.shown().empty());
        } else {
            EXPECT_EQ(viewers(), before);
            ASSERT_EQ(said.shown().size(), 1u);
            EXPECT_TRUE(said.shown().front().prompt.contains(QStringLiteral(".rpt")));
        }
    };
}

// A one-step sale typed by hand and saved, the print answered yes: the
// print choice comes up for its three documents.
void saleAndPrint(forms::Form& form, forms::ScriptedDialogs&)
{
    auto& w = static_cast<OneStepSalesForm&>(form);
    w.txtName.setText(QStringLiteral("บริษัท ผู้ซื้อ จำกัด"));
    w.txtAddress.setText(QStringLiteral("กรุงเทพฯ"));
    w.txtContactName.setText(QStringLiteral("นาย ติดต่อ"));
    w.txtPONO.setText(QStringLiteral("PO-9"));
    w.TxtCustTaxID.setText(QStringLiteral("0105559876543"));
    typeLine(w, QStringLiteral("ค่าบริการ"));
    w.Command6.Click();
    vb::ScriptedMsgBox question;
    question.answer(vb::vbYes);
    w.CmdSave.Click();
    EXPECT_EQ(question.shown().size(), 1u);
    int choices = 0;
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
        choices += f->Name() == QLatin1String("frmPrintChoice") ? 1 : 0;
    EXPECT_EQ(choices, 1) << "no print choice";
}

// A summary of the period shown first.
void summaryPrint(forms::Form& form, forms::ScriptedDialogs&)
{
    auto& w = static_cast<PeriodSummaryWindow&>(form);
    w.cmdPrint.Click();
    EXPECT_NE(w.currentReport(), nullptr) << "no report shown";
}

// The monthly social-security summary, shown once its layout is in the
// program folder.
void spsSummaryPrint(forms::Form& form, forms::ScriptedDialogs& dialogs)
{
    if (QFileInfo::exists(QDir(gAppPath).filePath(QStringLiteral("Report/cRptSPSSummary.rpt"))))
        summaryPrint(form, dialogs);
}

// The monthly withholding summary, shown once its layout is in the program
// folder.
void paseSummaryPrint(forms::Form& form, forms::ScriptedDialogs& dialogs)
{
    if (QFileInfo::exists(QDir(gAppPath).filePath(QStringLiteral("Report/cRptPaseSummary.rpt"))))
        summaryPrint(form, dialogs);
}

// A cheque template's size.
void chequeSize(DataEntryForm& form, int)
{
    static_cast<frmBank&>(form).CboField(3).setListIndex(1);
}

// A user's password, typed twice.
void userPassword(DataEntryForm& form, int)
{
    auto& w = static_cast<frmUser&>(form);
    w.txtLevelData(101).setText(QStringLiteral("pass1234"));
    w.txtLevelData(102).setText(QStringLiteral("pass1234"));
}

// The toolbar's Print clicked, through Qt; true when a document was
// printed whole on the tests' printer (the PDF printer, into a file of the
// test's own).
bool printsOnPaper(forms::Form& form)
{
    auto& w = static_cast<DataEntryForm&>(form);
    auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(QStringLiteral("Print"));
    if (!button || !button->isEnabled())
        return false;
    const QTemporaryDir folder;
    const QString pdf = folder.filePath(QStringLiteral("printed.pdf"));
    printer::Printer& paper = printer::Printer::current();
    paper.setPdfFile(pdf);
    button->click();
    paper.setPdfFile(QString());
    return !paper.documentOpen() && QFileInfo(pdf).size() > 0;
}

// The printer window prints its outline of the cheque on the chosen
// printer, once the question is answered yes.
void printerOutline(forms::Form& form, forms::ScriptedDialogs&)
{
    vb::ScriptedMsgBox question;
    question.answer(vb::vbYes);
    EXPECT_TRUE(printsOnPaper(form)) << "nothing was drawn";
    EXPECT_EQ(question.shown().size(), 1u);
}

// A cheque, or a template's test page, prints on the printer picked in
// the print dialog.
void onPickedPrinter(forms::Form& form, forms::ScriptedDialogs& dialogs)
{
    dialogs.modal(QStringLiteral("frmSelectPrinter2"),
                  [](forms::Form& d) { static_cast<frmSelectPrinter2&>(d).OKButton.Click(); });
    EXPECT_TRUE(printsOnPaper(form)) << "nothing was drawn";
    EXPECT_EQ(dialogs.pending(), 0);
}

// A record window without a print.
Row adding(const char* window, std::function<Typed(int)> typed)
{
    return Row{window, Use::AddRecords, std::move(typed), {}, false, {}, 0, false};
}

// A document window: a buyer and a line each, printed to its print window.
Row document(const char* window, std::function<Typed(int)> typed, int searchBox = 0)
{
    return Row{window, Use::AddRecords, std::move(typed), documentLine, true, {}, searchBox, false};
}

// A record window whose print is a print window.
Row printed(const char* window, std::function<Typed(int)> typed, std::function<void(DataEntryForm&, int)> more,
            int searchBox)
{
    return Row{window, Use::AddRecords, std::move(typed), std::move(more), true, {}, searchBox, false};
}

// The same, whose save asks whether to print now (answered no).
Row asking(Row row)
{
    row.asksToPrint = true;
    return row;
}

Row editing(const char* window, std::function<Typed(int)> typed)
{
    return Row{window, Use::EditRecord, std::move(typed), {}, false, {}, 0, false};
}

Row report(const char* window, std::function<void(forms::Form&, forms::ScriptedDialogs&)> print = {})
{
    return Row{window, Use::Report, {}, {}, true, std::move(print), 0, false};
}
}  // namespace

const std::vector<Row>& Rows()
{
    static const std::vector<Row> rows = {
        adding("frmdoTran", [](int n) { return Typed{{1, QStringLiteral("010553600123%1").arg(n)}, {2, nth("สำนักงานบัญชี", n)}}; }),
        adding("frmPuTukHark", [](int n) {
             return Typed{{1, nth("บริษัท ขนส่ง จำกัด", n)}, {2, QStringLiteral("010554701%1").arg(n)}, {4, QStringLiteral("x")}};
         }),
        adding("frmPuTukHark54", [](int n) { return Typed{{1, nth("ผู้รับเงิน", n)}}; }),
        adding("frmEmployee", [](int n) {
             return Typed{{1, nth("นายสมชาย", n)}, {2, QStringLiteral("กรุงเทพฯ")}, {3, QStringLiteral("310050012345%1").arg(n)},
                          {5, QStringLiteral("พนักงานบัญชี")}, {6, QStringLiteral("18500")}, {9, QStringLiteral("350")}};
         }),
        adding("frmCustomer", [](int n) { return Typed{{1, nth("ร้าน", n)}, {2, QStringLiteral("ลำปาง")}}; }),
        adding("frmSupplier", [](int n) { return Typed{{1, nth("ห้างหุ้นส่วน", n)}, {2, QStringLiteral("นนทบุรี")}}; }),
        editing("frmCompany", [](int) { return Typed{}; }),
        editing("frmDetailPase", [](int) { return Typed{{1, QStringLiteral("5")}}; }),
        document("frmPurchaseOrder", party(8, 4), 1),
        document("frmQuotation", [](int n) { return Typed{{2, nth("บริษัท ลูกค้า จำกัด", n)}, {7, QStringLiteral("นางสาว ขายดี")}}; }),
        report("frmGoodsForm", saleAndPrint),  // a screen worked by its own buttons
        report("frmServiceForm", saleAndPrint),
        document("frmInvoice", party(5, 6)),
        document("frmReceipt", party(2, 3)),
        document("frmDeliveryNote", party(7, 3)),
        report("frmInvoiceSummary", summaryPrint),
        report("frmReceiptSummary", summaryPrint),
        report("frmPurchseOrderSummary", summaryPrint),
        report("frmPrintChequeSummary", summaryPrint),
        report("frmPrintSPSSummary", spsSummaryPrint),
        report("frmPrintPaseSummary", paseSummaryPrint),
        Row{"frmPrinter", Use::AddRecords,
            [](int) { return Typed{{frmPrinter::NameBox, printer::Printer::pdfDeviceName()}}; }, {}, true,
            printerOutline, 0, false},
        Row{"frmBank", Use::AddRecords, [](int n) { return Typed{{1, nth("ธนาคาร", n)}}; }, chequeSize, true, onPickedPrinter, 0,
            false},
        Row{"frmCheque", Use::AddRecords,
            [](int n) {
                return Typed{{frmCheque::PayeeBox, nth("บริษัท ผู้รับเงิน", n)}, {frmCheque::AmountBox, QStringLiteral("1500")}};
            },
            {}, true, onPickedPrinter, 0, false},
        asking(printed("frmBiNaTiJai5", [](int) { return Typed{{57, QStringLiteral("1000")}}; }, certificatePayee, 1)),
        asking(printed("frmPND3", [](int) { return Typed{}; }, returnOfAll, frmPND3::BoxId)),
        asking(printed("frmPND53", [](int) { return Typed{}; }, juristicReturnOfAll, frmPND53::BoxId)),
        printed("frmPND54",
                [](int n) {
                    return Typed{{pnd54::BoxWithholder, QStringLiteral("บริษัท ทดสอบ จำกัด")},
                                 {pnd54::BoxSignerName1, QStringLiteral("นายสมชาย")},
                                 {pnd54::BoxPayee70, nth("Overseas Partner Ltd", n)},
                                 {pnd54::BoxRate, QStringLiteral("15")},
                                 {pnd54::BoxIncome70, QStringLiteral("10,000.00")}};
                },
                {}, pnd54::BoxId),
        Row{"frmPND1", Use::AddRecords, [](int) { return Typed{}; }, pnd1OfAll, true,
            linePrint(QStringLiteral("frmPrintPND1"), QStringLiteral("reportpnd1")), frmPND1::BoxId, true},
        Row{"frmPND1K", Use::AddRecords, [](int) { return Typed{}; }, pnd1kOfAll, true,
            linePrint(QStringLiteral("frmPrintPND1K"), QStringLiteral("reportpnd1k")), frmPND1K::BoxId, true},
        Row{"frmPND2", Use::AddRecords, [](int) { return Typed{}; }, pnd2OfAll, true,
            linePrint(QStringLiteral("frmPrintPND2"), QStringLiteral("reportpnd2")), frmPND2::BoxId, true},
        Row{"frmPND2K", Use::AddRecords, [](int) { return Typed{}; }, pnd2OfAll, true,
            linePrint(QStringLiteral("frmPrintPND2K"), QStringLiteral("reportpnd2k")), frmPND2K::BoxId, true},
        asking(printed("frmPP30", [](int) { return Typed{}; }, {}, frmPP30::BoxNumber)),
        asking(Row{"frmSPS110", Use::AddRecords, [](int) { return Typed{}; }, contributionReturnOfAll, true,
                   contributionPrint, frmSPS110::BoxId, false}),
        asking(Row{"frmSPS1031", Use::AddRecords, [](int) { return Typed{}; }, twinFormOfAll, true,
                   twinPrint("frmPrintSPS1031", "reportsps1031.rpt"), twinform::BoxId, false}),
        asking(Row{"frmSPS609", Use::AddRecords, [](int) { return Typed{}; }, twinFormOfAll, true,
                   twinPrint("frmPrintSPS609", "reportsps609.rpt"), twinform::BoxId, false}),
        printed("frmVatBuy", [](int) { return Typed{}; }, vatLine, 8),
        printed("frmVatsale", [](int) { return Typed{}; }, vatLine, 8),
        Row{"frmUser", Use::AddRecords,
            [](int n) { return Typed{{0, QStringLiteral("clerk%1").arg(n)}, {2, nth("พนักงาน", n)}}; }, userPassword,
            false, {}, 0, false},
    };
    return rows;
}

QString CompanyDetails()
{
    return QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = 'IV', COMPANY_RECEIPT_PREFIX = 'RC', "
                          "COMPANY_DELIVERYNOTE_PREFIX = 'DN', RunningNumber = 0, VAT_AMOUNT = '7', "
                          "COMPANY_NAME = 'บริษัท ทดสอบ จำกัด', COMPANY_VATID = '0105551234567', "
                          "BOOKBANK = '1234567890', BOOKBRANCH = '000001', PSP_RATE = '5', PSP_RATE2 = '5', "
                          "PSP_LOWSALARY = '1650', PSP_HIGHSALARY = '15000', PSP_RATE_COMPANY = 5, "
                          "BRANCH = 'สาขาสำนักงานใหญ่'");
}

const Row* RowOf(const QString& window)
{
    for (const Row& row : Rows()) {
        if (window == QLatin1String(row.window))
            return &row;
    }
    return nullptr;
}

void WindowEntries(const QList<QAction*>& actions, const std::set<QString>& skipped, QList<QAction*>& found)
{
    for (QAction* a : actions) {
        if (a->isSeparator() || !a->isEnabled() || !a->isVisible())
            continue;
        if (a->menu())
            WindowEntries(a->menu()->actions(), skipped, found);
        else if (!skipped.count(a->text()))
            found << a;
    }
}

std::set<forms::Form*> ShownWindows()
{
    std::set<forms::Form*> shown;
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms()) {
        if (f->Name() != QLatin1String("frmMain") && f->Visible())
            shown.insert(f);
    }
    return shown;
}

void CloseWindows()
{
    const std::vector<forms::Form*> loaded = forms::FormRegistry::instance().loadedForms();
    for (forms::Form* f : loaded) {
        if (f->Name() != QLatin1String("frmMain") && f->IsLoaded())
            forms::Unload(*f);
    }
    forms::FormRegistry::instance().collect();
}

}  // namespace menuwindows
