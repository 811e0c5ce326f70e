// The five business documents filled as a real company fills them: its
// name, address, telephone, fax and branch at the head, a customer like it,
// forty lines of long Thai item names and totals in the tens of millions.
// Every page prints whole, keeps lines with its footers, and breaks its
// values only at their blanks.
#include "DocumentPrintRun.h"
#include "DocumentTestSupport.h"
#include "RealCompany.h"
#include "WholePrint.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/CompanyPrintTexts.h"
#include "core/text/Thai_baht.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/reports/Report.h"

using namespace doctest;

namespace {

using realcompany::FortyLines;

// Prints each kind in printedDocuments() with the same oversized content and examines the finished
// pages. prepare() writes the company into the database, print() joins the layout,
// documentFields() and the forty lines into a recordset, and the preview window shows it through
// gReportRecordset. filledValues() gathers the same texts again, so the page checks look for what
// was really filled in. Totals and line amounts both come from FortyLines.
const QString kPaymentTerm = QStringLiteral("เครดิต 30 วัน นับจากวันส่งมอบสินค้า");
const QString kComment =
    QStringLiteral("ส่งสินค้าที่คลังสินค้า อาคารสาทรซิตี้ทาวเวอร์ ชั้น 12 ภายในวันที่ 31 มกราคม 2567");

// Quantity and price are the same fixed texts on each line. The amount is taken by index from
// FortyLines, which also supplies the totals and the last amount looked for on the last page.
std::vector<PrintLine> fortyLines()
{
    std::vector<PrintLine> lines;
    for (int i = 0; i < FortyLines::count; ++i)
        lines.push_back({FortyLines::name(i), QString(), QStringLiteral("1,000.00"), QStringLiteral("2,336.45"),
                         FortyLines::amountOf(i)});
    return lines;
}

class DocumentRealCompanyPrint : public DocumentFixture {
protected:
    void prepare() override
    {
        // A column name cannot be a bound parameter, so it goes into the SQL text, while the value
        // is bound and needs no quoting. There is no WHERE: each row of Company is changed.
        for (const auto& [column, value] : realcompany::companyColumns())
            gConnection->Execute(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {vb::Variant(value)});
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_FAX = ?, BRANCH = ?, IS_APPEND_ADDSTEL = '0'"),
                             {vb::Variant(realcompany::kFax), vb::Variant(realcompany::kBranchName)});
    }
    void TearDown() override
    {
        gReportRecordset.reset();
        DocumentFixture::TearDown();
    }

    // The document's own fields, whatever its layout names them.
    static std::map<QString, QString> documentFields(const PrintedDocument& d)
    {
        // Layouts name a field either by a fixed name or by the kind's prefix and a common ending.
        // With the prefix "Invoice", "Name" becomes "InvoiceName".
        const QString prefix = QString::fromLatin1(d.prefix);
        std::map<QString, QString> fields = {
            {QStringLiteral("Header"), QStringLiteral("Document::เอกสาร")},
            {QStringLiteral("Total"), FortyLines::total()},
            {QStringLiteral("VAT"), FortyLines::totalVat()},
            {QStringLiteral("TotalVAT"), FortyLines::netTotal()},
            {QStringLiteral("SalePercen"), QStringLiteral("0")},
            {QStringLiteral("ThaiTotal"),
             QStringLiteral("***") + ThaiBahtText(Money::parse(FortyLines::netTotal())) + QStringLiteral("***")},
            {QStringLiteral("DeliveryCustTaxID"), realcompany::kCustomerTaxId},
            {QStringLiteral("DeliveryCustBranch"), realcompany::kCustomerBranch},
            {QStringLiteral("InvoiceNo"), QStringLiteral("IV6701-00042")},
            {QStringLiteral("OrdererName"), realcompany::kContact},
        };
        // TAXID and TaxID are separate entries, because the map's keys are case-sensitive and a
        // layout may use either spelling.
        const std::pair<const char*, QString> own[] = {
            {"No", QStringLiteral("DOC6701-00042")},
            {"Date", QStringLiteral("15/01/2567")},
            {"TAXID", realcompany::kTaxId},
            {"TaxID", realcompany::kTaxId},
            {"Name", realcompany::kCustomer},
            {"Address", realcompany::oneLineAddress()},
            {"Phone", realcompany::kPhone},
            {"Fax", realcompany::kFax},
            {"CustTaxID", realcompany::kCustomerTaxId},
            {"CustBranch", realcompany::kCustomerBranch},
            {"PONO", QStringLiteral("PO6701-00123/2567")},
            {"Ref", QStringLiteral("PO6701-00123/2567")},
            {"PaymentTerm", kPaymentTerm},
            {"Validity", QStringLiteral("30 วัน")},
            {"Attn", realcompany::kContact},
            {"ContactName", realcompany::kContact},
            {"SignName", realcompany::kPerson},
            {"Comment", kComment},
            {"Sale", QStringLiteral("0.00")},
        };
        // Runs after the fixed names and wins over them. With the prefix "Invoice", "No" becomes
        // "InvoiceNo" and its DOC6701-00042 replaces IV6701-00042.
        for (const auto& [field, value] : own)
            fields[prefix + QString::fromLatin1(field)] = value;
        // A kind without a copy field has a null pointer here, and fromLatin1 of null would add a
        // field with an empty name. "0" stands for the single unnumbered set.
        if (d.copyField)
            fields[QString::fromLatin1(d.copyField)] = QStringLiteral("0");
        return fields;
    }

