// The PND54 save checks without a window: their order, one refusal at a
// time, the section chosen deciding which payee and amounts count, and the
// values the form prints refused by the name of their box.
#include "withholding/pnd54data/Pnd54SaveRules.h"

#include "withholding/pnd54data/Pnd54Boxes.h"

#include <QHash>

#include <gtest/gtest.h>

#include <functional>

using namespace pnd54;

namespace {

// A section 70 return that passes every check.
struct Pnd54Entry {
    // Both sections are filled in, so a case can switch section through the options alone and
    // still start from a passing return. A box left out, such as the second signer, reads as an
    // empty string, because QHash::value gives a default for a missing key.
    QHash<int, QString> text = {
        {BoxWithholder, QStringLiteral("บริษัท ผู้จ่าย จำกัด")},
        {BoxSignerName1, QStringLiteral("นาง ผู้ลงนาม")},
        {BoxPayee70, QStringLiteral("Nordwind GmbH")},
        {BoxPayDate70, QStringLiteral("05/01/2567")},
        {BoxIncome70, QStringLiteral("1,000.00")},
        {BoxSurcharge70, QStringLiteral("0.00")},
        {BoxRate, QStringLiteral("15")},
        {BoxPayee70Bis, QStringLiteral("Pacific Ltd")},
        {BoxPayDate70Bis, QStringLiteral("06/01/2567")},
        {BoxProfit70Bis, QStringLiteral("2,500.00")},
        {BoxSurcharge70Bis, QStringLiteral("0.00")},
        {BoxPrintDate, QStringLiteral("07/02/2567")},
    };
    // An option left out reads as false, so this one entry means section 70 is chosen and section
    // 70 bis is not.
    QHash<int, bool> options = {{BoxSection70, true}};

    // Runs the PND54 rules over the present contents of the two maps and gives the first refusal,
    // or nullopt when the return passes. Nothing is cached, so a test can change the maps and ask
    // again.
    std::optional<returns::SaveRefusal> refusal() const
    {
        returns::ReturnEntry e;
        // The two readers capture this and look the values up when a rule asks for them, so the
        // Pnd54Entry has to stay alive until FirstRefusal is done.
        e.text = [this](int box) { return text.value(box); };
        e.option = [this](int option) { return options.value(option); };
        return returns::FirstRefusal(Pnd54SaveRules(), e);
    }
};

// One change to the passing return and the refusal it must lead to. A row with a code expects that
// code; a row with only a message expects an empty code and a text that starts so. With both null
// the return must still pass, and page and box (0 and -1 in those rows) are not read.
struct Case {
    const char* what;
    std::function<void(Pnd54Entry&)> change;
    const char* code;     // the catalogue's code, or nullptr
    const char* message;  // the start of the message, or nullptr
    int page;
    int box;
};

// Replaces the whole map instead of adding to it, so section 70 is no longer chosen. Call it
// before a case empties or spoils a section 70 bis box, or the rules would still look at section
// 70.
void section70Bis(Pnd54Entry& e)
{
    e.options = {{BoxSection70Bis, true}};
}

}  // namespace

TEST(Pnd54SaveRules, AReturnThatPassesEveryCheck)
{
    // The table in the next test relies on this result: since the unchanged return passes in
    // either section, a refusal there comes from the row's own change.
    Pnd54Entry e;
    EXPECT_EQ(e.refusal(), std::nullopt);
    section70Bis(e);
    EXPECT_EQ(e.refusal(), std::nullopt);
}

