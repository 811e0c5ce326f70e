// The cover filler: each rule of a cover's table on a layout made here,
// the objects a rule leaves alone, and the values it cannot read.
#include "core/returns/CoverFiller.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <QHash>

#include <gtest/gtest.h>

using returns::CoverEntry;
using returns::CoverRule;
using returns::CoverTable;

namespace {

// Text objects show "-" until code sets them; ticks start hidden.
std::unique_ptr<reports::Report> coverReport(const QStringList& texts, const QStringList& ticks)
{
    // Builds a layout as text and parses it, so each test has just the objects it names. The "-"
    // shows later whether a rule wrote an object or left it alone, which an empty start text could
    // not.
    QString layout = QStringLiteral("layout 1\npage A4 portrait\nmargins 0\nsection PageHeader height=200\n");
    double y = 0;
    for (const QString& name : texts) {
        layout += QStringLiteral("text %1 0 %2 100 4 \"-\"\n").arg(name).arg(y);
        y += 0.5;
    }
    // The ticks go on below the last text, since y is not reset. They start suppressed, so a
    // visible tick proves that a rule showed it.
    for (const QString& name : ticks) {
        layout += QStringLiteral("tick %1 110 %2 3 3 mark=check suppress\n").arg(name).arg(y);
        y += 0.5;
    }
    return std::make_unique<reports::Report>(reports::LayoutParser::parse(layout, QStringLiteral("cover.rpt"), {}));
}

std::function<QString(const QString&)> values(QHash<QString, QString> map)
{
    // The map is captured by value because the returned function outlives the parameter. A source
    // not in the map gives an empty text, which the tests use for their empty values.
    return [map](const QString& source) { return map.value(source); };
}

// Passes only if the fill throws a type mismatch whose description names both the source and the
// value. For an empty value the second check holds trivially, as every text contains the empty
// one, so there the source name is what counts.
void expectTypeMismatchNaming(const std::function<void()>& fill, const QString& source, const QString& value)
{
    try {
        fill();
        // Reached when the fill returned normally; without this line a rule that accepts a bad
        // value would pass unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
        EXPECT_TRUE(e.description().contains(source)) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(value)) << e.description().toStdString();
    }
}

}  // namespace

TEST(CoverFiller, NumberedObjects)
{
    // Both ends belong to the range, and the numbers are written without padding.
    EXPECT_EQ(returns::numberedObjects(QStringLiteral("Text"), 15, 17),
              (QStringList{QStringLiteral("Text15"), QStringLiteral("Text16"), QStringLiteral("Text17")}));
    EXPECT_EQ(returns::numberedObjects(QStringLiteral("PicM"), 1, 12).size(), 12);
    EXPECT_EQ(returns::numberedObjects(QStringLiteral("PicM"), 1, 12).last(), QStringLiteral("PicM12"));
    // A first number above the last gives an empty list, not an error and not a range counted
    // backwards.
    EXPECT_TRUE(returns::numberedObjects(QStringLiteral("X"), 2, 1).isEmpty());
}

