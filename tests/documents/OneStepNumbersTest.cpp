// The common number of a one-step sale.
#include "DocumentEngineSupport.h"

#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "documents/onestepdata/OneStepNumbers.h"
#include "platform/ado/Connection.h"

#include <QDate>

using namespace doctest;

namespace {

struct OneStepNumbering : EngineCompanyFixture {
    static QString year(qint16 era = 0) { return DocYearDigits(qint16(QDate::currentDate().year()), era); }
    // Stores documents under the given numbers; "%y" stands for this year's digits.
    static void store(const QString& table, const QString& column, const std::vector<const char*>& numbers)
    {
        for (const char* number : numbers)
            gConnection->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column),
                                 {QString::fromUtf8(number).replace(QStringLiteral("%y"), year())});
    }
};

}  // namespace

TEST_P(OneStepNumbering, TheCommonPartIsTheLargestNextRunningNumber)
{
    struct Case {
        const char* what;
        std::vector<const char*> invoices, receipts, deliveries;
        const char* common;
    };
    const Case cases[] = {
        {"first of the year", {}, {}, {}, "001"},
        {"out of step 6, 8, 4", {"IV%y005"}, {"RC%y007"}, {"DN%y003"}, "008"},
        {"lengths differ", {"IV%y1000", "IV%y999"}, {"RC%y002"}, {"DN%y010"}, "1001"},
        {"stored 999 beside 500", {"IV%y999"}, {"RC%y500"}, {"DN%y500"}, "1000"},
        {"hand-typed numbers are passed over", {"IV%y004", "IV%y9X", "IV%y-77", "IV%y"}, {}, {}, "005"},
        {"other years and prefixes are passed over", {"IV00999", "XX%y500"}, {"RC%y001"}, {}, "002"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const char* table : {"Invoice", "Receipt", "DeliveryOrder"})
            gConnection->Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        store(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), c.invoices);
        store(QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"), c.receipts);
        store(QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderNo"), c.deliveries);
        const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
        ASSERT_TRUE(numbers);
        const QString common = QString::fromLatin1(c.common);
        EXPECT_EQ(numbers->invoice, QStringLiteral("IV") + year() + common);
        EXPECT_EQ(numbers->receipt, QStringLiteral("RC") + year() + common);
        EXPECT_EQ(numbers->deliveryOrder, QStringLiteral("DN") + year() + common);
        EXPECT_EQ(numbers->docNo, year() + common);
    }
}

TEST_P(OneStepNumbering, TheLongestNumbersWinAndTheirLengthIsMeasured)
{
    store(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), {"IV%y999", "IV%y1000"});
    const std::optional<NextDocumentNumber> next = onestepnumbers::NextDocumentNo(
        QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), QStringLiteral("COMPANY_INVOICE_PREFIX"));
    ASSERT_TRUE(next);
    EXPECT_EQ(next->number, QStringLiteral("IV") + year() + QStringLiteral("1001"));
    EXPECT_EQ(next->stem, QStringLiteral("IV") + year());
    EXPECT_EQ(next->running, 1001);
    EXPECT_EQ(onestepnumbers::getRunningLength(QStringLiteral("InvoiceNo"), QStringLiteral("Invoice"), next->stem), 8);
    EXPECT_EQ(onestepnumbers::getRunningLength(QStringLiteral("ReceiptNo"), QStringLiteral("Receipt"),
                                               QStringLiteral("RC") + year()),
              0);
}

TEST_P(OneStepNumbering, TheEraOfTheCompanyGivesTheYearDigits)
{
    for (const qint16 era : {qint16(0), qint16(1)}) {
        SCOPED_TRACE(era);
        gConnection->Execute(QStringLiteral("UPDATE Company SET RunningNumber = ?"), {vb::Variant(qint32(era))});
        const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
        ASSERT_TRUE(numbers);
        EXPECT_EQ(numbers->docNo, year(era) + QStringLiteral("001"));
        EXPECT_EQ(numbers->invoice, QStringLiteral("IV") + year(era) + QStringLiteral("001"));
    }
    EXPECT_NE(year(0), year(1));
}

TEST_P(OneStepNumbering, EachKindTakesItsOwnPrefixOfTheCompanyRow)
{
    struct Case {
        const char* what;
        vb::Variant invoicePrefix, receiptPrefix, deliveryPrefix, era;
    };
    const Case cases[] = {
        {"three prefixes, Buddhist era", QStringLiteral("IV"), QStringLiteral("RC"), QStringLiteral("DN"), qint32(0)},
        {"Christian era", QStringLiteral("IV"), QStringLiteral("RC"), QStringLiteral("DN"), qint32(1)},
        {"a Null era", QStringLiteral("INV"), QStringLiteral("REC"), QStringLiteral("DO"), vb::Variant(vb::Null)},
        {"a Null and an empty prefix", QStringLiteral("IV"), vb::Variant(vb::Null), QString(), qint32(0)},
    };
    store(QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"), {"RC%y004"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = ?, COMPANY_RECEIPT_PREFIX = ?, "
                                            "COMPANY_DELIVERYNOTE_PREFIX = ?, RunningNumber = ?"),
                             {c.invoicePrefix, c.receiptPrefix, c.deliveryPrefix, c.era});
        const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
        ASSERT_TRUE(numbers);
        const auto alone = [](const char* table, const char* column, const char* prefix) {
            return onestepnumbers::NextDocumentNo(QString::fromLatin1(table), QString::fromLatin1(column),
                                                  QString::fromLatin1(prefix));
        };
        const std::optional<NextDocumentNumber> invoice = alone("Invoice", "InvoiceNo", "COMPANY_INVOICE_PREFIX");
        const std::optional<NextDocumentNumber> receipt = alone("Receipt", "ReceiptNo", "COMPANY_RECEIPT_PREFIX");
        const std::optional<NextDocumentNumber> delivery =
            alone("DeliveryOrder", "DeliveryOrderNo", "COMPANY_DELIVERYNOTE_PREFIX");
        ASSERT_TRUE(invoice && receipt && delivery);
        const QString common = numbers->docNo.mid(2);
        EXPECT_EQ(numbers->invoice, invoice->stem + common);
        EXPECT_EQ(numbers->receipt, receipt->stem + common);
        EXPECT_EQ(numbers->deliveryOrder, delivery->stem + common);
        EXPECT_EQ(numbers->docNo.left(2), invoice->stem.right(2));
    }
}

TEST_P(OneStepNumbering, PatternCharactersInAPrefixStandForThemselves)
{
    gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = 'I%_'''"));
    // Numbers a pattern would take for the prefix's.
    store(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), {"IXY%y700", "I%_'%y004"});
    const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
    ASSERT_TRUE(numbers);
    EXPECT_EQ(numbers->invoice, QStringLiteral("I%_'") + year() + QStringLiteral("005"));
    EXPECT_EQ(numbers->receipt, QStringLiteral("RC") + year() + QStringLiteral("005"));
}

TEST_P(OneStepNumbering, WithoutACompanyRowThereIsNoNumber)
{
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    EXPECT_FALSE(onestepnumbers::NewDocumentNumbers());
    EXPECT_FALSE(onestepnumbers::NextDocumentNo(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"),
                                                QStringLiteral("COMPANY_INVOICE_PREFIX")));
}

INSTANTIATE_TEST_SUITE_P(Engines, OneStepNumbering, bothEngines(), engineCaseName);
