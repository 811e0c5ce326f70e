// The common number of a one-step sale.
#include "DocumentEngineSupport.h"

#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "documents/onestepdata/OneStepNumbers.h"
#include "platform/ado/Connection.h"

#include <QDate>

using namespace doctest;

namespace {

// A number here is a prefix, two year digits and a running part. The tests fill the Invoice,
// Receipt and DeliveryOrder tables, ask onestepnumbers for the next set, and compare. The three
// documents of one sale share the running part, so whatever is stored in one table can move the
// numbers of the other two.
struct OneStepNumbering : EngineCompanyFixture {
    // The era is the value the Company row holds in RunningNumber; the expected digits must be
    // built with the same value, 0 unless a test changes it.
    static QString year(qint16 era = 0) { return DocYearDigits(qint16(QDate::currentDate().year()), era); }
    // Stores documents under the given numbers; "%y" stands for this year's digits.
    static void store(const QString& table, const QString& column, const std::vector<const char*>& numbers)
    {
        // Table and column are spliced in as identifiers, while the number is bound, so quotes and
        // percent signs in it are stored as they stand. With year digits 68, "IV%y005" is stored
        // as IV68005.
        for (const char* number : numbers)
            gConnection->Execute(QStringLiteral("INSERT INTO %1 (%2) VALUES (?)").arg(table, column),
                                 {QString::fromUtf8(number).replace(QStringLiteral("%y"), year())});
    }
    // Only these numbers stored in the three tables.
    static void storeOnly(const std::vector<const char*>& invoices, const std::vector<const char*>& receipts,
                          const std::vector<const char*>& deliveries)
    {
        // All three tables are emptied even when a case fills only one, because a number left in
        // any of them could raise the common part.
        for (const char* table : {"Invoice", "Receipt", "DeliveryOrder"})
            gConnection->Execute(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        store(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), invoices);
        store(QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"), receipts);
        store(QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderNo"), deliveries);
    }
    // The numbers of the next sale end in `common`, each after its own
    // prefix (the receipt's RC, the delivery note's DN) and this year.
    static void expectCommonPart(const char* common, const QString& invoicePrefix = QStringLiteral("IV"))
    {
        // A failed ASSERT leaves only this helper, so the loop of the calling test goes on to its
        // next case.
        const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
        ASSERT_TRUE(numbers);
        const QString part = QString::fromLatin1(common);
        EXPECT_EQ(numbers->invoice, invoicePrefix + year() + part);
        EXPECT_EQ(numbers->receipt, QStringLiteral("RC") + year() + part);
        EXPECT_EQ(numbers->deliveryOrder, QStringLiteral("DN") + year() + part);
        // docNo carries no prefix: year digits 68 and common part 008 give 68008.
        EXPECT_EQ(numbers->docNo, year() + part);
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
    // Stored 5, 7 and 3 give next numbers 6, 8 and 4, and the largest, 8, becomes 008 for all
    // three documents. Size is judged by value: as text 999 sorts after 1000, yet 1000 leads and
    // gives 1001. A tail that is empty or holds anything but digits does not count, so 9X and -77
    // leave 004 in the lead. In the last case only the receipt's 001 has the right prefix and
    // year, hence 002.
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
        storeOnly(c.invoices, c.receipts, c.deliveries);
        expectCommonPart(c.common);
    }
}

// The running part goes on in the digits of the number it follows, its
// leading zeros kept, and grows only when the number needs more digits.
TEST_P(OneStepNumbering, TheRunningPartKeepsTheWidthOfTheNumberItFollows)
{
    struct Case {
        const char* what;
        const char* invoicePrefix;
        std::vector<const char*> invoices, receipts, deliveries;
        const char* common;
    };
    // Value is compared first and width only breaks a tie. Invoice 001000 leads receipt 005 and
    // delivery 0000007, so its six digits give 001001 although the delivery number is longer.
    // Invoice 000005 loses to receipt 1000, so the result is 1001 in four digits. Where 1000 and
    // 001000 are level, the wider one wins, within a table as well as between tables. The prefix
    // IV2 shows that a digit in the prefix is not read as part of the year or the running number.
    const Case cases[] = {
        {"first of the year", "IV", {}, {}, {}, "001"},
        {"an ordinary step in six digits", "IV", {"IV%y001000"}, {"RC%y001000"}, {"DN%y001000"}, "001001"},
        {"a carry from 999 to 1000 in six digits", "IV", {"IV%y000999"}, {}, {}, "001000"},
        {"a carry from 9999 to 10000 in six digits", "IV", {"IV%y009999"}, {"RC%y009999"}, {}, "010000"},
        {"the end of six digits goes on in seven", "IV", {"IV%y999999"}, {}, {}, "1000000"},
        {"the end of three digits goes on in four", "IV", {"IV%y999"}, {}, {}, "1000"},
        {"a prefix with digits", "IV2", {"IV2%y000041", "IV2%y000040"}, {}, {}, "000042"},
        {"the largest number sets the width, not the longest", "IV", {"IV%y0000005", "IV%y999"}, {}, {}, "1000"},
        {"one number written in two widths: the wider", "IV", {"IV%y1000", "IV%y001000"}, {}, {}, "001001"},
        {"the table of the largest number sets the width", "IV", {"IV%y001000"}, {"RC%y005"}, {"DN%y0000007"},
         "001001"},
        {"a narrower leading table", "IV", {"IV%y000005"}, {"RC%y1000"}, {}, "1001"},
        {"tables level in value: the wider", "IV", {"IV%y1000"}, {"RC%y001000"}, {}, "001001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prefix is written anew for each case, so IV2 does not stay behind for the cases
        // after it.
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = ?"),
                             {QString::fromLatin1(c.invoicePrefix)});
        storeOnly(c.invoices, c.receipts, c.deliveries);
        expectCommonPart(c.common, QString::fromLatin1(c.invoicePrefix));
    }
}

// Sale after sale, the numbers stored run on in their width, each new one
// sorting after the last and taken by no document yet.
TEST_P(OneStepNumbering, SuccessiveSalesRunOnInTheirWidth)
{
    // Starting at 000998 takes the run across the step from 999 to 1000, where a lost leading zero
    // would show.
    store(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), {"IV%y000998"});
    for (const char* expected : {"000999", "001000", "001001", "001002"}) {
        SCOPED_TRACE(expected);
        // The invoice's own next number can be compared with the common one because the invoice
        // table is never behind: it starts alone with 998, and afterwards all three tables store
        // the same running part.
        const std::optional<NextDocumentNumber> invoice = onestepnumbers::NextDocumentNo(
            QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), QStringLiteral("COMPANY_INVOICE_PREFIX"));
        ASSERT_TRUE(invoice);
        // The width counts the running part only, without prefix and year digits.
        EXPECT_EQ(invoice->width, 6);
        const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
        ASSERT_TRUE(numbers);
        EXPECT_EQ(numbers->invoice, invoice->number);
        EXPECT_EQ(numbers->docNo, year() + QString::fromLatin1(expected));
        // Storing all three numbers keeps the tables in step for the next pass. The pointer from
        // constData() leads into a temporary that lives until the end of this statement, so the
        // list must not be moved into a variable of its own.
        store(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), {numbers->invoice.toUtf8().constData()});
        store(QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"), {numbers->receipt.toUtf8().constData()});
        store(QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderNo"),
              {numbers->deliveryOrder.toUtf8().constData()});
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
    // The length is that of the whole stored number: two characters of prefix, two of year and the
    // four digits of 1000 make 8. No receipt is stored under its stem, which gives 0 below.
    EXPECT_EQ(onestepnumbers::getRunningLength(QStringLiteral("InvoiceNo"), QStringLiteral("Invoice"), next->stem), 8);
    EXPECT_EQ(onestepnumbers::getRunningLength(QStringLiteral("ReceiptNo"), QStringLiteral("Receipt"),
                                               QStringLiteral("RC") + year()),
              0);
}

TEST_P(OneStepNumbering, TheEraOfTheCompanyGivesTheYearDigits)
{
    for (const qint16 era : {qint16(0), qint16(1)}) {
        SCOPED_TRACE(era);
        // No documents are stored, so both eras start at 001 and only the year digits can differ.
        gConnection->Execute(QStringLiteral("UPDATE Company SET RunningNumber = ?"), {vb::Variant(qint32(era))});
        const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
        ASSERT_TRUE(numbers);
        EXPECT_EQ(numbers->docNo, year(era) + QStringLiteral("001"));
        EXPECT_EQ(numbers->invoice, QStringLiteral("IV") + year(era) + QStringLiteral("001"));
    }
    // If both eras gave the same digits, the loop above would pass even with the era ignored.
    EXPECT_NE(year(0), year(1));
}

TEST_P(OneStepNumbering, EachKindTakesItsOwnPrefixOfTheCompanyRow)
{
    struct Case {
        const char* what;
        // These are Variants so that a case can write Null into the Company row, which a plain
        // string or integer could not express.
        vb::Variant invoicePrefix, receiptPrefix, deliveryPrefix, era;
    };
    const Case cases[] = {
        {"three prefixes, Buddhist era", QStringLiteral("IV"), QStringLiteral("RC"), QStringLiteral("DN"), qint32(0)},
        {"Christian era", QStringLiteral("IV"), QStringLiteral("RC"), QStringLiteral("DN"), qint32(1)},
        {"a Null era", QStringLiteral("INV"), QStringLiteral("REC"), QStringLiteral("DO"), vb::Variant(vb::Null)},
        {"a Null and an empty prefix", QStringLiteral("IV"), vb::Variant(vb::Null), QString(), qint32(0)},
    };
    // This receipt stays for all the cases but counts only where prefix and year both match. In
    // the first case it lifts the common part to 005; the Christian era has other year digits and
    // REC is another prefix, so those two cases begin at 001.
    store(QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"), {"RC%y004"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = ?, COMPANY_RECEIPT_PREFIX = ?, "
                                            "COMPANY_DELIVERYNOTE_PREFIX = ?, RunningNumber = ?"),
                             {c.invoicePrefix, c.receiptPrefix, c.deliveryPrefix, c.era});
        const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
        ASSERT_TRUE(numbers);
        // Asks for one kind by itself. Only the stem of the answer is used below, since its
        // running number can be lower than the common one: in the first case the invoice alone
        // would get 001 while the sale gets 005.
        const auto alone = [](const char* table, const char* column, const char* prefix) {
            return onestepnumbers::NextDocumentNo(QString::fromLatin1(table), QString::fromLatin1(column),
                                                  QString::fromLatin1(prefix));
        };
        const std::optional<NextDocumentNumber> invoice = alone("Invoice", "InvoiceNo", "COMPANY_INVOICE_PREFIX");
        const std::optional<NextDocumentNumber> receipt = alone("Receipt", "ReceiptNo", "COMPANY_RECEIPT_PREFIX");
        const std::optional<NextDocumentNumber> delivery =
            alone("DeliveryOrder", "DeliveryOrderNo", "COMPANY_DELIVERYNOTE_PREFIX");
        ASSERT_TRUE(invoice && receipt && delivery);
        // Dropping the two year digits leaves the common part. The expected numbers are then built
        // from each kind's own stem, so the Null and empty prefixes need no literals, and the two
        // functions are held to the same reading of the Company row.
        const QString common = numbers->docNo.mid(2);
        EXPECT_EQ(numbers->invoice, invoice->stem + common);
        EXPECT_EQ(numbers->receipt, receipt->stem + common);
        EXPECT_EQ(numbers->deliveryOrder, delivery->stem + common);
        // The stem ends in the year digits whatever the length of the prefix, so its last two
        // characters must open docNo.
        EXPECT_EQ(numbers->docNo.left(2), invoice->stem.right(2));
    }
}