TEST(CoverFiller, TextRules)
{
    // A row without a rule writes its text whatever it is, so an empty value clears the object.
    // TextIfNotEmpty differs only there: it leaves what the layout shows. EMPTY is in no map and
    // so reads as empty.
    const CoverTable table = {
        {QStringLiteral("TextName"), QStringLiteral("NAME")},
        {QStringLiteral("TextEmptyName"), QStringLiteral("EMPTY")},
        {QStringLiteral("TextAddr"), QStringLiteral("ADDR"), CoverRule::TextIfNotEmpty},
        {QStringLiteral("TextSkipped"), QStringLiteral("EMPTY"), CoverRule::TextIfNotEmpty},
        {QStringLiteral("TextWords"), QStringLiteral("ZERO"), CoverRule::ThaiWordsStarred},
        {QStringLiteral("TextWords2"), QStringLiteral("AMOUNT"), CoverRule::ThaiWordsStarred},
    };
    auto report = coverReport({"TextName", "TextEmptyName", "TextAddr", "TextSkipped", "TextWords", "TextWords2"}, {});
    returns::fillCover(*report, table,
                       values({{"NAME", "บริษัท ทดสอบ จำกัด"}, {"ADDR", "99/1"}, {"ZERO", "0.00"}, {"AMOUNT", "1,100.50"}}));
    // ThaiWordsStarred reads an amount with its thousands separators and puts three stars on both
    // sides of the words. Zero is written out as well, not left blank.
    struct Case {
        const char* object;
        const char* text;
    } cases[] = {
        {"TextName", "บริษัท ทดสอบ จำกัด"},
        {"TextEmptyName", ""},
        {"TextAddr", "99/1"},
        {"TextSkipped", "-"},  // the layout's own text stays
        {"TextWords", "***ศูนย์บาทถ้วน***"},
        {"TextWords2", "***หนึ่งพันหนึ่งร้อยบาทห้าสิบสตางค์***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(report->text(QString::fromLatin1(c.object)), QString::fromUtf8(c.text));
    }
}

TEST(CoverFiller, CharactersOneToAnObject)
{
    // The lists give the objects from left to right, one character each. They needn't start at 1:
    // the ten digits go to Text15 to Text24 and the thirteen to TextVatId1301 to TextVatId1313.
    const QStringList five = returns::numberedObjects(QStringLiteral("TextP"), 1, 5);
    const QStringList ten = returns::numberedObjects(QStringLiteral("Text"), 15, 24);
    const QStringList thirteen = returns::numberedObjects(QStringLiteral("TextVatId"), 1301, 1313);
    // The rows name no single object, only a list. The number at the end is the length the value
    // must have for the row to write anything, so the same TAX source fills the ten or the
    // thirteen objects, never both.
    const CoverTable table = {
        {QString(), QStringLiteral("POST"), CoverRule::Characters, five},
        {QString(), QStringLiteral("TAX"), CoverRule::Characters, ten, 10},
        {QString(), QStringLiteral("TAX"), CoverRule::Characters, thirteen, 13},
    };
    // A postcode shorter than its objects clears the rest, so "104" gives 1, 0, 4 and two empty
    // texts. An empty one leaves all five untouched, and of "1040012" only the first five
    // characters are used. A tax number of twelve digits fits neither list and writes nothing.
    struct Case {
        const char* postcode;
        const char* postShown;  // the five objects' texts, "-" untouched
        const char* taxId;
        bool ten;
        bool thirteen;
    } cases[] = {
        {"10400", "1|0|4|0|0", "1234567890", true, false},
        {"104", "1|0|4||", "1234567890123", false, true},
        {"", "-|-|-|-|-", "123456789012", false, false},
        {"1040012", "1|0|4|0|0", "", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postcode);
        SCOPED_TRACE(c.taxId);
        auto report = coverReport(five + ten + thirteen, {});
        returns::fillCover(*report, table,
                           values({{"POST", QString::fromLatin1(c.postcode)}, {"TAX", QString::fromLatin1(c.taxId)}}));
        // Splitting keeps empty parts, so "1|0|4||" still gives five entries for the loop below.
        const QStringList shown = QString::fromLatin1(c.postShown).split(QLatin1Char('|'));
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(report->text(five.at(i)), shown.at(i)) << five.at(i).toStdString();
        const QString taxId = QString::fromLatin1(c.taxId);
        // Either all the objects of a list hold their digit or all still show "-"; a partly filled
        // list fails here.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(report->text(ten.at(i)), c.ten ? taxId.mid(i, 1) : QStringLiteral("-"));
        for (int i = 0; i < 13; ++i)
            EXPECT_EQ(report->text(thirteen.at(i)), c.thirteen ? taxId.mid(i, 1) : QStringLiteral("-"));
    }
}

TEST(CoverFiller, BahtSatangAndSpacedDigits)
{
    // Two rows read the same amount and take one side of the decimal point each. For the branch
    // the numbers ask for four digits with four blanks between them.
    const CoverTable table = {
        {QStringLiteral("TextAmount"), QStringLiteral("AMOUNT"), CoverRule::Baht},
        {QStringLiteral("TextAmount2"), QStringLiteral("AMOUNT"), CoverRule::Satang},
        {QStringLiteral("TextBranch"), QStringLiteral("BRANCH"), CoverRule::SpacedDigits, {}, 4, 4},
    };
    // Baht keeps the thousands separators and satang its leading zero: "1,000.05" gives "1,000"
    // and "05". A branch of "5" is first filled up to 0005 and then spread. An empty branch stays
    // empty, and "12345", too long for the four places, is printed as it is.
    struct Case {
        const char* amount;
        const char* baht;
        const char* satang;
        const char* branch;
        const char* branchShown;
    } cases[] = {
        {"0.00", "0", "00", "", ""},
        {"12,500.75", "12,500", "75", "5", "0    0    0    5"},
        {"1,234,567.89", "1,234,567", "89", "12", "0    0    1    2"},
        {"1,000.05", "1,000", "05", "123", "0    1    2    3"},
        {"7.50", "7", "50", "1234", "1    2    3    4"},
        {"7.50", "7", "50", "12345", "12345"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        SCOPED_TRACE(c.branch);
        auto report = coverReport({"TextAmount", "TextAmount2", "TextBranch"}, {});
        returns::fillCover(*report, table,
                           values({{"AMOUNT", QString::fromLatin1(c.amount)}, {"BRANCH", QString::fromLatin1(c.branch)}}));
        EXPECT_EQ(report->text(QStringLiteral("TextAmount")), QString::fromLatin1(c.baht));
        EXPECT_EQ(report->text(QStringLiteral("TextAmount2")), QString::fromLatin1(c.satang));
        EXPECT_EQ(report->text(QStringLiteral("TextBranch")), QString::fromLatin1(c.branchShown));
    }
    // Four digits and three gaps of four blanks make 16 characters; this guards the expected texts
    // above against a lost blank.
    EXPECT_EQ(QString::fromLatin1("1    2    3    4").size(), 16);
}

// An amount as the user typed it (a surcharge) is formatted before the
// split, so "5" prints 5 and 00.
// The OrEmpty rules split as Baht and Satang, but print an empty pair for
// a box too short to hold both parts; a longer text that is no amount is
// still refused.
TEST(CoverFiller, ShortAmountsPrintAnEmptyPair)
{
    // Both rows read one source and have to agree: either both parts are printed or both are
    // empty, never one alone.
    const CoverTable table = {
        {QStringLiteral("TextAmount"), QStringLiteral("AMOUNT"), CoverRule::BahtOrEmpty},
        {QStringLiteral("TextAmount2"), QStringLiteral("AMOUNT"), CoverRule::SatangOrEmpty},
    };
    // "12" has two characters and prints an empty pair, while "1.5" is long enough to be checked
    // and is refused because it lacks the second decimal. "0.00" is a complete amount and prints 0
    // and 00.
    struct Case {
        const char* amount;
        const char* baht;  // nullptr: refused naming the source
        const char* satang;
    } cases[] = {{"", "", ""},         {"0", "", ""},       {"12", "", ""},           {"0.00", "0", "00"},
                 {"1,250.75", "1,250", "75"}, {"1.5", nullptr, nullptr}, {"abcd", nullptr, nullptr}};
    for (const Case& c : cases) {
        const QString amount = QString::fromLatin1(c.amount);
        SCOPED_TRACE(amount.toStdString());
        auto report = coverReport({"TextAmount", "TextAmount2"}, {});
        // A null pointer here marks a value that has to be refused, unlike "", which is an
        // expected empty text.
        if (!c.baht) {
            expectTypeMismatchNaming([&] { returns::fillCover(*report, table, values({{"AMOUNT", amount}})); },
                                     QStringLiteral("AMOUNT"), amount);
            // After a refusal there are no texts to compare, and the null pointers must not reach
            // the checks below.
            continue;
        }
        returns::fillCover(*report, table, values({{"AMOUNT", amount}}));
        EXPECT_EQ(report->text(QStringLiteral("TextAmount")), QString::fromLatin1(c.baht));
        EXPECT_EQ(report->text(QStringLiteral("TextAmount2")), QString::fromLatin1(c.satang));
    }
}

TEST(CoverFiller, TypedAmountsAreFormattedThenSplit)
{
    // Unlike Baht and Satang, which refuse "5", these rules bring the text to two decimals with
    // separators first and split the result.
    const CoverTable table = {
        {QStringLiteral("TextOther"), QStringLiteral("OTHER_MONEY"), CoverRule::TypedBaht},
        {QStringLiteral("TextOther2"), QStringLiteral("OTHER_MONEY"), CoverRule::TypedSatang},
    };
    // "1200.5" becomes "1,200.50" and gives "1,200" and "50". Blanks around the number are
    // ignored. "0.005" is rounded up to 0.01, so the satang are "01". For "-12.3" the sign stays
    // with the baht and the satang are a plain "30".
    struct Case {
        const char* typed;
        const char* baht;
        const char* satang;
    } cases[] = {
        {"5", "5", "00"},           {"1200.5", "1,200", "50"}, {"0.00", "0", "00"},
        {"1,250,000.50", "1,250,000", "50"}, {" 7 ", "7", "00"},      {"0.005", "0", "01"},
        {"-12.3", "-12", "30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        auto report = coverReport({"TextOther", "TextOther2"}, {});
        returns::fillCover(*report, table, values({{"OTHER_MONEY", QString::fromLatin1(c.typed)}}));
        EXPECT_EQ(report->text(QStringLiteral("TextOther")), QString::fromLatin1(c.baht));
        EXPECT_EQ(report->text(QStringLiteral("TextOther2")), QString::fromLatin1(c.satang));
    }
}

TEST(CoverFiller, DateParts)
{
    // Four rows cut their parts out of one date text, with the day before the month and either a
    // slash or a dash between them.
    const CoverTable table = {
        {QStringLiteral("TextPayDay"), QStringLiteral("PRINT_DATE"), CoverRule::DateDay},
        {QStringLiteral("TextPayMonth"), QStringLiteral("PRINT_DATE"), CoverRule::DateMonthName},
        {QStringLiteral("TextPayYear"), QStringLiteral("PRINT_DATE"), CoverRule::DateBuddhistYear},
        {QStringLiteral("TextPayMonthCells"), QStringLiteral("PRINT_DATE"), CoverRule::DateMonthDigits},
    };
    // The day loses its leading zero, while the month digits always have two places. A year of
    // 2008 is taken as a Western year and gets 543 added, which makes 2551; a year already in the
    // Buddhist era stays. "5/3/2567", written without zeros, yields day, year and month digits,
    // but its month name comes out empty.
    struct Case {
        const char* date;
        const char* day;
        const char* month;
        const char* year;
        const char* monthDigits;
    } cases[] = {
        {"09/11/2551", "9", "พฤศจิกายน", "2551", "11"},
        {"09/11/2008", "9", "พฤศจิกายน", "2551", "11"},
        {"05-03-2567", "5", "มีนาคม", "2567", "03"},
        {"5/3/2567", "5", "", "2567", "03"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        auto report = coverReport({"TextPayDay", "TextPayMonth", "TextPayYear", "TextPayMonthCells"}, {});
        returns::fillCover(*report, table, values({{"PRINT_DATE", QString::fromLatin1(c.date)}}));
        EXPECT_EQ(report->text(QStringLiteral("TextPayDay")), QString::fromUtf8(c.day));
        EXPECT_EQ(report->text(QStringLiteral("TextPayMonth")), QString::fromUtf8(c.month));
        EXPECT_EQ(report->text(QStringLiteral("TextPayYear")), QString::fromUtf8(c.year));
        EXPECT_EQ(report->text(QStringLiteral("TextPayMonthCells")), QString::fromUtf8(c.monthDigits));
    }
}

TEST(CoverFiller, PicturesAreOnlyEverShown)
{
    const QStringList months = returns::numberedObjects(QStringLiteral("PicM"), 1, 12);
    // Each picture rule has its own test for showing: a flag has to be exactly "1", a page count
    // has to be above zero, and a month number chooses one picture from the list, counted from 1.
    const CoverTable table = {
        {QStringLiteral("PicMT3"), QStringLiteral("MT3"), CoverRule::PictureIfFlag},
        {QStringLiteral("PicMT48"), QStringLiteral("MT48"), CoverRule::PictureIfFlag},
        {QString(), QStringLiteral("PND_MONTH"), CoverRule::PictureByNumber, months},
        {QStringLiteral("PicAttached"), QStringLiteral("pages"), CoverRule::PictureIfPositive},
        {QStringLiteral("PicOffice"), QStringLiteral("OFFICE"), CoverRule::PictureIfNotEmpty},
    };
    // A month of 13 or 0 is a readable number that matches no picture, so nothing is shown and
    // nothing is refused. Leading blanks are accepted, as in " 7" and " 2", and "00" counts as
    // zero.
    struct Case {
        const char* mt3;
        const char* mt48;
        const char* month;
        int monthShown;  // 0: none
        const char* pages;
        bool attached;
    } cases[] = {
        {"0", "1", "12", 12, "1", true}, {"1", "0", "1", 1, "0", false}, {"", "", "13", 0, "167", true},
        {"1", "1", "0", 0, "00", false}, {"0", "0", " 7", 7, " 2", true},
    };
    // All of them start hidden, so each check below tells whether the fill showed the picture.
    const QStringList pictures = QStringList{QStringLiteral("PicMT3"), QStringLiteral("PicMT48"),
                                             QStringLiteral("PicAttached"), QStringLiteral("PicOffice")} + months;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.month);
        SCOPED_TRACE(c.pages);
        auto report = coverReport({}, pictures);
        // OFFICE gets the same text as MT3, which sets the two rules side by side: for "0" the
        // flag picture stays hidden and the office picture is shown.
        returns::fillCover(*report, table,
                           values({{"MT3", QString::fromLatin1(c.mt3)},
                                   {"MT48", QString::fromLatin1(c.mt48)},
                                   {"PND_MONTH", QString::fromLatin1(c.month)},
                                   {"pages", QString::fromLatin1(c.pages)},
                                   {"OFFICE", QString::fromLatin1(c.mt3)}}));
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicMT3")), QLatin1String(c.mt3) != QLatin1String("1"));
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicMT48")), QLatin1String(c.mt48) != QLatin1String("1"));
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicAttached")), !c.attached);
        // Any text but the empty one shows it, "0" included.
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicOffice")), QLatin1String(c.mt3).isEmpty());
        // Checks all twelve, so a second month shown beside the right one fails too. The list
        // counts from 0 and the months from 1.
        for (int m = 1; m <= 12; ++m)
            EXPECT_EQ(report->isSuppressed(months.at(m - 1)), m != c.monthShown) << m;
    }
    // A picture shown before stays shown: nothing hides it.
    auto report = coverReport({}, pictures);
    // Shown by hand before a fill whose values would not show them. Since no rule hides a picture,
    // a report filled twice keeps those from the first fill; use a new report for each cover, as
    // the loop above does.
    report->setSuppress(QStringLiteral("PicMT3"), false);
    report->setSuppress(QStringLiteral("PicAttached"), false);
    returns::fillCover(*report, table, values({{"MT3", "0"}, {"MT48", "0"}, {"PND_MONTH", "13"}, {"pages", "0"}}));
    EXPECT_FALSE(report->isSuppressed(QStringLiteral("PicMT3")));
    EXPECT_FALSE(report->isSuppressed(QStringLiteral("PicAttached")));
}

TEST(CoverFiller, ValuesARuleCannotReadNameTheirSource)
{
    // Baht and Satang want a complete amount with two decimals, so "5", "500" and "12.5.00" are
    // all refused. The date rules want day, month and year, even where the part they print is
    // there, as in "09-11". "1e3" is refused although a general number parser would take it, and a
    // page count of "-1" is an error rather than a hidden picture.
    struct Case {
        CoverRule rule;
        const char* value;
    } cases[] = {
        {CoverRule::Baht, "5"},           {CoverRule::Satang, "500"},       {CoverRule::Baht, ""},
        {CoverRule::Baht, "abcd"},        {CoverRule::Satang, "1,2x4.00"},  {CoverRule::Baht, "12.5.00"},
        {CoverRule::ThaiWordsStarred, "ห้าร้อย"}, {CoverRule::DateDay, "aa/11/2551"},
        {CoverRule::DateDay, ""},         {CoverRule::DateBuddhistYear, "09/11"},
        {CoverRule::DateMonthName, "09-11"}, {CoverRule::DateMonthDigits, "09/xx/2551"}, {CoverRule::PictureByNumber, "x"}, {CoverRule::PictureByNumber, ""},
        {CoverRule::PictureIfPositive, "-1"}, {CoverRule::PictureIfPositive, ""},
        {CoverRule::TypedBaht, ""},       {CoverRule::TypedSatang, "ห้า"},  {CoverRule::TypedBaht, "1e3"},
    };
    for (const Case& c : cases) {
        const QString value = QString::fromUtf8(c.value);
        SCOPED_TRACE(value.toStdString());
        SCOPED_TRACE(int(c.rule));
        // The row names a single object and also a list of one, so the same row serves the rules
        // that write one object and those that pick from a list.
        const CoverTable table = {{QStringLiteral("TextX"), QStringLiteral("SOURCE_COLUMN"), c.rule,
                                   returns::numberedObjects(QStringLiteral("TextX"), 1, 1)}};
        // Holds both TextX and TextX1, so a failure can't come from a missing object but only from
        // the value.
        auto report = coverReport({"TextX", "TextX1"}, {});
        // The column name in the message is what leads a user to the wrong value, so the source is
        // checked here, not just the kind of error.
        expectTypeMismatchNaming([&] { returns::fillCover(*report, table, values({{"SOURCE_COLUMN", value}})); },
                                 QStringLiteral("SOURCE_COLUMN"), value);
    }
}

// Rows under conditions on other sources: written when every condition
// holds; otherwise their own source is not even read, so an unreadable
// amount of a block left out stops nothing.
TEST(CoverFiller, ConditionsOnOtherSources)
{
    // The last field lists conditions, each a source and whether it has to be on; all must hold.
    // The {}, 0, 0 before it only fill the fields in between. TextB needs A off and B on, and PicB
    // needs A off on top of its own flag.
    const CoverTable table = {
        {QStringLiteral("TextAlways"), QStringLiteral("NAME")},
        {QStringLiteral("TextA"), QStringLiteral("AMOUNT_A"), CoverRule::Baht, {}, 0, 0, {{QStringLiteral("A"), true}}},
        {QStringLiteral("TextB"), QStringLiteral("AMOUNT_B"), CoverRule::Baht, {}, 0, 0,
         {{QStringLiteral("A"), false}, {QStringLiteral("B"), true}}},
        {QStringLiteral("PicB"), QStringLiteral("B"), CoverRule::PictureIfFlag, {}, 0, 0, {{QStringLiteral("A"), false}}},
    };
    // A condition is on only for exactly "1": an empty text and " 1" with a blank both count as
    // off, so " 1" and "1" write B. With both on, A is written and B is not.
    struct Case {
        const char* a;
        const char* b;
        bool aWritten;
        bool bWritten;
    } cases[] = {
        {"1", "0", true, false}, {"0", "1", false, true}, {"1", "1", true, false},
        {"0", "0", false, false}, {"", "1", false, true}, {" 1", "1", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.a) + "/" + c.b);
        auto report = coverReport({"TextAlways", "TextA", "TextB"}, {"PicB"});
        QStringList read;
        // The amount of a row that must be skipped is "bad", which Baht refuses with an error. A
        // fill that tried the value before the conditions would therefore throw.
        const QHash<QString, QString> map = {{"NAME", "x"}, {"A", c.a}, {"B", c.b},
                                             {"AMOUNT_A", c.aWritten ? "1,000.50" : "bad"},
                                             {"AMOUNT_B", c.bWritten ? "2,000.75" : "bad"}};
        // Records each source asked for, so the test can prove that the amount of a skipped row
        // was never looked up, not merely ignored.
        returns::fillCover(*report, table, [&](const QString& source) {
            read << source;
            return map.value(source);
        });
        EXPECT_EQ(report->text(QStringLiteral("TextAlways")), QStringLiteral("x"));
        EXPECT_EQ(report->text(QStringLiteral("TextA")), c.aWritten ? QStringLiteral("1,000") : QStringLiteral("-"));
        EXPECT_EQ(report->text(QStringLiteral("TextB")), c.bWritten ? QStringLiteral("2,000") : QStringLiteral("-"));
        EXPECT_EQ(read.contains(QStringLiteral("AMOUNT_A")), c.aWritten);
        EXPECT_EQ(read.contains(QStringLiteral("AMOUNT_B")), c.bWritten);
        // The picture is hidden when its condition fails, with A at "1", or when its own flag B
        // isn't "1". For "0" and "1" it is the one case here, besides the empty and blank forms of
        // A, in which it shows.
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicB")), QLatin1String(c.a) == QLatin1String("1") ||
                                                                    QLatin1String(c.b) != QLatin1String("1"));
    }
}

TEST(CoverFiller, AnObjectTheLayoutLacksIsNamed)
{
    // The rows are worked through in table order, and the missing object comes second so that one
    // good row runs before the error.
    const CoverTable table = {{QStringLiteral("TextName"), QStringLiteral("NAME")},
                              {QStringLiteral("TextMissing"), QStringLiteral("NAME")}};
    auto report = coverReport({"TextName"}, {});
    try {
        // The error goes out to the caller and nothing is rolled back, so after a failed fill the
        // report is partly filled and shouldn't be printed.
        returns::fillCover(*report, table, values({{"NAME", "x"}}));
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("TextMissing"))) << e.description().toStdString();
    }
    // Rows before the missing object were filled.
    EXPECT_EQ(report->text(QStringLiteral("TextName")), QStringLiteral("x"));
}