    reports::Report& print(const PrintedDocument& d, const std::vector<PrintLine>& lines)
    {
        // The window is opened first because the recordset is built from its report's layout. The
        // global has to be filled before showPrintData(), which is given no data of its own. The
        // report returned belongs to the window, so callers use it only while that window lives.
        PrintPreviewWindow& w = d.open();
        gReportRecordset = documentPrintData(w.Report().layout(), documentFields(d), lines);
        w.showPrintData();
        return w.Report();
    }

    // Every text filled in: the fields, the lines and the company's texts.
    static QStringList filledValues(const PrintedDocument& d)
    {
        QStringList values = realcompany::kItemNames;
        for (const auto& [field, value] : documentFields(d))
            values << value;
        // The company texts are read back the way the print reads them, so the expected address is
        // the composed text and not the raw columns. Without a company they are left out.
        const std::optional<CompanyPrintTexts> company = CompanyPrintTexts::read();
        if (company)
            values << company->name << company->address << company->telephone << company->branch;
        return values;
    }
};

TEST_F(DocumentRealCompanyPrint, FortyLongLinesPrintWholeOnPagesThatEachKeepALine)
{
    // Guards the test data: shorter names would not strain the layout. size() counts UTF-16 units,
    // so each Thai vowel sign and tone mark counts as one of the 60.
    for (const QString& name : realcompany::kItemNames)
        ASSERT_EQ(name.size(), 60) << name.toStdString();
    const std::vector<PrintLine> lines = fortyLines();
    for (const PrintedDocument& d : printedDocuments()) {
        SCOPED_TRACE(d.what);
        reports::Report& report = print(d, lines);
        wholeprint::expectPrintsWhole(report, filledValues(d));
        wholeprint::expectEveryPageKeepsARow(report, realcompany::kItemNames);
        const int pages = report.pageCount();
        // On a single page the checks of repeated heads and of the last page would say nothing
        // about page breaks.
        ASSERT_GE(pages, 2);
        for (int p = 0; p < pages; ++p) {
            // Seller and buyer have to appear on every page, not only the first.
            for (const QString& head : {realcompany::kName, realcompany::kCustomer})
                EXPECT_GE(wholeprint::countOnPage(report.page(p), head), 1) << head.toStdString() << " on page " << p + 1;
        }
        // Looking for the last line's amount beside the three totals shows that the totals are not
        // carried onto a page without a line.
        wholeprint::expectOnceOnTheLastPage(report, {FortyLines::total(), FortyLines::totalVat(), FortyLines::netTotal(), FortyLines::lastAmount()});
        forget();
    }
}

}  // namespace
