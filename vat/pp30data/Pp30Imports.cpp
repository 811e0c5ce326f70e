/*
 * Looks up the amounts a return can take over from the registers and from the previous month's
 * return, and words the message for each outcome. The two register imports differ only in query
 * and labels, which they hand to registerTotals; the carry import first works out the previous
 * month. Each runs its query through read and accepts amounts only when exactly one row matches.
 * Stored totals pass through shown, and one that is no amount becomes a fault.
 */
#include "vat/pp30data/Pp30Imports.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"

#include <optional>
#include <vector>

namespace pp30imports {

namespace {

const QString kZero = QStringLiteral("0.00");
const QString kCrLf = QStringLiteral("\r\n");

const QString kSales = QStringLiteral(
    "select Sale_Total,Vat_Total from VatSale where VatSale_Month = ? and VatSale_Year = ?");
const QString kPurchases = QStringLiteral(
    "select  buy_Total,Vat_Total from VatBuy where VatBuy_Month = ? and VatBuy_Year = ?");
const QString kCarry = QStringLiteral("select Total_OverVat from PP30 where PP30_Month = ? and PP30_Year = ?");

// The stored cells of the first row and whether there were more rows.
struct Rows {
    // Counting stops at two, because callers need only tell none, one and several apart.
    int count = 0;  // 0, 1 or 2 (two or more)
    std::vector<QString> first;
};

Rows read(const QString& sql, int columns, const QString& month, const QString& year)
{
    ado::Recordset rs;
    // The values fill the question marks by position, so each query must name the month before the
    // year.
    rs.Open(sql, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(month), vb::Variant(year)});
    Rows rows;
    for (; !rs.IsEOF() && rows.count < 2; rs.MoveNext()) {
        // The count rises with each row, but cells are kept from the first alone; `first` stays
        // empty when no row matched, so check `count` before indexing it.
        if (rows.count++ == 0) {
            for (int i = 0; i < columns; ++i)
                rows.first.push_back(NullToEmpty(rs.value(i)));
        }
    }
    rs.Close();
    return rows;
}

// A stored total in its shown form: Null and empty read "0.00".
std::optional<QString> shown(const QString& stored)
{
    // Tested before parsing so that a missing total counts as zero and not as a fault.
    if (stored.trimmed().isEmpty())
        return kZero;
    const std::optional<Money> amount = Money::tryParse(stored);
    if (!amount)
        return std::nullopt;
    return amount->rounded(2, Money::Rounding::HalfAwayFromZero).format();
}

QString period(const QString& month, const QString& year)
{
    return QStringLiteral(" เดือน ") + month + QStringLiteral(" ปี ") + year;
}

Import notAnAmount(const QString& column, const QString& stored, const QString& month, const QString& year)
{
    // One arg call fills all four places, so a percent sign in the stored text cannot be taken for
    // a placeholder.
    return {Found::Fault, {}, {}, QStringLiteral("ยอด %1 ของเดือน %2 ปี %3 ไม่ใช่จำนวนเงิน : \"%4\"")
                                       .arg(column, month, year, stored)};
}

struct Register {
    // Held by reference, so the query text must outlive the Register; the callers pass constants
    // of this namespace.
    const QString& sql;
    const char* valueColumn;
    const char* none;
    const char* valueLabel;
    const char* vatLabel;
    const char* several;
};

Import registerTotals(const Register& r, const QString& month, const QString& year)
{
    const Rows rows = read(r.sql, 2, month, year);
    if (rows.count == 0) {
        // The `none` text already ends with the word for month, which is why period() is not used
        // here as it is in the other messages.
        return {Found::None, kZero, kZero, QString::fromUtf8(r.none) + month + QStringLiteral(" ปี ") + year};
    }
    if (rows.count > 1) {
        return {Found::Several, kZero, kZero,
                QString::fromUtf8(r.several) + period(month, year) + QStringLiteral(" มากกว่า 1 รายการ")};
    }
    const std::optional<QString> value = shown(rows.first[0]);
    // Both totals must be readable before either is handed over; a fault in the second discards
    // the first as well.
    if (!value)
        return notAnAmount(QString::fromLatin1(r.valueColumn), rows.first[0], month, year);
    const std::optional<QString> vat = shown(rows.first[1]);
    if (!vat)
        return notAnAmount(QStringLiteral("Vat_Total"), rows.first[1], month, year);
    return {Found::One, *value, *vat,
            period(month, year) + kCrLf + QString::fromUtf8(r.valueLabel) + *value + kCrLf +
                QString::fromUtf8(r.vatLabel) + *vat};
}

// A whole number written in digits only.
std::optional<int> wholeNumber(const QString& text)
{
    // Six digits at most always fit an int, so toInt below cannot overflow.
    if (text.isEmpty() || text.size() > 6)
        return std::nullopt;
    for (QChar c : text) {
        // Signs, blanks and Thai digits are turned away here.
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return std::nullopt;
    }
    return text.toInt();
}

}  // namespace

Import importVatSaleTotals(const QString& month, const QString& year)
{
    return registerTotals({kSales, "Sale_Total", "ไม่พบข้อมูลภาษีขายของเดือน ", " ยอดขาย : ", " ภาษีขาย : ",
                           "พบรายการภาษีขาย"},
                          month, year);
}

Import importVatBuyTotals(const QString& month, const QString& year)
{
    return registerTotals({kPurchases, "buy_Total", "ไม่พบข้อมูลภาษีซื้อของเดือน ", " ยอดซื้อ : ", " ภาษีซื้อ : ",
                           "พบรายการภาษีซื้อ"},
                          month, year);
}

Import importOverpaidCarry(const QString& month, const QString& year)
{
    const std::optional<int> m = wholeNumber(month);
    const std::optional<int> y = wholeNumber(year);
    // The order matters: the month is dereferenced only after it is known to hold a value.
    if (!m || *m < 1 || *m > 12 || !y) {
        return {Found::Fault, {}, {},
                QStringLiteral("เดือนหรือปีภาษีไม่ถูกต้อง (เดือน \"%1\" ปี \"%2\") นำเข้าข้อมูลไม่ได้").arg(month, year)};
    }
    // Going through numbers drops leading zeros, so "05" looks for "4". The stored periods are
    // compared as texts, so they must be written without them to match.
    QString pm = QString::number(*m - 1);
    QString py = QString::number(*y);
    // January steps back over the year: "1" and "2567" look for "12" and "2566".
    if (*m == 1) {
        pm = QStringLiteral("12");
        py = QString::number(*y - 1);
    }
    const Rows rows = read(kCarry, 1, pm, py);
    // `second` stays empty in every outcome of this import, as the carry fills a single item.
    if (rows.count == 0)
        return {Found::None, kZero, {}, QStringLiteral("ไม่พบข้อมูลภาษีที่ชำระเกินยกมาของเดือน ") + pm +
                                            QStringLiteral(" ปี ") + py};
    if (rows.count > 1) {
        return {Found::Several, kZero, {},
                QStringLiteral("พบรายการภาษีเงินได้ ภ.พ. 30") + period(pm, py) + QStringLiteral(" มากกว่า 1 รายการ")};
    }
    const std::optional<QString> carry = shown(rows.first[0]);
    if (!carry)
        return notAnAmount(QStringLiteral("Total_OverVat"), rows.first[0], pm, py);
    return {Found::One, *carry, {},
            period(pm, py) + kCrLf + QStringLiteral(" ภาษีที่ชำระเกินยกมา : ") + *carry};
}

}  // namespace pp30imports
