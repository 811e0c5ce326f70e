#pragma once

// The windows of the main menu that open on records, as a table of cases
// for the first-record benchmarks of both engines (WindowsFirstRecordBenchmark
// on SQLite, ServerWindowsBenchmark on the server), over the busy year of
// BusyYearDatabase.h. Each case is the window's New and Load, as the menu
// opens it, to its first record shown, and what shows that it is there:
// a data-entry window's counter ("1/100000"), a summary window's buyer
// list, a one-step sale's new invoice number. One measure serves every
// case: the wall time of the open (a fixed number of runs, the window
// closed outside the timing), failed when a message box was shown or the
// window does not show what it should.
#include "BenchApplication.h"
#include "BenchDatabases.h"
#include "BusyYearDatabase.h"

#include "cheques/printing/frmPrinter.h"
#include "cheques/windows/frmBank.h"
#include "cheques/windows/frmCheque.h"
#include "cheques/windows/frmPrintChequeSummary.h"
#include "core/globals/sysGlobal.h"
#include "core/printing/PeriodSummaryWindow.h"
#include "core/record/DataEntryForm.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/onestep/OneStepSalesForm.h"
#include "documents/onestep/frmGoodsForm.h"
#include "documents/onestep/frmServiceForm.h"
#include "documents/printing/frmInvoiceSummary.h"
#include "documents/printing/frmPurchseOrderSummary.h"
#include "documents/printing/frmReceiptSummary.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "documents/quotations/frmQuotation.h"
#include "masterdata/windows/frmCompany.h"
#include "masterdata/windows/frmCustomer.h"
#include "masterdata/windows/frmDetailPase.h"
#include "masterdata/windows/frmEmployee.h"
#include "masterdata/windows/frmPuTukHark.h"
#include "masterdata/windows/frmPuTukHark54.h"
#include "masterdata/windows/frmSupplier.h"
#include "masterdata/windows/frmdoTran.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"
#include "shell/windows/frmUser.h"
#include "socialsecurity/sps110window/frmSPS110.h"
#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"
#include "socialsecurity/window/frmPrintSPSSummary.h"
#include "vat/pp30/frmPP30.h"
#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"
#include "withholding/certificatewindows/frmBiNaTiJai5.h"
#include "withholding/pnd1/frmPND1.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"
#include "withholding/pnd3/frmPND3.h"
#include "withholding/pnd53/frmPND53.h"
#include "withholding/pnd54/frmPND54.h"
#include "withholding/summary/frmPrintPaseSummary.h"

#include <QCoreApplication>
#include <QString>

#include <benchmark/benchmark.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace bench {

struct FirstRecordWindow {
    const char* name;                  // the window's class, "frmCustomer"
    forms::Form& (*open)();            // New and Load
    QString (*shown)(forms::Form&);    // what it shows once its first record is there
    std::function<QString()> expected; // what that must be, read from the database
};

// A single number the database gives (a count), through gConnection.
inline int firstRecordCount(const QString& sql)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly);
    return rs.IsEOF() ? -1 : vb::CLng(rs.value(0));
}

template <class W>
forms::Form& openFirstRecordWindow()
{
    auto& w = forms::New<W>();
    forms::Load(w);
    return w;
}

inline QString recordCounter(forms::Form& w)
{
    return dynamic_cast<DataEntryForm&>(w).txtRecords.Text();
}

// "1/N", N the rows of `table`.
inline std::function<QString()> firstOf(const char* table)
{
    return [table] {
        return QStringLiteral("1/%1").arg(firstRecordCount(QStringLiteral("SELECT COUNT(*) FROM ") + QLatin1String(table)));
    };
}

inline QString summaryLists(forms::Form& w)
{
    auto& summary = dynamic_cast<PeriodSummaryWindow&>(w);
    return QStringLiteral("%1 months, %2 years, %3 names")
        .arg(summary.CboMonth.ListCount())
        .arg(summary.CboYear.ListCount())
        .arg(summary.CboCustomers.ListCount());
}

