// The PND54 cover: its table reaches exactly the form's objects, on a
// cover layout made here that has no others; the withholder block, the
// section 70 block or else the section 70 bis block, the signers and the
// filing date; the values a block cannot split stop the fill.
#include "withholding/pnd54data/Pnd54Cover.h"

#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"

#include <QHash>

#include <gtest/gtest.h>

#include "ReturnCoverNames.h"

using returns::numberedObjects;

namespace {

// The payment objects of one section: TextType<n>Name ... TextType<n>Doc.
QStringList sectionTexts(int section)
{
    // The section number goes inside the prefix, so section 2 with the part Amount2 gives
    // TextType2Amount2. Both blocks share this one list of parts, so a part belonging to one
    // section only, like TextRate, has to be added by the caller.
    const QString prefix = QStringLiteral("TextType%1").arg(section);
    QStringList names;
    // Amount, Harkvi, Other and Total come in pairs: the plain name takes the baht and the name
    // ending in 2 takes the satang, so 262.50 is expected as 262 in Total and 50 in Total2.
    for (const char* name : {"Name", "Addr1", "Addr2", "Addr3", "Addr4", "Amount", "Amount2", "Harkvi", "Harkvi2",
                             "Other", "Other2", "Total", "Total2", "TotalThai", "Day", "Month", "Year", "Doc"})
        names << prefix + QString::fromLatin1(name);
    return names;
}

// Lists the text objects once for two uses: pnd54CoverLayout builds the test layout from it, and
// the first test compares it with the table. An object added to the table must be added here too,
// or both the comparison and the fills fail.
QStringList pnd54CoverTexts()
{
    QStringList names = {QStringLiteral("TextPuharkName")};
    // TextAddr12 stands apart because there is no TextAddr11: the eleventh address column is the
    // postcode, which goes a character a cell into TextP1 to TextP5. Text15 to Text27 are the
    // thirteen cells of the tax id.
    names << numberedObjects(QStringLiteral("TextAddr"), 1, 10) << numberedObjects(QStringLiteral("TextP"), 1, 5)
          << QStringLiteral("TextAddr12") << numberedObjects(QStringLiteral("Text"), 15, 27)
          << QStringLiteral("TextMT8DETAIL") << QStringLiteral("TextMT11DETAIL") << sectionTexts(1)
          << QStringLiteral("TextRate") << sectionTexts(2);
    // The signers and the filing date belong to neither section block; they are expected on the
    // cover whatever the section flags say.
    for (const char* name : {"TextPayName1", "TextPosition1", "TextPayName2", "TextPosition2", "TextPayDay",
                             "TextPayMonth", "TextPayYear"})
        names << QString::fromLatin1(name);
    return names;
}

// The marks: one for each section, one for each of the eleven income types and one for each of the
// two payment forms the tests check. They are kept apart from the texts because the layout
// declares them as ticks, and the tests read them through isSuppressed rather than text.
QStringList pnd54CoverPictures()
{
    QStringList names = {QStringLiteral("PicType1"), QStringLiteral("PicType2")};
    return names << numberedObjects(QStringLiteral("PicMT"), 1, 11) << QStringLiteral("PicCase1")
                 << QStringLiteral("PicCase2");
}

// A section 70 return's columns with `changes` laid over them: every
// column of the PND54 record, so a source outside them fails the lookup.
QHash<QString, QString> returnValues(const QHash<QString, QString>& changes)
{
    // The defaults raise TYPE1, MT1 and T1, yet both sections carry full and different values. A
    // block that stays unwritten is therefore due to the flags and not to missing data, and a
    // value taken from the wrong section shows up. PUHARK_ADDR5 is left empty to cover an address
    // part that is not written.
    QHash<QString, QString> v = {
        {"ID", "7"}, {"PUHARK_NAME", "บริษัท สยามส่งออก จำกัด"},
        {"TYPE1", "1"}, {"TYPE2", "0"},
        {"TYPE1_NAME", "Nordwind Consulting GmbH"}, {"TYPE1_ADDR1", "12"}, {"TYPE1_ADDR2", "Hafenstrasse"},
        {"TYPE1_ADDR3", "Hamburg"}, {"TYPE1_ADDR4", "Germany"}, {"TYPE1_DATE", "05/01/2551"}, {"TYPE1_DOC", "FX-0815"},
        {"TYPE2_NAME", "Pacific Holdings Ltd"}, {"TYPE2_ADDR1", "8"}, {"TYPE2_ADDR2", "Queen's Road"},
        {"TYPE2_ADDR3", "Hong Kong"}, {"TYPE2_ADDR4", "China"}, {"TYPE2_DATE", "28/02/2551"}, {"TYPE2_DOC", "FX-0901"},
        {"MT1", "1"}, {"MT2", "0"}, {"MT3", "0"}, {"MT4", "0"}, {"MT5", "0"}, {"MT6", "0"},
        {"MT7", "0"}, {"MT8", "0"}, {"MT9", "0"}, {"MT10", "0"}, {"MT11", "0"},
        {"MT8_DETAIL", "ค่าบริการอื่น"}, {"MT11_DETAIL", "ค่าวิชาชีพ"},
        {"PAY_NAME1", "นายสมชาย ใจดี"}, {"PAY_POSITION1", "กรรมการผู้จัดการ"},
        {"PAY_NAME2", "นางสาวสมหญิง รักงาน"}, {"PAY_POSITION2", "ผู้จัดการฝ่ายบัญชี"},
        {"PRINT_DATE", "07/02/2551"},
        {"INCOME_TOTAL1", "100,000.00"}, {"TAX_TOTAL1", "15,000.00"}, {"MONEY_OTHER1", "0.00"},
        {"GRAND_TOTAL1", "15,000.00"},
        {"PUHARK_VATID", "0105551234567"},
        {"PUHARK_ADDR1", "อาคารสยาม"}, {"PUHARK_ADDR2", "1201"}, {"PUHARK_ADDR3", "12"}, {"PUHARK_ADDR4", "99/1"},
        {"PUHARK_ADDR5", ""}, {"PUHARK_ADDR6", "สุขุมวิท 21"}, {"PUHARK_ADDR7", "สุขุมวิท"},
        {"PUHARK_ADDR8", "คลองเตยเหนือ"}, {"PUHARK_ADDR9", "วัฒนา"}, {"PUHARK_ADDR10", "กรุงเทพมหานคร"},
        {"PUHARK_ADDR11", "10110"}, {"PUHARK_ADDR12", "02-555-0101"}, {"PUHARK_BRANCH", "00000"},
        {"INCOME_TOTAL2", "2,500.00"}, {"TAX_TOTAL2", "250.00"}, {"MONEY_OTHER2", "12.50"},
        {"GRAND_TOTAL2", "262.50"},
        {"RATE1", "15"}, {"TYPE_NAME", ""}, {"T1", "1"}, {"T2", "0"},
        {"Address", "อาคารสยาม ห้อง 1201 ชั้น 12 เลขที่ 99/1"},
    };
    for (auto it = changes.begin(); it != changes.end(); ++it) {
        // A misspelt column in a test's changes is reported here. Without the check, insert would
        // quietly add a new key and the test would run on the default value.
        EXPECT_TRUE(v.contains(it.key())) << it.key().toStdString();
        // Inserting an existing key replaces its value, so a change wins over the default above.
        v.insert(it.key(), it.value());
    }
    return v;
}

// A layout with the PND54 form's objects and no others (a text the table
// reached elsewhere would stop the fill): texts show "-" until set,
// pictures start hidden.
std::unique_ptr<reports::Report> pnd54CoverLayout()
{
    // The section has to be high enough for all the rows below: 76 texts at a step of 2 end at
    // 152, and 15 marks at a step of 4 end at 59, both within 250.
    QStringList layout = {QStringLiteral("layout 1"), QStringLiteral("page A4 portrait"), QStringLiteral("margins 0"),
                          QStringLiteral("section PageHeader height=250")};
    const QStringList texts = pnd54CoverTexts();
    // Each text gets its own row, 2 high and 150 wide from the left edge, so no two overlap. The
    // quoted dash is the starting text that the tests later look for as a sign that nothing was
    // written.
    for (qsizetype i = 0; i < texts.size(); ++i)
        layout << QStringLiteral("text %1 0 %2 150 2 \"-\"").arg(texts[i]).arg(i * 2);
    // The marks stand in a column at 180, to the right of the texts, which end at 150. The word
    // suppress makes them start hidden, so a mark that a test finds visible was shown by the fill.
    const QStringList pictures = pnd54CoverPictures();
    for (qsizetype i = 0; i < pictures.size(); ++i)
        layout << QStringLiteral("tick %1 180 %2 3 3 mark=check suppress").arg(pictures[i]).arg(4 * i);
    return std::make_unique<reports::Report>(reports::LayoutParser::parse(
        layout.join(QLatin1Char('\n')) + QLatin1Char('\n'), QStringLiteral("reportpnd54.rpt"), {}));
}

// Runs the cover table over a report the caller owns. It is separate from filledPnd54Cover so that
// a test can bring its own layout or catch the error a fill throws.
void fill(reports::Report& report, const QHash<QString, QString>& changes)
{
    const QHash<QString, QString> values = returnValues(changes);
    // The lookup holds a reference to the local values and is valid only until this function
    // returns. An unknown source is recorded as a failure but still yields an empty string, so the
    // fill goes on and further unknown sources are reported in the same run.
    returns::fillCover(report, pnd54CoverTable(), [&values](const QString& source) {
        EXPECT_TRUE(values.contains(source)) << source.toStdString();
        return values.value(source);
    });
}

// Gives a freshly built layout filled once, so nothing written for one case can leak into the
// next. With no changes it is a section 70 return.
std::unique_ptr<reports::Report> filledPnd54Cover(const QHash<QString, QString>& changes = {})
{
    auto report = pnd54CoverLayout();
    fill(*report, changes);
    return report;
}

// Must match the starting text in pnd54CoverLayout and must not occur as a value in returnValues.
// Only then can a text left alone be told from one that was written, even one written as empty.
const char* const Untouched = "-";

}  // namespace

