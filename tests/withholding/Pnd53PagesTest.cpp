// The PND53 attachment pages built from a return's line table and ticks:
// the 216 columns, seven payees a page, the payee's one identifier, the
// branch as typed, the filing date, the lines a slot holds and the page
// sums.
#include "PageRows.h"
#include "Pnd53TestLines.h"

#include "platform/ado/AdoConstants.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace pnd53test;
using returns::AttachmentPageRecordset;

namespace {

// Reads the row the recordset stands on, so a test of several pages has to move to its row first.
// A mismatch prints the column's name and the check goes on to the next cell, so one run shows
// every wrong cell of the list.
void expectPageRowCells(ado::Recordset& rs, const std::vector<std::pair<const char*, vb::Variant>>& cells)
{
    for (const auto& [column, value] : cells)
        EXPECT_EQ(rs.value(QString::fromLatin1(column)), value) << column;
}

}  // namespace

namespace {

// One column the recordset has to declare. Numeric columns carry size 0, which the comparison
// below skips; for text the size is the longest value the cell takes.
struct Declared {
    QString name;
    int type;
    int size;  // text columns
};

// The page columns written out from the form's four tables: the page's,
// then slot by slot its own five and its three lines of eight, then the
// foot.
std::vector<Declared> formColumns()
{
    const int text = ado::adVarWChar;
    const int currency = ado::adCurrency;
    const int integer = ado::adInteger;
    // The count adds up to 4 page columns + 7 slots x (5 + 3 lines x 8) + 9 foot columns = 4 + 203
    // + 9 = 216. The order of the entries matters as much as their names, because the test
    // compares by position.
    std::vector<Declared> out = {{"id", integer, 0}, {"vat_id", text, 20}, {"branch_id", text, 5}, {"gid", integer, 0}};
    for (int j = 1; j <= 7; ++j) {
        const QString s = QString::number(j);
        // The slot's digit is appended to the name, so "gid3" belongs to slot 3, while the plain
        // "gid" above belongs to the page.
        out.push_back({"gid" + s, integer, 0});
        out.push_back({"pthname" + s, text, 300});
        out.push_back({"pthvatid" + s, text, 10});
        out.push_back({"pthcardid" + s, text, 20});
        out.push_back({"pthaddr" + s, text, 300});
        for (int m = 1; m <= 3; ++m) {
            const QString sm = s + QString::number(m);
            out.push_back({"typedate" + sm, text, 20});
            // The third line of slots 6 and 7 is ten characters wider than the other label cells.
            // The test of the cut texts relies on it: a label of 60 characters stays whole in
            // "typedetail73", but is cut to 50 in "typedetail53".
            out.push_back({"typedetail" + sm, text, (m == 3 && j >= 6) ? 60 : 50});
            out.push_back({"typerate" + sm, currency, 0});
            out.push_back({"typeamount" + sm, currency, 0});
            // An amount takes two cells: the whole part as currency and, in the column ending in
            // "c", the two digits after the point as text. 1,234.50 becomes 1234 and "50". The
            // rate has no such partner and keeps its fraction in one cell.
            out.push_back({"typeamount" + sm + "c", text, 2});
            out.push_back({"typepase" + sm, currency, 0});
            out.push_back({"typepase" + sm + "c", text, 2});
            out.push_back({"typecase" + sm, text, 10});
        }
    }
    // The foot repeats the pair of whole part and two digits for both sums, then takes the filing
    // date in three cells and the signer in two.
    const Declared foot[] = {{"typeamountsum", currency, 0}, {"typeamountsumc", text, 2}, {"typepasesum", currency, 0},
                             {"typepasesumc", text, 2},      {"pay_day", integer, 0},    {"pay_month", text, 20},
                             {"pay_year", integer, 0},       {"pay_name", text, 100},    {"pay_position", text, 50}};
    out.insert(out.end(), std::begin(foot), std::end(foot));
    return out;
}

}  // namespace