// The lists of a summary window: `months` entries (the twelve, and "all"
// where it has it), twelve years, "all" and each buyer of `column` in
// `table` once (none without a buyer list).
inline std::function<QString()> summaryOf(const char* table, const char* column, int months = 13)
{
    return [table, column, months] {
        int names = 0;
        if (table) {
            ado::Recordset rs;
            rs.Open(QStringLiteral("SELECT DISTINCT %1 FROM %2").arg(QLatin1String(column), QLatin1String(table)),
                    *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
            names = rs.RecordCount();
        }
        return QStringLiteral("%1 months, 12 years, %2 names").arg(months).arg(names + 1);
    };
}

inline QString newInvoiceNumber(forms::Form& w)
{
    return dynamic_cast<OneStepSalesForm&>(w).txtInvoiceID.Text();
}

// The one-step sale's numbers run on from the highest of the year's
// invoices, receipts and delivery notes: here the last invoice's, its
// running part written in the six digits of the stored numbers.
inline QString nextInvoiceNumber()
{
    return QStringLiteral("IV69%1").arg(BusyYear::invoices() + 1, 6, 10, QLatin1Char('0'));
}

inline const std::vector<FirstRecordWindow>& firstRecordWindows()
{
    static const std::vector<FirstRecordWindow> windows = {
        // master data
        {"frmCompany", openFirstRecordWindow<frmCompany>, recordCounter, firstOf("Company")},
        {"frmCustomer", openFirstRecordWindow<frmCustomer>, recordCounter, firstOf("CUSTOMER")},
        {"frmSupplier", openFirstRecordWindow<frmSupplier>, recordCounter, firstOf("SUPPLIER")},
        {"frmEmployee", openFirstRecordWindow<frmEmployee>, recordCounter, firstOf("EMPLOYEE")},
        {"frmPuTukHark", openFirstRecordWindow<frmPuTukHark>, recordCounter, firstOf("PUTUKHARK")},
        {"frmPuTukHark54", openFirstRecordWindow<frmPuTukHark54>, recordCounter, firstOf("PUTUKHARK_54")},
        {"frmdoTran", openFirstRecordWindow<frmdoTran>, recordCounter, firstOf("DOTRAN")},
        {"frmDetailPase", openFirstRecordWindow<frmDetailPase>, recordCounter, firstOf("DetailPase")},
        {"frmUser", openFirstRecordWindow<frmUser>, recordCounter, firstOf("LOGIN")},
        // documents
        {"frmQuotation", openFirstRecordWindow<frmQuotation>, recordCounter, firstOf("Quotation")},
        {"frmPurchaseOrder", openFirstRecordWindow<frmPurchaseOrder>, recordCounter, firstOf("PurchaseOrder")},
        {"frmInvoice", openFirstRecordWindow<frmInvoice>, recordCounter, firstOf("Invoice")},
        {"frmReceipt", openFirstRecordWindow<frmReceipt>, recordCounter, firstOf("Receipt")},
        {"frmDeliveryNote", openFirstRecordWindow<frmDeliveryNote>, recordCounter, firstOf("DeliveryOrder")},
        {"frmGoodsForm", openFirstRecordWindow<frmGoodsForm>, newInvoiceNumber, nextInvoiceNumber},
        {"frmServiceForm", openFirstRecordWindow<frmServiceForm>, newInvoiceNumber, nextInvoiceNumber},
        {"frmInvoiceSummary", openFirstRecordWindow<frmInvoiceSummary>, summaryLists,
         summaryOf("Invoice", "InvoiceName")},
        {"frmReceiptSummary", openFirstRecordWindow<frmReceiptSummary>, summaryLists,
         summaryOf("Receipt", "ReceiptName")},
        {"frmPurchseOrderSummary", openFirstRecordWindow<frmPurchseOrderSummary>, summaryLists,
         summaryOf("PurchaseOrder", "PurchaseOrderName")},
        // VAT
        {"frmVatsale", openFirstRecordWindow<frmVatsale>, recordCounter, firstOf("VatSale")},
        {"frmVatBuy", openFirstRecordWindow<frmVatBuy>, recordCounter, firstOf("VatBuy")},
        {"frmPP30", openFirstRecordWindow<frmPP30>, recordCounter, firstOf("PP30")},
        // withholding
        {"frmBiNaTiJai5", openFirstRecordWindow<frmBiNaTiJai5>, recordCounter, firstOf("BIHARKNATIJAI")},
        {"frmPND3", openFirstRecordWindow<frmPND3>, recordCounter, firstOf("PND3")},
        {"frmPND53", openFirstRecordWindow<frmPND53>, recordCounter, firstOf("PND53")},
        {"frmPND1", openFirstRecordWindow<frmPND1>, recordCounter, firstOf("PND1")},
        {"frmPND1K", openFirstRecordWindow<frmPND1K>, recordCounter, firstOf("PND1K")},
        {"frmPND2", openFirstRecordWindow<frmPND2>, recordCounter, firstOf("PND2")},
        {"frmPND2K", openFirstRecordWindow<frmPND2K>, recordCounter, firstOf("PND2K")},
        {"frmPND54", openFirstRecordWindow<frmPND54>, recordCounter, firstOf("PND54")},
        {"frmPrintPaseSummary", openFirstRecordWindow<frmPrintPaseSummary>, summaryLists,
         summaryOf(nullptr, nullptr, 12)},
        // social security
        {"frmSPS110", openFirstRecordWindow<frmSPS110>, recordCounter, firstOf("SPS110")},
        {"frmSPS1031", openFirstRecordWindow<frmSPS1031>, recordCounter, firstOf("SPS1031")},
        {"frmSPS609", openFirstRecordWindow<frmSPS609>, recordCounter, firstOf("SPS609")},
        {"frmPrintSPSSummary", openFirstRecordWindow<frmPrintSPSSummary>, summaryLists, summaryOf(nullptr, nullptr)},
        // cheques
        {"frmCheque", openFirstRecordWindow<frmCheque>, recordCounter, firstOf("Cheque")},
        {"frmBank", openFirstRecordWindow<frmBank>, recordCounter, firstOf("Bank")},
        {"frmPrinter", openFirstRecordWindow<frmPrinter>, recordCounter, firstOf("Printer")},
        {"frmPrintChequeSummary", openFirstRecordWindow<frmPrintChequeSummary>, summaryLists,
         summaryOf(nullptr, nullptr)},
    };
    return windows;
}

// Runs of each open: the first record comes in milliseconds, and the
// untimed close of each run is not cheap, so the number is fixed.
constexpr int kFirstRecordRuns = 3;

// The window opened to its first record, on whatever gConnection is.
inline void measureFirstRecord(benchmark::State& state, const FirstRecordWindow& window)
{
    // The company the main window finds at its start.
    const QString company = std::exchange(gCompanyId, QStringLiteral("1"));
    vb::ScriptedMsgBox msgs;
    QString shown;
    for (auto _ : state) {
        forms::Form& w = window.open();
        shown = window.shown(w);
        state.PauseTiming();
        forms::Unload(w);
        forms::FormRegistry::instance().clear();
        QCoreApplication::sendPostedEvents();
        state.ResumeTiming();
    }
    gCompanyId = company;
    if (failed(state, msgs))
        return;
    const QString expected = window.expected();
    if (shown != expected)
        state.SkipWithError(("shows " + shown.toStdString() + " where " + expected.toStdString() + " was due").c_str());
}

// Registers `measure` for every window as "<prefix><window>".
inline bool registerFirstRecordWindows(const std::string& prefix,
                                       void (*measure)(benchmark::State&, const FirstRecordWindow&))
{
    for (const FirstRecordWindow& window : firstRecordWindows()) {
        benchmark::RegisterBenchmark((prefix + window.name).c_str(),
                                     [measure, &window](benchmark::State& state) { measure(state, window); })
            ->Unit(benchmark::kMillisecond)
            ->Iterations(kFirstRecordRuns)
            ->UseRealTime();
    }
    return true;
}

}  // namespace bench