TEST(Pnd54Cover, TheTableReachesExactlyTheFormsObjects)
{
    // The equality works in both directions: an object the table reaches but the lists lack fails,
    // and so does a listed object the table never reaches.
    EXPECT_EQ(coverTableObjects(pnd54CoverTable()), nameSet(pnd54CoverTexts() + pnd54CoverPictures()));
}

TEST(Pnd54Cover, ASection70ReturnFillsItsBlock)
{
    const auto report = filledPnd54Cover();
    // The expected values follow the defaults: 100,000.00 splits into 100,000 and 00 with its
    // separator kept, and 05/01/2551 gives day 5 without its zero but month 01 with it. TextAddr5
    // keeps the dash because its column is empty, and the two descriptions keep it because MT8 and
    // MT11 are 0 although their texts are filled.
    expectCoverTexts(*report, {
        {"TextPuharkName", "บริษัท สยามส่งออก จำกัด"}, {"TextAddr1", "อาคารสยาม"}, {"TextAddr4", "99/1"},
        {"TextAddr5", Untouched}, {"TextAddr10", "กรุงเทพมหานคร"}, {"TextAddr12", "02-555-0101"},
        {"TextType1Name", "Nordwind Consulting GmbH"}, {"TextType1Addr1", "12"}, {"TextType1Addr2", "Hafenstrasse"},
        {"TextType1Addr3", "Hamburg"}, {"TextType1Addr4", "Germany"},
        {"TextType1Amount", "100,000"}, {"TextType1Amount2", "00"}, {"TextType1Harkvi", "15,000"},
        {"TextType1Harkvi2", "00"}, {"TextType1Other", "0"}, {"TextType1Other2", "00"},
        {"TextType1Total", "15,000"}, {"TextType1Total2", "00"},
        {"TextType1TotalThai", "***หนึ่งหมื่นห้าพันบาทถ้วน***"},
        {"TextType1Day", "5"}, {"TextType1Month", "01"}, {"TextType1Year", "2551"},
        {"TextRate", "15"}, {"TextType1Doc", "FX-0815"},
        {"TextMT8DETAIL", Untouched}, {"TextMT11DETAIL", Untouched},
        {"TextPayName1", "นายสมชาย ใจดี"}, {"TextPosition1", "กรรมการผู้จัดการ"},
        {"TextPayName2", "นางสาวสมหญิง รักงาน"}, {"TextPosition2", "ผู้จัดการฝ่ายบัญชี"},
        {"TextPayDay", "7"}, {"TextPayMonth", "02"}, {"TextPayYear", "2551"},
    });
    // The section 70 bis columns hold values in this return, so any of these texts losing its dash
    // means the block was written without being chosen.
    for (const QString& object : sectionTexts(2))
        EXPECT_EQ(report->text(object), QString::fromLatin1(Untouched)) << object.toStdString();
}