TEST_P(OneStepNumbering, PatternCharactersInAPrefixStandForThemselves)
{
    // The doubled quote is SQL escaping, so the stored prefix is the four characters I%_' and has
    // to survive being used in a query.
    gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_INVOICE_PREFIX = 'I%_'''"));
    // Numbers a pattern would take for the prefix's.
    store(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), {"IXY%y700", "I%_'%y004"});
    const std::optional<OneStepNumberSet> numbers = onestepnumbers::NewDocumentNumbers();
    ASSERT_TRUE(numbers);
    // Only 004 may count. Had IXY's 700 been taken as well, the result would be 701.
    EXPECT_EQ(numbers->invoice, QStringLiteral("I%_'") + year() + QStringLiteral("005"));
    // The receipt table is empty, so its 005 comes from the invoice, which shows the odd prefix
    // does not disturb the shared part.
    EXPECT_EQ(numbers->receipt, QStringLiteral("RC") + year() + QStringLiteral("005"));
}

TEST_P(OneStepNumbering, WithoutACompanyRowThereIsNoNumber)
{
    gConnection->Execute(QStringLiteral("DELETE FROM Company"));
    // Prefix and era are both read from the Company row. Without it the result is an empty
    // optional and not a number built from defaults, so callers must test it before use.
    EXPECT_FALSE(onestepnumbers::NewDocumentNumbers());
    EXPECT_FALSE(onestepnumbers::NextDocumentNo(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"),
                                                QStringLiteral("COMPANY_INVOICE_PREFIX")));
}

// Each test above is run for every engine that bothEngines() yields, since matching prefixes and
// comparing numbers depend on the engine's SQL.
INSTANTIATE_TEST_SUITE_P(Engines, OneStepNumbering, bothEngines(), engineCaseName);
