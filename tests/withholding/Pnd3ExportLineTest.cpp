// The PND3 online-filing line: the worked payee byte for byte, the name
// split, the address packing, the number and date rules, the slots of the
// attachment pages, the payees left out or refused, and the notes.
#include "RecordTestSupport.h"  // QString in failure messages

#include "core/returnwindow/OnlineFilingExport.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "withholding/pnd3data/Pnd3ExportLine.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace {

// Shared by the page builder, the slot walk and the exporters built below. All of them must agree
// on it: with a smaller number in the walk, payees in the last slots would be missed without an
// error.
constexpr int kPnd3Slots = 6;

// One income line as a test writes it: money as "#,##0.00" without commas.
struct TestIncome {
    // Kept in the form the test wants to see stored; an eight-character date such as 05/01/51 gets
    // its full year only when the line is formatted.
    QString date;
    QString detail;
    QString rate;
    // Must end in a point and two digits, because pnd3Pages cuts the text by position: "10000.00"
    // gives "10000" for the baht column and "00" for the satang column. "10000" alone would be cut
    // to "10" and "00".
    QString amount;
    QString tax;
    QString condition;
};

// One slot of a page. An empty id is stored as an empty string, not as Null, so a payee without
// ids still differs from an unused slot, whose columns are never set. At most three of the lines
// reach the page.
struct TestPayee {
    QString cardId;
    QString vatId;
    QString name;
    QString address;
    std::vector<TestIncome> lines;
};

const QString kCardId = QStringLiteral("3100500123456");
const QString kWorkedAddress = QStringLiteral("12/3 ถ. สุขุมวิท แขวงคลองเตย เขตคลองเตย กรุงเทพฯ 10110");
const TestIncome kWorkedIncome{QStringLiteral("05/01/51"), QStringLiteral("ค่าจ้างทำของ"), QStringLiteral("3"),
                               QStringLiteral("10000.00"), QStringLiteral("300.00"), QStringLiteral("1")};

// The payee most tests start from: worked address, one worked income line, no tax id. Pass an
// empty cardId to get a payee without any id. The braces fill TestPayee by position, so a change
// in its field order must be followed here.
TestPayee payee(const QString& name, const QString& cardId = kCardId)
{
    return {cardId, QString(), name, kWorkedAddress, {kWorkedIncome}};
}

// The parse result is dereferenced without a check, so the text must be a number that parses; an
// empty string is not usable here.
vb::Variant currency(const QString& text)
{
    return vb::Variant(*vb::Currency::parse(text));
}

