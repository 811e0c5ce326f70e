/*
 * Follows a VAT register from its lines to the printed page. The print rows are first built
 * directly and compared cell by cell; then the sales and purchase windows are driven by clicks, on
 * registers typed in or stored beforehand, and the report's draw items are read back as text and
 * positions. Print windows are reached through forms::Default, so a test has to click Print before
 * it reads a report. Where one test goes through both registers in a loop, each round ends with
 * forget(). The last test checks pictures of the register windows themselves.
 */
#include "VatTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "vat/registerdata/VatPrintData.h"
#include "vat/registers/frmPrintVatBuy.h"
#include "vat/registers/frmPrintVatSale.h"
#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"
#include "PictureCheck.h"

#include <QDir>
#include <QFile>

namespace vattest {
namespace {

class VatPrint : public EngineVatFixture {
protected:
    // Walks the recordset from its first row to the end and leaves it there. A Null becomes the
    // word NULL, so it can be told from an empty text: INV-3 below has a Null VAT but an empty tax
    // number.
    static QStringList rows(ado::Recordset& rs)
    {
        QStringList out;
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext()) {
            QStringList cells;
            for (int i = 0; i < rs.fieldCount(); ++i) {
                const vb::Variant v = rs.value(i);
                cells << (v.isNull() ? QStringLiteral("NULL") : vb::TextOf(v));
            }
            out << cells.join(QLatin1Char('|'));
        }
        return out;
    }
    // Pages count from 0. Each draw item gives one entry, so contains() on the result matches an
    // item's whole text, not a part of it.
    static QStringList pageTexts(reports::Report& report, int page)
    {
        QStringList texts;
        for (const reports::DrawItem& item : report.page(page).items)
            texts << item.text;
        return texts;
    }
};

TEST_P(VatPrint, ThePrintDataHoldsOneRowPerLineWithTheHeader)
{
    std::vector<VatLine> lines = {
        {"1", "INV-1", "ขาย", "01/02/2567", "1,234.5", "86.42", "0105559876543", "สาขา 1"},
        {"2", "", "", "", "", "", "", ""},  // no tax-invoice number: not printed
        {"3", "INV-3", "ขาย", "02/02/2567", "100.00", "", "", ""},
    };
    const vatprint::Header header{"12", "2567", "บริษัท ก", "สถาน ก", "0105551234567", "สาขาใหญ่"};
    for (bool sales : {true, false}) {
        SCOPED_TRACE(sales ? "sales" : "purchase");
        const VatPrintFieldNames names =
            sales ? VatPrintFieldNames{"VatSale_month", "VatSale_year", "VatSale_Date", "VatSaleNo", "VatSaleDetail",
                                       "Sale_Total"}
                  : VatPrintFieldNames{"Vatbuy_month", "Vatbuy_year", "Vatbuy_Date", "VatbuyNo", "VatbuyDetail",
                                       "buy_Total"};
        const std::shared_ptr<ado::Recordset> rs = vatprint::build(names, header, lines);
        ASSERT_EQ(rs->fieldCount(), 15);
        // Field positions count from 0: 8 is the invoice number and 10 the value. Their names come
        // from the caller, as the two registers name them differently.
        EXPECT_EQ(rs->fieldInfo(10).name, names.value);
        EXPECT_EQ(rs->fieldInfo(8).name, names.number);
        EXPECT_EQ(rows(*rs),
                  (QStringList{"1|12|2567|บริษัท ก|สถาน ก|0105551234567|1|01/02/2567|INV-1|ขาย|1234.5|86.42|สาขาใหญ่|"
                               "0105559876543|สาขา 1",
                               "2|12|2567|บริษัท ก|สถาน ก|0105551234567|3|02/02/2567|INV-3|ขาย|100|NULL|สาขาใหญ่||"}));
    }
    // An amount that is no number stops the print, naming the line.
    lines[2].vat = QStringLiteral("1-2");
    try {
        // The message has to give the line's number in the register, 3, although it would be only
        // the second row printed.
        vatprint::build({"a", "b", "c", "d", "e", "f"}, header, lines);
        FAIL() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("รายการที่ 3")));
    }
    // Without lines the header still prints.
    const auto empty = vatprint::build({"a", "b", "c", "d", "e", "f"}, header, {});
    // One row carries the header, with 0 as its row number and Null in each cell that would come
    // from a line.
    EXPECT_EQ(rows(*empty), QStringList{"0|12|2567|บริษัท ก|สถาน ก|0105551234567|NULL|NULL|NULL|NULL|NULL|NULL|สาขาใหญ่|"
                                        "NULL|NULL"});
}

