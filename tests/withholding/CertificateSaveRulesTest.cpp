// The certificate's save checks that read the boxes alone: what each
// refuses, with which message, on which tab and in which box.

#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificates/CertificateSaveRules.h"

#include <QString>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <vector>

using namespace certificate;

namespace {

// Boxes as typed; a box not given is empty.
BoxText typedBoxes(std::map<int, QString> typed)
{
    // The lambda owns the moved map, so the returned reader stays usable after the caller's
    // temporary map is gone. The captured map is const inside the lambda, which is why the lookup
    // uses find and not the inserting [] operator. A box left out reads as an empty QString, just
    // as a box typed as "" does.
    return [typed = std::move(typed)](int box) {
        const auto it = typed.find(box);
        return it == typed.end() ? QString() : it->second;
    };
}

// Builds what a key check answers: a code with no message text, on tab 0, naming the box. The
// optional return type lets it stand beside std::nullopt in a case table.
std::optional<SaveRefusal> coded(const char* code, int box)
{
    return SaveRefusal{QString::fromLatin1(code), {}, 0, box};
}

}  // namespace

// An empty box gives 11032 and text that is no acceptable whole number gives 11033, for the book
// and the number alike. KeyRefusal answers with one refusal at most, so the last case, with both
// boxes empty, expects the book's alone.
TEST(CertificateSaveRules, TheBookAndNumberAreWholeNumbers)
{
    const struct {
        const char* what;
        QString book;
        QString number;
        std::optional<SaveRefusal> refusal;
    } cases[] = {
        {"both", "1", "25", std::nullopt},
        {"no book", "", "25", coded("11032", BookBox)},
        {"book no number", "ก1", "25", coded("11033", BookBox)},
        {"no number", "1", "", coded("11032", NumberBox)},
        {"number beyond the record order", "1", "99999999", coded("11033", NumberBox)},
        {"book first", "", "", coded("11032", BookBox)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A nullopt equals only another nullopt, so this one comparison checks both that a refusal
        // came and which one it was.
        EXPECT_EQ(KeyRefusal(typedBoxes({{BookBox, c.book}, {NumberBox, c.number}})), c.refusal);
    }
}

// The limits themselves are allowed: 0 and 100 pass, while 100.01 and -1 are refused. A rate such
// as "abc" passes here, because the text check that runs earlier in the whole save answers for it.
TEST(CertificateSaveRules, ARateOutsideNoneToWholeIsRefusedOnItsRowsTab)
{
    // The two rows sit on different tabs, row 1 on tab 1 and row 12 on tab 2, so a check that
    // always named the same tab would fail one of the cases.
    const IncomeRow& first = Row(1);
    const IncomeRow& section5 = Row(12);
    const struct {
        const char* what;
        std::map<int, QString> typed;
        int tab;  // -1: no refusal
        QString rate;
    } cases[] = {
        {"every rate in range", {{first.rateBox, "0"}, {section5.rateBox, "100"}}, -1, {}},
        {"a rate that is no number is another check's", {{first.rateBox, "abc"}}, -1, {}},
        {"above 100 on the first tab", {{first.rateBox, "100.01"}}, 1, "100.01"},
        {"below 0 on the second tab", {{section5.rateBox, "-1"}}, 2, "-1"},
        {"the first row out of range", {{first.rateBox, "150"}, {section5.rateBox, "-1"}}, 1, "150"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Boxes the case does not list read as empty, so this also shows that the empty rates of
        // the other rows are passed over.
        const std::optional<SaveRefusal> refusal = RateRangeRefusal(typedBoxes(c.typed));
        // This has to be an ASSERT: a missing refusal where a tab is expected would otherwise be
        // dereferenced below. With tab at -1 the comparison is false and the optional must be
        // empty.
        ASSERT_EQ(refusal.has_value(), c.tab >= 0);
        if (!refusal)
            continue;
        EXPECT_EQ(refusal->tab, c.tab);
        // The refusal leads the user to the tab only; -1 says that no box is named.
        EXPECT_EQ(refusal->box, -1);
        EXPECT_TRUE(refusal->code.isEmpty());
        // Only the end of the message is compared, because the row's name comes before it. The
        // rate is quoted as typed: "100.01" must come back with both decimals.
        EXPECT_TRUE(refusal->message.endsWith(QStringLiteral("ต้องอยู่ระหว่าง 0 ถึง 100: \"") + c.rate + '"'))
            << refusal->message.toStdString();
    }
}

// PayerRefusal reads its text from a box, whereas PayeeRule is given the payee and makes a check
// from it. FirstRefusal runs the checks in the order of the list, so with both missing the payer's
// message hides the payee's.
TEST(CertificateSaveRules, ThePayerBeforeThePayeeInTheirOrder)
{
    const QString noPayer = QStringLiteral("กรุณากรอกข้อมูลเลขผู้เสียภาษี");
    const QString noPayee = QStringLiteral("กรุณากรอกข้อมูลผู้ถูกหักภาษี");
    const struct {
        const char* what;
        QString payerVatId;
        QString payee;
        QString message;  // empty: no refusal
    } cases[] = {
        {"both", "0105551234567", "บริษัท ข", {}},
        {"no payer's tax id", "", "บริษัท ข", noPayer},
        {"no payee", "0105551234567", "", noPayee},
        {"neither: the payer first", "", "", noPayer},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<SaveRefusal> refusal =
            FirstRefusal({PayerRefusal, PayeeRule(c.payee)}, typedBoxes({{PayerVatIdBox, c.payerVatId}}));
        // No refusal is turned into an empty string, which matches the empty message of the
        // passing case.
        EXPECT_EQ(refusal ? refusal->message : QString(), c.message);
    }
}

namespace {

// A certificate that passes every save check; each case spoils it.
struct Typed {
    std::map<int, QString> boxes;
    std::map<int, QString> taxes;  // by row, 1 to 19
    bool pspTicked = false;
    bool slcTicked = false;
    QString payee = QStringLiteral("บริษัท ก");
    bool isNew = true;
    // Empty when no saved return is affected; other text stops the save and becomes the refusal's
    // message unchanged.
    QString returnsLeft;
    // Stops the save only while isNew is true; a stored certificate is not asked about its own
    // number.
    bool numberTaken = false;
};

// Row 1 carries the only figures above zero: 1,000.00 at 3.00 percent gives the tax of 30.00.
// Neither fund's amount has an entry here, so a case that only ticks a fund leaves its amount
// empty.
Typed sound()
{
    Typed t;
    t.boxes = {{BookBox, "1"}, {NumberBox, "001"}, {CreateDateBox, "15/03/2567"}, {PayerVatIdBox, "0105551234567"}};
    // Each row needs a rate and an amount, even a zero one, because an empty rate or amount is
    // refused by the RateAmountTexts check.
    for (const IncomeRow& row : IncomeRows()) {
        t.boxes[row.rateBox] = QStringLiteral("3.00");
        t.boxes[row.amountBox] = QStringLiteral("0.00");
        t.taxes[row.k] = QStringLiteral("0.00");
    }
    t.boxes[Row(1).amountBox] = QStringLiteral("1,000.00");
    t.taxes[1] = QStringLiteral("30.00");
    return t;
}

// Unlike coded(), this names neither tab nor box: both are -1, for refusals that concern the
// certificate or a fund without sending the user to a place.
SaveRefusal code(const char* c)
{
    return SaveRefusal{QString::fromLatin1(c), {}, -1, -1};
}

// A message refusal has an empty code. The defaults leave out the place; a tab without a box is
// also valid, as for a rate out of range.
SaveRefusal message(const QString& m, int tab = -1, int box = -1)
{
    return SaveRefusal{{}, m, tab, box};
}

}  // namespace

// Each case spoils a fresh sound certificate and runs FirstStop over it. Four things are then
// compared: whether the save stopped, which checks were reached, how often the database was asked,
// and the exact refusals of the check that stopped it.
TEST(CertificateSaveRules, TheWholeSaveStopsAtTheFirstCheckThatRefuses)
{
    const QString taken = QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่");
    const struct {
        const char* what;
        std::function<void(Typed&)> spoil;
        std::optional<SaveCheck> check;  // none: the save goes on
        // One check may gather several refusals before the save stops, so this is a list and its
        // order counts.
        std::vector<SaveRefusal> refusals;
    } cases[] = {
        {"a sound certificate", [](Typed&) {}, std::nullopt, {}},
        {"no book", [](Typed& t) { t.boxes[BookBox] = ""; }, SaveCheck::Key,
         {SaveRefusal{"11032", {}, 0, BookBox}}},
        {"a number that is none", [](Typed& t) { t.boxes[NumberBox] = "x"; }, SaveCheck::Key,
         {SaveRefusal{"11033", {}, 0, NumberBox}}},
        {"the key before everything",
         [](Typed& t) {
             // Three checks would refuse this certificate, Key, CreateDate and Payer, yet only the
             // first may speak.
             t.boxes[BookBox] = "";
             t.boxes[CreateDateBox] = "31/02/2567";
             t.boxes[PayerVatIdBox] = "";
         },
         SaveCheck::Key, {SaveRefusal{"11032", {}, 0, BookBox}}},
        {"a withholding date of 31 February", [](Typed& t) { t.boxes[CreateDateBox] = "31/02/2567"; },
         SaveCheck::CreateDate,
         {message(QStringLiteral("วันที่หักภาษี \"31/02/2567\" ไม่ใช่วันที่ กรุณาใส่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567"),
                  0, CreateDateBox)}},
        {"no withholding date is the required boxes' to name", [](Typed& t) { t.boxes[CreateDateBox] = ""; },
         std::nullopt, {}},
        {"every rate and amount fault, each once in its order",
         [](Typed& t) {
             // Five spoiled boxes give four refusals: the empty amounts of rows 13 and 14 share
             // one code. Amount faults and rate faults are gathered in the same stop, and only the
             // two refusals for text that is no number name a box.
             t.boxes[Row(3).rateBox] = "x";
             t.boxes[Row(4).rateBox] = "";
             t.boxes[Row(12).amountBox] = "abc";
             t.boxes[Row(13).amountBox] = "";
             t.boxes[Row(14).amountBox] = "";
         },
         SaveCheck::RateAmountTexts,
         {code("11018"), SaveRefusal{"11019", {}, 2, Row(12).amountBox}, code("11016"),
          SaveRefusal{"11017", {}, 1, Row(3).rateBox}}},
        // A figure typed only in part is none: the first box holding one
        // takes the focus, on its row's tab.
        {"amounts typed only in part, the first named",
         [](Typed& t) {
             // The boxes are spoiled in the order 15, 2, 7 but row 2 is named, so the check
             // follows the order of the rows. Commas are fine in a well grouped figure, such as
             // the 1,000.00 of sound().
             t.boxes[Row(15).amountBox] = "1.2.3";
             t.boxes[Row(2).amountBox] = "12abc";
             t.boxes[Row(7).amountBox] = "12,3,4";
         },
         SaveCheck::RateAmountTexts, {SaveRefusal{"11019", {}, 1, Row(2).amountBox}}},
        {"a rate typed only in part", [](Typed& t) { t.boxes[Row(11).rateBox] = "-"; }, SaveCheck::RateAmountTexts,
         {SaveRefusal{"11017", {}, 2, Row(11).rateBox}}},
        {"a rate above 100 on its row's tab", [](Typed& t) { t.boxes[Row(1).rateBox] = "150"; },
         SaveCheck::RateRange,
         {message(QStringLiteral("อัตราภาษีของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\" "
                                 "ต้องอยู่ระหว่าง 0 ถึง 100: \"150\""),
                  1)}},
        {"a tax that is no number on its row's tab", [](Typed& t) { t.taxes[13] = "12a"; }, SaveCheck::TaxNumbers,
         {message(QStringLiteral("ภาษีที่หักของรายการ \"- ค่าจ้างทำของ\" ไม่ใช่ตัวเลข: \"12a\""), 2)}},
        {"an empty tax is none", [](Typed& t) { t.taxes[5] = ""; }, std::nullopt, {}},
        // The certificate and the returns print amounts and taxes with no sign.
        {"a negative amount on its row's tab, in its box",
         [](Typed& t) { t.boxes[Row(13).amountBox] = "-1,000.00"; }, SaveCheck::NoNegatives,
         {message(QStringLiteral("จำนวนเงินที่จ่ายของรายการ \"- ค่าจ้างทำของ\" \"-1,000.00\" เป็นจำนวนติดลบ "
                                 "กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป"),
                  2, Row(13).amountBox)}},
        {"a tax between -1 and 0, before a later row's negative amount",
         [](Typed& t) {
             // Cutting -0.50 down to a whole number would give 0 and lose the sign, so the
             // fraction matters. Row 1's tax is named before row 2's amount, which shows the check
             // goes row by row and does not read all the amounts first.
             t.taxes[1] = "-0.50";
             t.boxes[Row(2).amountBox] = "-5";
         },
         SaveCheck::NoNegatives,
         {message(QStringLiteral("ภาษีที่หักของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\" "
                                 "\"-0.50\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป"),
                  1)}},
        {"zero with a sign is no negative", [](Typed& t) { t.taxes[2] = "-0.00"; }, std::nullopt, {}},
        {"a ticked fund's negative amount",
         [](Typed& t) {
             // The tick is what makes the fund's amount count; the next case types the same figure
             // in the other fund without a tick and passes.
             t.slcTicked = true;
             t.boxes[SlcAmountBox] = "-750";
         },
         SaveCheck::AmountsAndFunds,
         {message(QStringLiteral("จำนวนเงินกองทุนสำรองเลี้ยงชีพ \"-750\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป"),
                  kFundsTab, SlcAmountBox)}},
        {"an unticked fund's amount is not read",
         [](Typed& t) { t.boxes[PspAmountBox] = "-750"; }, std::nullopt, {}},
        {"nothing above zero",
         [](Typed& t) {
             // Both figures have to go to zero. With the tax left at 30.00 the certificate passes,
             // as the next case shows.
             t.boxes[Row(1).amountBox] = "0.00";
             t.taxes[1] = "0.00";
         },
         SaveCheck::AmountsAndFunds, {code("11022")}},
        {"a tax alone above zero",
         [](Typed& t) { t.boxes[Row(1).amountBox] = "0.00"; }, std::nullopt, {}},
        {"both funds faulty",
         [](Typed& t) {
             // The first fund's amount is still empty and gives 11075; the second holds text that
             // is no number and gives 11078. Neither hides the other.
             t.pspTicked = t.slcTicked = true;
             t.boxes[SlcAmountBox] = "abc";
         },
         SaveCheck::AmountsAndFunds, {code("11075"), code("11078")}},
        {"nothing above zero and a fund without amount",
         [](Typed& t) {
             // The check goes on to the funds after finding nothing above zero, so both codes come
             // back together. Text in this fund's amount gives 11076, where an empty one gives
             // 11075.
             t.boxes[Row(1).amountBox] = "0.00";
             t.taxes[1] = "0.00";
             t.pspTicked = true;
             t.boxes[PspAmountBox] = "x";
         },
         SaveCheck::AmountsAndFunds, {code("11022"), code("11076")}},
        {"funds with amounts",
         [](Typed& t) {
             // A ticked fund may hold a plain 0: only empty, unreadable or negative amounts are
             // refused.
             t.pspTicked = t.slcTicked = true;
             t.boxes[PspAmountBox] = "750.00";
             t.boxes[SlcAmountBox] = "0";
         },
         std::nullopt, {}},
        {"a paid amount above the largest the window shows, on its row's tab",
         [](Typed& t) { t.boxes[Row(13).amountBox] = "100,000,000,000.00"; }, SaveCheck::AmountsFit,
         {message(QStringLiteral("จำนวนเงินที่จ่ายของรายการ \"- ค่าจ้างทำของ\" \"100,000,000,000.00\" "
                                 "มากเกินกว่าที่ช่องของหนังสือรับรองแสดงและพิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน"),
                  2, Row(13).amountBox)}},
        {"the largest amount is taken",
         [](Typed& t) { t.boxes[Row(1).amountBox] = "99,999,999,999.99"; }, std::nullopt, {}},
        {"rows each taken whose total is above the largest, on the totals' tab",
         [](Typed& t) {
             // Each row is below the limit of 99,999,999,999.99, but 60,000,000,000.00 and
             // 40,000,000,000.00 add up to 0.01 more than it. Using the first and the last row
             // means the total must take in both ends of the table.
             t.boxes[Row(1).amountBox] = "60,000,000,000.00";
             t.boxes[Row(19).amountBox] = "40,000,000,000.00";
         },
         SaveCheck::AmountsFit,
         {message(QStringLiteral("รวมเงินที่จ่าย \"100,000,000,000.00\" "
                                 "มากเกินกว่าที่ช่องของหนังสือรับรองแสดงและพิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน"),
                  0)}},
        {"no payer's tax id", [](Typed& t) { t.boxes[PayerVatIdBox] = ""; }, SaveCheck::Payer,
         {message(QStringLiteral("กรุณากรอกข้อมูลเลขผู้เสียภาษี"), 0, PayerVatIdBox)}},
        {"no payee", [](Typed& t) { t.payee = ""; }, SaveCheck::Payee,
         {message(QStringLiteral("กรุณากรอกข้อมูลผู้ถูกหักภาษี"), 0, PayeeNameBox)}},
        {"a saved return would lose it", [](Typed& t) { t.returnsLeft = "held by PND3 no. 4"; },
         SaveCheck::ReturnsLeft, {message(QStringLiteral("held by PND3 no. 4"))}},
        {"a new certificate's number taken", [](Typed& t) { t.numberTaken = true; }, SaveCheck::NumberTaken,
         {message(taken)}},
        {"a stored certificate keeps its own number",
         [](Typed& t) {
             t.numberTaken = true;
             t.isNew = false;
         },
         std::nullopt, {}},
    };
    // This list states the order FirstStop must keep. A check added to the save, or moved in it,
    // has to be placed here too, because each case compares against a leading part of this list.
    const std::vector<SaveCheck> order = {SaveCheck::Key,         SaveCheck::CreateDate,     SaveCheck::RateAmountTexts,
                                          SaveCheck::RateRange,   SaveCheck::TaxNumbers,     SaveCheck::NoNegatives,
                                          SaveCheck::AmountsAndFunds, SaveCheck::AmountsFit, SaveCheck::Payer,
                                          SaveCheck::Payee,
                                          SaveCheck::ReturnsLeft, SaveCheck::NumberTaken};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Typed t = sound();
        c.spoil(t);
        int databaseQuestions = 0;
        SaveEntry entry;
        // The boxes are copied here, so spoil must already have run; a later change to t.boxes
        // would not reach the entry. The tax reader below looks at t itself.
        entry.text = typedBoxes(t.boxes);
        entry.tax = [&t](int k) { return t.taxes[k]; };
        entry.pspTicked = t.pspTicked;
        entry.slcTicked = t.slcTicked;
        entry.chosenPayee = t.payee;
        entry.isNew = t.isNew;
        // Both questions are handed over as functions so that FirstStop can put them off. Each
        // call is counted before it answers, which exposes a question asked too early or twice.
        entry.returnsLeft = [&] {
            ++databaseQuestions;
            return t.returnsLeft;
        };
        entry.numberTaken = [&] {
            ++databaseQuestions;
            return t.numberTaken;
        };
        std::vector<SaveCheck> reached;
        const std::optional<SaveStop> stop = FirstStop(entry, [&](SaveCheck check) { reached.push_back(check); });
        ASSERT_EQ(stop.has_value(), c.check.has_value());
        // Every check up to the one that refused ran, in the order of the list.
        const size_t ran = c.check ? size_t(std::find(order.begin(), order.end(), *c.check) - order.begin()) + 1
                                   : order.size();
        // A stop at RateAmountTexts, third in the list, gives ran = 3 and expects Key, CreateDate
        // and RateAmountTexts. The check that refuses is reported as reached too; with no stop the
        // whole list is expected.
        EXPECT_EQ(reached, std::vector<SaveCheck>(order.begin(), order.begin() + long(ran)));
        // The database is asked only by the checks that need it, once they are reached.
        const auto didReach = [&](SaveCheck check) {
            return std::find(reached.begin(), reached.end(), check) != reached.end();
        };
        // A sound new certificate asks twice, a stored one once, since NumberTaken is reached but
        // its question is skipped, and a stop at Key asks nothing.
        const int asked = int(didReach(SaveCheck::ReturnsLeft)) + int(didReach(SaveCheck::NumberTaken) && t.isNew);
        EXPECT_EQ(databaseQuestions, asked);
        if (!stop)
            continue;
        EXPECT_EQ(stop->check, *c.check);
        EXPECT_EQ(stop->refusals, c.refusals);
    }
}