// The PND3 attachment pages of `payees`, six a page, as the page builder
// lays them: unused slots and lines stay Null.
std::shared_ptr<ado::Recordset> pnd3Pages(const std::vector<TestPayee>& payees)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    // All columns are appended before Open, the order ADO asks for when a recordset is built in
    // memory without a connection.
    auto& fields = rs->Fields();
    fields.Append(QStringLiteral("id"), ado::adInteger);
    for (int s = 1; s <= kPnd3Slots; ++s) {
        fields.Append(QStringLiteral("gid%1").arg(s), ado::adInteger);
        fields.Append(QStringLiteral("pthname%1").arg(s), ado::adVarChar, 100);
        fields.Append(QStringLiteral("pthvatid%1").arg(s), ado::adVarChar, 10);
        fields.Append(QStringLiteral("pthcardid%1").arg(s), ado::adVarChar, 20);
        fields.Append(QStringLiteral("pthaddr%1").arg(s), ado::adVarChar, 200);
        for (int m = 1; m <= 3; ++m) {
            const QString sm = QStringLiteral("%1%2").arg(s).arg(m);
            fields.Append(QStringLiteral("typedate") + sm, ado::adVarChar, 20);
            fields.Append(QStringLiteral("typedetail") + sm, ado::adVarChar, 60);
            fields.Append(QStringLiteral("typerate") + sm, ado::adCurrency);
            fields.Append(QStringLiteral("typeamount") + sm, ado::adCurrency);
            // The satang is text rather than a number so that its leading zero survives: "03" must
            // stay "03" and not become 3.
            fields.Append(QStringLiteral("typeamount") + sm + QLatin1Char('c'), ado::adVarChar, 2);
            fields.Append(QStringLiteral("typepase") + sm, ado::adCurrency);
            fields.Append(QStringLiteral("typepase") + sm + QLatin1Char('c'), ado::adVarChar, 2);
            fields.Append(QStringLiteral("typecase") + sm, ado::adVarChar, 10);
        }
    }
    rs->Open();
    for (size_t i = 0; i < payees.size(); ++i) {
        // Zero-based payee index to one-based slot: payee index 5 takes slot 6, index 6 takes slot
        // 1 of the next page.
        const int slot = int(i % kPnd3Slots) + 1;
        // Slot 1 starts a new record. The page before it is committed first; the last page has no
        // successor and is committed after the loop.
        if (slot == 1) {
            if (i > 0)
                rs->Update();
            rs->AddNew();
            rs->setValue(QStringLiteral("id"), vb::Variant(qint32(i / kPnd3Slots + 1)));
        }
        const TestPayee& p = payees[i];
        const QString s = QString::number(slot);
        // Numbers the payees across pages, not within one: the seventh payee has 7 in gid1 of page
        // 2. Slots that are never reached keep a Null gid.
        rs->setValue(QStringLiteral("gid") + s, vb::Variant(qint32(i + 1)));
        rs->setValue(QStringLiteral("pthname") + s, p.name);
        rs->setValue(QStringLiteral("pthvatid") + s, p.vatId);
        rs->setValue(QStringLiteral("pthcardid") + s, p.cardId);
        rs->setValue(QStringLiteral("pthaddr") + s, p.address);
        // A page has room for three lines per slot; further lines of a test payee are dropped
        // silently, and missing ones leave their columns Null.
        for (size_t m = 0; m < p.lines.size() && m < 3; ++m) {
            const TestIncome& line = p.lines[m];
            const QString sm = s + QString::number(m + 1);
            rs->setValue(QStringLiteral("typedate") + sm, line.date);
            rs->setValue(QStringLiteral("typedetail") + sm, line.detail);
            rs->setValue(QStringLiteral("typerate") + sm, currency(line.rate));
            // chopped(3) takes off the point and the satang, right(2) below keeps the satang:
            // "300.00" becomes 300 and "00".
            rs->setValue(QStringLiteral("typeamount") + sm, currency(line.amount.chopped(3)));
            rs->setValue(QStringLiteral("typeamount") + sm + QLatin1Char('c'), line.amount.right(2));
            rs->setValue(QStringLiteral("typepase") + sm, currency(line.tax.chopped(3)));
            rs->setValue(QStringLiteral("typepase") + sm + QLatin1Char('c'), line.tax.right(2));
            rs->setValue(QStringLiteral("typecase") + sm, line.condition);
        }
    }
    // Without payees AddNew was never called, so there is no record to commit and the recordset
    // stays open with no rows.
    if (!payees.empty())
        rs->Update();
    return rs;
}

// The lines of every slot of every page, in order.
QStringList slotLines(ado::Recordset& pages)
{
    QStringList lines;
    // An empty recordset has both BOF and EOF set, and in ADO MoveFirst raises an error on it, so
    // this case returns before the walk.
    if (pages.IsBOF() && pages.IsEOF())
        return lines;
    // The walk leaves the recordset at EOF. If a slot throws, the error passes straight to the
    // caller and the recordset stays on that page; the test of refused values relies on the error
    // getting through.
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        for (int slot = 1; slot <= kPnd3Slots; ++slot) {
            // An empty result stands for a slot that writes nothing, be it unused or a payee left
            // out for want of ids. Such slots add no entry, so positions in the returned list are
            // not slot numbers.
            const QString line = FormatPnd3ExportSlot(pages, slot);
            if (!line.isEmpty())
                lines << line;
        }
    }
    return lines;
}

// The fields of a line: it opens with |" and closes with ".
QStringList fieldsOf(const QString& line)
{
    // EXPECT and not ASSERT, since the fatal form needs a function that returns void.
    EXPECT_TRUE(line.startsWith(QStringLiteral("|\""))) << line.toStdString();
    EXPECT_TRUE(line.endsWith(QLatin1Char('"'))) << line.toStdString();
    // Drops the two opening characters and the closing quote, then splits on the quote-bar-quote
    // between fields. For |"a"|"" the middle is a"|" and gives "a" and "". Empty fields are kept,
    // which is what lets the tests count 29 fields and address them by index.
    return line.mid(2, line.size() - 3).split(QStringLiteral("\"|\""));
}

