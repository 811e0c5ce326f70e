// The PND53 attachment pages built from a return's line table and ticks:
// the 216 columns, seven payees a page, the payee's one identifier, the
// branch as typed, the filing date, the lines a slot holds and the page
// sums.
#include "Pnd53TestLines.h"

#include "platform/ado/AdoConstants.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

using namespace pnd53test;
using returns::AttachmentPageRecordset;

namespace {

vb::Variant baht(qint64 whole)
{
    return vb::Variant(vb::Currency::fromScaled(whole * vb::Currency::Scale));
}

void expectCells(ado::Recordset& rs, const std::vector<std::pair<const char*, vb::Variant>>& cells)
{
    for (const auto& [column, value] : cells)
        EXPECT_EQ(rs.value(QString::fromLatin1(column)), value) << column;
}

}  // namespace

TEST(Pnd53Pages, TheColumnsInOrderWithTheirKindsAndSizes)
{
    const AttachmentPageRecordset builder(pnd53PageShape());
    const QStringList names = builder.columnNames();
    ASSERT_EQ(names.size(), 216);
    const auto rs = builder.build({}, {});
    ASSERT_EQ(rs->fieldCount(), 216);
    struct Case {
        int index;
        const char* name;
        int type;
        int size;  // text columns
    } cases[] = {
        {0, "id", ado::adInteger, 0},
        {1, "vat_id", ado::adVarWChar, 20},
        {2, "branch_id", ado::adVarWChar, 5},
        {3, "gid", ado::adInteger, 0},
        {4, "gid1", ado::adInteger, 0},
        {5, "pthname1", ado::adVarWChar, 300},
        {6, "pthvatid1", ado::adVarWChar, 10},
        {7, "pthcardid1", ado::adVarWChar, 20},
        {8, "pthaddr1", ado::adVarWChar, 300},
        {9, "typedate11", ado::adVarWChar, 20},
        {10, "typedetail11", ado::adVarWChar, 50},
        {11, "typerate11", ado::adCurrency, 0},
        {12, "typeamount11", ado::adCurrency, 0},
        {13, "typeamount11c", ado::adVarWChar, 2},
        {14, "typepase11", ado::adCurrency, 0},
        {15, "typepase11c", ado::adVarWChar, 2},
        {16, "typecase11", ado::adVarWChar, 10},
        {17, "typedate12", ado::adVarWChar, 20},
        {32, "typecase13", ado::adVarWChar, 10},
        {33, "gid2", ado::adInteger, 0},
        {34, "pthname2", ado::adVarWChar, 300},
        {178, "gid7", ado::adInteger, 0},
        {179, "pthname7", ado::adVarWChar, 300},
        {182, "pthaddr7", ado::adVarWChar, 300},
        {200, "typedetail73", ado::adVarWChar, 60},
        {206, "typecase73", ado::adVarWChar, 10},
        {207, "typeamountsum", ado::adCurrency, 0},
        {208, "typeamountsumc", ado::adVarWChar, 2},
        {209, "typepasesum", ado::adCurrency, 0},
        {210, "typepasesumc", ado::adVarWChar, 2},
        {211, "pay_day", ado::adInteger, 0},
        {212, "pay_month", ado::adVarWChar, 20},
        {213, "pay_year", ado::adInteger, 0},
        {214, "pay_name", ado::adVarWChar, 100},
        {215, "pay_position", ado::adVarWChar, 50},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(names.at(c.index), QString::fromLatin1(c.name));
        EXPECT_EQ(rs->Fields(c.index).Name(), QString::fromLatin1(c.name));
        EXPECT_EQ(rs->Fields(c.index).Type(), c.type);
        if (c.type == ado::adVarWChar) {
            EXPECT_EQ(rs->Fields(c.index).DefinedSize(), c.size);
        }
    }
    // The last line of slots 6 and 7 takes 60 characters of income type.
    for (int slot = 1; slot <= 7; ++slot) {
        for (int line = 1; line <= 3; ++line) {
            const QString name = QStringLiteral("typedetail%1%2").arg(slot).arg(line);
            const bool wide = name == QLatin1String("typedetail63") || name == QLatin1String("typedetail73");
            EXPECT_EQ(rs->Fields(name).DefinedSize(), wide ? 60 : 50) << name.toStdString();
        }
    }
    QStringList unique = names;
    EXPECT_EQ(unique.removeDuplicates(), 0);
}

