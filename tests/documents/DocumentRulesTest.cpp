// The document editor's rules without a window: how the discount amount,
// the discount percent and the VAT answer one another, how far a discount
// may go, how a receipt or delivery note is filled from an invoice, the
// first save checks, and how each kind's copies print.

#include "documents/documentdata/DiscountLimit.h"
#include "documents/documentdata/DiscountRules.h"
#include "documents/documentdata/DocumentMembers.h"
#include "documents/documentdata/DocumentPrintData.h"
#include "documents/documentdata/DocumentSaveRules.h"
#include "documents/documentdata/InvoiceImport.h"

#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <map>

using namespace discountrules;

namespace {

// Calls the rule functions with plain texts and compares the values they return, so no database or
// fixture is needed. A discount rule answers with a Step: a new text for the amount, one for the
// percent, and which totals to work out again; this helper builds the expected ones. The import,
// copy and save rules get the callbacks and member lists that a window would otherwise supply.
// Tables of cases run in loops, with SCOPED_TRACE naming the row that fails.
Step texts(std::optional<QString> amount, std::optional<QString> percent, Recompute recompute = Recompute::Nothing)
{
    return Step{std::move(amount), std::move(percent), recompute};
}

// No new text for a box, which differs from QString(), a new text that is empty. texts(none,
// QString()) leaves the amount alone and clears the percent.
const std::optional<QString> none;

}  // namespace