TEST_P(VatPrint, PrintingShowsTheRegisterWithTheCompanysTextsAndRebinds)
{
    gConnection->Execute(QStringLiteral("UPDATE Company SET IS_APPEND_ADDSTEL = '0', COMPANY_FAX = '02-333'"));
    frmVatsale& w = window<frmVatsale>();
    click(w, QStringLiteral("Add"));
    addLine(w, {"INV-1", "ขาย", "01/02/2567", "100", "7"});
    click(w, QStringLiteral("Save"));
    click(w, QStringLiteral("Print"));
    // The reference is kept through the second print below, which has to reach this same window.
    auto& print = forms::Default<frmPrintVatSale>();
    ASSERT_TRUE(print.IsLoaded());
    EXPECT_EQ(print.Caption(), QStringLiteral("พิมพ์ใบรายงานภาษีขาย"));
    reports::Report& report = print.Report();
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyName")), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyAddr")), QStringLiteral("12/3 ถนนสุขุมวิท 10110"));
    EXPECT_EQ(report.text(QStringLiteral("TextCompanyTel")), QStringLiteral("โทร 02-111-2222, โทรสาร 02-333"));
    EXPECT_TRUE(report.missingFields().isEmpty()) << report.missingFields().join(QLatin1Char(',')).toStdString();
    ASSERT_EQ(report.pageCount(), 1);
    QStringList texts = pageTexts(report, 0);
    EXPECT_TRUE(texts.contains(QStringLiteral("INV-1")));
    EXPECT_FALSE(texts.contains(QStringLiteral("รวมหน้านี้")));  // one page: no page totals
    // A second print while the window is open shows the new register.
    click(w, QStringLiteral("Edit"));
    addLine(w, {"INV-2", "ขาย", "02/02/2567", "200", "14"});
    click(w, QStringLiteral("Save"));
    click(w, QStringLiteral("Print"));
    // Compares pointers: the open window must hold the very recordset that gReportRecordset now
    // holds, not merely one with equal rows.
    EXPECT_EQ(print.rs.get(), gReportRecordset.get());
    // The report is asked for again, so the check doesn't rely on the reference taken before the
    // second print.
    EXPECT_TRUE(pageTexts(print.Report(), 0).contains(QStringLiteral("INV-2")));
    const QString pdf = QDir(db->folder()).filePath(QStringLiteral("vat.pdf"));
    print.Report().exportPdf(pdf);
    // A file that was never written has size 0 and fails here too.
    EXPECT_GT(QFile(pdf).size(), 1000);
}

TEST_P(VatPrint, ALongRegisterPrintsThePagesTotalsOnEveryPage)
{
    // 70 lines of 1,000.00 and 70.00 add up to the stored totals, 70,000.00 and 4,900.00, which
    // are looked for on the last page.
    QStringList lines;
    for (int i = 1; i <= 70; ++i)
        lines << QStringLiteral("INV-%1|1,000.00|70.00").arg(i);
    storeRegister(false, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2567"), lines,
                  QStringLiteral("70,000.00"), QStringLiteral("4,900.00"));
    frmVatBuy& w = window<frmVatBuy>();
    click(w, QStringLiteral("Print"));
    reports::Report& report = forms::Default<frmPrintVatBuy>().Report();
    EXPECT_TRUE(report.missingFields().isEmpty()) << report.missingFields().join(QLatin1Char(',')).toStdString();
    const int pages = report.pageCount();
    // The exact page count is left open, but one page would carry no page totals and make the loop
    // below meaningless.
    ASSERT_GT(pages, 1);
    for (int p = 0; p < pages; ++p) {
        SCOPED_TRACE(p);
        EXPECT_TRUE(pageTexts(report, p).contains(QStringLiteral("รวมหน้านี้")));
    }
    EXPECT_TRUE(pageTexts(report, pages - 1).contains(QStringLiteral("70,000.00")));
    EXPECT_TRUE(pageTexts(report, pages - 1).contains(QStringLiteral("4,900.00")));
}