TEST(Pnd53Pages, SevenPayeesAPageInTheGridsOrder)
{
    struct Case {
        int ticked;
        int pages;
        int lastPageSlots;
    } cases[] = {{0, 0, 0}, {1, 1, 1}, {7, 1, 7}, {8, 2, 1}, {14, 2, 7}, {15, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticked);
        // An unticked certificate after every ticked one: none of them takes a slot.
        std::vector<Certificate> certificates;
        for (int i = 1; i <= c.ticked; ++i) {
            certificates.push_back(company(i));
            Certificate skipped = company(90 + i % 10);
            skipped.ticked = false;
            certificates.push_back(skipped);
        }
        const auto rs = pagesOf(certificates);
        ASSERT_EQ(rs->RecordCount(), c.pages);
        EXPECT_EQ(AttachmentPageRecordset(pnd53PageShape()).pageCount(c.ticked), c.pages);
        if (c.pages == 0)
            continue;
        // The current row is the last page.
        EXPECT_EQ(rs->value(QStringLiteral("id")), vb::Variant(qint32(c.pages)));
        for (int slot = 1; slot <= 7; ++slot) {
            SCOPED_TRACE(slot);
            const QString s = QString::number(slot);
            const bool filled = slot <= c.lastPageSlots;
            const int entry = 7 * (c.pages - 1) + slot;
            EXPECT_EQ(rs->value(QStringLiteral("gid") + s), filled ? vb::Variant(qint32(entry)) : vb::Variant(vb::Null));
            EXPECT_EQ(rs->value(QStringLiteral("pthname") + s),
                      filled ? vb::Variant(company(entry).payee) : vb::Variant(vb::Null));
            EXPECT_EQ(rs->value(QStringLiteral("typedate") + s + QLatin1Char('1')),
                      filled ? vb::Variant(QStringLiteral("15/01/66")) : vb::Variant(vb::Null));
        }
        EXPECT_TRUE(rs->value(QStringLiteral("gid")).isNull());
    }
}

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
        const auto expected = [](const char* text) { return text ? vb::Variant(QString::fromLatin1(text)) : vb::Variant(vb::Null); };
        EXPECT_EQ(rs->value(QStringLiteral("pthvatid1")), expected(c.pthvatid));
        EXPECT_EQ(rs->value(QStringLiteral("pthcardid1")), expected(c.pthcardid));
    }
}

TEST(Pnd53Pages, TheBranchAsTypedAndTheFilingDate)
{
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
        expectCells(*rs, {{"branch_id", c.branchId},
                          {"pay_day", c.day},
                          {"pay_month", c.month},
                          {"pay_year", c.year},
                          {"vat_id", "0105551234567"},
                          {"pay_name", "นางผู้ลงนาม"},
                          {"pay_position", "กรรมการ"}});
    }
}

TEST(Pnd53Pages, AFilingDateThatDoesNotSplitBuildsNoPages)
{
    for (const char* date : {"", "2566", "05/03", "aa/03/2566", "05/03/abcd"}) {
        SCOPED_TRACE(date);
        Pnd53PageBoxes boxes = someBoxes();
        boxes.printDate = QString::fromLatin1(date);
        try {
            pagesOf({company(1)}, boxes);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
            EXPECT_TRUE(e.description().contains(QStringLiteral("วันที่ยื่นแบบ"))) << e.description().toStdString();
        }
    }
}

TEST(Pnd53Pages, TheLinesASlotHoldsAndThePageSums)
{
    Certificate one = company(1);
    one.lines = {Income{QStringLiteral("02/03/66"), QStringLiteral("ค่าบริการ"), QStringLiteral("3.00"),
                        QStringLiteral("1,234.50"), QStringLiteral("37.04"), QStringLiteral("2")}};
    Certificate four = company(2);
    four.lines = {Income{}, Income{}, Income{}, Income{}};
    four.lines[1].amount = QStringLiteral("10.00");
    four.lines[1].tax = QStringLiteral("0.30");
    four.lines[1].rate = QStringLiteral("1.50");
    four.lines[2].label = QString(60, QChar(0x0E04));
    four.lines[3].amount = QStringLiteral("99,999.00");  // not placed, not summed
    Certificate next = company(3);
    Certificate longTexts = company(4);
    longTexts.payee = QString(310, QChar(0x0E01));
    longTexts.address = QString(320, QChar(0x0E02));
    longTexts.lines = {Income{}, Income{}, Income{}};
    longTexts.lines[0].label = QString(55, QChar(0x0E03));
    longTexts.lines[2].label = QString(65, QChar(0x0E04));
    Certificate filler = company(5);
    Certificate sixth = company(6);
    sixth.lines = {Income{}, Income{}, Income{}};
    sixth.lines[2].label = QString(60, QChar(0x0E05));
    const auto rs = pagesOf({one, four, next, longTexts, filler, sixth});
    ASSERT_EQ(rs->RecordCount(), 1);
    expectCells(*rs, {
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
                         // Four income lines: three placed, the next certificate in slot 3.
                         {"typeamount22", baht(10)},
                         {"typeamount22c", "00"},
                         {"typepase22", baht(0)},
                         {"typepase22c", "30"},
                         {"typerate22", vb::Variant(*vb::Currency::parse(QStringLiteral("1.5")))},
                         {"typedetail23", QString(50, QChar(0x0E04))},
                         {"gid3", qint32(3)},
                         {"pthname3", "บริษัท ลูกค้า 3 จำกัด"},
                         // Texts longer than their column are cut to it.
                         {"pthname4", QString(300, QChar(0x0E01))},
                         {"pthaddr4", QString(300, QChar(0x0E02))},
                         {"typedetail41", QString(50, QChar(0x0E03))},
                         {"typedetail43", QString(50, QChar(0x0E04))},
                         {"typedetail63", QString(60, QChar(0x0E05))},
                         // 1,234.50 + 2,010.00 (slot 2's first three lines) + 8 x 1,000.00
                         {"typeamountsum", baht(11244)},
                         {"typeamountsumc", "50"},
                         // 37.04 + 60.30 + 8 x 30.00
                         {"typepasesum", baht(337)},
                         {"typepasesumc", "34"},
                     });
}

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
    expectCells(*rs, {{"typeamount11", baht(1234)},
                      {"typeamount11c", "50"},
                      {"typeamount21", baht(10)},
                      {"typeamount21c", "00"},
                      {"typeamountsum", baht(1244)},
                      {"typeamountsumc", "50"},
                      {"typepasesum", baht(37)},
                      {"typepasesumc", "34"}});
}
