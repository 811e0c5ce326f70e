/*
 * Gives each test case a database with one known company, drives the register window through its
 * entry boxes, and turns lines into pipe-joined text. Grid rows and stored rows come out in the
 * same form, so a test can compare what the window shows with what was saved as two string lists.
 * The SQL helpers here run on gConnection, so they can be used from prepare() onwards.
 */
#include "VatTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

namespace vattest {

void VatFixture::setUpOn(TestEngine engine)
{
    WindowFixture::setUpOn(engine);
    // There is no WHERE, so this changes the Company rows already present and adds none. The
    // unused address parts and the fax are NULL, not empty text.
    gConnection->Execute(QStringLiteral(
        "UPDATE Company SET COMPANY_NAME = 'บริษัท ทดสอบ จำกัด', COMPANY_VATID = '0105551234567', "
        "COMPANY_BRANCH = '00000', BRANCH = 'สำนักงานใหญ่', VAT_AMOUNT = '7', COMPANY_ADDR1 = '12/3', "
        "COMPANY_ADDR2 = NULL, COMPANY_ADDR3 = 'ถนนสุขุมวิท', COMPANY_ADDR4 = NULL, COMPANY_ADDR5 = NULL, "
        "COMPANY_ADDR6 = NULL, COMPANY_ADDR7 = NULL, COMPANY_ADDR8 = NULL, COMPANY_ADDR9 = NULL, "
        "COMPANY_ADDR10 = NULL, COMPANY_POSTCODE = '10110', COMPANY_PHONE = '02-111-2222', COMPANY_FAX = NULL"));
    // Runs last so that a suite's override finds the company in place and may change it.
    prepare();
}

void VatFixture::TearDown()
{
    // The forms go first, while the base fixture is still up; its own teardown comes last, the
    // reverse of the set-up.
    forms::FormRegistry::instance().clear();
    // The print data goes with the case's database.
    gReportRecordset.reset();
    WindowFixture::TearDown();
}

void VatFixture::addLine(VatRegisterWindow& w, const Typed& line)
{
    // Every box is overwritten, so nothing typed for an earlier line carries over.
    w.txtTaxInvoiceNo.setText(QString::fromUtf8(line.invoiceNo));
    w.txtTaxInvoiceDetail.setText(QString::fromUtf8(line.detail));
    w.txtTaxInvoiceDate.setText(QString::fromUtf8(line.date));
    w.txtValue.setText(QString::fromUtf8(line.value));
    w.txtVat_Total.setText(QString::fromUtf8(line.vat));
    w.txtPartnerTaxId.setText(QString::fromUtf8(line.taxId));
    w.txtPartnerBranch.setText(QString::fromUtf8(line.branch));
    // A failed ASSERT leaves only this helper: the line is not added, but the calling test goes
    // on.
    ASSERT_TRUE(w.CmdAdd.Enabled()) << line.invoiceNo;
    w.CmdAdd.Click();
}

QString VatFixture::joined(const VatLine& l)
{
    // The field order must match the SELECT in storedLines, or equal lines would compare as
    // different.
    return QStringList{l.lineNo, l.invoiceNo, l.detail, l.date, l.value, l.vat, l.partnerTaxId, l.partnerBranch}.join(
        QLatin1Char('|'));
}

QStringList VatFixture::gridRows(VatRegisterWindow& w)
{
    QStringList rows;
    for (const VatLine& l : w.lineGrid().lines())
        rows << joined(l);
    return rows;
}

QStringList VatFixture::storedLines(const QString& table, const QString& numberColumn, const QString& lineColumn,
                                    const QString& valueColumn, const QString& number)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT %1, TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, %2, Vat_Total, "
                           "TaxInvoiceCustTaxID, TaxInvoiceCustBranch FROM %3 WHERE %4 = ? ORDER BY val(%1)")
                .arg(lineColumn, valueColumn, table, numberColumn),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(number)});
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        // Eight is the number of columns selected above.
        for (int i = 0; i < 8; ++i)
            cells << vb::TextOf(rs.value(i));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

void VatFixture::storeRegister(bool sales, const QString& number, const QString& month, const QString& year,
                               const QStringList& lines, const QString& valueTotal, const QString& vatTotal)
{
    const QString header = sales ? QStringLiteral("INSERT INTO VatSale (VatSaleNo, VatSale_Month, VatSale_Year, "
                                                  "CompanyName, Sale_Total, Vat_Total) VALUES (?, ?, ?, 'บริษัท "
                                                  "ทดสอบ จำกัด', ?, ?)")
                                 : QStringLiteral("INSERT INTO VatBuy (VatbuyNo, Vatbuy_Month, Vatbuy_Year, "
                                                  "CompanyName, buy_Total, Vat_Total) VALUES (?, ?, ?, 'บริษัท "
                                                  "ทดสอบ จำกัด', ?, ?)");
    // The totals are stored as given, not summed from the lines, so a header may disagree with its
    // lines. Both statements take the same parameters in the same order.
    gConnection->Execute(header, {number, month, year, valueTotal, vatTotal});
    const QString line = sales ? QStringLiteral("INSERT INTO VatSale_Detail (VatSaleNo, VatSale_DetailNo, "
                                                "TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, Sale_Total, "
                                                "Vat_Total) VALUES (?, ?, ?, 'ขาย', '01/02/2567', ?, ?)")
                               : QStringLiteral("INSERT INTO VatBuy_Detail (VatbuyNo, Vatbuy_DetailNo, TaxInvoiceNo, "
                                                "TaxInvoiceDetail, TaxInvoiceDate, buy_Total, Vat_Total) VALUES "
                                                "(?, ?, ?, 'ซื้อ', '01/02/2567', ?, ?)");
    int n = 0;
    for (const QString& l : lines) {
        const QStringList parts = l.split(QLatin1Char('|'));
        gConnection->Execute(line, {number, QString::number(++n), parts.value(0), parts.value(1), parts.value(2)});
    }
}

int VatFixture::rowCount(const QString& table)
{
    return int(recordtest::storedRows(table).size());
}

QString VatFixture::scalar(const QString& sql)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
    // No row gives a null string, which compares equal to empty text, so a test cannot tell the
    // two apart by ==.
    return rs.IsEOF() ? QString() : vb::TextOf(rs.value(0));
}

}  // namespace vattest
