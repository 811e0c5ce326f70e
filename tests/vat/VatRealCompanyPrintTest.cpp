// The sales and purchase registers of a real company, with its telephone
// and fax on the address line as its profile asks: forty long lines in the
// tens of millions print whole, each page keeps lines with its totals, and
// the values break only at their blanks.
#include "VatTestSupport.h"

#include "RealCompany.h"
#include "WholePrint.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/CompanyPrintTexts.h"
#include "platform/ado/Connection.h"
#include "platform/reports/Report.h"
#include "vat/registers/frmPrintVatBuy.h"
#include "vat/registers/frmPrintVatSale.h"
#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"

namespace vattest {
namespace {

using realcompany::FortyLines;

// The telephone as the company keeps it, its fax in the same box.
const QString kPhoneAndFax = realcompany::kPhone + QStringLiteral(" แฟกซ์ ") + realcompany::kFax;

// The two inserts of a register bind their placeholders in the same order as those of the other
// register, so one argument list in prepare() fills either table.
struct Register {
    const char* what;
    bool sales;
    const char* header;  // the insert of the register's row
    const char* line;    // the insert of one line
};

const Register kRegisters[] = {
    {"sales", true,
     "INSERT INTO VatSale (VatSaleNo, VatSale_Month, VatSale_Year, CompanyName, LocationName, VatID, CompanyBranch, "
     "Sale_Total, Vat_Total) VALUES ('1', '12', '2567', ?, ?, ?, ?, ?, ?)",
     "INSERT INTO VatSale_Detail (VatSaleNo, VatSale_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, "
     "Sale_Total, Vat_Total, TaxInvoiceCustTaxID, TaxInvoiceCustBranch) VALUES ('1', ?, ?, ?, '15/12/2567', ?, ?, ?, ?)"},
    {"purchase", false,
     "INSERT INTO VatBuy (VatbuyNo, Vatbuy_Month, Vatbuy_Year, CompanyName, LocationName, VatID, CompanyBranch, "
     "buy_Total, Vat_Total) VALUES ('1', '12', '2567', ?, ?, ?, ?, ?, ?)",
     "INSERT INTO VatBuy_Detail (VatbuyNo, Vatbuy_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, "
     "buy_Total, Vat_Total, TaxInvoiceCustTaxID, TaxInvoiceCustBranch) VALUES ('1', ?, ?, ?, '15/12/2567', ?, ?, ?, ?)"},
};

class VatRealCompanyPrint : public VatFixture {
protected:
    void prepare() override
    {
        // A column name cannot be bound as a parameter, so it goes into the statement text while
        // its value is bound.
        for (const auto& [column, value] : realcompany::companyColumns())
            gConnection->Execute(QStringLiteral("UPDATE Company SET %1 = ?").arg(column), {vb::Variant(value)});
        // This runs after the loop so that whatever the loop wrote to these three columns is
        // replaced: the fax stands in the telephone box and its own column is empty.
        gConnection->Execute(
            QStringLiteral("UPDATE Company SET COMPANY_PHONE = ?, COMPANY_FAX = '', IS_APPEND_ADDSTEL = '1'"),
            {vb::Variant(kPhoneAndFax)});
        for (const Register& r : kRegisters) {
            // The company's name is bound twice, as CompanyName and as LocationName, so both
            // places have to hold the long text.
            gConnection->Execute(QString::fromUtf8(r.header),
                                 {realcompany::kName, realcompany::kName, realcompany::kTaxId, realcompany::kBranchName,
                                  FortyLines::total(), FortyLines::totalVat()});
            for (int i = 0; i < FortyLines::count; ++i)
                gConnection->Execute(QString::fromUtf8(r.line),
                                     {QString::number(i + 1), QStringLiteral("IV6712-%1").arg(i + 1, 5, 10, QLatin1Char('0')),
                                      FortyLines::name(i), FortyLines::amountOf(i), FortyLines::vatOf(i),
                                      realcompany::kCustomerTaxId, realcompany::kCustomerBranch});
        }
    }

    // Prints through the window's own button, then returns the report held by the default print
    // form. It is a reference, so the caller finishes with it before calling forget().
    reports::Report& print(const Register& r)
    {
        // Both arms are cast to the shared base because the conditional operator finds no common
        // type for two sibling window classes.
        VatRegisterWindow& w = r.sales ? static_cast<VatRegisterWindow&>(window<frmVatsale>())
                                       : static_cast<VatRegisterWindow&>(window<frmVatBuy>());
        click(w, QStringLiteral("Print"));
        return r.sales ? forms::Default<frmPrintVatSale>().Report() : forms::Default<frmPrintVatBuy>().Report();
    }
};

TEST_F(VatRealCompanyPrint, FortyLongLinesAndTheAddressWithTheTelephonePrintWhole)
{
    const std::optional<CompanyPrintTexts> company = CompanyPrintTexts::read();
    ASSERT_TRUE(company);
    // If the telephone were missing from the address, the checks below would still pass on the
    // shorter text, so its presence is settled first.
    ASSERT_TRUE(company->address.endsWith(QStringLiteral("โทร ") + kPhoneAndFax)) << company->address.toStdString();
    for (const Register& r : kRegisters) {
        SCOPED_TRACE(r.what);
        reports::Report& report = print(r);
        QStringList values = realcompany::kItemNames;
        values << realcompany::kName << realcompany::kBranchName << realcompany::kCustomerBranch << company->address;
        wholeprint::expectPrintsWhole(report, values);
        wholeprint::expectEveryPageKeepsARow(report, realcompany::kItemNames);
        const int pages = report.pageCount();
        // With a single page, the checks on every page and on the last page would prove nothing
        // about page breaks.
        ASSERT_GE(pages, 2);
        // Exactly one match is asked for, so an address that is missing, broken up or printed
        // twice on a page fails.
        for (int p = 0; p < pages; ++p)
            EXPECT_EQ(wholeprint::countOnPage(report.page(p), company->address), 1)
                << "the address with the telephone, whole, on page " << p + 1;
        // The last line's amounts are looked for beside the totals, so a last page carrying totals
        // alone fails.
        wholeprint::expectOnceOnTheLastPage(report, {FortyLines::total(), FortyLines::totalVat(), FortyLines::lastAmount(), FortyLines::lastVat()});
        forget();
    }
}

}  // namespace
}  // namespace vattest