// Compares the builder's own list of names and the fields of a built recordset with the list
// above, position by position, so a column moved, renamed or resized fails under its name.
TEST(Pnd53Pages, TheFormsColumnsInOrderWithTheirKindsAndSizes)
{
    const std::vector<Declared> expected = formColumns();
    // Fatal on purpose: the loop below indexes the expected list up to 215, and a shorter list
    // would be read past its end.
    ASSERT_EQ(expected.size(), 216u);
    const AttachmentPageRecordset builder(pnd53PageShape());
    EXPECT_EQ(builder.columnNames().size(), 216);
    // Built from no certificates: the columns have to be declared even when there is no row to
    // fill.
    const auto rs = builder.build({}, {});
    ASSERT_EQ(rs->fieldCount(), 216);
    for (int i = 0; i < 216; ++i) {
        const Declared& column = expected[size_t(i)];
        SCOPED_TRACE(column.name.toStdString());
        EXPECT_EQ(builder.columnNames().at(i), column.name);
        EXPECT_EQ(rs->Fields(i).Name(), column.name);
        EXPECT_EQ(rs->Fields(i).Type(), column.type);
        // Numeric fields are left out, as their expected size of 0 is a placeholder and no claim
        // about the field.
        if (column.type == ado::adVarWChar) {
            EXPECT_EQ(rs->Fields(i).DefinedSize(), column.size);
        }
    }
}

TEST(Pnd53Pages, SevenPayeesAPageInTheGridsOrder)
{
    // The counts sit on both sides of a full page: 7 payees fill one page, the 8th opens a second
    // with one slot used, 14 fill two and the 15th opens a third.
    struct Case {
        int ticked;
        int pages;
        int lastPageSlots;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {7, 1, 7}, {8, 2, 1}, {14, 2, 7}, {15, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticked);
        // An unticked certificate after every ticked one: none of them takes a slot.
        std::vector<Certificate> certificates;
        // The unticked payees get numbers from 90 to 99, apart from the ticked ones at 1 to 15.
        // Were one of them to take a slot, its name would show up there and the entry numbers
        // after it would shift.
        for (int i = 1; i <= c.ticked; ++i) {
            certificates.push_back(company(i));
            Certificate skipped = company(90 + i % 10);
            skipped.ticked = false;
            certificates.push_back(skipped);
        }
        const auto rs = pagesOf(certificates);
        ASSERT_EQ(rs->RecordCount(), c.pages);
        // The page count worked out from the number of entries has to agree with the rows really
        // built, as a caller may ask for the one without building the other.
        EXPECT_EQ(AttachmentPageRecordset(pnd53PageShape()).pageCount(c.ticked), c.pages);
        // Without ticks there is no row, so there are no cells to read.
        if (c.pages == 0)
            continue;
        // The current row is the last page.
        EXPECT_EQ(rs->value(QStringLiteral("id")), vb::Variant(qint32(c.pages)));
        for (int slot = 1; slot <= 7; ++slot) {
            SCOPED_TRACE(slot);
            const QString s = QString::number(slot);
            const bool filled = slot <= c.lastPageSlots;
            // Entry numbers run on through the pages instead of starting again at 1. With 15
            // ticked the last page is the 3rd and its slot 1 holds entry 7 x 2 + 1 = 15; its slots
            // 2 to 7 hold no value.
            const int entry = 7 * (c.pages - 1) + slot;
            EXPECT_EQ(rs->value(QStringLiteral("gid") + s), filled ? vb::Variant(qint32(entry)) : vb::Variant(vb::Null));
            EXPECT_EQ(rs->value(QStringLiteral("pthname") + s),
                      filled ? vb::Variant(company(entry).payee) : vb::Variant(vb::Null));
            EXPECT_EQ(rs->value(QStringLiteral("typedate") + s + QLatin1Char('1')),
                      filled ? vb::Variant(QStringLiteral("15/01/66")) : vb::Variant(vb::Null));
        }
        // The page's own column of this name stays without value even where its slots are filled.
        EXPECT_TRUE(rs->value(QStringLiteral("gid")).isNull());
    }
}

