// Document numbers: the stem from the company row, the running part read
// from the stored numbers, and the count of a number already taken.
#include "DocumentEngineSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/documentdata/DocumentNumbering.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Error.h"

#include <QDate>

#include <gtest/gtest.h>

namespace {

// On both engines: the stored numbers are read and compared by the database.
struct Numbering : doctest::EngineSchemaFixture {
    // Given in the order table, number column, and the company column that holds the prefix. The
    // object is shared by the cases of a test, so it has to read the tables afresh on each call to
    // pass them.
    DocumentNumbering invoices{QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"),
                               QStringLiteral("COMPANY_INVOICE_PREFIX")};

    // Leaves exactly one company row. Prefix and era come as variants, so a case can store a Null
    // as well as a text or a number.
    void company(const vb::Variant& prefix, const vb::Variant& era) const
    {
        gConnection->Execute(QStringLiteral("delete from Company"));
        gConnection->Execute(QStringLiteral("insert into Company (COMPANY_ID, COMPANY_INVOICE_PREFIX, RunningNumber) "
                                            "values ('1', ?, ?)"),
                             {prefix, era});
    }
    // Replaces the whole content of Invoice with the given numbers. A nullptr in the list becomes
    // a row whose number is Null; an empty list leaves the table empty.
    void store(std::initializer_list<const char*> numbers) const
    {
        gConnection->Execute(QStringLiteral("delete from Invoice"));
        for (const char* n : numbers)
            gConnection->Execute(QStringLiteral("insert into Invoice (InvoiceNo) values (?)"),
                                 {n ? vb::Variant(QString::fromUtf8(n)) : vb::Variant(vb::Null)});
    }
};

}  // namespace

TEST_P(Numbering, TheRunningPartFollowsTheLargestStoredNumberOfTheStem)
{
    // The running part is compared as a number, not as text. It has at least three digits and
    // grows when it must: 9 gives 010, 999 gives 1000. IV671000 sorts below IV67999 as text, yet
    // the next number is IV671001. Stored numbers whose rest is not purely the digits 0 to 9 are
    // passed over, as are parts that leave no room: 2147483646 still gives 2147483647, but
    // 2147483647 itself does not count, since one more would not fit 32 bits.
    struct Case {
        const char* what;
        const char* stem;
        // The braces' arrays live as long as cases only because Case is a plain aggregate. With a
        // constructor taking the list, they would be gone after the initialisation.
        std::initializer_list<const char*> stored;
        const char* next;
    } cases[] = {
        {"none for the stem", "IV67", {"IV66005", "RC67009"}, "IV67001"},
        {"one to nine", "IV67", {"IV67001", "IV67002", "IV67003", "IV67004", "IV67005", "IV67006", "IV67007",
                                 "IV67008", "IV67009"}, "IV67010"},
        {"past 999", "IV67", {"IV67998", "IV67999"}, "IV671000"},
        {"after 1000", "IV67", {"IV67999", "IV671000"}, "IV671001"},
        {"a larger number typed by hand", "IV67", {"IV67001", "IV67010", "IV67500", "IV67002"}, "IV67501"},
        {"other shapes typed by hand", "IV67", {"IV67004", "IV67A", "IV6712X", "IV67-3", "IV67", "IV67 9"},
         "IV67005"},
        {"letter case as the database compares", "IV67", {"iv67041", "Iv67007"}, "IV67042"},
        {"an empty prefix counts every number of the year digits", "67", {"67001", "67123", "IV67900", "6712X"},
         "67124"},
        {"a prefix with a wildcard stands for itself", "I%67", {"IX67005", "I%67002", "I_67009"}, "I%67003"},
        {"an underscore too", "I_67", {"IX67005", "I%67002"}, "I_67001"},
        {"an apostrophe", "O'67", {"O'67004", "O67009"}, "O'67005"},
        {"leading zeros", "IV67", {"IV670000000000000012"}, "IV67013"},
        {"beyond 32 bits is passed over", "IV67", {"IV67003", "IV6799999999999", "IV672147483648"}, "IV67004"},
        {"the largest 32-bit part leaves no room and is passed over", "IV67", {"IV67003", "IV672147483647"},
         "IV67004"},
        {"the largest part that leaves room", "IV67", {"IV672147483646"}, "IV672147483647"},
        {"Thai digits are no running part", "IV67", {"IV67๐๐๙", "IV67002"}, "IV67003"},
        // The largest number of a length stands for the others of that
        // length only when it is a running part of the stem itself.
        {"a longer number of leading zeros is the smaller", "IV67", {"IV67999", "IV670000005"}, "IV671000"},
        {"a shape typed by hand above the numbers of its length", "IV67", {"IV67007", "IV67Z01", "IV67006"},
         "IV67008"},
        {"a part past 32 bits above the numbers of its length", "IV67",
         {"IV679999999999", "IV670000000123"}, "IV67124"},
        {"letter case mixed within one length", "IV67", {"iv67500", "IV67499", "Iv67501", "IV67498"}, "IV67502"},
        {"a wildcard's stand-in above the stem's numbers", "I%67", {"IZ67009", "I%67002", "i%67004"}, "I%67005"},
        {"an empty table of the stem after other stems", "IV68", {"IV67999", "IV69001"}, "IV68001"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.stored);
        EXPECT_EQ(invoices.nextNumber(QString::fromUtf8(c.stem)), QString::fromUtf8(c.next));
    }
}