TEST(Pnd54Cover, ASection70BisReturnFillsItsBlock)
{
    // MT8 and T2 are raised on purpose, and MT1, T1 and RATE1 keep their section 70 values. All of
    // them are set and must still have no effect in the section 70 bis block.
    const auto report = filledPnd54Cover({{"TYPE1", "0"}, {"TYPE2", "1"}, {"MT8", "1"}, {"T2", "1"}});
    // The total of 262.50 shows the split with satang: 262 and 50 in the cells, and the words name
    // the fifty satang where a round amount ends in ถ้วน.
    expectCoverTexts(*report, {
        {"TextType2Name", "Pacific Holdings Ltd"}, {"TextType2Addr1", "8"}, {"TextType2Addr2", "Queen's Road"},
        {"TextType2Addr3", "Hong Kong"}, {"TextType2Addr4", "China"},
        {"TextType2Amount", "2,500"}, {"TextType2Amount2", "00"}, {"TextType2Harkvi", "250"},
        {"TextType2Harkvi2", "00"}, {"TextType2Other", "12"}, {"TextType2Other2", "50"},
        {"TextType2Total", "262"}, {"TextType2Total2", "50"},
        {"TextType2TotalThai", "***สองร้อยหกสิบสองบาทห้าสิบสตางค์***"},
        {"TextType2Day", "28"}, {"TextType2Month", "02"}, {"TextType2Year", "2551"},
        {"TextType2Doc", "FX-0901"},
        // No rate, no description, no payment-form mark in this block.
        {"TextRate", Untouched}, {"TextMT8DETAIL", Untouched},
        {"TextPayName1", "นายสมชาย ใจดี"}, {"TextPayName2", "นางสาวสมหญิง รักงาน"}, {"TextPayDay", "7"},
    });
    for (const QString& object : sectionTexts(1))
        EXPECT_EQ(report->text(object), QString::fromLatin1(Untouched)) << object.toStdString();
}