// A change of text alone asks for no totals; that waits until the box is left.
TEST(DiscountRules, ABoxChangedClearsTheOtherWayOfGivingTheDiscount)
{
    const struct {
        const char* what;
        Box box;
        Texts now;
        // True while the user types an amount. Typing clears the percent, and that clearing is
        // itself a change of the percent box. Without the flag it would be answered like a percent
        // emptied by hand, and "0.00" would overwrite the "1" just typed.
        bool typingAmount;
        Step step;
    } cases[] = {
        {"amount emptied: no percent", Box::Amount, {"", "5"}, false, texts(none, QString())},
        {"amount typed: percent kept", Box::Amount, {"100", "5"}, false, Step{}},
        {"percent emptied: amount zero", Box::Percent, {"100.00", ""}, false, texts(QStringLiteral("0.00"), none)},
        {"percent emptied by a typed amount: amount kept", Box::Percent, {"1", ""}, true, Step{}},
        {"percent typed", Box::Percent, {"100.00", "7"}, false, Step{}},
        {"VAT changed", Box::Vat, {"", ""}, false, Step{}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(changed(c.box, c.now, c.typingAmount), c.step);
    }
}

TEST(DiscountRules, TypingAnAmountGivesTheDiscountAsAnAmount)
{
    // The key typed clears the percent, whereas changed() keeps it for an amount of "100" beside
    // "5". An amount that is put into the box because of a percent therefore does not wipe out
    // that percent.
    EXPECT_EQ(keyTyped(Box::Amount), texts(none, QString()));
    EXPECT_EQ(keyTyped(Box::Percent), Step{});
    EXPECT_EQ(keyTyped(Box::Vat), Step{});
}

// Leaving a box is where bad input is put right before the totals are worked out. Amount "1.2.3"
// or an empty one becomes "0" and the percent goes; "0.00" is a number, so its text stays and only
// the percent is cleared. A percent of "150" becomes "100".
TEST(DiscountRules, LeavingABoxWorksTheTotalsOutAgain)
{
    const struct {
        const char* what;
        Box box;
        Texts now;
        // The VAT box asks for the net total only, the narrower recompute. An empty percent asks
        // for none, so the amount "9.00" beside it stands.
        Step step;
    } cases[] = {
        {"VAT: the net total only", Box::Vat, {"10.00", "1"}, texts(none, none, Recompute::NetTotal)},
        {"amount no number: zero, no percent", Box::Amount, {"1.2.3", "5"},
         texts(QStringLiteral("0"), QString(), Recompute::Totals)},
        {"amount empty is no number", Box::Amount, {"", ""}, texts(QStringLiteral("0"), QString(), Recompute::Totals)},
        {"amount zero: no percent", Box::Amount, {"0.00", "5"}, texts(none, QString(), Recompute::Totals)},
        {"amount given: percent kept", Box::Amount, {"1,250.50", "5"}, texts(none, none, Recompute::Totals)},
        {"percent above 100 capped", Box::Percent, {"", "150"}, texts(none, QStringLiteral("100"), Recompute::Totals)},
        {"percent as typed", Box::Percent, {"", "7.5"}, texts(none, QStringLiteral("7.5"), Recompute::Totals)},
        {"percent empty: nothing worked out", Box::Percent, {"9.00", ""}, texts(none, QString())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(left(c.box, c.now), c.step);
    }
}

TEST(DiscountLimit, ADiscountTakesTheDocumentToZeroAndNoFurther)
{
    const QString discount = QStringLiteral("ส่วนลด");
    // arg() applies to the literal alone and the caption is joined on afterwards, so a percent
    // sign in the caption could not be taken for a placeholder. Both values are filled in by one
    // call.
    const auto overAmount = [&discount](const char* typed, const char* largest) {
        return discount + QStringLiteral(" %1 เกินจำนวนเงินก่อนหักส่วนลด ยอดเอกสารจะติดลบ เอกสารนี้ให้ส่วนลดได้ไม่เกิน %2 บาท")
                              .arg(QString::fromLatin1(typed), QString::fromLatin1(largest));
    };
    // The amount is rounded to two decimals before it is compared. 15999.994 becomes 15,999.99,
    // equals the total and passes; 15999.995 becomes 16,000.00 and is refused. The limit never
    // drops below zero: on a total of -150.00 an amount of 10 is refused with 0.00 as the largest,
    // while 0 passes. Text that is no number is not refused here, as leaving the box already turns
    // it into zero.
    const struct {
        const char* what;
        const char* amount;
        const char* grandTotal;
        QString refusal;
    } amounts[] = {
        {"the issue's quotation", "5005000", "15,999.99", overAmount("5,005,000.00", "15,999.99")},
        {"one satang over", "16,000.00", "15,999.99", overAmount("16,000.00", "15,999.99")},
        {"the whole total: a free document", "15,999.99", "15,999.99", {}},
        {"a third decimal rounds down to the total", "15999.994", "15,999.99", {}},
        {"a third decimal rounds up past it", "15999.995", "15,999.99", overAmount("16,000.00", "15,999.99")},
        {"no lines yet", "1", "0.00", overAmount("1.00", "0.00")},
        {"lines below zero take no discount", "10", "-150.00", overAmount("10.00", "0.00")},
        {"nothing off lines below zero", "0", "-150.00", {}},
        {"no number is the box's own rule", "1.2.3", "100.00", {}},
        {"an empty box", "", "100.00", {}},
    };
    for (const auto& c : amounts) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(discountlimit::amountRefusal(discount, QString::fromLatin1(c.amount),
                                               QString::fromLatin1(c.grandTotal)),
                  c.refusal);
    }
    // The blanks around the typed percent are trimmed before it goes into the message.
    const QString over150 =
        discount + QStringLiteral(" 150 % เกิน 100 % ยอดเอกสารจะติดลบ เอกสารนี้ให้ส่วนลดได้ไม่เกิน 100 %");
    EXPECT_EQ(discountlimit::percentRefusal(discount, QStringLiteral(" 150 ")), over150);
    EXPECT_TRUE(discountlimit::percentRefusal(discount, QStringLiteral("100.01")).contains(QStringLiteral("100.01 %")));
    // 100 itself is allowed, in either spelling. Texts that are no number, such as "." and "abc",
    // pass this check.
    for (const char* taken : {"100", "100.00", "12.5", "", ".", "abc"})
        EXPECT_EQ(discountlimit::percentRefusal(discount, QString::fromLatin1(taken)), QString()) << taken;
}

TEST(DiscountLimit, TheSaveNamesThePercentThenTheAmountThenTheNetTotal)
{
    using discountlimit::Box;
    const QString discount = QStringLiteral("ส่วนลด");
    const QString net = QStringLiteral("จำนวนเงินรวมทั้งสิ้น / Net Total");
    const QString belowZero =
        net + QStringLiteral(" -150.00 ต่ำกว่าศูนย์ เอกสารที่ยอดติดลบบันทึกไม่ได้ กรุณาแก้ไขรายการสินค้า/บริการหรือส่วนลด");
    const struct {
        const char* what;
        // The order is grand total, percent, discount amount, net total. In the first row 1,000.00
        // less 100.00 leaves 900.00, and 7 % VAT makes 963.00.
        discountlimit::Texts texts;
        std::optional<Box> named;
    } cases[] = {
        {"a whole document", {"1,000.00", "", "100.00", "963.00"}, std::nullopt},
        {"a free document", {"1,000.00", "100", "1,000.00", "0.00"}, std::nullopt},
        {"a percent typed and not worked out", {"1,000.00", "150", "100.00", "963.00"}, Box::Percent},
        {"an amount left over lines deleted", {"100.00", "", "500.00", "-400.00"}, Box::Amount},
        {"a percent given over an amount left", {"100.00", "10", "500.00", "-400.00"}, Box::Amount},
        {"lines below zero", {"-150.00", "", "0.00", "-150.00"}, Box::NetTotal},
        {"lines below zero all taken off", {"-150.00", "100", "-150.00", "0.00"}, std::nullopt},
    };
    // The first cause found is the one named. With 500.00 off a total of 100.00 the net total is
    // -400.00 as well, but the amount is named because that is the box to correct; a valid percent
    // of 10 does not hide it. Lines of -150.00 taken off in full leave 0.00, which is not below
    // zero and passes.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<discountlimit::Refusal> got = discountlimit::refusal(discount, net, c.texts);
        EXPECT_EQ(got ? std::optional<Box>(got->box) : std::nullopt, c.named);
        // Only the net total's wording is compared here; the other two messages have their own
        // test.
        if (got && got->box == Box::NetTotal) {
            EXPECT_EQ(got->message, belowZero);
        }
    }
}