// The top of the stem's numbers answers alone only when it can vouch for
// the answer; whichever way is taken, the number is the one the largest
// number of each length gives.
TEST_P(Numbering, TheTopOfTheStemsNumbersAgreesWithEveryLength)
{
    // Answers means that largestFromTheTop returns a value, Defers that it returns nothing and the
    // lengths have to be asked one by one. Either is for numbers that the two engines may sort
    // differently, so that no single outcome can be demanded.
    enum class Top { Answers, Defers, Either };
    // The top in text order is the largest number only among numbers of one length. With
    // IV69100000 and IV6912 stored, the text order puts IV6912 first, whose part is 12, while the
    // next number is IV69100001. Cases with such a mix of lengths within the stem therefore expect
    // the short way to defer. A hand-typed shape of the same length below the top, such as IV69-01
    // under IV69005, does no harm.
    struct Case {
        const char* what;
        const char* stem;
        std::initializer_list<const char*> stored;
        const char* next;
        Top top;
    } cases[] = {
        {"an empty table", "IV69", {}, "IV69001", Top::Answers},
        {"only other years", "IV69", {"IV68999", "IV70001", "IV6a001"}, "IV69001", Top::Answers},
        {"the year boundary", "IV69", {"IV68999999", "IV69000001", "IV69000002", "IV70000005"}, "IV69003",
         Top::Answers},
        {"the year boundary below a 9", "IV68", {"IV68005", "IV69001", "IV6800"}, "IV68006", Top::Defers},
        {"gaps in one length", "IV69", {"IV69000001", "IV69000007", "IV69000004"}, "IV69008", Top::Answers},
        {"Nulls beside the numbers", "IV69", {"IV69003", nullptr, nullptr}, "IV69004", Top::Answers},
        {"letter case as the database compares", "IV69", {"iv69500", "IV69499", "Iv69501", "IV69498"},
         "IV69502", Top::Answers},
        {"past 999", "IV69", {"IV69999", "IV691000"}, "IV691001", Top::Defers},
        {"a shorter number sorts above the longer ones", "IV69", {"IV69100000", "IV6912"}, "IV69100001",
         Top::Defers},
        {"a longer number of leading zeros among one length", "IV69",
         {"IV69000001", "IV69000002", "IV690000003"}, "IV69004", Top::Defers},
        {"a shape typed by hand at the top", "IV69", {"IV69005", "IV69ZZ"}, "IV69006", Top::Defers},
        {"a shape typed by hand of another length below", "IV69", {"IV69005", "IV69-1"}, "IV69006", Top::Defers},
        {"a shape typed by hand of the same length below", "IV69", {"IV69005", "IV69-01"}, "IV69006",
         Top::Answers},
        {"a part past 32 bits at the top", "IV69", {"IV69003", "IV699999999999"}, "IV69004", Top::Defers},
        {"the largest part that leaves room", "IV69", {"IV692147483646"}, "IV692147483647", Top::Answers},
        {"Thai digits beside the numbers", "IV69", {"IV69๐๐๙", "IV69002"}, "IV69003", Top::Either},
        {"a prefix with a wildcard", "I%69", {"IX69005", "I%69002", "I_69009", "i%69004"}, "I%69005",
         Top::Answers},
        {"a prefix with an underscore", "I_69", {"IX69005", "I%69002", "I_69004"}, "I_69005", Top::Answers},
        {"a Thai prefix", "ใบ69", {"ใบ69001", "ใบ69002", "ใบ68009"}, "ใบ69003", Top::Answers},
        {"a Thai prefix of a leading vowel", "เอ69", {"เอ69007", "เอ69003"}, "เอ69008", Top::Answers},
        // The server's Thai order reads a leading vowel after the consonant:
        // the swapped prefix sorts among the stem's numbers there.
        {"the vowel and consonant swapped", "เอ69", {"เอ69007", "อเ69009"}, "เอ69008", Top::Either},
        {"a prefix beyond 16 bits", "𝐈69", {"𝐈69004", "𝐈69001"}, "𝐈69005", Top::Defers},
        {"an empty prefix", "69", {"69001", "69123", "IV69900", "6912X"}, "69124", Top::Defers},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        store(c.stored);
        const QString stem = QString::fromUtf8(c.stem);
        const QString next = QString::fromUtf8(c.next);
        // The way through every length is the reference. nextNumber may take the shorter way, but
        // must come to the same number.
        EXPECT_EQ(invoices.nextNumberFromEveryLength(stem), next);
        EXPECT_EQ(invoices.nextNumber(stem), next);
        // Both ways also agree on the digits the largest part is written with.
        EXPECT_EQ(invoices.largestRunningPart(stem), invoices.largestRunningPartFromEveryLength(stem));
        const std::optional<DocumentNumbering::RunningPart> top = invoices.largestFromTheTop(stem);
        // When the top does answer, its value alone must lead to the expected number. An empty
        // stem is an answer too: its value is 0, which gives 001, and is not the same as no
        // answer.
        if (top) {
            // Written out here independently of the class: one more than the value, filled with
            // zeros to three digits. A value of 7 gives 008, and 100000 gives 100001 unshortened.
            EXPECT_EQ(stem + QString::number(top->value + 1).rightJustified(3, u'0'), next);
        }
        if (c.top != Top::Either) {
            EXPECT_EQ(top.has_value(), c.top == Top::Answers);
        }
    }
}