// Which block is written and which marks show, for each pair of section
// flags: both raised write only section 70; neither writes no block.
TEST(Pnd54Cover, TheSectionFlagsChooseTheBlock)
{
    struct Case {
        const char* type1;
        const char* type2;
        // The expected outcome, given apart from the flags because the two differ: with both flags
        // raised section70Bis is false even though type2 is 1.
        bool section70;
        bool section70Bis;
    } cases[] = {
        {"1", "0", true, false}, {"0", "1", false, true}, {"1", "1", true, false}, {"0", "0", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.type1) + "/" + c.type2);
        const auto report = filledPnd54Cover({{"TYPE1", c.type1}, {"TYPE2", c.type2}});
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicType1")), !c.section70);
        // This mark is compared with the raw flag and not with the block written. For 1/1 the
        // section 70 bis mark is shown while its texts stay at the dash.
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicType2")), QLatin1String(c.type2) != QLatin1String("1"));
        // Each of these lines compares two truths: the text is still the dash exactly when its
        // block is not expected. One line thus covers both the written and the unwritten case.
        EXPECT_EQ(report->text(QStringLiteral("TextType1Name")) == QLatin1String("-"), !c.section70);
        EXPECT_EQ(report->text(QStringLiteral("TextType1Total")) == QLatin1String("-"), !c.section70);
        EXPECT_EQ(report->text(QStringLiteral("TextRate")) == QLatin1String("-"), !c.section70);
        // MT1 and T1 are 1 in the default data for every pair of flags, so these two marks can be
        // hidden only because section 70 was not chosen.
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicMT1")), !c.section70);
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicCase1")), !c.section70);
        EXPECT_EQ(report->text(QStringLiteral("TextType2Name")) == QLatin1String("-"), !c.section70Bis);
        EXPECT_EQ(report->text(QStringLiteral("TextType2Total")) == QLatin1String("-"), !c.section70Bis);
        // The withholder, the signers and the filing date always.
        EXPECT_EQ(report->text(QStringLiteral("TextPuharkName")), QStringLiteral("บริษัท สยามส่งออก จำกัด"));
        EXPECT_EQ(report->text(QStringLiteral("TextPosition2")), QStringLiteral("ผู้จัดการฝ่ายบัญชี"));
        EXPECT_EQ(report->text(QStringLiteral("TextPayYear")), QStringLiteral("2551"));
    }
}

