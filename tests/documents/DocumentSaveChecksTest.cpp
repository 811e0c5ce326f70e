// The whole save-check order of each document kind, run without a window:
// the first refusal, where it sends the user, and the date as stored once
// its check has passed.
#include "documents/documentdata/DiscountLimit.h"
#include "documents/documentdata/DocumentEntryChecks.h"
#include "documents/documentdata/DocumentSaveRules.h"
#include "documents/frmDeliveryNote.h"
#include "documents/frmInvoice.h"
#include "documents/frmReceipt.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "documents/quotations/frmQuotation.h"

#include <gtest/gtest.h>

#include <map>

using docsave::Check;
using docsave::Focus;
using docsave::Refusal;

namespace {

// Feeds the member lists of the five document kinds to the save rules. A document is held as texts
// by part, and runOn() turns the box numbers the rules ask for back into parts, so a case works
// for a kind whatever its boxes are numbered. The tests cover the order of the checks, the verdict
// of a full run, and one check called by itself. The captions go in as grand total, discount, VAT
// and net total, and expected messages pick theirs by that index.
const std::array<QString, 4> kCaptions = {QStringLiteral("รวมเงิน"), QStringLiteral("ส่วนลด"),
                                          QStringLiteral("ภาษีมูลค่าเพิ่ม"), QStringLiteral("รวมทั้งสิ้น")};

// A document that passes every check, by part; a case changes some parts.
std::map<DocumentPart, QString> wholeDocument()
{
    // The figures agree: 1,000.00 with no discount and 7 % VAT gives 70.00 and 1,070.00. The date
    // has no leading zeros, so its stored form, 05/01/2567, can be told from the typed one.
    // Discount percent and buyer's tax id are absent and read as empty.
    return {{DocumentPart::Number, QStringLiteral("INV2567001")}, {DocumentPart::Date, QStringLiteral("5/1/2567")},
            {DocumentPart::Name, QStringLiteral("ร้าน ทดสอบ")},     {DocumentPart::Address, QStringLiteral("กรุงเทพ")},
            {DocumentPart::Contact, QStringLiteral("สมชาย")},      {DocumentPart::VatRate, QStringLiteral("7")},
            {DocumentPart::GrandTotal, QStringLiteral("1,000.00")}, {DocumentPart::DiscountAmount, QStringLiteral("0.00")},
            {DocumentPart::Vat, QStringLiteral("70.00")},          {DocumentPart::NetTotal, QStringLiteral("1,070.00")}};
}

docsave::Verdict runOn(const DocumentMembers& m, int lines, const std::map<DocumentPart, QString>& parts,
                       bool vatCharged = true)
{
    // Looks up the column that owns the box and then the text of its part. A box the kind does not
    // have, or a part without a text, gives an empty string.
    const auto text = [&m, &parts](int box) {
        for (const DocumentColumn& c : m.columns) {
            if (c.box == box && parts.count(c.part))
                return parts.at(c.part);
        }
        return QString();
    };
    return docsave::run(m, {lines, text, vatCharged, kCaptions});
}

}  // namespace

TEST(DocumentSaveChecks, EachKindsOrder)
{
    // All five kinds end with these four checks and differ only in what comes before. BelowZero
    // stands ahead of TotalWidths, so a huge negative net total is refused for its sign and not
    // for its size.
    const std::vector<Check> tail = {Check::Date, Check::VatRate, Check::BelowZero, Check::TotalWidths};
    // Takes the head by value, so the shared tail is appended to a copy and stays unchanged for
    // the next kind.
    const auto with = [&tail](std::vector<Check> head) {
        head.insert(head.end(), tail.begin(), tail.end());
        return head;
    };
    const struct {
        const char* kind;
        DocumentMembers members;
        std::vector<Check> checks;
    } cases[] = {
        {"invoice", invoiceMembers(), with({Check::Lines, Check::Name, Check::Address})},
        {"receipt", receiptMembers(), with({Check::Lines, Check::Name, Check::Address, Check::BuyerTaxId})},
        {"delivery note", deliveryNoteMembers(), with({Check::Lines, Check::BuyerTaxId})},
        {"quotation", quotationMembers(), with({Check::Lines})},
        {"purchase order", purchaseOrderMembers(), with({Check::Lines})},
    };
    // checksOf() is asked for the list without any document. The delivery note checks the tax id
    // but neither name nor address; quotation and purchase order ask only for lines before the
    // shared tail.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(docsave::checksOf(c.members), c.checks);
    }
}