TEST(InvoiceImportFill, HeaderTextsByBoxTodayInTheDateBoxAndLinesNumberedAfresh)
{
    const std::map<QString, QString> header{
        {"CustomerName", "บริษัท ก"}, {"InvoiceDate", "01/01/2560"}, {"VatRate", "7"}, {"Remark", ""}};
    // at() throws for an unknown name, so the test fails if the fill asks for a column outside its
    // list.
    const auto column = [&header](const QString& name) { return header.at(name); };
    // Each pair is a stored column and the box it fills. The filled texts keep this order and not
    // the map's: VatRate comes before Remark.
    const std::vector<std::pair<QString, int>> columns{
        {"CustomerName", 5}, {"InvoiceDate", 3}, {"VatRate", 12}, {"Remark", 14}};
    const std::vector<DocumentLine> stored{
        {"3", "ปากกา", "", "2", "ด้าม", "1500", "0"},
        {"7", "ดินสอ", "", "1.5", "แท่ง", "10.005", "99"},
    };
    // Box 3 is the date box, so today's 14/12/2569 takes the place of the stored 01/01/2560. The
    // empty Remark is still returned, as an empty text for box 14.
    const invoiceimport::Filled filled =
        invoiceimport::fill("INV-1", column, columns, 3, "14/12/2569", stored);
    EXPECT_TRUE(filled.refusal.isEmpty());
    const std::vector<std::pair<int, QString>> expectedHeader{
        {5, "บริษัท ก"}, {3, "14/12/2569"}, {12, "7"}, {14, ""}};
    EXPECT_EQ(filled.headerTexts, expectedHeader);
    // Item numbers 3 and 7 become 1 and 2, and the stored amounts 0 and 99 are ignored. The price
    // is rounded before it is multiplied: 10.005 becomes 10.01, and 1.5 times 10.01 is 15.015,
    // shown as 15.02. The unrounded price would give 15.01.
    const std::vector<DocumentLine> expectedLines{
        {"1", "ปากกา", "", "2.00", "ด้าม", "1,500.00", "3,000.00"},
        {"2", "ดินสอ", "", "1.50", "แท่ง", "10.01", "15.02"},
    };
    EXPECT_EQ(filled.lines, expectedLines);
}