// The income-type marks, the two descriptions each only with its type, and
// the payment-form marks of the section 70 block.
TEST(Pnd54Cover, IncomeTypesDescriptionsAndPaymentForms)
{
    // One income type is raised for each case. The detail fields hold the expected text, with the
    // dash for a description that must not be printed; t1 and t2 are the column values that decide
    // the payment-form marks, and the last case raises neither.
    struct Case {
        int type;
        const char* t1;
        const char* t2;
        const char* mt8Detail;
        const char* mt11Detail;
    } cases[] = {
        {1, "1", "0", "-", "-"},
        {7, "0", "1", "-", "-"},  // type 1.7: box 29 holds text but is not printed
        {8, "1", "0", "ค่าบริการอื่น", "-"},
        {11, "0", "0", "-", "ค่าวิชาชีพ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The default return raises MT1, so it is lowered first and the case's own type raised
        // afterwards. The order matters for type 1, where the second insert puts the 1 back;
        // reversed, no type would be marked.
        QHash<QString, QString> changes = {{"MT1", "0"}, {"T1", c.t1}, {"T2", c.t2}};
        changes.insert(QStringLiteral("MT%1").arg(c.type), QStringLiteral("1"));
        const auto report = filledPnd54Cover(changes);
        // Checks all eleven marks for each case, so a mark shown for a type that was not raised
        // fails as well as a missing one.
        for (int type = 1; type <= 11; ++type)
            EXPECT_EQ(report->isSuppressed(QStringLiteral("PicMT%1").arg(type)), type != c.type) << type;
        // The expected texts are Thai literals in UTF-8; reading them as Latin-1 would garble them
        // and the comparison would fail.
        EXPECT_EQ(report->text(QStringLiteral("TextMT8DETAIL")), QString::fromUtf8(c.mt8Detail));
        EXPECT_EQ(report->text(QStringLiteral("TextMT11DETAIL")), QString::fromUtf8(c.mt11Detail));
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicCase1")), QLatin1String(c.t1) != QLatin1String("1"));
        EXPECT_EQ(report->isSuppressed(QStringLiteral("PicCase2")), QLatin1String(c.t2) != QLatin1String("1"));
    }
}

TEST(Pnd54Cover, TaxIdCellsByLength)
{
    struct Case {
        const char* vatId;
        // An id of 13 characters ends at 15 + 13 - 1 = 27 and one of 10 at 24. Lengths 12, 14 and
        // 0 are expected to write no cell at all, not a partial id, and 14 lies just below the
        // first cell.
        int filledTo;  // the last Text<n> written, 14 for none
    } cases[] = {
        {"0105551234567", 27}, {"3100501234", 24}, {"010555123456", 14}, {"", 14}, {"01055512345678", 14},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vatId);
        const auto report = filledPnd54Cover({{"PUHARK_VATID", c.vatId}});
        const QString id = QString::fromLatin1(c.vatId);
        for (int n = 15; n <= 27; ++n) {
            // Cell n holds the character at n - 15: for the 10-character id, Text15 takes the
            // first and Text24 the tenth, while Text25 to Text27 must still show the dash.
            const QString expected = n <= c.filledTo ? id.mid(n - 15, 1) : QStringLiteral("-");
            EXPECT_EQ(report->text(QStringLiteral("Text%1").arg(n)), expected) << n;
        }
    }
}