// Thai letters to their code page 874 bytes (U+0E01.. is A1..), written
// out here so the file is checked against the code page itself.
QByteArray thaiBytes(const QString& text)
{
    QByteArray out;
    for (QChar c : text) {
        // Worked through for น, U+0E19: 0x19 + 0xA0 is B9. ASCII keeps its value. Anything else
        // fails the test and adds no byte, so the comparison that follows would fail as well.
        const char16_t u = c.unicode();
        if (u >= 0x0E01 && u <= 0x0E5B)
            out += char(u - 0x0E00 + 0xA0);
        else if (u < 0x80)
            out += char(u);
        else
            ADD_FAILURE() << "no byte for U+" << std::hex << int(u);
    }
    return out;
}

// Builds the formatter's input directly, with baht and satang already apart and nothing passed
// through Currency. That allows values the page builder cannot make, such as an empty satang.
// Detail and condition are fixed because the tests using this do not look at them.
Pnd3ExportIncome pnd3Income(const QString& rate, const QString& baht, const QString& satang, const QString& taxBaht,
                            const QString& taxSatang, const QString& date = QStringLiteral("05/01/51"))
{
    return {date, QStringLiteral("ค่าจ้าง"), rate, baht, satang, taxBaht, taxSatang, QStringLiteral("1")};
}

const QString kWorkedLine =
    QStringLiteral("|\"3100500123456\"|\"\"|\"นาย\"|\"สมชาย\"|\"ใจดี\"|\"12/3 ถนนสุขุมวิท แขวงคลองเตย\"")
    + QStringLiteral("|\"เขตคลองเตย กรุงเทพฯ 10110\"|\"\"|\"\"|\"\"|\"\"")
    + QStringLiteral("|\"05/01/2551\"|\"ค่าจ้างทำของ\"|\"3.00\"|\"10000.00\"|\"300.00\"|\"1\"")
    + QStringLiteral("|\"\"").repeated(12);

// A form that exists only to own the dialog the exporter is given.
class frmPnd3ExportHost : public forms::Form {
public:
    frmPnd3ExportHost() : Form(QStringLiteral("frmPnd3ExportHost")) {}
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
};

}  // namespace

// Checks one payee by two routes against the same text: the formatter called with plain strings,
// then the whole export from recordset to file. The second route also proves that a rate stored as
// Currency still comes out as "3.00".
TEST(Pnd3ExportLine, TheWorkedPayeeIsWrittenByteForByte)
{
    const Pnd3ExportIncome line1{QStringLiteral("05/01/51"), QStringLiteral("ค่าจ้างทำของ"), QStringLiteral("3"),
                                 QStringLiteral("10000"), QStringLiteral("00"), QStringLiteral("300"),
                                 QStringLiteral("00"), QStringLiteral("1")};
    // The two empty braces are income lines with all their strings empty, which the formatter must
    // write as six empty fields each.
    EXPECT_EQ(FormatExportLine(kCardId, QString(), QStringLiteral("นายสมชาย ใจดี"), kWorkedAddress, line1, {}, {}),
              kWorkedLine);
    EXPECT_EQ(fieldsOf(kWorkedLine).size(), 29);

    // The same payee from the attachment pages, through the export, on disk.
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox boxes;
    QTemporaryDir folder;
    const QString path = QDir(folder.path()).filePath(QStringLiteral("pnd3.txt"));
    // The path has to be supplied before run, which takes its file name from the dialog.
    dialogs.file(path);
    auto& host = forms::Default<frmPnd3ExportHost>();
    // The exporter knows nothing of PND3 itself: it is handed the slots per page and the function
    // that turns one slot into a line, while run gets the source of the pages and of the notes.
    returns::OnlineFilingExport exporter(host.CommonDialog1, kPnd3Slots, FormatPnd3ExportSlot);
    const auto result =
        exporter.run([] { return pnd3Pages({payee(QStringLiteral("นายสมชาย ใจดี"))}); }, Pnd3ExportNotes);
    // Cleared only after run, because the exporter works on a dialog that belongs to host. Neither
    // is used again below.
    forms::FormRegistry::instance().clear();
    EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Written);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // An exact match on the whole file: code page 874 bytes, one line, closed by CR LF, with no
    // byte order mark before it and nothing after.
    EXPECT_EQ(bytes, thaiBytes(kWorkedLine) + "\r\n");
    // นาย is B9 D2 C2.
    EXPECT_TRUE(bytes.startsWith("|\"3100500123456\"|\"\"|\"\xB9\xD2\xC2\"|\""));
    // Fatal, because the next check reads the last box and makes sense only if exactly one was
    // shown.
    ASSERT_EQ(boxes.shown().size(), 1u);
    EXPECT_EQ(boxes.last().prompt, QStringLiteral("สร้างเอกสารเรียบร้อย: ") + path);
}