TEST(InvoiceImportFill, ALineThatIsNoNumberRefusesTheWholeFill)
{
    const auto column = [](const QString&) { return QStringLiteral("x"); };
    // The first line is good and the second has a word as its quantity. Nothing of the good line
    // or the header may come through, so a refused import cannot leave a half-filled document.
    const std::vector<DocumentLine> stored{
        {"1", "ปากกา", "", "2", "ด้าม", "10", ""},
        {"", "ยางลบ", "", "สอง", "ก้อน", "5", ""},
    };
    const invoiceimport::Filled filled =
        invoiceimport::fill("INV-2", column, {{"CustomerName", 5}}, 3, "14/12/2569", stored);
    EXPECT_TRUE(filled.headerTexts.empty());
    EXPECT_TRUE(filled.lines.empty());
    EXPECT_TRUE(filled.refusal.contains(QStringLiteral("INV-2")));
    // The line is named by its position, 2, since its own item number is empty, and by its item
    // name. The text that could not be read is quoted too.
    EXPECT_TRUE(filled.refusal.contains(QStringLiteral("รายการที่ 2 \"ยางลบ\"")));
    EXPECT_TRUE(filled.refusal.contains(QStringLiteral("\"สอง\"")));
}

TEST(CopyPrintingRule, EachKindsCopiesByItsPaperSetting)
{
    const QStringList three{"1", "2", "3"};
    const QStringList two{"1", "2"};
    const QStringList oneSet{"0"};
    const struct {
        const char* kind;
        // Reading the paper setting and keeping it are separate answers: an invoice and a purchase
        // order read it without keeping it. The quotation's copy lists equal the invoice's, so the
        // lists alone do not tell OneSet apart; readsPaperSetting() does.
        CopyPrinting rule;
        bool readsPaper;
        bool keepsPaper;
        QStringList onA4;
        QStringList onOtherPaper;
    } cases[] = {
        {"invoice", CopyPrinting::ThreeByCompanyPaper, true, false, three, oneSet},
        {"receipt, delivery note", CopyPrinting::ThreeByKeptPaper, true, true, three, oneSet},
        {"purchase order", CopyPrinting::TwoByCompanyPaper, true, false, two, oneSet},
        {"quotation", CopyPrinting::OneSet, false, false, three, oneSet},
    };
    const auto list = [](const std::vector<QString>& v) { return QStringList(v.begin(), v.end()); };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(readsPaperSetting(c.rule), c.readsPaper);
        EXPECT_EQ(keepsPaperSetting(c.rule), c.keepsPaper);
        // 0 is A4 and gives the numbered copies. 1 gives the single set "0", whatever number of
        // copies the rule names.
        EXPECT_EQ(list(DocumentPrintData::copies(0, numberedCopies(c.rule))), c.onA4);
        EXPECT_EQ(list(DocumentPrintData::copies(1, numberedCopies(c.rule))), c.onOtherPaper);
    }
}