TEST(DocumentSaveChecks, TheFirstRefusalOfEachKindAndTheDateAsStored)
{
    // The lists are kept in locals because the cases below refer to them and do not copy them.
    const DocumentMembers invoice = invoiceMembers();
    const DocumentMembers receipt = receiptMembers();
    const DocumentMembers quotation = quotationMembers();
    const int invoiceDate = invoice.boxes().date;
    const int invoiceRate = invoice.boxes().vatRate;
    const Refusal noLines{{}, QStringLiteral("กรุณา ใส่รายการสินค้า/บริการ ก่อนที่บันทึกข้อมูล"), 1, Focus::LineName, -1};
    // Expected messages come from the same docentry and discountlimit functions the editor's rules
    // use, so these cases settle which refusal comes first; the wording of the discount limits is
    // tested elsewhere.
    const Refusal invoiceNoDate{{}, docentry::notADate(invoice.caption(DocumentPart::Date)), 0, Focus::Box, invoiceDate};
    const Refusal invoiceNoRate{{}, docentry::notAVatRate(), 1, Focus::Box, invoiceRate};
    // A total that is too wide is blamed on no single box, hence Focus::None and -1. Only the part
    // naming the total and its limit differs between cases.
    const auto totalRefused = [](const char* what) {
        return Refusal{{}, QString::fromUtf8(what) + QStringLiteral(" กรุณาแก้ไขส่วนลดหรือภาษีก่อนบันทึก"), 1, Focus::None, -1};
    };
    const QString stored = QStringLiteral("05/01/2567");
    using Parts = std::map<DocumentPart, QString>;
    const struct {
        const char* what;
        const DocumentMembers& kind;
        int lines;
        // Only the parts that differ from the whole document. In the case of a discount of
        // 1,500.00 on 1,000.00 the net total is -500.00 plus 7 %, so -535.00, yet the discount is
        // named first.
        Parts changed;
        bool vatCharged;
        std::optional<Refusal> refusal;
        // Set as soon as the date check passes, even if a later check refuses: a rate of 150 still
        // comes with 05/01/2567. It stays unset when the run stops at or before the date, and also
        // when an empty date is let through, as for the quotation.
        std::optional<QString> storedDate;
    } cases[] = {
        {"a whole invoice; its date in the stored form", invoice, 1, {}, true, std::nullopt, stored},
        {"no lines before a bad date", invoice, 0, {{DocumentPart::Date, "31/02/2567"}}, true, noLines, std::nullopt},
        {"no name before a bad date", invoice, 1, {{DocumentPart::Name, ""}, {DocumentPart::Date, "x"}}, true,
         Refusal{{}, QStringLiteral("กรุณาใส่ชื่อผู้ซื้อ"), 0, Focus::Box, invoice.boxes().name}, std::nullopt},
        {"no date of the calendar", invoice, 1, {{DocumentPart::Date, "31/02/2567"}}, true, invoiceNoDate,
         std::nullopt},
        {"an empty date the controller does not ask for", invoice, 1, {{DocumentPart::Date, ""}}, true,
         invoiceNoDate, std::nullopt},
        {"an empty date the controller asks for", quotation, 1, {{DocumentPart::Date, ""}}, true, std::nullopt,
         std::nullopt},
        {"a rate over 100 after the date passed", invoice, 1, {{DocumentPart::VatRate, "150"}}, true, invoiceNoRate,
         stored},
        {"an empty rate while VAT is charged", invoice, 1, {{DocumentPart::VatRate, ""}}, true, invoiceNoRate, stored},
        {"an empty rate without VAT", invoice, 1, {{DocumentPart::VatRate, ""}}, false, std::nullopt, stored},
        {"a rate that is no number after a bad date", invoice, 1,
         {{DocumentPart::VatRate, "abc"}, {DocumentPart::Date, "abc"}}, true, invoiceNoDate, std::nullopt},
        {"a discount past the grand total after a good rate", invoice, 1,
         {{DocumentPart::DiscountAmount, "1,500.00"}, {DocumentPart::NetTotal, "-535.00"}}, true,
         Refusal{{}, discountlimit::amountRefusal(kCaptions[1], QStringLiteral("1,500.00"), QStringLiteral("1,000.00")),
                 1, Focus::Box, invoice.boxes().discountAmount},
         stored},
        {"a percent above 100 before the amount", quotation, 1,
         {{DocumentPart::DiscountPercent, "150"}, {DocumentPart::DiscountAmount, "1,500.00"}}, true,
         Refusal{{}, discountlimit::percentRefusal(kCaptions[1], QStringLiteral("150")), 1, Focus::Box,
                 quotation.boxes().discountPercent},
         stored},
        {"a net total below zero from the lines", invoice, 1,
         {{DocumentPart::GrandTotal, "-150.00"}, {DocumentPart::NetTotal, "-150.00"}}, true,
         Refusal{{}, discountlimit::netTotalRefusal(kCaptions[3], QStringLiteral("-150.00")), 1, Focus::None, -1},
         stored},
        {"a discount past the total before a total too wide", invoice, 1,
         {{DocumentPart::DiscountAmount, "99,999,999,999,999.00"}}, true,
         Refusal{{}, discountlimit::amountRefusal(kCaptions[1], QStringLiteral("99,999,999,999,999.00"),
                                                  QStringLiteral("1,000.00")),
                 1, Focus::Box, invoice.boxes().discountAmount},
         stored},
        // The refusal names the largest total a column holds, not its width.
        {"a grand total wider than its column", invoice, 1, {{DocumentPart::GrandTotal, "999,999,999,999,999.00"}},
         true, totalRefused("รวมเงิน เกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99)"), stored},
        {"a VAT wider than its column after a good rate", invoice, 1, {{DocumentPart::Vat, "1234567890123456789012"}},
         true, totalRefused("ภาษีมูลค่าเพิ่ม เกินกว่าที่เอกสารเก็บได้ (ไม่เกิน 9,999,999,999,999.99)"), stored},
        // No document is stored below zero: a net total past what its column
        // holds below zero is refused as below zero first.
        {"a net total below what its column holds", invoice, 1, {{DocumentPart::NetTotal, "-1,000,000,000,000.00"}},
         true,
         Refusal{{}, discountlimit::netTotalRefusal(kCaptions[3], QStringLiteral("-1,000,000,000,000.00")), 1,
                 Focus::None, -1},
         stored},
        {"the buyer's tax id before the date", receipt, 1,
         {{DocumentPart::BuyerTaxId, "12ab"}, {DocumentPart::Date, "x"}}, true,
         Refusal{QStringLiteral("11006"), {}, -1, Focus::None, -1}, std::nullopt},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts from a fresh whole document, so changes do not add up. Assigning by key
        // also adds parts the whole document lacks, such as the discount percent and the buyer's
        // tax id.
        Parts parts = wholeDocument();
        for (const auto& [part, text] : c.changed)
            parts[part] = text;
        const docsave::Verdict verdict = runOn(c.kind, c.lines, parts, c.vatCharged);
        EXPECT_EQ(verdict.refusal, c.refusal);
        EXPECT_EQ(verdict.storedDate, c.storedDate);
    }
}

TEST(DocumentSaveChecks, OneCheckAloneAnswersAsInTheRun)
{
    const DocumentMembers delivery = deliveryNoteMembers();
    // Everything but the tax id box is empty, so an answer about the tax id shows that refusalOf()
    // looks at the one check asked for and does not run the others.
    const auto input = [&delivery](const QString& taxId) {
        const int box = delivery.boxes().buyerTaxId;
        // The inner lambda captures the box and the text by value, because the returned Input
        // outlives this call and references to its locals would dangle.
        return docsave::Input{1, [box, taxId](int b) { return b == box ? taxId : QString(); }, false, kCaptions};
    };
    const struct {
        const char* taxId;
        std::optional<QString> code;
    } cases[] = {{"", std::nullopt}, {"12ab", "11006"}, {"010555123456", "11027"}, {"0105551234567", std::nullopt}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.taxId);
        const std::optional<Refusal> refusal = docsave::refusalOf(Check::BuyerTaxId, delivery, input(c.taxId));
        // Turns "no refusal" into an empty optional, so that it cannot be mistaken for a refusal
        // whose code is empty.
        EXPECT_EQ(refusal ? std::optional<QString>(refusal->code) : std::nullopt, c.code);
    }
}
