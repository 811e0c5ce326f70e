// One payee slot of the attachment pages as the online-filing lines read
// it: the income fields' zero, rate, money and date rules, the slot's
// columns as texts, and a line refused naming its payee.
#include "core/returns/ExportSlot.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <algorithm>

using returns::ExportIncome;

// Pages are built in memory as recordsets, read into ExportSlot values, and the resulting texts
// compared with literal expectations. The tests work outwards from the six fields of one income
// line to a whole slot written as a quoted line, the three lines of a slot together, the notes
// about payees, and payees given without a page. The last two move or remove columns and read
// several pages one after another, so the order of those reads is part of what they check. The
// helpers build a new recordset on each call, so no page is shared between tests.
TEST(ExportSlot, TheFieldsOfAnIncomeLine)
{
    // ExportIncome is filled by position: date, detail, rate, amount, its satang, tax, its satang,
    // condition. Eight texts become six fields because each money pair is joined with a point, as
    // "1000" and "50" give "1000.50". With an empty satang no point is added, so "250" stays
    // "250".
    struct Case {
        const char* name;
        ExportIncome line;
        // With this set, a whole part of "0" is dropped and a zero rate becomes empty: "0" and
        // "50" give ".50". Without it the same texts give "0.50" and the rate "0.00". An amount
        // such as "10" with "00" is "10.00" either way.
        bool zeroRule;
        // A date in the form 05/01/66 gets its year written as 2566, while 5/1/66 and a date that
        // already has a four-digit year come out unchanged.
        std::array<const char*, 6> fields;
    } cases[] = {
        {"a whole rate gets two places", {"05/01/66", "ค่าบริการ", "3", "10", "00", "0", "30", "1"}, false,
         {"05/01/2566", "ค่าบริการ", "3.00", "10.00", "0.30", "1"}},
        {"the zero rule leaves the satang", {"05/01/66", "ค่าบริการ", "3", "10", "00", "0", "30", "1"}, true,
         {"05/01/2566", "ค่าบริการ", "3.00", "10.00", ".30", "1"}},
        {"a rate with a fraction stands", {"05/01/2566", "x", "0.75", "1000", "50", "7", "50", "2"}, false,
         {"05/01/2566", "x", "0.75", "1000.50", "7.50", "2"}},
        {"a zero rate is emptied only by the zero rule", {"5/1/66", "x", "0", "0", "50", "0", "02", "1"}, true,
         {"5/1/66", "x", "", ".50", ".02", "1"}},
        {"a line 1 of zeros stays", {"5/1/66", "x", "0", "0", "50", "0", "02", "1"}, false,
         {"5/1/66", "x", "0.00", "0.50", "0.02", "1"}},
        {"an empty satang adds nothing", {"", "", "10", "250", "", "25", "", ""}, false,
         {"", "", "10.00", "250", "25", ""}},
        {"a line the slot does not have", {}, true, {"", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::array<QString, 6> fields = returns::exportIncomeFields(c.line, c.zeroRule);
        for (size_t i = 0; i < fields.size(); ++i)
            EXPECT_EQ(fields[i], QString::fromUtf8(c.fields[i])) << i;
    }
}

namespace {

// A page row of one slot with one income line.
std::shared_ptr<ado::Recordset> onePage(const QString& name, const QString& cardId, const QString& date)
{
    // The reader looks for all the columns of the slot, so they are appended here even where a
    // case gives them no value. A column left out would be refused by name and not read as empty.
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    auto& fields = rs->Fields();
    fields.Append(QStringLiteral("gid1"), ado::adInteger);
    for (const char* text : {"pthname1", "pthvatid1", "pthcardid1", "pthaddr1"})
        fields.Append(QString::fromLatin1(text), ado::adVarWChar, 300);
    for (int m = 1; m <= 3; ++m) {
        const QString sm = QStringLiteral("1%1").arg(m);
        for (const QString& text : {QStringLiteral("typedate"), QStringLiteral("typedetail"), QStringLiteral("typecase")})
            fields.Append(text + sm, ado::adVarWChar, 60);
        for (const QString& money : {QStringLiteral("typerate"), QStringLiteral("typeamount"), QStringLiteral("typepase")})
            fields.Append(money + sm, ado::adCurrency);
        fields.Append(QStringLiteral("typeamount") + sm + QLatin1Char('c'), ado::adVarWChar, 2);
        fields.Append(QStringLiteral("typepase") + sm + QLatin1Char('c'), ado::adVarWChar, 2);
    }
    rs->Open();
    rs->AddNew();
    // The entry number is stored as an integer here but expected as the text "7", so this row also
    // covers the conversion of values that are not text.
    rs->setValue(QStringLiteral("gid1"), vb::Variant(qint32(7)));
    rs->setValue(QStringLiteral("pthname1"), name);
    rs->setValue(QStringLiteral("pthcardid1"), cardId);
    rs->setValue(QStringLiteral("typedate11"), date);
    // The dereference needs the parse to have succeeded, which holds for a plain literal like
    // this. The rate must come back as "1.5", with neither Currency's four decimals nor the two
    // places that a whole rate gets.
    rs->setValue(QStringLiteral("typerate11"), vb::Variant(*vb::Currency::parse(QStringLiteral("1.5"))));
    rs->setValue(QStringLiteral("typeamount11"), vb::Variant(*vb::Currency::parse(QStringLiteral("1250"))));
    rs->setValue(QStringLiteral("typeamount11c"), QStringLiteral("75"));
    rs->Update();
    return rs;
}

QStringList nameAndLine(const returns::ExportSlot& t)
{
    QStringList fields{t.name};
    for (const QString& field : returns::exportIncomeFields(t.lines[0], false))
        fields << field;
    return fields;
}

}  // namespace

TEST(ExportSlot, ASlotIsReadAsTextsAndWrittenOrRefusedNamingItsPayee)
{
    struct Case {
        const char* name;
        QString payee;
        QString cardId;
        QString date;
        QString line;   // empty: no line
        QString error;  // the start of the refusal
    } cases[] = {
        {"a payee", QStringLiteral("บริษัท ก จำกัด"), QStringLiteral("3100500123456"), QStringLiteral("05/01/66"),
         QStringLiteral("|\"บริษัท ก จำกัด\"|\"05/01/2566\"|\"\"|\"1.5\"|\"1250.75\"|\"\"|\"\""), {}},
        {"no id: no line", QStringLiteral("บริษัท ก จำกัด"), {}, QStringLiteral("05/01/66"), {}, {}},
        {"a bar in the name", QStringLiteral("บริษัท ก|ข จำกัด"), QStringLiteral("3100500123456"),
         QStringLiteral("05/01/66"), {}, QStringLiteral("รายการที่ 7 บริษัท ก|ข จำกัด: ข้อความ")},
        {"a date that does not split", QStringLiteral("บริษัท ก จำกัด"), QStringLiteral("3100500123456"),
         QStringLiteral("05/01/xx"), {}, QStringLiteral("รายการที่ 7 บริษัท ก จำกัด: ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto page = onePage(c.payee, c.cardId, c.date);
        // Reading stands outside the try block on purpose of the check: a bar in the name or a
        // date that does not split must still be readable, and is refused when the line is
        // formatted.
        const returns::ExportSlot t = returns::readExportSlot(*page, 1);
        EXPECT_EQ(t.entry, QStringLiteral("7"));
        EXPECT_EQ(t.vatId, QString());
        EXPECT_EQ(t.lines[1].rate, QString());
        try {
            EXPECT_EQ(returns::formatExportSlot(*page, 1, nameAndLine), c.line);
            // Reached when nothing was raised, so a case that expects a refusal fails here instead
            // of passing unnoticed.
            EXPECT_TRUE(c.error.isEmpty());
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().startsWith(c.error)) << e.description().toStdString();
            // Needed beside the check above because every text starts with an empty one. Without
            // it, an unexpected error in a case that expects none would pass.
            EXPECT_FALSE(c.error.isEmpty()) << e.description().toStdString();
        }
    }
}

TEST(ExportSlot, TheThreeIncomeLinesKeepTheZeroRuleForLinesTwoAndThree)
{
    // The same zeros are used in all three places, so a difference in the output can come from the
    // line's position alone: the first gives "0.00", "0.50", "0.02", the others "", ".50", ".02".
    const ExportIncome zeros{"05/01/66", "x", "0", "0", "50", "0", "02", "1"};
    const ExportIncome used{"05/01/66", "x", "3", "100", "00", "3", "00", "1"};
    struct Case {
        const char* name;
        std::array<ExportIncome, 3> lines;
        QStringList rateAmountTax;  // fields 3 to 5 of each line
    } cases[] = {
        {"zeros on every line", {zeros, zeros, zeros},
         {"0.00", "0.50", "0.02", "", ".50", ".02", "", ".50", ".02"}},
        {"zeros after a used line", {used, zeros, zeros},
         {"3.00", "100.00", "3.00", "", ".50", ".02", "", ".50", ".02"}},
        {"one line only", {used, {}, {}}, {"3.00", "100.00", "3.00", "", "", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList fields = returns::exportIncomeLinesFields(c.lines);
        // Three lines of six fields. It asserts because mid() shortens a slice that runs past the
        // end, which would make the comparisons below misleading.
        ASSERT_EQ(fields.size(), 18);
        QStringList written;
        // These are the positions of the rates: 2 in the first line, then six further for each
        // line. Three fields from there are rate, amount and tax, so position 8 starts the second
        // line's "", ".50", ".02".
        for (int first : {2, 8, 14})
            written += fields.mid(first, 3);
        EXPECT_EQ(written, c.rateAmountTax);
        // Each line's six fields stand in line order: date first, condition last.
        for (size_t m = 0; m < c.lines.size(); ++m) {
            // The zero rule is off for index 0 and on for the other two, whatever the line before
            // holds.
            const std::array<QString, 6> line = returns::exportIncomeFields(c.lines[m], m > 0);
            EXPECT_EQ(fields.mid(int(m) * 6, 6), QStringList(line.begin(), line.end())) << m;
        }
    }
}

namespace {

// Page rows of `slots` slots, every column text; a payee is
// {entry, name, card id, tax id} and a slot left out stays Null.
using NotePayee = std::array<const char*, 4>;
// Rows give their payees by position, the first for slot 1. A row may be shorter than slotCount
// but not longer, since the columns of a further slot are not appended.
std::shared_ptr<ado::Recordset> notePages(int slotCount, const std::vector<std::vector<NotePayee>>& rows)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (int s = 1; s <= slotCount; ++s) {
        const QString n = QString::number(s);
        for (const char* column : {"gid", "pthname", "pthcardid", "pthvatid", "pthaddr"})
            rs->Fields().Append(QLatin1String(column) + n, ado::adVarWChar, 100, ado::adFldIsNullable);
        // The income columns are appended but never filled: notes are made from the payee's name
        // and ids, yet the reader still needs the columns of the slot to exist.
        for (int m = 1; m <= 3; ++m) {
            const QString sm = n + QString::number(m);
            for (const char* column : {"typedate", "typedetail", "typerate", "typeamount", "typepase", "typecase"})
                rs->Fields().Append(QLatin1String(column) + sm, ado::adVarWChar, 20, ado::adFldIsNullable);
            for (const char* column : {"typeamount", "typepase"})
                rs->Fields().Append(QLatin1String(column) + sm + QLatin1Char('c'), ado::adVarWChar, 2,
                                    ado::adFldIsNullable);
        }
    }
    rs->Open();
    for (const auto& row : rows) {
        rs->AddNew();
        for (size_t i = 0; i < row.size(); ++i) {
            const QString n = QString::number(i + 1);
            const NotePayee& p = row[i];
            int k = 0;
            for (const char* column : {"gid", "pthname", "pthcardid", "pthvatid"}) {
                // Tests the first character, so an empty text is skipped and its column stays
                // Null. With four empty texts the slot counts as having no payee.
                if (*p[size_t(k)])
                    rs->setValue(QLatin1String(column) + n, QString::fromUtf8(p[size_t(k)]));
                ++k;
            }
        }
        rs->Update();
    }
    return rs;
}

}  // namespace

TEST(ExportSlot, NotesNameThePayeesLeftOutAndThoseTheReturnNotesByName)
{
    // The return's own note: a name of one letter is noted, others are not.
    const auto nameNote = [](const returns::ExportSlot& t) {
        // The size counts UTF-16 units, and a single Thai consonant such as ก is one. An empty
        // result means there is no note.
        return t.name.size() == 1 ? QStringLiteral("ชื่อสั้น") : QString();
    };
    // This note takes the place of the return's own: ก without ids gets this text alone, although
    // its name is one letter long and nameNote would have noted it.
    const QString leftOut = QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
    struct Case {
        const char* name;
        int slotsPerPage;
        std::vector<std::vector<NotePayee>> rows;
        QStringList notes;
    } cases[] = {
        {"no page rows", 2, {}, {}},
        {"payees with an id and a whole name", 2,
         {{NotePayee{"1", "บริษัท ก", "3100500123456", ""}, NotePayee{"2", "บริษัท ข", "", "1234567890"}}}, {}},
        {"no ids: left out, whatever the name", 2, {{NotePayee{"1", "ก", "", ""}}},
         {QStringLiteral("รายการที่ 1 ก") + leftOut}},
        {"the return's note after the payee", 2, {{NotePayee{"1", "ก", "3100500123456", ""}}},
         {QStringLiteral("รายการที่ 1 ก: ชื่อสั้น")}},
        {"an empty slot between payees is passed over, pages in order", 2,
         {{NotePayee{"", "", "", ""}, NotePayee{"2", "ข", "3100500123456", ""}},
          {NotePayee{"3", "บริษัท ค", "", ""}}},
         {QStringLiteral("รายการที่ 2 ข: ชื่อสั้น"), QStringLiteral("รายการที่ 3 บริษัท ค") + leftOut}},
        {"a slot past the page's slots is not read", 1,
         {{NotePayee{"1", "บริษัท ก", "3100500123456", ""}, NotePayee{"2", "ข", "", ""}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The page always has two slots, whatever the case says. That lets the case with
        // slotsPerPage 1 put a payee without ids in slot 2 and expect no note about it.
        const auto pages = notePages(2, c.rows);
        EXPECT_EQ(returns::exportSlotNotes(*pages, c.slotsPerPage, nameNote), c.notes);
    }
}

TEST(ExportSlot, APayeeGivenAsTextsIsWrittenWhenItHasAnId)
{
    // The name and the ids; a name "!" stands for fields that cannot be made.
    const returns::ExportFields fieldsOf = [](const returns::ExportSlot& payee) {
        // Raising here shows whether the callback ran. The payee without ids is named "!", so
        // making its fields before looking at the ids would end the test with an error.
        if (payee.name == QLatin1String("!"))
            vb::Raise(vb::ErrNo::TypeMismatch);
        return QStringList{payee.cardId, payee.vatId, payee.name};
    };
    struct Case {
        const char* name;
        // Filled by position as entry, card id, tax id, name, address, lines. This differs from
        // NotePayee, where the name comes before the ids.
        returns::ExportSlot payee;
        QString line;
    } cases[] = {
        {"an identity number", {"", "3100500123456", "", "ก", "", {}}, QStringLiteral("|\"3100500123456\"|\"\"|\"ก\"")},
        {"a tax id", {"", "", "1234567890", "ก", "", {}}, QStringLiteral("|\"\"|\"1234567890\"|\"ก\"")},
        {"neither id: no line, its fields not made", {"", "", "", "!", "", {}}, QString()},
        {"nothing is refused here", {"", "1", "", "ก|ข", "", {}}, QStringLiteral("|\"1\"|\"\"|\"ก|ข\"")},
    };
    for (const Case& c : cases) {
        // A name with a bar is written as it stands here, whereas formatExportSlot refuses it. A
        // caller that gives payees as texts must do that check itself if it wants one.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(returns::formatExportPayee(c.payee, fieldsOf), c.line);
    }
}

namespace {

// The text columns of slot 1, in their order on the page.
QStringList slotOneColumns()
{
    // Five payee columns and eight for each of three lines make 29. A satang column directly
    // follows its money column.
    QStringList names{QStringLiteral("gid1"), QStringLiteral("pthcardid1"), QStringLiteral("pthvatid1"),
                      QStringLiteral("pthname1"), QStringLiteral("pthaddr1")};
    for (int m = 1; m <= 3; ++m) {
        const QString sm = QStringLiteral("1%1").arg(m);
        for (const char* column : {"typedate", "typedetail", "typerate", "typecase"})
            names << QString::fromLatin1(column) + sm;
        for (const char* money : {"typeamount", "typepase"})
            names << QString::fromLatin1(money) + sm << QString::fromLatin1(money) + sm + QLatin1Char('c');
    }
    return names;
}

// A page row whose every column holds its own name, the columns appended
// in `names` order (an extra first column shifts every position).
std::shared_ptr<ado::Recordset> namedPage(const QStringList& names)
{
    // Since a value equals its column's name, a read from the wrong position shows at once which
    // column was taken instead.
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (const QString& name : names)
        rs->Fields().Append(name, ado::adVarWChar, 40);
    rs->Open();
    rs->AddNew();
    for (const QString& name : names)
        rs->setValue(name, name);
    rs->Update();
    return rs;
}

}  // namespace

// Pages whose columns stand in other places, read in turn, each give the
// slot's own columns: no position is carried over from the page read before.
TEST(ExportSlot, PagesWithTheirColumnsInOtherPlacesReadInTurn)
{
    const QStringList forward = slotOneColumns();
    QStringList reversed = forward;
    std::reverse(reversed.begin(), reversed.end());
    const QStringList shifted = QStringList{QStringLiteral("extra")} + forward;
    // gid1 stands at position 0, then 28, then 1, then 0 again, so a position kept from the
    // previous page would give another column's name.
    const auto pages = {namedPage(forward), namedPage(reversed), namedPage(shifted), namedPage(forward)};
    // The second round reads the same recordsets again, after the others have been read in
    // between.
    for (int round = 0; round < 2; ++round) {
        int which = 0;
        for (const auto& page : pages) {
            SCOPED_TRACE(which++);
            const returns::ExportSlot t = returns::readExportSlot(*page, 1);
            EXPECT_EQ(t.entry, QStringLiteral("gid1"));
            EXPECT_EQ(t.cardId, QStringLiteral("pthcardid1"));
            EXPECT_EQ(t.name, QStringLiteral("pthname1"));
            EXPECT_EQ(t.address, QStringLiteral("pthaddr1"));
            EXPECT_EQ(t.lines[0].date, QStringLiteral("typedate11"));
            EXPECT_EQ(t.lines[1].satang, QStringLiteral("typeamount12c"));
            EXPECT_EQ(t.lines[2].taxSatang, QStringLiteral("typepase13c"));
            EXPECT_EQ(t.lines[2].condition, QStringLiteral("typecase13"));
        }
    }
}

// A page without one of the slot's columns is refused by that column's
// name, also after a full page of the same slot was read.
TEST(ExportSlot, APageWithoutAColumnOfTheSlotIsRefused)
{
    const QStringList full = slotOneColumns();
    for (const QString& missing : {QStringLiteral("gid1"), QStringLiteral("pthvatid1"), QStringLiteral("typecase13")}) {
        SCOPED_TRACE(missing.toStdString());
        // The full page is read first so that its column positions have been seen. Taking out
        // pthvatid1 moves pthname1 into position 2, and a kept position would return that name
        // without any error.
        EXPECT_NO_THROW(returns::readExportSlot(*namedPage(full), 1));
        QStringList lacking = full;
        lacking.removeAll(missing);
        try {
            returns::readExportSlot(*namedPage(lacking), 1);
            // Records the failure without throwing, so the remaining missing columns are still
            // tried.
            ADD_FAILURE() << "read a page without its column";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().contains(missing)) << e.description().toStdString();
        }
    }
}