// Each name is checked twice, through SplitPayeeName and in the finished line. The cases fix two
// rules of order: a longer title wins over a shorter one it starts with (นางสาว over นาง, ว่าที่
// ร.ต.หญิง over ว่าที่ ร.ต.), and the title comes off before the rest is split at blanks, since a
// title may hold a blank itself.
TEST(Pnd3ExportLine, TheTitleCountsOnlyAtTheStartOfTheName)
{
    struct Case {
        QString name;
        QString title;
        QString first;
        QString last;
    };
    const Case cases[] = {
        {QStringLiteral("นายสมชาย ใจดี"), QStringLiteral("นาย"), QStringLiteral("สมชาย"), QStringLiteral("ใจดี")},
        {QStringLiteral("นายสมชาย นางรอง"), QStringLiteral("นาย"), QStringLiteral("สมชาย"), QStringLiteral("นางรอง")},
        {QStringLiteral("นางสาวสมศรี มีสุข"), QStringLiteral("นางสาว"), QStringLiteral("สมศรี"), QStringLiteral("มีสุข")},
        {QStringLiteral("นางสมศรี นายดี"), QStringLiteral("นาง"), QStringLiteral("สมศรี"), QStringLiteral("นายดี")},
        {QStringLiteral("น.ส.สมศรี มีสุข"), QStringLiteral("น.ส."), QStringLiteral("สมศรี"), QStringLiteral("มีสุข")},
        {QStringLiteral("คุณสมศรี มีสุข"), QStringLiteral("คุณ"), QStringLiteral("สมศรี"), QStringLiteral("มีสุข")},
        {QStringLiteral("ว่าที่ ร.ต.หญิงสมศรี มีสุข"), QStringLiteral("ว่าที่ ร.ต.หญิง"), QStringLiteral("สมศรี"),
         QStringLiteral("มีสุข")},
        {QStringLiteral("ว่าที่ ร.ต. สมชาย ใจดี"), QStringLiteral("ว่าที่ ร.ต."), QStringLiteral("สมชาย"),
         QStringLiteral("ใจดี")},
        {QStringLiteral("ดร.สมชาย ใจดี"), QStringLiteral("ดร."), QStringLiteral("สมชาย"), QStringLiteral("ใจดี")},
        // No title: the whole name splits; a third word is not written.
        {QStringLiteral("สมชาย ใจดี มีสุข"), QString(), QStringLiteral("สมชาย"), QStringLiteral("ใจดี")},
        {QStringLiteral("สมชาย"), QString(), QStringLiteral("สมชาย"), QString()},
        {QStringLiteral("บริษัท นายหน้า"), QString(), QStringLiteral("บริษัท"), QStringLiteral("นายหน้า")},
        {QStringLiteral("สมชาย นาย"), QString(), QStringLiteral("สมชาย"), QStringLiteral("นาย")},
        // Blanks: runs become one, ends go.
        {QStringLiteral("  นาย   สมชาย    ใจดี  "), QStringLiteral("นาย"), QStringLiteral("สมชาย"), QStringLiteral("ใจดี")},
        // Only a title, or nothing: no first name.
        {QStringLiteral("นาย"), QStringLiteral("นาย"), QString(), QString()},
        {QStringLiteral("นางสาว "), QStringLiteral("นางสาว"), QString(), QString()},
        {QString(), QString(), QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        const Pnd3PayeeName split = SplitPayeeName(c.name);
        EXPECT_EQ(split.title, c.title);
        EXPECT_EQ(split.firstName, c.first);
        EXPECT_EQ(split.lastName, c.last);
        const QStringList fields =
            fieldsOf(FormatExportLine(kCardId, QString(), c.name, QString(), pnd3Income(QStringLiteral("3"),
                                                                                  QStringLiteral("1"), {}, {}, {}),
                                      {}, {}));
        ASSERT_EQ(fields.size(), 29);
        // Indexes 0 and 1 are the two ids, so title, first name and last name are at 2, 3 and 4.
        EXPECT_EQ(fields.mid(2, 3), (QStringList{c.title, c.first, c.last}));
    }
    // Asked alone, GetNameTitle follows the same rule: นาง at the start of the second word is no
    // title, and a name without one gives an empty string.
    EXPECT_EQ(GetNameTitle(QStringLiteral("นายสมชาย นางรอง")), QStringLiteral("นาย"));
    EXPECT_EQ(GetNameTitle(QStringLiteral("สมชาย นางรอง")), QString());
}

// Words fill parts of at most 30 characters from left to right. ถ. and ซ. are written out as ถนน
// and ซอย, while ต., อ. and จ. stay short; all of them join the next word. In the expected parts a
// lone word carries a leading blank, and a part of several words does not. That blank counts
// towards the 30, so changing it moves the cut in long words.
TEST(Pnd3ExportLine, TheAddressIsPackedIntoFivePartsAndARest)
{
    const QString w20 = QStringLiteral("abcdefghijklmnopqrs");  // 19 + the digit below = 20
    // With its blank each word takes 21 characters, so two never share a part. Five words fill the
    // five parts and the other three go to the rest, 62 characters long, which shows that the rest
    // has no limit of 30.
    QStringList words20;
    for (int i = 1; i <= 8; ++i)
        words20 << w20 + QString::number(i);
    // The y's mark what is lost: the leading blank and 29 x's already make 30, so none of the six
    // y's may show up in any part.
    const QString w35 = QStringLiteral("x").repeated(29) + QStringLiteral("yyyyyy");
    const QString blank = QStringLiteral(" ");

    struct Case {
        const char* name;
        QString address;
        QStringList parts;
    };
    const Case cases[] = {
        {"the worked address", kWorkedAddress,
         {QStringLiteral("12/3 ถนนสุขุมวิท แขวงคลองเตย"), QStringLiteral("เขตคลองเตย กรุงเทพฯ 10110"), {}, {}, {}, {}}},
        {"a word of 35 characters", w35, {blank + QStringLiteral("x").repeated(29), {}, {}, {}, {}, {}}},
        {"eight words of 20", words20.join(blank),
         {blank + words20[0], blank + words20[1], blank + words20[2], blank + words20[3], blank + words20[4],
          words20.mid(5).join(blank)}},
        {"road, lane and a line break", QStringLiteral("9 ซ. 5\r\nถ. สุขุมวิท"),
         {QStringLiteral("9 ซอย5 ถนนสุขุมวิท"), {}, {}, {}, {}, {}}},
        {"a line break of one character", QStringLiteral("9/1\nตำบล บางพลี\rอ. เมือง จ. สมุทรปราการ"),
         {QStringLiteral("9/1 ตำบลบางพลี อ.เมือง"), QStringLiteral(" จ.สมุทรปราการ"), {}, {}, {}, {}}},
        {"ถนน and แขวง join the next word", QStringLiteral("ถนน พระราม 4 แขวง ลุมพินี ต. หนึ่ง"),
         {QStringLiteral("ถนนพระราม 4 แขวงลุมพินี"), QStringLiteral(" ต.หนึ่ง"), {}, {}, {}, {}}},
        {"one word", QStringLiteral("กรุงเทพฯ"), {QStringLiteral(" กรุงเทพฯ"), {}, {}, {}, {}, {}}},
        {"nothing", QString(), {{}, {}, {}, {}, {}, {}}},
        {"two blanks in a row", QStringLiteral("a  b"), {QStringLiteral("a b"), {}, {}, {}, {}, {}}},
        {"a blank at the end", QStringLiteral("abc "), {QStringLiteral("abc "), {}, {}, {}, {}, {}}},
        // 10 + 10 + 8 characters: the joining blanks make the part 30 long.
        {"a part of thirty", QStringLiteral("aaaaaaaaaa bbbbbbbbbb cccccccc"),
         {QStringLiteral("aaaaaaaaaa bbbbbbbbbb cccccccc"), {}, {}, {}, {}, {}}},
        // A later short word never goes back to an earlier part.
        {"no way back", QStringLiteral("%1 %2 ab").arg(QStringLiteral("p").repeated(25), QStringLiteral("q").repeated(10)),
         {blank + QStringLiteral("p").repeated(25), QStringLiteral("q").repeated(10) + QStringLiteral(" ab"), {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Compares the whole list, so it also fixes its length at six: five parts and the rest,
        // present even when they are empty.
        EXPECT_EQ(PackExportAddress(c.address), c.parts);
    }
    // In this example part 1 holds 28 characters, Thai vowels and tone marks one each.
    EXPECT_EQ(PackExportAddress(kWorkedAddress).constFirst().size(), 28);
    EXPECT_EQ(PackExportAddress(QStringLiteral("aaaaaaaaaa bbbbbbbbbb cccccccc")).constFirst().size(), 30);
}

TEST(Pnd3ExportLine, NumbersFollowTheSatangZeroAndRateRules)
{
    // Fields of lines 1, 2 and 3: rate, income, tax.
    struct Case {
        const char* name;
        Pnd3ExportIncome line1;
        Pnd3ExportIncome line2;
        Pnd3ExportIncome line3;
        QStringList written;  // rate, income, tax of lines 1, 2 and 3
    };
    const QString z = QStringLiteral("0");
    const QString zz = QStringLiteral("00");
    const Case cases[] = {
        {"a used line 1 and none further",
         pnd3Income(QStringLiteral("3"), QStringLiteral("10000"), zz, QStringLiteral("300"), zz), {}, {},
         {QStringLiteral("3.00"), QStringLiteral("10000.00"), QStringLiteral("300.00"), {}, {}, {}, {}, {}, {}}},
        {"zero tax on line 1 and 2",
         pnd3Income(QStringLiteral("3"), QStringLiteral("20"), zz, z, zz),
         pnd3Income(QStringLiteral("3"), QStringLiteral("20"), zz, z, zz), {},
         {QStringLiteral("3.00"), QStringLiteral("20.00"), QStringLiteral("0.00"), QStringLiteral("3.00"),
          QStringLiteral("20.00"), QStringLiteral(".00"), {}, {}, {}}},
        {"below one baht on line 2",
         pnd3Income(QStringLiteral("3"), QStringLiteral("1"), zz, z, QStringLiteral("03")),
         pnd3Income(QStringLiteral("3"), z, QStringLiteral("50"), z, QStringLiteral("02")), {},
         {QStringLiteral("3.00"), QStringLiteral("1.00"), QStringLiteral("0.03"), QStringLiteral("3.00"),
          QStringLiteral(".50"), QStringLiteral(".02"), {}, {}, {}}},
        {"a rate of 1.5 on every line",
         pnd3Income(QStringLiteral("1.5"), QStringLiteral("100"), zz, QStringLiteral("1"), QStringLiteral("50")),
         pnd3Income(QStringLiteral("1.5"), QStringLiteral("100"), zz, QStringLiteral("1"), QStringLiteral("50")),
         pnd3Income(QStringLiteral("1.5"), QStringLiteral("100"), zz, QStringLiteral("1"), QStringLiteral("50")),
         {QStringLiteral("1.5"), QStringLiteral("100.00"), QStringLiteral("1.50"), QStringLiteral("1.5"),
          QStringLiteral("100.00"), QStringLiteral("1.50"), QStringLiteral("1.5"), QStringLiteral("100.00"),
          QStringLiteral("1.50")}},
        {"a rate of 0 on every line",
         pnd3Income(z, QStringLiteral("100"), zz, z, zz), pnd3Income(z, QStringLiteral("100"), zz, z, zz),
         pnd3Income(z, QStringLiteral("100"), zz, z, zz),
         {QStringLiteral("0.00"), QStringLiteral("100.00"), QStringLiteral("0.00"), {}, QStringLiteral("100.00"),
          QStringLiteral(".00"), {}, QStringLiteral("100.00"), QStringLiteral(".00")}},
        {"an empty satang adds nothing",
         pnd3Income(QStringLiteral("10"), QStringLiteral("250"), {}, QStringLiteral("25"), {}), {}, {},
         {QStringLiteral("10.00"), QStringLiteral("250"), QStringLiteral("25"), {}, {}, {}, {}, {}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QStringList fields =
            fieldsOf(FormatExportLine(kCardId, QString(), QStringLiteral("นายสมชาย ใจดี"), QString(), c.line1,
                                      c.line2, c.line3));
        ASSERT_EQ(fields.size(), 29);
        QStringList written;
        // The income lines begin at indexes 11, 17 and 23, each with date and detail first, so the
        // rate is two further on, followed by income and tax.
        for (int first : {13, 19, 25})
            written += fields.mid(first, 3);
        EXPECT_EQ(written, c.written);
    }
    // A line the slot does not have writes six empty fields.
    const QStringList fields = fieldsOf(FormatExportLine(
        kCardId, QString(), QStringLiteral("นายสมชาย"), QString(),
        pnd3Income(QStringLiteral("3"), QStringLiteral("1"), zz, z, QStringLiteral("03")), {}, {}));
    EXPECT_EQ(fields.mid(17), QStringList(12));
}

// Length alone picks the dates to change: in "05/01/51", eight characters, 25 goes before the last
// two and gives the Buddhist year 2551. "5/01/51" has seven characters and passes unchanged, as do
// a ten-character date and an empty one.
TEST(Pnd3ExportLine, DatesOfEightCharactersGetTheirFullYear)
{
    struct Case {
        QString date;
        QString written;
    };
    const Case cases[] = {
        {QStringLiteral("05/01/51"), QStringLiteral("05/01/2551")},
        {QStringLiteral("5/01/51"), QStringLiteral("5/01/51")},
        {QStringLiteral("05/01/2551"), QStringLiteral("05/01/2551")},
        {QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date.toStdString());
        const QStringList fields = fieldsOf(FormatExportLine(
            kCardId, QString(), QStringLiteral("นายสมชาย"), QString(),
            pnd3Income(QStringLiteral("3"), QStringLiteral("1"), {}, {}, {}, c.date),
            pnd3Income(QStringLiteral("3"), QStringLiteral("1"), {}, {}, {}, c.date), {}));
        EXPECT_EQ(fields.at(11), c.written);
        EXPECT_EQ(fields.at(17), c.written);
    }
}

// Two outcomes have to be kept apart. A payee with neither id gives no line but a note; one whose
// name is only a title gives both a line, with an empty first name, and a note. Item numbers in
// the notes count the left-out payees too, so the fourth payee is still item 4 although its line
// is the third.
TEST(Pnd3ExportLine, SlotsGiveLinesInPageOrderAndPayeesWithoutIdsAreLeftOutAndNoted)
{
    struct Case {
        const char* name;
        std::vector<TestPayee> payees;
        QStringList firstNames;  // field 4 of each line, in order
        QStringList notes;
    };
    // One more than a page holds, so the seventh line can only come from slot 1 of a second page.
    std::vector<TestPayee> seven;
    for (int i = 1; i <= 7; ++i)
        seven.push_back(payee(QStringLiteral("นายคน%1 ใจดี").arg(i)));
    TestPayee noIds = payee(QStringLiteral("นายไร้ เลข"), QString());
    TestPayee vatOnly = payee(QStringLiteral("นายมี ภาษี"), QString());
    // Ten digits, the full width of the pthvatid columns.
    vatOnly.vatId = QStringLiteral("1234567890");
    const Case cases[] = {
        {"four payees on a page",
         {payee(QStringLiteral("นายหนึ่ง ก")), payee(QStringLiteral("นายสอง ข")), payee(QStringLiteral("นายสาม ค")),
          payee(QStringLiteral("นายสี่ ง"))},
         {QStringLiteral("หนึ่ง"), QStringLiteral("สอง"), QStringLiteral("สาม"), QStringLiteral("สี่")},
         {}},
        {"six payees and one",
         seven,
         {QStringLiteral("คน1"), QStringLiteral("คน2"), QStringLiteral("คน3"), QStringLiteral("คน4"),
          QStringLiteral("คน5"), QStringLiteral("คน6"), QStringLiteral("คน7")},
         {}},
        {"no ids, a tax id only, only a title",
         {payee(QStringLiteral("นายหนึ่ง ก")), noIds, vatOnly, payee(QStringLiteral("นาย"))},
         {QStringLiteral("หนึ่ง"), QStringLiteral("มี"), QString()},
         {QStringLiteral("รายการที่ 2 นายไร้ เลข: ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี"),
          QStringLiteral("รายการที่ 4 นาย: ชื่อมีแต่คำนำหน้า ส่งออกโดยไม่มีชื่อ")}},
        {"no payees", {}, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto pages = pnd3Pages(c.payees);
        // Collected with index 3 of each split line, which is field 4 when counted from one.
        QStringList firstNames;
        for (const QString& line : slotLines(*pages))
            firstNames << fieldsOf(line).value(3);
        EXPECT_EQ(firstNames, c.firstNames);
        // slotLines has just left the recordset at EOF, so this also requires Pnd3ExportNotes to
        // find the first page by itself, and to cope with a recordset that has no rows.
        EXPECT_EQ(Pnd3ExportNotes(*pages), c.notes);
    }

    // A payee with the tax id only has an empty field 1.
    auto pages = pnd3Pages({vatOnly});
    const QStringList lines = slotLines(*pages);
    ASSERT_EQ(lines.size(), 1);
    EXPECT_EQ(fieldsOf(lines.constFirst()).mid(0, 2), (QStringList{QString(), QStringLiteral("1234567890")}));
}

// A quote or a bar would break the separators of the line, and a character outside the code page
// has no byte to be written as. Each case is tried twice: the formatter must throw a vb::Error
// that names the payee, and the export must turn that error into a failed result with a message.
TEST(Pnd3ExportLine, AValueTheFileCannotCarryStopsTheExportNamingThePayee)
{
    struct Case {
        const char* name;
        TestPayee payee;
        // Empty for the date case: every text contains the empty string, so there only the start
        // of the message, with the payee, is checked.
        QString inMessage;
    };
    TestPayee quoted = payee(QStringLiteral("นายสม\"ชาย\" ใจดี"));
    TestPayee barred = payee(QStringLiteral("นายสมหญิง ดีใจ"));
    barred.address = QStringLiteral("12|3 ถนนสุขุมวิท");
    TestPayee foreign = payee(QStringLiteral("นายสมปอง ใจเย็น"));
    foreign.lines[0].detail = QStringLiteral("ค่าจ้าง 中");
    TestPayee badDate = payee(QStringLiteral("นายสมพร ใจกล้า"));
    // Still eight characters, so it falls under the full-year rule; a date of another length might
    // pass through unchanged, as 5/01/51 does.
    badDate.lines[0].date = QStringLiteral("05/01/xx");
    const Case cases[] = {
        {"a double quote in the name", quoted, QStringLiteral("\"\"\" (U+0022)")},
        {"a bar in the address", barred, QStringLiteral("\"|\" (U+007C)")},
        {"a character outside the code page", foreign, QStringLiteral("\"中\" (U+4E2D)")},
        {"a date that does not split", badDate, QString()},
    };
    QTemporaryDir folder;
    // Every case uses the same folder and path, so a file left by one case would also fail the
    // empty-folder check of those after it.
    const QString path = QDir(folder.path()).filePath(QStringLiteral("refused.txt"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString payeeText = QStringLiteral("รายการที่ 2 ") + c.payee.name;
        // The refused payee comes second, after one that formats without trouble. The error
        // therefore arises once a line already exists, and the number 2 in the message shows that
        // the right payee is named.
        auto pages = pnd3Pages({payee(QStringLiteral("นายหนึ่ง ก")), c.payee});
        try {
            // The lines themselves are not needed; the call is made for the error it must raise.
            // The failure below is reached only if nothing was thrown.
            slotLines(*pages);
            ADD_FAILURE() << "no error";
        } catch (const vb::Error& e) {
            EXPECT_TRUE(e.description().startsWith(payeeText + QStringLiteral(": "))) << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(c.inMessage)) << e.description().toStdString();
        }

        // Through the export: the message names the payee and no file is left.
        forms::ScriptedDialogs dialogs;
        vb::ScriptedMsgBox boxes;
        dialogs.file(path);
        auto& host = forms::Default<frmPnd3ExportHost>();
        returns::OnlineFilingExport exporter(host.CommonDialog1, kPnd3Slots, FormatPnd3ExportSlot);
        // Hands over the same recordset the broken walk above has used, not a fresh one. The
        // lambda holds pages by reference, which is fine as run is over before pages goes out of
        // scope.
        const auto result = exporter.run([&pages] { return pages; }, returns::ExportNotes(Pnd3ExportNotes));
        forms::FormRegistry::instance().clear();
        EXPECT_EQ(result.outcome, returns::OnlineFilingExportResult::Outcome::Failed);
        ASSERT_EQ(boxes.shown().size(), 1u);
        // The text from the formatter comes after the export's own opening words, so the user
        // reads which payee to correct.
        EXPECT_TRUE(boxes.last().prompt.startsWith(QStringLiteral("สร้างเอกสารไม่สำเร็จ: ") + payeeText))
            << boxes.last().prompt.toStdString();
        // Checks the whole folder and not just the path, so a partly written file under another
        // name would be noticed too.
        EXPECT_TRUE(QDir(folder.path()).isEmpty());
    }
}