// The length decides: an identity number of exactly 13 characters wins and the tax id is left out;
// otherwise a tax id of exactly 10 characters is taken; otherwise both cells stay without value.
// So 12 or 14 characters in the identity number fall back to the tax id, and a 13-character tax id
// is not moved over to the other cell. The two cells are not filled together in any case here.
TEST(Pnd53Pages, OneIdentifierAPayeeByItsLength)
{
    struct Case {
        const char* name;
        const char* vatId;
        const char* cardId;
        const char* pthvatid;  // nullptr: no value
        const char* pthcardid;
    } cases[] = {
        {"an identity number and a tax id", "0105551234", "3100500123456", nullptr, "3100500123456"},
        {"an identity number alone", "", "3100500123456", nullptr, "3100500123456"},
        {"a tax id alone", "0105551234", "", "0105551234", nullptr},
        {"a 13-character tax id and no identity number", "0105551234567", "", nullptr, nullptr},
        {"a short identity number and a tax id", "0105551234", "310050012345", "0105551234", nullptr},
        {"a long identity number and a tax id", "0105551234", "31005001234567", "0105551234", nullptr},
        {"a 9-character tax id", "010555123", "", nullptr, nullptr},
        {"neither", "", "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Certificate cert = company(1);
        cert.vatId = QString::fromLatin1(c.vatId);
        cert.cardId = QString::fromLatin1(c.cardId);
        const auto rs = pagesOf({cert});
        ASSERT_EQ(rs->RecordCount(), 1);
        // Turns the table's nullptr into vb::Null: an identifier that is not printed leaves its
        // cell without value, even where the certificate holds an empty text.
        const auto expected = [](const char* text) { return text ? vb::Variant(QString::fromLatin1(text)) : vb::Variant(vb::Null); };
        EXPECT_EQ(rs->value(QStringLiteral("pthvatid1")), expected(c.pthvatid));
        EXPECT_EQ(rs->value(QStringLiteral("pthcardid1")), expected(c.pthcardid));
    }
}

// The branch is carried over character by character, leading zeros included, and the date is taken
// apart into day, month name and year.
TEST(Pnd53Pages, TheBranchAsTypedAndTheFilingDate)
{
    // Both "/" and "-" part the date. The year 2023 comes out as 2566, 543 more, while 2565 to
    // 2567 are kept as typed. The month name needs two digits: "03" gives the name, "3" an empty
    // text, though the day "5" is read as well as "05".
    struct Case {
        const char* branch;
        vb::Variant branchId;
        const char* date;
        vb::Variant day;
        vb::Variant month;
        vb::Variant year;
    } cases[] = {
        {"1", "1", "05/03/2566", qint32(5), "มีนาคม", qint32(2566)},
        {"12", "12", "05-03-2023", qint32(5), "มีนาคม", qint32(2566)},
        {"0001", "0001", "5/3/2566", qint32(5), "", qint32(2566)},
        {"12345", "12345", "31/12/2565", qint32(31), "ธันวาคม", qint32(2565)},
        {"", "", "01/01/2567", qint32(1), "มกราคม", qint32(2567)},
        // Longer than the form's cells: left without value rather than cut.
        {"123456", vb::Null, "01/01/2567", qint32(1), "มกราคม", qint32(2567)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.branch);
        Pnd53PageBoxes boxes = someBoxes();
        boxes.branch = QString::fromLatin1(c.branch);
        boxes.printDate = QString::fromLatin1(c.date);
        const auto rs = pagesOf({company(1)}, boxes);
        ASSERT_EQ(rs->RecordCount(), 1);
        // The tax id, signer and position are the same in each case: a branch too long for its
        // cell loses its own value and leaves the rest of the row filled.
        expectPageRowCells(*rs, {{"branch_id", c.branchId},
                                 {"pay_day", c.day},
                                 {"pay_month", c.month},
                                 {"pay_year", c.year},
                                 {"vat_id", "0105551234567"},
                                 {"pay_name", "นางผู้ลงนาม"},
                                 {"pay_position", "กรรมการ"}});
    }
}

// A date the builder cannot take apart stops it with an error before any recordset is returned, so
// no page goes out with a wrong or empty filing date.
TEST(Pnd53Pages, AFilingDateThatDoesNotSplitBuildsNoPages)
{
    // The first three have fewer than three parts; the last two have three, but a day or a year
    // that is no number.
    for (const char* date : {"", "2566", "05/03", "aa/03/2566", "05/03/abcd"}) {
        SCOPED_TRACE(date);
        Pnd53PageBoxes boxes = someBoxes();
        boxes.printDate = QString::fromLatin1(date);
        try {
            pagesOf({company(1)}, boxes);
            // Reached when nothing was thrown; without it a date that passes by mistake would
            // leave the test green.
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            // The message has to name the filing date, as the number alone is a general type
            // mismatch that does not tell which box is at fault.
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            EXPECT_TRUE(e.description().contains(QStringLiteral("วันที่ยื่นแบบ"))) << e.description().toStdString();
        }
    }
}

// Six certificates fill the seven slots of one page, because the one of four lines takes two. The
// slots are: one in 1, four in 2 and 3, next in 4, longTexts in 5, filler in 6, seventh in 7.
TEST(Pnd53Pages, TheLinesASlotHoldsAndThePageSums)
{
    Certificate one = company(1);
    one.lines = {Income{QStringLiteral("02/03/66"), QStringLiteral("ค่าบริการ"), QStringLiteral("3.00"),
                        QStringLiteral("1,234.50"), QStringLiteral("37.04"), QStringLiteral("2")}};
    // Only the changed fields matter here; the others keep the defaults of Income, an amount of
    // 1,000.00 and a tax of 30.00. Slot 2 therefore adds up to 1,000.00 + 10.00 + 1,000.00 =
    // 2,010.00, with tax 30.00 + 0.30 + 30.00 = 60.30.
    Certificate four = company(2);
    four.lines = {Income{}, Income{}, Income{}, Income{}};
    four.lines[1].amount = QStringLiteral("10.00");
    four.lines[1].tax = QStringLiteral("0.30");
    four.lines[1].rate = QStringLiteral("1.50");
    four.lines[2].label = QString(60, QChar(0x0E04));
    four.lines[3].amount = QStringLiteral("99,999.00");
    four.lines[3].condition = QStringLiteral("2");
    Certificate next = company(3);
    Certificate longTexts = company(4);
    longTexts.payee = QString(310, QChar(0x0E01));
    longTexts.address = QString(320, QChar(0x0E02));
    longTexts.lines = {Income{}, Income{}, Income{}};
    longTexts.lines[0].label = QString(55, QChar(0x0E03));
    longTexts.lines[2].label = QString(65, QChar(0x0E04));
    // Holds slot 6, so that the next certificate lands in slot 7, where the third label is wider.
    Certificate filler = company(5);
    // Named for its slot, not its place in the list: it is the sixth certificate. Its label of 60
    // characters just fits the cell and has to come out whole.
    Certificate seventh = company(6);
    seventh.lines = {Income{}, Income{}, Income{}};
    seventh.lines[2].label = QString(60, QChar(0x0E05));
    const auto rs = pagesOf({one, four, next, longTexts, filler, seventh});
    ASSERT_EQ(rs->RecordCount(), 1);
    // A part that is zero still gets a value: the tax 0.30 gives 0 and "30", and 10.00 gives 10
    // and "00". Cells without value are kept for lines the certificate does not have.
    expectPageRowCells(*rs, {
                         // One income line: lines 2 and 3 without value.
                         {"typedate11", "02/03/66"},
                         {"typedetail11", "ค่าบริการ"},
                         {"typerate11", baht(3)},
                         {"typeamount11", baht(1234)},
                         {"typeamount11c", "50"},
                         {"typepase11", baht(37)},
                         {"typepase11c", "04"},
                         {"typecase11", "2"},
                         {"typedate12", vb::Null},
                         {"typeamount12", vb::Null},
                         {"typeamount12c", vb::Null},
                         {"typecase13", vb::Null},
                         // Four income lines: three in slot 2, the fourth in
                         // slot 3 under the same payee, the next certificate
                         // in slot 4.
                         {"typeamount22", baht(10)},
                         {"typeamount22c", "00"},
                         {"typepase22", baht(0)},
                         {"typepase22c", "30"},
                         {"typerate22", vb::Variant(*vb::Currency::parse(QStringLiteral("1.5")))},
                         {"typedetail23", QString(50, QChar(0x0E04))},
                         {"gid3", qint32(3)},
                         {"pthname3", "บริษัท ลูกค้า 2 จำกัด"},
                         {"pthvatid3", "0105550002"},
                         {"pthaddr3", "กรุงเทพฯ"},
                         {"typeamount31", baht(99999)},
                         {"typeamount31c", "00"},
                         {"typecase31", "2"},
                         {"typedate32", vb::Null},
                         {"gid4", qint32(4)},
                         {"pthname4", "บริษัท ลูกค้า 3 จำกัด"},
                         // Texts longer than their column are cut to it.
                         {"pthname5", QString(300, QChar(0x0E01))},
                         {"pthaddr5", QString(300, QChar(0x0E02))},
                         {"typedetail51", QString(50, QChar(0x0E03))},
                         {"typedetail53", QString(50, QChar(0x0E04))},
                         {"typedetail73", QString(60, QChar(0x0E05))},
                         // 1,234.50 + 2,010.00 (slot 2) + 99,999.00 (slot 3) + 8 x 1,000.00
                         {"typeamountsum", baht(111243)},
                         {"typeamountsumc", "50"},
                         // 37.04 + 60.30 + 30.00 + 8 x 30.00
                         {"typepasesum", baht(367)},
                         {"typepasesumc", "34"},
                     });
}

TEST(Pnd53Pages, ACertificateOfSevenLinesFromThePagesLastSlotGoesOnOverThePage)
{
    // Six ordinary certificates, then seven lines: slot 7 of page 1 and
    // slots 1 and 2 of page 2, then the next certificate in slot 3.
    std::vector<Certificate> certificates;
    for (int n = 1; n <= 6; ++n)
        certificates.push_back(company(n));
    Certificate seven = company(7);
    // Amounts of 100.00 to 700.00 in rising order tell the lines apart, so a line lost, doubled or
    // put in the wrong slot shows in the cells and in the page sums.
    seven.lines.assign(7, Income{});
    for (size_t i = 0; i < 7; ++i)
        seven.lines[i].amount = QStringLiteral("%1.00").arg(100 * (i + 1));
    certificates.push_back(seven);
    certificates.push_back(company(8));
    const auto rs = pagesOf(certificates);
    // The slots taken are 6 + 3 + 1 = 10, for lines split 3, 3 and 1 and the payee after them:
    // seven on the first page, three on the second.
    ASSERT_EQ(rs->RecordCount(), 2);
    // Needed because a fresh recordset stands on its last page.
    rs->MoveFirst();
    expectPageRowCells(*rs, {{"gid7", qint32(7)},
                             {"pthname7", "บริษัท ลูกค้า 7 จำกัด"},
                             {"typeamount73", baht(300)},
                             // 6 x 1,000.00 + 100.00 + 200.00 + 300.00
                             {"typeamountsum", baht(6600)}});
    rs->MoveNext();
    // Numbers count slots, not certificates: the 8th certificate is entry 10. The payee's name and
    // tax id are written again in each slot its lines go on in, and the sum starts afresh, holding
    // nothing of page 1.
    expectPageRowCells(*rs, {{"gid1", qint32(8)},
                             {"pthname1", "บริษัท ลูกค้า 7 จำกัด"},
                             {"pthvatid1", "0105550007"},
                             {"typeamount11", baht(400)},
                             {"typeamount13", baht(600)},
                             {"gid2", qint32(9)},
                             {"pthname2", "บริษัท ลูกค้า 7 จำกัด"},
                             {"typeamount21", baht(700)},
                             {"typedate22", vb::Null},
                             {"gid3", qint32(10)},
                             {"pthname3", "บริษัท ลูกค้า 8 จำกัด"},
                             {"gid4", vb::Null},
                             // 400.00 + 500.00 + 600.00 + 700.00 + 1,000.00
                             {"typeamountsum", baht(3200)}});
}

// Sums are taken over the full amounts and parted afterwards: 1,234.50 + 10.00 = 1,244.50 gives
// 1244 and "50", and 37.04 + 0.30 = 37.34 gives 37 and "34".
TEST(Pnd53Pages, TheSumsOfOnePage)
{
    Certificate a = company(1);
    a.lines[0].amount = QStringLiteral("1,234.50");
    a.lines[0].tax = QStringLiteral("37.04");
    Certificate b = company(2);
    b.lines[0].amount = QStringLiteral("10.00");
    b.lines[0].tax = QStringLiteral("0.30");
    const auto rs = pagesOf({a, b});
    ASSERT_EQ(rs->RecordCount(), 1);
    expectPageRowCells(*rs, {{"typeamount11", baht(1234)},
                             {"typeamount11c", "50"},
                             {"typeamount21", baht(10)},
                             {"typeamount21c", "00"},
                             {"typeamountsum", baht(1244)},
                             {"typeamountsumc", "50"},
                             {"typepasesum", baht(37)},
                             {"typepasesumc", "34"}});
}

TEST(Pnd53Pages, ACertificateWithoutAPayeeNameKeepsItsOwnSlot)
{
    // The ticks, not the name cells, tell where a certificate starts: one
    // stored without a payee's name is neither merged into the one above
    // nor the cause of a slot past the grid's end.
    Certificate nameless = company(2);
    // An empty name is still a value: its slot shows "", while a slot nobody takes has no value at
    // all.
    nameless.payee.clear();
    nameless.lines = {Income{}, Income{}};
    const auto rs = pagesOf({company(1), nameless, company(3)});
    ASSERT_EQ(rs->RecordCount(), 1);
    // The sum of 4,000.00 covers four lines of 1,000.00, one, two and one, so the nameless
    // certificate's income is counted as well.
    expectPageRowCells(*rs, {{"gid1", qint32(1)},
                             {"typedate12", vb::Null},
                             {"gid2", qint32(2)},
                             {"pthname2", ""},
                             {"pthvatid2", "0105550002"},
                             {"typedate22", "15/01/66"},
                             {"gid3", qint32(3)},
                             {"pthname3", "บริษัท ลูกค้า 3 จำกัด"},
                             {"gid4", vb::Null},
                             {"typeamountsum", baht(4000)}});
}