TEST(DocumentSaveRules, LinesThenTheFilledBoxesThenTheBuyersTaxIdInThatOrder)
{
    using docsave::Focus;
    using docsave::Refusal;
    // These box numbers belong to the test alone. The rules find a box through the part its column
    // is given, not through a fixed number.
    constexpr int kName = 5, kAddress = 6, kTaxId = 9;
    const QString nameMessage = QStringLiteral("กรุณาใส่ชื่อผู้ซื้อ");
    const QString addressMessage = QStringLiteral("กรุณาใส่ที่อยู่ผู้ซื้อ");
    DocumentMembers members;
    members.columns = {
        {.column = QStringLiteral("Name"), .box = kName, .part = DocumentPart::Name, .emptyRefusal = nameMessage},
        {.column = QStringLiteral("Address"), .box = kAddress, .part = DocumentPart::Address,
         .emptyRefusal = addressMessage},
        {.column = QStringLiteral("CustTaxID"), .box = kTaxId, .part = DocumentPart::BuyerTaxId},
    };
    // Each variant is a copy with one change. Clearing the empty-text refusal drops the address
    // check, and the flag turns the tax id check on.
    DocumentMembers noAddressCheck = members;
    noAddressCheck.columns[1].emptyRefusal.clear();
    DocumentMembers taxIdChecked = members;
    taxIdChecked.checksBuyerTaxId = true;

    // A refusal carries either a message or a code. Missing lines, name and address have a message
    // and a place to send the user; the tax id refusals have a code and no focus.
    const Refusal noLines{{}, QStringLiteral("กรุณา ใส่รายการสินค้า/บริการ ก่อนที่บันทึกข้อมูล"), 1, Focus::LineName, -1};
    const Refusal noName{{}, nameMessage, 0, Focus::Box, kName};
    const Refusal noAddress{{}, addressMessage, 0, Focus::Box, kAddress};
    const Refusal taxIdNotDigits{QStringLiteral("11006"), {}, -1, Focus::None, -1};
    const Refusal taxIdShort{QStringLiteral("11027"), {}, -1, Focus::None, -1};
    const struct {
        const char* what;
        // Held by reference, so the member lists above have to outlive the table.
        const DocumentMembers& kind;
        int lines;
        QString name, address, taxId;
        std::optional<Refusal> refusal;
    } cases[] = {
        {"all there", members, 1, "ก", "ที่อยู่", "", std::nullopt},
        {"no lines before anything", members, 0, "", "", "x", noLines},
        {"no name before no address", members, 2, "", "", "", noName},
        {"no address", members, 2, "ก", "", "", noAddress},
        {"the address unchecked by the kind", noAddressCheck, 2, "ก", "", "", std::nullopt},
        {"tax id unchecked by the kind", members, 1, "ก", "ที", "12ab", std::nullopt},
        {"tax id not digits", taxIdChecked, 1, "ก", "ที", "12ab", taxIdNotDigits},
        {"tax id short", taxIdChecked, 1, "ก", "ที", "010555123456", taxIdShort},
        {"tax id whole", taxIdChecked, 1, "ก", "ที", "0105551234567", std::nullopt},
        {"tax id empty", taxIdChecked, 1, "ก", "ที", "", std::nullopt},
    };
    // Rows with several faults show the order: no lines wins over an empty name and a bad tax id.
    // "12ab" fails on its letters before its length counts; twelve digits give 11027, thirteen
    // pass, and an empty tax id is allowed.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::map<int, QString> boxes{{kName, c.name}, {kAddress, c.address}, {kTaxId, c.taxId}};
        // A box outside the map reads as empty instead of throwing, whatever box number the rules
        // ask for.
        const auto text = [&boxes](int box) { return boxes.count(box) ? boxes.at(box) : QString(); };
        // These members have neither a date nor a VAT rate column, and VAT is not charged, so the
        // later checks find nothing to refuse.
        EXPECT_EQ(docsave::run(c.kind, {c.lines, text, false, {}}).refusal, c.refusal);
    }
}