TEST(Pnd54Cover, PostcodeCellsAndEmptyAddressParts)
{
    struct Case {
        const char* postcode;
        // Always five entries, as the loop below reads one for each cell. An empty string means
        // the cell was written with nothing, a dash that it was not written: a four-character
        // postcode blanks its fifth cell, while an empty postcode leaves all five alone.
        std::vector<const char*> cells;
    } cases[] = {
        {"10110", {"1", "0", "1", "1", "0"}},
        {"5020", {"5", "0", "2", "0", ""}},
        {"", {"-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postcode);
        // The empty address parts are the same in every case, so the checks at the end of the loop
        // hold whatever the postcode is.
        const auto report = filledPnd54Cover({{"PUHARK_ADDR11", c.postcode},
                                              {"PUHARK_ADDR1", ""},
                                              {"PUHARK_ADDR12", ""},
                                              {"TYPE1_ADDR2", ""},
                                              {"TYPE1_ADDR4", ""}});
        for (int cell = 1; cell <= 5; ++cell)
            EXPECT_EQ(report->text(QStringLiteral("TextP%1").arg(cell)), QString::fromLatin1(c.cells[cell - 1])) << cell;
        // The withholder's empty parts keep the layout's text; the payee's
        // address is written even when empty.
        EXPECT_EQ(report->text(QStringLiteral("TextAddr1")), QStringLiteral("-"));
        EXPECT_EQ(report->text(QStringLiteral("TextAddr12")), QStringLiteral("-"));
        // A null QString equals an empty one, so this accepts either, but it fails if the layout's
        // dash is still there.
        EXPECT_EQ(report->text(QStringLiteral("TextType1Addr2")), QString());
        EXPECT_EQ(report->text(QStringLiteral("TextType1Addr4")), QString());
    }
}

// The form's date cells take the day, the month's two digits and the year.
TEST(Pnd54Cover, DatesAsDayMonthDigitsAndBuddhistYear)
{
    // The cases vary the form of the input. The year 2008 becomes 2551 by adding 543 while 2551
    // stays as it is, a one-digit month gains its zero, the day loses a leading one, and dashes
    // separate as well as slashes do.
    struct Case {
        const char* date;
        const char* day;
        const char* month;
        const char* year;
    } cases[] = {
        {"05/01/2551", "5", "01", "2551"},
        {"05/01/2008", "5", "01", "2551"},
        {"31/12/2566", "31", "12", "2566"},
        {"01/07/2567", "1", "07", "2567"},
        {"1/7/2567", "1", "07", "2567"},
        {"15-06-2567", "15", "06", "2567"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        // Two fills are needed because one return writes only one section block. The first one
        // checks the payment date and the filing date together.
        auto section70 = filledPnd54Cover({{"TYPE1_DATE", c.date}, {"PRINT_DATE", c.date}});
        auto section70Bis = filledPnd54Cover({{"TYPE1", "0"}, {"TYPE2", "1"}, {"TYPE2_DATE", c.date}});
        // The pointers do not own their reports; the two unique_ptrs above keep them alive until
        // the end of this pass of the loop. Each prefix plus Day, Month or Year names the three
        // cells to check.
        const std::vector<std::pair<const reports::Report*, QString>> targets = {
            {section70.get(), QStringLiteral("TextType1")},
            {section70.get(), QStringLiteral("TextPay")},
            {section70Bis.get(), QStringLiteral("TextType2")}};
        for (const auto& [report, prefix] : targets) {
            SCOPED_TRACE(prefix.toStdString());
            EXPECT_EQ(report->text(prefix + QStringLiteral("Day")), QString::fromUtf8(c.day));
            EXPECT_EQ(report->text(prefix + QStringLiteral("Month")), QString::fromUtf8(c.month));
            EXPECT_EQ(report->text(prefix + QStringLiteral("Year")), QString::fromUtf8(c.year));
        }
    }
}

TEST(Pnd54Cover, AmountsSplitFromTheirText)
{
    // The baht part keeps its thousands separators, as in 1,234,567 and 89, and the words must
    // agree with both parts. Zero is also spelled out, not left blank.
    struct Case {
        const char* amount;
        const char* baht;
        const char* satang;
        const char* words;
    } cases[] = {
        {"0.00", "0", "00", "***ศูนย์บาทถ้วน***"},
        {"500.00", "500", "00", "***ห้าร้อยบาทถ้วน***"},
        {"175.50", "175", "50", "***หนึ่งร้อยเจ็ดสิบห้าบาทห้าสิบสตางค์***"},
        {"1,234,567.89", "1,234,567", "89", "***หนึ่งล้านสองแสนสามหมื่นสี่พันห้าร้อยหกสิบเจ็ดบาทแปดสิบเก้าสตางค์***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        const auto section70 = filledPnd54Cover({{"GRAND_TOTAL1", c.amount}});
        expectCoverTexts(*section70,
                         {{"TextType1Total", c.baht}, {"TextType1Total2", c.satang}, {"TextType1TotalThai", c.words}});
        // The income amount is changed along with the total here, so the split is checked on a
        // second row of the block as well.
        const auto section70Bis = filledPnd54Cover({{"TYPE1", "0"}, {"TYPE2", "1"}, {"INCOME_TOTAL2", c.amount},
                                                    {"GRAND_TOTAL2", c.amount}});
        expectCoverTexts(*section70Bis, {{"TextType2Amount", c.baht}, {"TextType2Amount2", c.satang},
                                         {"TextType2TotalThai", c.words}});
    }
}

// An amount of the chosen section that cannot be split, a total that is no
// number or a date that is not three parts stops the fill with error 13
// naming the column; the same values in the section not chosen stop nothing.
TEST(Pnd54Cover, UnreadableValuesOfTheChosenSectionStopTheFill)
{
    // Each case spoils one column. The amounts cover values without a satang part, such as 5 and
    // 50, an empty value and plain letters; x.yz has its point in the right place but is no
    // number. The dates cover two parts, no separator and an empty value.
    struct Case {
        const char* section;  // "1": section 70, "2": section 70 bis
        const char* column;
        const char* value;
    } cases[] = {
        {"1", "INCOME_TOTAL1", "5"},    {"1", "INCOME_TOTAL1", "50"},   {"1", "TAX_TOTAL1", ""},
        {"1", "MONEY_OTHER1", "abcd"},  {"1", "GRAND_TOTAL1", "x.yz"},  {"1", "TYPE1_DATE", "05/01"},
        {"1", "TYPE1_DATE", "05012551"}, {"1", "PRINT_DATE", ""},        {"2", "INCOME_TOTAL2", "0"},
        {"2", "TAX_TOTAL2", "25"},      {"2", "MONEY_OTHER2", "n/a."},  {"2", "GRAND_TOTAL2", "สองร้อย"},
        {"2", "TYPE2_DATE", "28/02"},   {"2", "PRINT_DATE", "7/2"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.column) + " " + c.value);
        const bool section70 = QLatin1String(c.section) == QLatin1String("1");
        // The flags raise exactly one section, so the spoiled column belongs to the block that is
        // written.
        const QHash<QString, QString> chosen = {{"TYPE1", section70 ? "1" : "0"}, {"TYPE2", section70 ? "0" : "1"}};
        QHash<QString, QString> bad = chosen;
        bad.insert(QString::fromLatin1(c.column), QString::fromUtf8(c.value));
        // Built before the try, so an error raised while parsing the layout is not taken for the
        // one expected from the fill.
        auto report = pnd54CoverLayout();
        try {
            fill(*report, bad);
            // Reached only when the fill did not throw. The failure is not fatal, so the check on
            // the other section below still runs.
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            // The error number alone would be the same for any unreadable value; the column name
            // in the description shows that the spoiled column caused it.
            EXPECT_TRUE(e.description().contains(QString::fromLatin1(c.column))) << e.description().toStdString();
        }
        // The other section's block reads nothing of this column.
        if (QLatin1String(c.column) != QLatin1String("PRINT_DATE")) {
            // The flags are turned round while the same bad value stays in place, so the fill must
            // pass over a column whose section is not chosen.
            QHash<QString, QString> other = {{"TYPE1", section70 ? "0" : "1"}, {"TYPE2", section70 ? "1" : "0"}};
            other.insert(QString::fromLatin1(c.column), QString::fromUtf8(c.value));
            auto fine = pnd54CoverLayout();
            EXPECT_NO_THROW(fill(*fine, other));
        }
    }
}

TEST(Pnd54Cover, AMissingObjectStopsTheFillNamingIt)
{
    // Only the withholder's name can be placed in this layout. The default return has a value for
    // the first address part, so the fill has to look for TextAddr1 and is expected to stop there
    // with the object's name in the error.
    const QString layout = QStringLiteral(
        "layout 1\npage A4 portrait\nmargins 0\nsection PageHeader height=50\ntext TextPuharkName 0 0 100 4 \"-\"\n");
    reports::Report report(reports::LayoutParser::parse(layout, QStringLiteral("reportpnd54.rpt"), {}));
    try {
        fill(report, {});
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("TextAddr1"))) << e.description().toStdString();
    }
}
