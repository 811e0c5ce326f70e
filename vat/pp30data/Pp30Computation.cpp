/*
 * Computes the derived items of a return directly on the texts of its boxes. calculatePP30 first
 * checks the entered texts, then works downwards: each result is written back as rounded text and
 * read again by later steps, so the order of the steps matters. The comparison of items 8 and 10
 * sets the two net-tax boxes, and that choice decides how items 15 and 16 come out. netBoxToggled
 * reruns the pass when a box is ticked.
 */
#include "vat/pp30data/Pp30Computation.h"

namespace pp30computation {

namespace {

// Row 0 of the table is a placeholder, so item n is found at kItems[n] without an offset.
struct ItemRow {
    int field;
    const char* column;
    const char* caption;
};

// Items 1 to 16: their bound box, column and caption.
const ItemRow kItems[17] = {
    {-1, "", ""},
    {20, "TotalS_ofMonth", "1.ยอดขายเดือนนี้"},
    {23, "TotalS_vat_0per", "2.ลบ ยอดขายที่เสียภาษีในอัตราร้อยละ 0 (ถ้ามี)"},
    {24, "TotalS_ExcemptVAT", "3.ลบ ยอดขายที่ได้รับยกเว้น (ถ้ามี)"},
    {25, "TotalS_Vat", "4.ยอดขายที่ต้องเสียภาษี (1.-2.-3)"},
    {26, "VAtSale_ofMonth", "5.ภาษีขายเดือนนี้"},
    {27, "ValidVatBuy", "6.ยอดซื้อที่มีสิทธินำภาษีซื้อ"},
    {30, "VatBuy_ofMonth", "7.ภาษีซื้อเดือนนี้"},
    {31, "Vat_Pay", "8.ภาษีที่ต้องการชำระเดือนนี้ (ถ้า 5. มากกว่า 7.)"},
    {32, "Vat_OverPay", "9.ภาษีที่ชำระเกินเดือนนี้ (ถ้า 5. น้อย 7.)"},
    {33, "Vat_Overpay_Accum", "10.ภาษีที่ชำระเกินยกมา"},
    {34, "NetVat_Pay", "11.ต้องชำระ (ถ้า 8. มากกว่า 10.)"},
    {36, "NetVat_OverPay", "12. ชำระเกิน"},
    {38, "extrapay", "13. เงินเพิ่ม"},
    {39, "fine", "14. เบี้ยปรับ"},
    {40, "Total_vat_extra",
     "15. รวมภาษี เงินเพิ่ม และเบี้ยปรับที่ต้องชำระ (11. + 13. + 14.) หรือ (13. + 14. - 12.)"},
    {41, "Total_OverVat", "16. รวมภาษีที่ชำระเกิน หลังคำนวณเงินเพิ่มและเบี้ยปรับแล้ว (12. - 13. - 14.)"},
};

const QString kZero = QStringLiteral("0.00");

QString fmt(Money amount)
{
    return amount.rounded(2, Money::Rounding::HalfAwayFromZero).format();
}

// The amount of an item's text; empty reads as 0.
Money value(const Pp30Items& items, int item)
{
    const QString& text = items[item];
    // The text must have passed readable, or have been written by fmt: the parse result is
    // dereferenced unchecked.
    return text.isEmpty() ? Money() : *Money::tryParse(text);
}

bool readable(const QString& text)
{
    return text.isEmpty() || Money::tryParse(text).has_value();
}

Pp30Fault fault(int item, const QString& text)
{
    // Both texts go into one arg call, so a "%1" typed by the user is shown as it is and not
    // replaced.
    return {item, QStringLiteral("%1 : \"%2\" ไม่ใช่จำนวนเงิน กรุณาแก้ไขก่อน")
                      .arg(QString::fromUtf8(kItems[item].caption), text)};
}

}  // namespace

int fieldIndex(int item)
{
    return kItems[item].field;
}

QString column(int item)
{
    return QString::fromLatin1(kItems[item].column);
}

QString caption(int item)
{
    return QString::fromUtf8(kItems[item].caption);
}

std::optional<Pp30Fault> calculatePP30(Pp30Items& items)
{
    // Every item the pass will read, checked before anything is written.
    // Items 8, 9, 11 and 12 are read only after the pass has written them.
    for (int item : {1, 2, 3, 5, 7, 10}) {
        if (!readable(items[item]))
            return fault(item, items[item]);
    }
    // Item 14 is checked only when item 13 has text, since an empty item 13 ends the pass before
    // item 14 is read. An unreadable item 14 is then reported by the next pass.
    if (!items[13].isEmpty()) {
        if (!readable(items[13]))
            return fault(13, items[13]);
        if (!readable(items[14]))
            return fault(14, items[14]);
    }
    for (int item : {1, 2, 3, 5, 7, 10}) {
        if (items[item].isEmpty())
            items[item] = kZero;
    }

    items[4] = fmt(value(items, 1) - value(items, 2) - value(items, 3));

    // Equal amounts take the other branch, which leaves both item 8 and item 9 at "0.00".
    if (value(items, 7) > value(items, 5)) {
        items[9] = fmt(value(items, 7) - value(items, 5));
        items[8] = kZero;
    } else {
        items[8] = fmt(value(items, 5) - value(items, 7));
        items[9] = kZero;
    }

    // A tie counts as overpaid, so a return with nothing due ticks that box with item 12 at
    // "0.00".
    if (value(items, 10) >= value(items, 8)) {
        // With 300 in item 8 and 500 in item 10, item 12 is 200. When item 8 is zero, this month's
        // excess joins the carry: 300 in item 9 and 200 in item 10 give 500.
        if (value(items, 8) > Money())
            items[12] = fmt(value(items, 10) - value(items, 8));
        else
            items[12] = fmt(value(items, 9) + value(items, 10));
        items[11] = kZero;
        items.mustPay = false;
        items.overpaid = true;
    } else {
        items[11] = fmt(value(items, 8) - value(items, 10));
        items[12] = kZero;
        items.mustPay = true;
        items.overpaid = false;
    }

    // An empty surcharge or penalty is filled in and ends the pass; items
    // 15 and 16 follow at the next one.
    if (items[13].isEmpty()) {
        items[13] = kZero;
        return std::nullopt;
    }
    if (items[14].isEmpty()) {
        items[14] = kZero;
        return std::nullopt;
    }
    const Money surcharge = value(items, 13);
    const Money penalty = value(items, 14);
    // Rounded like item 12, so fractions below a satang do not tip the comparison: 0.004 against
    // 0.00 is not greater.
    const Money sum = (surcharge + penalty).rounded(2, Money::Rounding::HalfAwayFromZero);
    if (items.mustPay) {
        items[15] = fmt(value(items, 11) + surcharge + penalty);
        items[16] = kZero;
    } else if (sum > value(items, 12)) {
        // With 100 in item 12, a surcharge of 80 and a penalty of 50 leave 30 to pay in item 15;
        // 20 and 30 would instead leave 50 overpaid in item 16.
        items[15] = fmt(surcharge + penalty - value(items, 12));
        items[16] = kZero;
    } else {
        items[16] = fmt(value(items, 12) - surcharge - penalty);
        items[15] = kZero;
    }
    return std::nullopt;
}

std::optional<Pp30Fault> netBoxToggled(Pp30Items& items, NetBox box)
{
    const bool ticked = box == NetBox::MustPay ? items.mustPay : items.overpaid;
    // The pass sets both boxes from the amounts, so the box just ticked may come back unticked.
    if (ticked)
        return calculatePP30(items);
    // Items 15 and 16 are not recomputed here and keep their earlier texts until the next pass.
    items[box == NetBox::MustPay ? 11 : 12] = kZero;
    return std::nullopt;
}

}  // namespace pp30computation