TEST_P(Numbering, TheStemIsThePrefixAndTheYearDigitsOfTheCompanysEra)
{
    // Era 0 is the Buddhist one and 1 the Christian. The year may come in either count and is
    // converted by 543 where needed: 2024 under era 0 becomes 2567 and gives 67, while 2567 under
    // era 1 becomes 2024 and gives 24. A Null prefix leaves only the year digits.
    struct Case {
        const char* what;
        vb::Variant prefix;
        vb::Variant era;
        qint16 year;
        const char* stem;
    } cases[] = {
        {"Buddhist year, Buddhist era", QStringLiteral("IV"), qint32(0), 2567, "IV67"},
        {"Christian year, Buddhist era", QStringLiteral("IV"), qint32(0), 2024, "IV67"},
        {"Buddhist year, Christian era", QStringLiteral("IV"), qint32(1), 2567, "IV24"},
        {"Christian year, Christian era", QStringLiteral("IV"), qint32(1), 2024, "IV24"},
        {"a Null era is the Buddhist one", QStringLiteral("IV"), vb::Variant(vb::Null), 2024, "IV67"},
        {"a Null prefix is empty", vb::Variant(vb::Null), qint32(0), 2567, "67"},
        {"an empty prefix", QString(), qint32(1), 2567, "24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The prefix and the era are read from the company row, so it is replaced before each stem
        // is asked for.
        company(c.prefix, c.era);
        EXPECT_EQ(invoices.stem(c.year), std::optional<QString>(QString::fromUtf8(c.stem)));
    }
}

TEST_P(Numbering, GetKeyNumbersUnderTheStemOfTheClocksYear)
{
    // Era 1, so the expected stem can be taken straight from the clock's Christian year below.
    company(QStringLiteral("IV"), qint32(1));
    const QString stem = QStringLiteral("IV") + QString::number(QDate::currentDate().year() % 100).rightJustified(2, u'0');
    // A number of another year's stem, which must not raise the running part: the first key is
    // still 001.
    store({"IV99001"});
    EXPECT_EQ(invoices.getKey(), std::optional<QString>(stem + QStringLiteral("001")));
    gConnection->Execute(QStringLiteral("insert into Invoice (InvoiceNo) values (?)"), {stem + QStringLiteral("041")});
    EXPECT_EQ(invoices.getKey(), std::optional<QString>(stem + QStringLiteral("042")));
    // Switching the era restarts the running part under the other year digits.
    company(QStringLiteral("IV"), qint32(0));
    // The Buddhist year is 543 more, so its last two digits are never those of the Christian year.
    // The stored 041 belongs to the old stem and no longer counts.
    EXPECT_NE(invoices.getKey(), std::optional<QString>(stem + QStringLiteral("042")));
    EXPECT_TRUE(invoices.getKey()->endsWith(QStringLiteral("001")));
}

TEST_P(Numbering, NoCompanyRowGivesNothing)
{
    // Without the row there is neither a prefix nor an era, so stem and getKey give no value
    // instead of a number made from defaults.
    gConnection->Execute(QStringLiteral("delete from Company"));
    EXPECT_EQ(invoices.stem(2567), std::nullopt);
    EXPECT_EQ(invoices.getKey(), std::nullopt);
}

TEST_P(Numbering, EachKindReadsItsOwnPrefixAndTable)
{
    // One company row with two different prefixes, and a number stored only for the delivery
    // notes, so a kind that read the other's column or table would give a different result.
    gConnection->Execute(QStringLiteral("insert into Company (COMPANY_ID, COMPANY_RECEIPT_PREFIX, "
                                        "COMPANY_DELIVERYNOTE_PREFIX, RunningNumber) values ('1', 'RC', 'DO', 0)"));
    gConnection->Execute(QStringLiteral("insert into DeliveryOrder (DeliveryOrderNo) values ('DO67007')"));
    // The prefix column is written in another letter case than in the insert above; the row's
    // value must be found all the same.
    const DocumentNumbering deliveryNotes(QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderNo"),
                                          QStringLiteral("COMPANY_DeliveryNote_PREFIX"));
    EXPECT_EQ(deliveryNotes.stem(2567), std::optional<QString>(QStringLiteral("DO67")));
    EXPECT_EQ(deliveryNotes.nextNumber(QStringLiteral("DO67")), QStringLiteral("DO67008"));
    const DocumentNumbering receipts(QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"),
                                     QStringLiteral("COMPANY_RECEIPT_PREFIX"));
    // The Receipt table is empty, so numbering starts at 001 in spite of the 007 among the
    // delivery notes.
    EXPECT_EQ(receipts.nextNumber(QStringLiteral("RC67")), QStringLiteral("RC67001"));
}

TEST_P(Numbering, CheckKeyCountsTheNumberExactly)
{
    // The apostrophe in O'Neil1 goes in as a bound value, as do the others.
    store({"IV67001", "IV67002", "O'Neil1"});
    // The whole number is compared, without regard to letter case: iv67001 finds IV67001, but the
    // beginning IV6700 finds nothing. The characters % and _ stand for themselves, and quotes are
    // part of the text, so the last case is merely a number that is not stored.
    struct Case {
        const char* number;
        qint32 count;
    } cases[] = {
        {"IV67001", 1}, {"iv67001", 1}, {"IV6700", 0}, {"IV67%", 0}, {"IV6700_", 0}, {"", 0},
        {"O'Neil1", 1}, {"' or 1=1 --", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        EXPECT_EQ(invoices.CheckKey(QString::fromUtf8(c.number)), c.count);
    }
}

TEST(NumberingNames, OnlyPlainNamesReachTheStatements)
{
    // Table and column names cannot be bound as values the way numbers are; they become part of
    // the statement's text. The constructor therefore throws for a name with anything like a space
    // or a semicolon, before any statement is made. No database is needed, hence a plain TEST.
    EXPECT_THROW(DocumentNumbering(QStringLiteral("Invoice; drop table Invoice"), QStringLiteral("InvoiceNo"),
                                   QStringLiteral("COMPANY_INVOICE_PREFIX")),
                 vb::Error);
    // The prefix column is held to the same rule as the table name.
    EXPECT_THROW(DocumentNumbering(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"),
                                   QStringLiteral("COMPANY_INVOICE_PREFIX from Company --")),
                 vb::Error);
}

// Runs the Numbering tests on each engine; NumberingNames stands outside the suite and runs once.
INSTANTIATE_TEST_SUITE_P(Engines, Numbering, bothEngines(), engineCaseName);
