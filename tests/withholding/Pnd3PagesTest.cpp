// The PND3 attachment pages and cover: the 187 page columns with their
// sizes, the branch number of the pages, a built page, and every object of
// the cover table on a cover layout made here.
#include "withholding/pnd3data/Pnd3Pages.h"

#include "PageRows.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"

#include <QHash>

#include <gtest/gtest.h>

using returns::AttachmentEntry;
using returns::AttachmentPageRecordset;
using returns::ColumnValues;
using returns::numberedObjects;

// These tests check what a return puts on paper without a database or a window. The page tests
// turn payee entries and the values shared by all pages into a recordset and read its columns
// back. The cover tests lay out a made-up cover, fill it from one complete sample return with a
// few values changed, and read the objects by name. The layout's own "-" texts and hidden pictures
// tell an object the cover left alone from one it set, so the two starting states must stay as
// they are.
TEST(Pnd3Pages, TheColumnsInOrderWithTheirKindsAndSizes)
{
    const AttachmentPageRecordset builder(pnd3PageShape());
    const QStringList names = builder.columnNames();
    // 4 leading columns, 6 slots of 29 (5 for the payee and 3 lines of 8), and 9 for the sums and
    // the signing: 4 + 174 + 9 = 187.
    ASSERT_EQ(names.size(), 187);
    // With no entries the recordset still carries its full set of fields, so their kinds and sizes
    // can be read without making a payee.
    const auto rs = builder.build({}, {});
    ASSERT_EQ(rs->fieldCount(), 187);
    struct Case {
        int index;
        const char* name;
        int type;
        // 0 marks a column whose size is not compared.
        int size;  // text columns
    } cases[] = {
        {0, "id", ado::adInteger, 0},
        {1, "vat_id", ado::adVarWChar, 20},
        {2, "branch_id", ado::adVarWChar, 5},
        {3, "gid", ado::adInteger, 0},
        {4, "gid1", ado::adInteger, 0},
        {5, "pthname1", ado::adVarWChar, 100},
        {6, "pthvatid1", ado::adVarWChar, 10},
        {7, "pthcardid1", ado::adVarWChar, 20},
        {8, "pthaddr1", ado::adVarWChar, 200},
        {9, "typedate11", ado::adVarWChar, 20},
        {10, "typedetail11", ado::adVarWChar, 50},
        {11, "typerate11", ado::adCurrency, 0},
        {12, "typeamount11", ado::adCurrency, 0},
        {13, "typeamount11c", ado::adVarWChar, 2},
        {14, "typepase11", ado::adCurrency, 0},
        {15, "typepase11c", ado::adVarWChar, 2},
        {16, "typecase11", ado::adVarWChar, 10},
        {17, "typedate12", ado::adVarWChar, 20},
        {25, "typedate13", ado::adVarWChar, 20},
        {32, "typecase13", ado::adVarWChar, 10},
        {33, "gid2", ado::adInteger, 0},
        {34, "pthname2", ado::adVarWChar, 100},
        {62, "gid3", ado::adInteger, 0},
        {149, "gid6", ado::adInteger, 0},
        {170, "typedate63", ado::adVarWChar, 20},
        {171, "typedetail63", ado::adVarWChar, 60},
        {177, "typecase63", ado::adVarWChar, 10},
        {178, "typeamountsum", ado::adCurrency, 0},
        {179, "typeamountsumc", ado::adVarWChar, 2},
        {180, "typepasesum", ado::adCurrency, 0},
        {181, "typepasesumc", ado::adVarWChar, 2},
        {182, "pay_day", ado::adInteger, 0},
        {183, "pay_month", ado::adVarWChar, 20},
        {184, "pay_year", ado::adInteger, 0},
        {185, "pay_name", ado::adVarWChar, 100},
        {186, "pay_position", ado::adVarWChar, 50},
    };
    // The positions pin the layout of the slots: slot n starts at 4 + 29 x (n - 1), so gid6 stands
    // at 149, and its third line at 149 + 5 + 2 x 8 = 170. A column put in or taken out shifts
    // those after it and fails here.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names.at(c.index), QString::fromLatin1(c.name));
        EXPECT_EQ(rs->Fields(c.index).Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(rs->Fields(c.index).Type(), c.type);
        // DefinedSize is compared for text columns alone; the table gives no size for numbers and
        // currency.
        if (c.type == ado::adVarWChar) {
            EXPECT_EQ(rs->Fields(c.index).DefinedSize(), c.size);
        }
    }
    // Only the last line of the last slot takes 60 characters of income type.
    for (int slot = 1; slot <= 6; ++slot) {
        for (int line = 1; line <= 3; ++line) {
            const QString name = QStringLiteral("typedetail%1%2").arg(slot).arg(line);
            EXPECT_EQ(rs->Fields(name).DefinedSize(), name == QLatin1String("typedetail63") ? 60 : 50)
                << name.toStdString();
        }
    }
    // removeDuplicates returns how many names it took out, so 0 means that each name is unique and
    // a lookup by name finds one column.
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST(Pnd3Pages, BranchIdOfThePages)
{
    struct Case {
        const char* branch;
        const char* id;
        // False stands for a null string, which says the branch has no five-digit form.
        bool written;
    } cases[] = {
        {"5", "00005", true},    {"12", "00012", true}, {"123", "00123", true},  {"0001", "00001", true},
        {"1234", "01234", true}, {"12345", "12345", true}, {"", "", true},  {"123456", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        // Shorter numbers are filled with zeros on the left: "5" gives "00005" and "0001" gives
        // "00001". An empty branch gives an empty string, and six digits give a null one.
        const QString id = Pnd3BranchId(QString::fromLatin1(c.branch));
        EXPECT_EQ(id, QString::fromLatin1(c.id));
        // Needed besides the comparison above, since QString counts a null and an empty string as
        // equal: without it "" and "123456" could not be told apart.
        EXPECT_EQ(!id.isNull(), c.written);
    }
}

TEST(Pnd3Pages, APageOfTheReturn)
{
    // The three long texts overrun their columns on purpose: 120 characters for a name of 100, 250
    // for an address of 200, and 70 for an income type of 50, or 60 on the last line.
    const QString longName(120, QChar(0x0E01));
    const QString longAddress(250, QChar(0x0E02));
    const QString detail70(70, QChar(0x0E04));
    const auto lineOf = [&](const char* amount, const char* tax, const QString& detail = QStringLiteral("ค่าจ้างทำของ")) {
        return ColumnValues{{QStringLiteral("typedate"), QStringLiteral("05/03/67")},
                            {QStringLiteral("typedetail"), detail},
                            {QStringLiteral("typerate"), QStringLiteral("3.00")},
                            {QStringLiteral("typeamount"), QString::fromLatin1(amount)},
                            {QStringLiteral("typepase"), QString::fromLatin1(tax)},
                            {QStringLiteral("typecase"), QStringLiteral("1")}};
    };
    std::vector<AttachmentEntry> entries;
    // Six entries fill one page exactly. The first holds the long name and address, and the others
    // short ones, so the cutting can be seen beside ordinary values.
    for (int i = 1; i <= 6; ++i) {
        AttachmentEntry e;
        e.values = {{QStringLiteral("pthname"), i == 1 ? longName : QStringLiteral("นาย %1").arg(i)},
                    {QStringLiteral("pthvatid"), QString()},
                    {QStringLiteral("pthcardid"), QStringLiteral("3100100000001")},
                    {QStringLiteral("pthaddr"), i == 1 ? longAddress : QStringLiteral("กรุงเทพ")}};
        e.lines = {lineOf("1,234.50", "37.04")};
        // The last slot gets three lines so that typedetail63, the one income type column of 60
        // characters, is filled and can be compared with typedetail61, cut at 50.
        if (i == 6)
            e.lines = {lineOf("1.00", "0.03", detail70), lineOf("1.00", "0.03", detail70),
                       lineOf("1.00", "0.03", detail70)};
        entries.push_back(e);
    }
    // Values that are the same on each page of a return, kept apart from the entries and passed to
    // build beside them.
    ColumnValues everyPage = {{QStringLiteral("vat_id"), QStringLiteral("0105551234567")},
                              {QStringLiteral("branch_id"), Pnd3BranchId(QStringLiteral("12"))},
                              {QStringLiteral("pay_name"), QStringLiteral("นายผู้ลงนาม")},
                              {QStringLiteral("pay_position"), QStringLiteral("กรรมการ")}};
    // Must come before build, as it adds the day, month and year columns to everyPage:
    // "09/11/2551" becomes 9, the month's Thai name and 2551.
    returns::putFilingDate(everyPage, QStringLiteral("09/11/2551"));
    const auto rs = AttachmentPageRecordset(pnd3PageShape()).build(entries, everyPage);
    // A seventh entry would have opened a second page.
    ASSERT_EQ(rs->RecordCount(), 1);
    // An amount is split into whole baht and a two-digit satang text: 1,234.50 gives 1234 and
    // "50", 37.04 gives 37 and "04". A value passed as a null string, such as pthvatid, arrives as
    // empty text, while a line the entry does not have, such as typedate12, stays Null.
    struct Cell {
        const char* column;
        vb::Variant value;
    } cells[] = {
        {"id", qint32(1)},
        {"vat_id", "0105551234567"},
        {"branch_id", "00012"},
        {"gid6", qint32(6)},
        {"pthname1", longName.left(100)},
        {"pthaddr1", longAddress.left(200)},
        {"pthvatid2", ""},
        {"pthcardid2", "3100100000001"},
        {"typedate11", "05/03/67"},
        {"typerate11", baht(3)},
        {"typeamount11", baht(1234)},
        {"typeamount11c", "50"},
        {"typepase11", baht(37)},
        {"typepase11c", "04"},
        {"typecase11", "1"},
        {"typedate12", vb::Null},
        {"typedetail61", detail70.left(50)},
        {"typedetail63", detail70.left(60)},
        // 5 x 1,234.50 + 3 x 1.00 and 5 x 37.04 + 3 x 0.03
        {"typeamountsum", baht(6175)},
        {"typeamountsumc", "50"},
        {"typepasesum", baht(185)},
        {"typepasesumc", "29"},
        {"pay_day", qint32(9)},
        {"pay_month", "พฤศจิกายน"},
        {"pay_year", qint32(2551)},
        {"pay_name", "นายผู้ลงนาม"},
        {"pay_position", "กรรมการ"},
    };
    // The sums are split after adding, not before: 6,172.50 + 3.00 = 6,175.50 gives 6175 and "50",
    // and 185.20 + 0.09 = 185.29 gives 185 and "29".
    for (const Cell& c : cells) {
        SCOPED_TRACE(c.column);
        EXPECT_EQ(rs->value(QString::fromLatin1(c.column)), c.value);
    }
}

namespace {

// Every object the PND3 cover has, as the official form names them.
QStringList pnd3CoverTexts()
{
    // The numbered ranges include both ends. There is no TextAddr11 in the list, because the
    // postcode, the eleventh address part, goes digit by digit into TextP1 to TextP5.
    QStringList names = {QStringLiteral("TextPuharkName")};
    names << numberedObjects(QStringLiteral("TextAddr"), 1, 10) << numberedObjects(QStringLiteral("TextP"), 1, 5);
    for (const char* name : {"TextAddr12", "TextBranch", "TextAmount", "TextAmount2", "TextHarkvi", "TextHarkvi2",
                             "TextOther", "TextOther2", "TextTotal", "TextTotal2", "TextTotalThai", "TextYear",
                             "TextPayDay", "TextPayMonth", "TextPayYear", "TextPayName", "TextPosition",
                             "TextAdditional", "TextRecCount", "TextPages"})
        names << QString::fromLatin1(name);
    // Two rows of boxes for the tax id: ten for an id of 10 characters, thirteen for one of 13.
    names << numberedObjects(QStringLiteral("Text"), 15, 24) << numberedObjects(QStringLiteral("TextVatId"), 1301, 1313);
    return names;
}

QStringList pnd3CoverPictures()
{
    QStringList names = {QStringLiteral("PicMT3"), QStringLiteral("PicMT48"), QStringLiteral("PicMT50"),
                         QStringLiteral("PicNormal"), QStringLiteral("PicAddi"), QStringLiteral("PicAttached")};
    return names << numberedObjects(QStringLiteral("PicM"), 1, 12);
}

// Texts show "-" until the cover sets them; pictures start hidden.
std::unique_ptr<reports::Report> coverReport()
{
    // The objects are read back by name and not looked at, so the texts may overlap: each is 4
    // high and starts 2 below the one before. The section must still hold them all; the last text
    // ends at 120 and the last picture at 71, well within 250.
    QString layout = QStringLiteral("layout 1\npage A4 portrait\nmargins 0\nsection PageHeader height=250\n");
    double y = 0;
    for (const QString& name : pnd3CoverTexts()) {
        layout += QStringLiteral("text %1 0 %2 150 4 \"-\"\n").arg(name).arg(y);
        y += 2;
    }
    // The pictures start from the top again, as they have a column of their own at 180, clear of
    // the texts, which end at 150.
    y = 0;
    for (const QString& name : pnd3CoverPictures()) {
        layout += QStringLiteral("tick %1 180 %2 3 3 mark=check suppress\n").arg(name).arg(y);
        y += 4;
    }
    return std::make_unique<reports::Report>(
        reports::LayoutParser::parse(layout, QStringLiteral("reportpnd3head.rpt"), {}));
}

QHash<QString, QString> aReturn()
{
    // Values are text in the form the return window shows them, with thousands separators and two
    // decimals, since the cover splits them at the satang. Each source the cover table asks for
    // needs a key here, even if its value is empty.
    QHash<QString, QString> v = {
        {"PUHARK", "บริษัท ทดสอบ จำกัด"},
        {"PUHARK_ADDR1", "อาคารเอ"}, {"PUHARK_ADDR2", "101"}, {"PUHARK_ADDR3", "1"}, {"PUHARK_ADDR4", "99/1"},
        {"PUHARK_ADDR5", "3"}, {"PUHARK_ADDR6", "สุขุมวิท 1"}, {"PUHARK_ADDR7", "สุขุมวิท"},
        {"PUHARK_ADDR8", "คลองเตย"}, {"PUHARK_ADDR9", "คลองเตย"}, {"PUHARK_ADDR10", "กรุงเทพมหานคร"},
        {"PUHARK_ADDR11", "10110"}, {"PUHARK_ADDR12", "02-111-2222"},
        {"PUHARK_VATID", "0105551234567"}, {"PUHARK_BRANCH", "12"},
        {"TYPE1", "1"}, {"TYPE2", "0"}, {"TYPE2_DETAIL", ""},
        {"MT3", "0"}, {"MT48", "1"}, {"MT50", "0"},
        {"INCOME_TOTAL", "12,500.75"}, {"VAT_TOTAL", "375.02"}, {"MONEY_OTHER", "0.00"}, {"VAT_OTHER_TOTAL", "375.02"},
        {"PND_MONTH", "12"}, {"PND_YEAR", "2551"}, {"PRINT_DATE", "09/11/2551"},
        {"PAY_NAME", "นายผู้ลงนาม"}, {"PAY_POSITION", "กรรมการ"},
    };
    // The two counts are not columns of the return; they go in under the key constants that the
    // cover table uses for them.
    v.insert(Pnd3PayeeCount, QStringLiteral("7"));
    v.insert(Pnd3PageCount, QStringLiteral("2"));
    return v;
}

// The cover filled from a return with some values changed.
std::unique_ptr<reports::Report> filledPnd3Cover(const QHash<QString, QString>& changes = {})
{
    // Starts from the full sample, and the changes replace values in it, so a test names just the
    // keys it is about.
    QHash<QString, QString> values = aReturn();
    for (auto it = changes.begin(); it != changes.end(); ++it)
        values.insert(it.key(), it.value());
    auto report = coverReport();
    returns::fillCover(*report, pnd3CoverTable(), [&](const QString& source) {
        // QHash::value returns an empty string for a missing key, which would pass for an empty
        // box. This check makes a source that the sample lacks fail by name instead.
        EXPECT_TRUE(values.contains(source)) << source.toStdString();
        return values.value(source);
    });
    return report;
}

void expectPnd3CoverTexts(const reports::Report& report, const std::vector<std::pair<QString, QString>>& expected)
{
    for (const auto& [object, text] : expected)
        EXPECT_EQ(report.text(object), text) << object.toStdString();
}

QString spaced(const char* digits)
{
    // Splitting at an empty separator yields each character, with an empty part at either end that
    // SkipEmptyParts drops. Joined by four spaces, "00012" becomes 5 + 4 x 4 = 21 characters.
    return QStringList(QString::fromLatin1(digits).split(QString(), Qt::SkipEmptyParts)).join(QStringLiteral("    "));
}

}  // namespace

TEST(Pnd3Cover, AReturnFillsEveryObject)
{
    // No changes, so the expected texts below come straight from aReturn: branch "12" filled to
    // five digits, 12,500.75 parted into "12,500" and "75", and the tax total also written out in
    // words.
    const auto report = filledPnd3Cover();
    expectPnd3CoverTexts(*report, {
                             {"TextPuharkName", "บริษัท ทดสอบ จำกัด"},
                             {"TextAddr1", "อาคารเอ"},
                             {"TextAddr4", "99/1"},
                             {"TextAddr10", "กรุงเทพมหานคร"},
                             {"TextP1", "1"}, {"TextP2", "0"}, {"TextP3", "1"}, {"TextP4", "1"}, {"TextP5", "0"},
                             {"TextAddr12", "02-111-2222"},
                             {"TextBranch", spaced("00012")},
                             {"TextAmount", "12,500"}, {"TextAmount2", "75"},
                             {"TextHarkvi", "375"}, {"TextHarkvi2", "02"},
                             {"TextOther", "0"}, {"TextOther2", "00"},
                             {"TextTotal", "375"}, {"TextTotal2", "02"},
                             {"TextTotalThai", "***สามร้อยเจ็ดสิบห้าบาทสองสตางค์***"},
                             {"TextYear", "2551"},
                             {"TextPayDay", "9"}, {"TextPayMonth", "พฤศจิกายน"}, {"TextPayYear", "2551"},
                             {"TextPayName", "นายผู้ลงนาม"}, {"TextPosition", "กรรมการ"},
                             {"TextAdditional", ""},
                             {"TextRecCount", "7"}, {"TextPages", "2"},
                         });
    // Every text object the form has was reached (only Text15-24 wait for a 10-character id).
    for (const QString& name : pnd3CoverTexts()) {
        // The test goes by prefix, which leaves out Text15 to Text24 and nothing else, the other
        // names going on with a letter after "Text". TextAdditional passes although it is empty,
        // because empty is not "-".
        if (!name.startsWith(QLatin1String("Text1")) && !name.startsWith(QLatin1String("Text2"))) {
            EXPECT_NE(report->text(name), QStringLiteral("-")) << name.toStdString();
        }
    }
    const QString taxId = QStringLiteral("0105551234567");
    // Box 1301 takes the first character of the id and box 1313 the thirteenth.
    for (int i = 0; i < 13; ++i)
        EXPECT_EQ(report->text(QStringLiteral("TextVatId%1").arg(1301 + i)), taxId.mid(i, 1));
    for (const QString& picture : pnd3CoverPictures()) {
        // One picture for each thing the sample says: MT48 is "1", TYPE1 is "1", the month is 12,
        // and there are pages to attach. The other fourteen must stay hidden.
        const bool shown = picture == QLatin1String("PicMT48") || picture == QLatin1String("PicNormal")
                           || picture == QLatin1String("PicM12") || picture == QLatin1String("PicAttached");
        EXPECT_EQ(report->isSuppressed(picture), !shown) << picture.toStdString();
    }
}

TEST(Pnd3Cover, EmptyAddressPartsAndThePostcode)
{
    struct Case {
        const char* postcode;
        // An empty string and "-" mean different things here. A postcode of three digits clears
        // the two places left over, while an empty postcode leaves all five boxes untouched.
        const char* p[5];  // "-": the layout's own text
    } cases[] = {
        {"10110", {"1", "0", "1", "1", "0"}},
        {"104", {"1", "0", "4", "", ""}},
        {"", {"-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.postcode);
        // The two empty address parts are the same in each case, so what they show does not depend
        // on the postcode.
        const auto report = filledPnd3Cover({{"PUHARK_ADDR11", QString::fromLatin1(c.postcode)},
                                             {"PUHARK_ADDR5", ""},
                                             {"PUHARK_ADDR12", ""}});
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(report->text(QStringLiteral("TextP%1").arg(i + 1)), QString::fromLatin1(c.p[i])) << i + 1;
        // An empty address part is skipped, not written as empty, so the layout's own text stays.
        // TextAddr6 below still has its value, which shows that a skipped part does not stop the
        // ones after it.
        EXPECT_EQ(report->text(QStringLiteral("TextAddr5")), QStringLiteral("-"));
        EXPECT_EQ(report->text(QStringLiteral("TextAddr12")), QStringLiteral("-"));
        EXPECT_EQ(report->text(QStringLiteral("TextAddr6")), QStringLiteral("สุขุมวิท 1"));
    }
}

TEST(Pnd3Cover, TheBranchInFivePlaces)
{
    // An empty branch clears the box, unlike an empty address part. Up to five digits are filled
    // with zeros and spread over the five places. Six digits do not fit the places and are shown
    // as typed, without spacing, though the pages get a null branch for the same number.
    struct Case {
        const char* branch;
        QString shown;
    } cases[] = {
        {"", QString()}, {"5", spaced("00005")}, {"12", spaced("00012")}, {"123", spaced("00123")},
        {"1234", spaced("01234")}, {"0012", spaced("00012")}, {"12345", spaced("12345")},
        {"123456", QStringLiteral("123456")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        const auto report = filledPnd3Cover({{"PUHARK_BRANCH", QString::fromLatin1(c.branch)}});
        const QString text = report->text(QStringLiteral("TextBranch"));
        EXPECT_EQ(text, c.shown);
        // Checks the width apart from the digits: five digits and four gaps of four spaces. The
        // empty and the six-digit branch are not spread out, so they are left aside.
        if (QByteArray(c.branch).size() >= 1 && QByteArray(c.branch).size() <= 5) {
            EXPECT_EQ(text.size(), 21);
        }
    }
}

TEST(Pnd3Cover, AmountsAndTheTotalInWords)
{
    // The income and the total are unrelated on purpose: the first goes to the figures, the second
    // to the words, so a mix-up of the two sources would show. The separators stay in the baht
    // part, and a total without satang ends in the Thai word for an even amount.
    struct Case {
        const char* income;
        const char* baht;
        const char* satang;
        const char* total;
        const char* words;
    } cases[] = {
        {"0.00", "0", "00", "0.00", "***ศูนย์บาทถ้วน***"},
        {"12,500.75", "12,500", "75", "1,000.00", "***หนึ่งพันบาทถ้วน***"},
        {"1,234,567.89", "1,234,567", "89", "37,037.04", "***สามหมื่นเจ็ดพันสามสิบเจ็ดบาทสี่สตางค์***"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.income);
        const auto report = filledPnd3Cover(
            {{"INCOME_TOTAL", QString::fromLatin1(c.income)}, {"VAT_OTHER_TOTAL", QString::fromLatin1(c.total)}});
        EXPECT_EQ(report->text(QStringLiteral("TextAmount")), QString::fromLatin1(c.baht));
        EXPECT_EQ(report->text(QStringLiteral("TextAmount2")), QString::fromLatin1(c.satang));
        EXPECT_EQ(report->text(QStringLiteral("TextTotalThai")), QString::fromUtf8(c.words));
    }
    // A surcharge typed shorter than "0.00" stops the cover, naming the box's column.
    try {
        filledPnd3Cover({{"MONEY_OTHER", "5"}});
        // Reached just when nothing was thrown; without it a cover that accepts "5" would pass
        // unnoticed.
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
        // The message has to carry the column's name, since the error number alone does not say
        // which of the amounts was wrong.
        EXPECT_TRUE(e.description().contains(QStringLiteral("MONEY_OTHER")));
    }
}

TEST(Pnd3Cover, TheFilingDate)
{
    // The same day in both calendars: a common era year is turned into the Buddhist one, 2008 +
    // 543 = 2551, and a year already Buddhist is left as it is.
    for (const char* date : {"09/11/2551", "09/11/2008"}) {
        SCOPED_TRACE(date);
        const auto report = filledPnd3Cover({{"PRINT_DATE", QString::fromLatin1(date)}});
        expectPnd3CoverTexts(*report, {{"TextPayDay", "9"}, {"TextPayMonth", "พฤศจิกายน"}, {"TextPayYear", "2551"}});
    }
}

TEST(Pnd3Cover, TheTaxIdByItsLength)
{
    // At most one of the two rows is filled, and the length alone decides which. Twelve characters
    // fit neither row, so both keep the layout's "-", as they do for an empty id.
    struct Case {
        const char* taxId;
        bool ten;
        bool thirteen;
    } cases[] = {
        {"1234567890", true, false}, {"1234567890123", false, true}, {"123456789012", false, false}, {"", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.taxId);
        const QString taxId = QString::fromLatin1(c.taxId);
        const auto report = filledPnd3Cover({{"PUHARK_VATID", taxId}});
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(report->text(QStringLiteral("Text%1").arg(15 + i)), c.ten ? taxId.mid(i, 1) : QStringLiteral("-"));
        for (int i = 0; i < 13; ++i) {
            EXPECT_EQ(report->text(QStringLiteral("TextVatId%1").arg(1301 + i)),
                      c.thirteen ? taxId.mid(i, 1) : QStringLiteral("-"));
        }
    }
}

TEST(Pnd3Cover, PicturesByFlagAndMonth)
{
    // The first case takes its counts from the sample, 7 payees on 2 pages. The second has a month
    // outside 1 to 12, which shows no month picture, and counts of 0, which leave PicAttached
    // hidden. It also ticks two MT flags at once: each flag rules its own picture, and none
    // excludes another.
    struct Case {
        QHash<QString, QString> values;
        QStringList shown;
    } cases[] = {
        {{{"MT3", "0"}, {"MT48", "1"}, {"MT50", "0"}, {"TYPE1", "0"}, {"TYPE2", "0"}, {"PND_MONTH", "12"}},
         {"PicMT48", "PicM12", "PicAttached"}},
        {{{"MT3", "1"}, {"MT48", "0"}, {"MT50", "1"}, {"TYPE1", "0"}, {"TYPE2", "1"}, {"PND_MONTH", "13"},
          {Pnd3PayeeCount, "0"}, {Pnd3PageCount, "0"}},
         {"PicMT3", "PicMT50", "PicAddi"}},
        {{{"MT3", "0"}, {"MT48", "0"}, {"MT50", "0"}, {"TYPE1", "1"}, {"TYPE2", "0"}, {"PND_MONTH", "1"},
          {Pnd3PayeeCount, "6"}, {Pnd3PageCount, "1"}},
         {"PicNormal", "PicM1", "PicAttached"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown.join(QLatin1Char(' ')).toStdString());
        const auto report = filledPnd3Cover(c.values);
        // Goes through all the pictures and not just the expected ones, so one shown by mistake
        // fails too.
        for (const QString& picture : pnd3CoverPictures())
            EXPECT_EQ(report->isSuppressed(picture), !c.shown.contains(picture)) << picture.toStdString();
    }
}