TEST(Pnd54SaveRules, TheFirstRefusalInTheirOrder)
{
    // Rows that spoil two boxes prove the order of the checks: the code expected belongs to the
    // check that must come first. Rows that spoil a box of the section not chosen expect no
    // refusal.
    const Case cases[] = {
        {"no withholder", [](Pnd54Entry& e) { e.text[BoxWithholder].clear(); }, "11065", nullptr, PageMain,
         BoxWithholder},
        {"no withholder comes before no signer",
         [](Pnd54Entry& e) {
             // Each of these two boxes alone is refused, with 11065 and 11066, so getting 11065
             // here shows that the withholder is looked at first.
             e.text[BoxWithholder].clear();
             e.text[BoxSignerName1].clear();
         },
         "11065", nullptr, PageMain, BoxWithholder},
        {"neither signer", [](Pnd54Entry& e) { e.text[BoxSignerName1].clear(); }, "11066", nullptr, PageMain,
         BoxSignerName1},
        {"the second signer alone is enough",
         [](Pnd54Entry& e) {
             e.text[BoxSignerName1].clear();
             // The passing return has no second signer, so this adds the box. With the first name
             // emptied, it is the only signer left.
             e.text[BoxSignerName2] = QStringLiteral("นาย สอง");
         },
         nullptr, nullptr, 0, -1},
        {"no signer comes before the payee",
         [](Pnd54Entry& e) {
             e.text[BoxSignerName1].clear();
             e.text[BoxPayee70].clear();
         },
         "11066", nullptr, PageMain, BoxSignerName1},
        {"section 70: no payee", [](Pnd54Entry& e) { e.text[BoxPayee70].clear(); }, "11067", nullptr, Page70,
         BoxPayee70},
        {"section 70: no payee comes before no surcharge",
         [](Pnd54Entry& e) {
             // An empty surcharge alone gives 11029; 11067 shows that the payee is checked before
             // it.
             e.text[BoxPayee70].clear();
             e.text[BoxSurcharge70].clear();
         },
         "11067", nullptr, Page70, BoxPayee70},
        {"section 70: no surcharge", [](Pnd54Entry& e) { e.text[BoxSurcharge70].clear(); }, "11029", nullptr, Page70,
         BoxSurcharge70},
        {"section 70: a surcharge of letters", [](Pnd54Entry& e) { e.text[BoxSurcharge70] = QStringLiteral("abc"); },
         "11030", nullptr, Page70, BoxSurcharge70},
        {"section 70: the other section's payee does not count",
         [](Pnd54Entry& e) { e.text[BoxPayee70Bis].clear(); }, nullptr, nullptr, 0, -1},
        {"section 70 bis: no payee",
         [](Pnd54Entry& e) {
             section70Bis(e);
             e.text[BoxPayee70Bis].clear();
         },
         "11067", nullptr, Page70Bis, BoxPayee70Bis},
        {"section 70 bis: no surcharge",
         [](Pnd54Entry& e) {
             section70Bis(e);
             e.text[BoxSurcharge70Bis].clear();
         },
         "11029", nullptr, Page70Bis, BoxSurcharge70Bis},
        {"section 70 bis: a surcharge of letters",
         [](Pnd54Entry& e) {
             section70Bis(e);
             e.text[BoxSurcharge70Bis] = QStringLiteral("x");
         },
         "11030", nullptr, Page70Bis, BoxSurcharge70Bis},
        {"section 70 bis: section 70's boxes do not count",
         [](Pnd54Entry& e) {
             // Under section 70 the missing payee would give 11067, the surcharge 11030 and the
             // rate a message of its own. All three are spoiled at once, and the return still has
             // to pass.
             section70Bis(e);
             e.text[BoxPayee70].clear();
             e.text[BoxSurcharge70] = QStringLiteral("x");
             e.text[BoxRate] = QStringLiteral("x");
         },
         nullptr, nullptr, 0, -1},
        {"neither section skips the payees and amounts",
         [](Pnd54Entry& e) {
             // With no option left, both readers of the section answer false, so the emptied
             // payees, the missing surcharge and the income of letters below must go unnoticed.
             e.options.clear();
             e.text[BoxPayee70].clear();
             e.text[BoxPayee70Bis].clear();
             e.text[BoxSurcharge70].clear();
             e.text[BoxIncome70] = QStringLiteral("x");
         },
         nullptr, nullptr, 0, -1},
        {"neither section still needs a signer",
         [](Pnd54Entry& e) {
             e.options.clear();
             e.text[BoxSignerName1].clear();
         },
         "11066", nullptr, PageMain, BoxSignerName1},
        // The values the form prints, by the name of their box.
        {"section 70: an income of letters", [](Pnd54Entry& e) { e.text[BoxIncome70] = QStringLiteral("abc"); },
         nullptr, "จำนวนเงินได้พึงประเมินจ่าย \"abc\" ไม่ใช่จำนวนเงิน", Page70, BoxIncome70},
        {"section 70: a rate of letters", [](Pnd54Entry& e) { e.text[BoxRate] = QStringLiteral("สิบห้า"); }, nullptr,
         "อัตราภาษีร้อยละ \"สิบห้า\" ไม่ใช่อัตราร้อยละ", Page70, BoxRate},
        {"section 70: a rate above 100", [](Pnd54Entry& e) { e.text[BoxRate] = QStringLiteral("150"); }, nullptr,
         "อัตราภาษีร้อยละ \"150\"", Page70, BoxRate},
        {"section 70: a rate of more decimals than the box keeps",
         [](Pnd54Entry& e) { e.text[BoxRate] = QStringLiteral("12.34567"); }, nullptr,
         "อัตราภาษีร้อยละ \"12.34567\" มีทศนิยมเกิน 2 ตำแหน่ง", Page70, BoxRate},
        {"section 70: a rate of two decimals", [](Pnd54Entry& e) { e.text[BoxRate] = QStringLiteral("12.35"); },
         nullptr, nullptr, 0, -1},
        {"section 70 bis: section 70's rate does not count",
         [](Pnd54Entry& e) {
             section70Bis(e);
             // The same rate is refused for its decimals when section 70 is chosen, two rows
             // above.
             e.text[BoxRate] = QStringLiteral("12.34567");
         },
         nullptr, nullptr, 0, -1},
        {"section 70: no payment date", [](Pnd54Entry& e) { e.text[BoxPayDate70].clear(); }, nullptr,
         "กรุณาใส่วันที่จ่ายเงินได้", Page70, BoxPayDate70},
        {"section 70: a payment date that is none",
         [](Pnd54Entry& e) { e.text[BoxPayDate70] = QStringLiteral("31/02/2567"); }, nullptr,
         "วันที่จ่ายเงินได้ \"31/02/2567\" ไม่ใช่วันที่", Page70, BoxPayDate70},
        {"section 70 bis: a profit of letters",
         [](Pnd54Entry& e) {
             section70Bis(e);
             e.text[BoxProfit70Bis] = QStringLiteral("มาก");
         },
         nullptr, "จำนวนเงินกำไรที่จำหน่าย \"มาก\" ไม่ใช่จำนวนเงิน", Page70Bis, BoxProfit70Bis},
        {"section 70 bis: a payment date that is none",
         [](Pnd54Entry& e) {
             section70Bis(e);
             // Day 1 of month 13: the parts are numbers, yet they make no date.
             e.text[BoxPayDate70Bis] = QStringLiteral("1/13/2567");
         },
         nullptr, "วันที่จ่ายเงินกำไร \"1/13/2567\" ไม่ใช่วันที่", Page70Bis, BoxPayDate70Bis},
        {"a filing date that is none", [](Pnd54Entry& e) { e.text[BoxPrintDate] = QStringLiteral("พรุ่งนี้"); },
         nullptr, "วันที่ยื่นใบภาษี \"พรุ่งนี้\" ไม่ใช่วันที่", PageMain, BoxPrintDate},
        {"an empty filing date is left to the required boxes", [](Pnd54Entry& e) { e.text[BoxPrintDate].clear(); },
         nullptr, nullptr, 0, -1},
        {"a payment date of one-digit parts is a date",
         [](Pnd54Entry& e) { e.text[BoxPayDate70] = QStringLiteral("5/1/2567"); }, nullptr, nullptr, 0, -1},
        // Amounts the form cannot print a digit a cell (ten digits of baht),
        // the computed ones as Save computes them; after the filing date.
        {"section 70: an income above the largest",
         [](Pnd54Entry& e) { e.text[BoxIncome70] = QStringLiteral("10,000,000,000.00"); }, nullptr,
         "จำนวนเงินได้พึงประเมินจ่าย \"10,000,000,000.00\" มากเกินกว่าที่ช่องของแบบ ภ.ง.ด.54 พิมพ์ได้", Page70,
         BoxIncome70},
        {"section 70: the largest income at 100 percent",
         [](Pnd54Entry& e) {
             // The upper edge that still passes. At 100 percent the tax equals the income,
             // 9,999,999,999.99, and with a surcharge of 0.00 the total is the same, so no amount
             // needs an eleventh digit of baht.
             e.text[BoxIncome70] = QStringLiteral("9,999,999,999.99");
             e.text[BoxRate] = QStringLiteral("100");
         },
         nullptr, nullptr, 0, -1},
        {"section 70: a filing date that is none comes before an income above the largest",
         [](Pnd54Entry& e) {
             // The income is refused by itself in an earlier row; here the filing date must win,
             // which puts the check of the largest amount after it.
             e.text[BoxIncome70] = QStringLiteral("10,000,000,000.00");
             e.text[BoxPrintDate] = QStringLiteral("พรุ่งนี้");
         },
         nullptr, "วันที่ยื่นใบภาษี \"พรุ่งนี้\" ไม่ใช่วันที่", PageMain, BoxPrintDate},
        {"section 70 bis: a total above the largest",
         [](Pnd54Entry& e) {
             section70Bis(e);
             // Neither typed amount is too large; only the computed total is. The total expected
             // leaves 1,000,000,000.00 for the tax: 10 percent of the profit is 999,999,999.999,
             // rounded to two decimals. With the surcharge of 9,000,000,000.00 that makes
             // 10,000,000,000.00, one satang over the limit. The refusal names the total's box,
             // not a typed one.
             e.text[BoxProfit70Bis] = QStringLiteral("9,999,999,999.99");
             e.text[BoxSurcharge70Bis] = QStringLiteral("9,000,000,000.00");
         },
         nullptr, "รวมเป็นเงินทั้งสิ้น (มาตรา 70 ทวิ) \"10,000,000,000.00\" มากเกินกว่า", Page70Bis, BoxTotal70Bis},
        {"section 70 bis: section 70's income does not count",
         [](Pnd54Entry& e) {
             section70Bis(e);
             e.text[BoxIncome70] = QStringLiteral("10,000,000,000.00");
         },
         nullptr, nullptr, 0, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh passing entry for each row, so that no change carries over into the next.
        Pnd54Entry e;
        c.change(e);
        const std::optional<returns::SaveRefusal> refusal = e.refusal();
        // A row that expects no refusal ends here, before the lines below read through an optional
        // that is empty.
        if (!c.code && !c.message) {
            EXPECT_EQ(refusal, std::nullopt);
            continue;
        }
        // ASSERT instead of EXPECT, because the checks below read through the optional. A missing
        // refusal ends the whole test, and the rows after it are not run.
        ASSERT_TRUE(refusal.has_value());
        // A row without a code expects an empty one, so a catalogue refusal cannot pass for a
        // message of the rules' own.
        EXPECT_EQ(refusal->code, c.code ? QString::fromLatin1(c.code) : QString());
        if (c.message) {
            // Only the start is compared, so a row may stop early, as the rate of 150 does after
            // the quoted value. The literals hold Thai text and are read as UTF-8.
            EXPECT_TRUE(refusal->message.startsWith(QString::fromUtf8(c.message))) << refusal->message.toStdString();
        }
        EXPECT_EQ(refusal->page, c.page);
        EXPECT_EQ(refusal->box, c.box);
    }
}