TEST_P(VatPrint, ALongDescriptionAndBranchWrapTheirRowAndTheMonthPrintsByItsName)
{
    // A description of 99 characters and a branch of 47, in December.
    const QString detail = QStringLiteral("ค่าบริการออกแบบและติดตั้งระบบเครือข่ายคอมพิวเตอร์ภายในอาคารสำนักงานพร้อมอุปกรณ์ค่าแรงงานและค่าเดินท");
    const QString branch = QStringLiteral("สาขาที่ 00012 อาคารสาทรธานีทาวเวอร์ ชั้นสิบเจ็ด");
    // size() counts UTF-16 units, so Thai vowel signs and tone marks above or below a letter count
    // as well. The two checks keep the texts at the intended length if someone edits them.
    ASSERT_EQ(detail.size(), 99);
    ASSERT_EQ(branch.size(), 47);
    for (bool sales : {true, false}) {
        SCOPED_TRACE(sales ? "sales" : "purchase");
        // INV-2 stays short; it is there to show where the row after the tall one starts.
        storeRegister(sales, QStringLiteral("1"), QStringLiteral("12"), QStringLiteral("2567"),
                      {"INV-1|1,000.00|70.00", "INV-2|1.00|0.07"});
        // The stored lines give only number, value and VAT, so the long texts are put in
        // afterwards, on INV-1 alone.
        gConnection->Execute(sales ? QStringLiteral("UPDATE VatSale_Detail SET TaxInvoiceDetail = ?, "
                                                    "TaxInvoiceCustBranch = ? WHERE TaxInvoiceNo = 'INV-1'")
                                   : QStringLiteral("UPDATE VatBuy_Detail SET TaxInvoiceDetail = ?, "
                                                    "TaxInvoiceCustBranch = ? WHERE TaxInvoiceNo = 'INV-1'"),
                             {detail, branch});
        // The company's own branch and place, as long, head the register.
        gConnection->Execute(sales ? QStringLiteral("UPDATE VatSale SET CompanyBranch = ?, LocationName = ?")
                                   : QStringLiteral("UPDATE VatBuy SET CompanyBranch = ?, LocationName = ?"),
                             {branch, detail});
        // Both branches are cast to the common base because a conditional expression needs one
        // type for its two results.
        VatRegisterWindow& w = sales ? static_cast<VatRegisterWindow&>(window<frmVatsale>())
                                     : static_cast<VatRegisterWindow&>(window<frmVatBuy>());
        click(w, QStringLiteral("Print"));
        reports::Report& report =
            sales ? forms::Default<frmPrintVatSale>().Report() : forms::Default<frmPrintVatBuy>().Report();
        // Both rows have to be on page 0, since their positions are compared there.
        ASSERT_EQ(report.pageCount(), 1);
        EXPECT_TRUE(report.warnings().filter(QStringLiteral("cut")).isEmpty())
            << report.warnings().join(QLatin1Char('\n')).toStdString();
        // The invoice number is short and unique on the page, so its top edge serves as the top of
        // the row.
        const reports::DrawItem* row = nullptr;
        for (const reports::DrawItem& item : report.page(0).items)
            if (item.text == QLatin1String("INV-1"))
                row = &item;
        ASSERT_NE(row, nullptr);
        const reports::DrawItem* wrapped[2] = {};
        const reports::DrawItem* nextRow = nullptr;
        bool december = false;
        // A text broken into lines here: its lines, whatever blanks end them.
        const auto same = [](const QString& drawn, const QString& text) {
            return QString(drawn).remove(u'\n').remove(u' ') == QString(text).remove(u' ');
        };
        for (const reports::DrawItem& item : report.page(0).items) {
            // The same two texts also stand in the register's heading, so text alone would not do:
            // an item counts only if its top is within 0.01 of the invoice number's.
            const bool inRow = qAbs(item.rect.top() - row->rect.top()) < 0.01;
            if (same(item.text, detail) && inRow)
                wrapped[0] = &item;
            if (same(item.text, branch) && inRow)
                wrapped[1] = &item;
            if (item.text == QLatin1String("INV-2"))
                nextRow = &item;
            december |= item.text == QStringLiteral("ธันวาคม");
            // Compares whole texts: the month must not be drawn as the bare number, while a 12
            // inside a longer text would pass.
            EXPECT_NE(item.text, QStringLiteral("12"));
        }
        EXPECT_TRUE(december);
        ASSERT_NE(nextRow, nullptr);
        for (const reports::DrawItem* item : wrapped) {
            // Still null if the text was not found in the row, whether missing, shortened or drawn
            // at another height.
            ASSERT_NE(item, nullptr);
            EXPECT_GT(item->rect.height(), 5.5) << "the row grows to hold its lines";
            EXPECT_LE(item->rect.bottom(), nextRow->rect.top() + 0.01) << "the next row starts below it";
        }
        forget();
    }
}

TEST_P(VatPrint, AnAmountThatIsNoNumberStopsThePrint)
{
    storeRegister(true, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2567"), {"A|1.00|0.07", "B|x|0.07"});
    frmVatsale& w = window<frmVatsale>();
    // The answer is set before the click because the message comes up while Print is being
    // handled.
    msgs.answer(vb::vbOK);
    click(w, QStringLiteral("Print"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("รายการที่ 2")));
    // Goes through the loaded forms by name, so the test also fails if the print window opened
    // despite the message.
    for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
        EXPECT_NE(f->Name(), QStringLiteral("frmPrintVatSale"));
}

TEST_P(VatPrint, BothTabsOfBothRegistersPassThePictureCheck)
{
    storeRegister(true, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2567"), {"A|1.00|0.07"});
    storeRegister(false, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("2567"), {"A|1.00|0.07"});
    for (bool sales : {true, false}) {
        VatRegisterWindow& w = sales ? static_cast<VatRegisterWindow&>(shownWindow<frmVatsale>())
                                     : static_cast<VatRegisterWindow&>(shownWindow<frmVatBuy>());
        // The pictures are taken while editing, after Edit and before Cancel.
        click(w, QStringLiteral("Edit"));
        for (int tab : {0, 1}) {
            w.SSTab1.setTab(tab);
            // Register and tab together make the name, from vatsale-tab0 to vatbuy-tab1, so the
            // four pictures stay apart.
            picturecheck::CheckPicture(
                w, QStringLiteral("%1-tab%2").arg(sales ? QStringLiteral("vatsale") : QStringLiteral("vatbuy")).arg(tab));
        }
        click(w, QStringLiteral("Cancel"));
        forget();
    }
}

// TEST_P bodies run only through this line, once for each value bothEngines() gives.
INSTANTIATE_TEST_SUITE_P(Engines, VatPrint, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
