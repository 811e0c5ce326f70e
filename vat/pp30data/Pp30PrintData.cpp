#include "vat/pp30data/Pp30PrintData.h"

#include "core/returns/CoverFiller.h"
#include "core/values/Money.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "vat/pp30data/Pp30CheckRules.h"
#include "vat/pp30data/Pp30Computation.h"
#include "vat/pp30data/Pp30PrintCover.h"

#include <optional>

namespace pp30print {

namespace {

// The boxes of the company's branch and of the branch filing jointly.
constexpr int kBranchBox = 4;
constexpr int kBranchNumberBox = 15;
// The month's box as the window labels it, and what mends it.
const QString kMonthName = QStringLiteral("ประจำเดือน");
const QString kMonthMend = QStringLiteral(" กรุณาเลือกเดือนภาษี");

// The print recordset's fields: field i takes box i. A size of 0 marks an
// amount (currency); a text is cut to its size.
struct PrintField {
    const char* name;
    int size;
};

constexpr PrintField kFields[FieldCount] = {
    {"PP30_No", 50},           {"Company_name", 255},     {"Location_name", 255},   {"VatID", 50},
    {"Branch", 50},            {"Addr", 255},             {"PP30_Date", 50},        {"PP30_Month", 50},
    {"PP30_Year", 50},         {"Chk_NormalSubmit", 50},  {"extendNo", 50},         {"Chk_extendSubmit", 50},
    {"Chk_extendOntime", 50},  {"Chk_extendOver", 50},    {"Chk_Head", 50},         {"Branch_Num", 50},
    {"Chk_Branch_Num", 50},    {"Chk_IsHead", 50},        {"Chk_IsBranch", 50},     {"Name_payer", 50},
    {"TotalS_OfMonth", 0},     {"Chk_SaleFewer", 50},     {"Chk_BuyMorethan", 50},  {"TotalS_Vat_0per", 0},
    {"TotalS_ExcemptVAT", 0},  {"TotalS_Vat", 0},         {"VatSale_OfMonth", 0},   {"ValidVatBuy", 0},
    {"Chk_SaleMorethan", 50},  {"Chk_BuyFewer", 50},      {"VatBuy_OfMonth", 0},    {"Vat_pay", 0},
    {"Vat_Overpay", 0},        {"Vat_Overpay_Accum", 0},  {"NetVat_pay", 0},        {"Chk_Netvat_pay", 50},
    {"NetVat_Overpay", 0},     {"Chk_NetVat_Overpay", 50}, {"extrapay", 0},          {"fine", 0},
    {"Total_vat_extra", 0},    {"Total_OverVat", 0},      {"Addr1", 50},            {"Addr2", 50},
    {"Addr3", 50},             {"Addr4", 50},             {"Addr5", 50},            {"Addr6", 50},
    {"Addr7", 50},             {"Addr8", 50},             {"Addr9", 50},            {"Addr10", 50},
    {"Addr11", 50},            {"Addr12", 50},
};

int boxOf(const QString& field)
{
    for (int i = 0; i < FieldCount; ++i) {
        if (field == QLatin1String(kFields[i].name))
            return i;
    }
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("ไม่พบข้อมูล ") + field);
}

// The item (1 to 16) whose amount box i holds; 0 for a text box.
int itemOf(int box)
{
    for (int item = 1; item <= 16; ++item) {
        if (pp30computation::fieldIndex(item) == box)
            return item;
    }
    return 0;
}

// An item's amount as the box shows it, thousands separators accepted. The
// window always fills its amounts, so an empty one is a fault too.
Money amount(const Pp30Texts& texts, int item)
{
    const QString& text = texts.at(size_t(pp30computation::fieldIndex(item)));
    if (text.trimmed().isEmpty())
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("%1 : ไม่มีจำนวนเงิน").arg(pp30computation::caption(item)));
    const std::optional<Money> value = Money::tryParse(text);
    if (!value)
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("%1 : \"%2\" ไม่ใช่จำนวนเงิน").arg(pp30computation::caption(item), text));
    return *value;
}

// A flag or the month read as a whole number (halves to even, as CInt):
// an empty text is none (0); a number beyond the 16-bit range is none of
// the values that show anything; a text that is no number is a fault,
// told by `field`'s name with `mend` after it.
int wholeNumber(const QString& field, const QString& text, const QString& mend = {})
{
    if (text.trimmed().isEmpty())
        return 0;
    if (!vb::IsNumeric(text))
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("%1 : \"%2\" ไม่ใช่ตัวเลข").arg(field, text) + mend);
    try {
        return vb::CInt(vb::Variant(text));
    } catch (const vb::Error& e) {
        if (e.number() != vb::ErrNo::Overflow)
            throw;
        return 0;
    }
}

// What the cover table's sources read: a flag as 1 or anything else, the
// month as 1..12 or 0 (no picture), an amount in words as the amount.
QString coverValue(const Pp30Texts& texts, const QString& source)
{
    if (source == NetVatWordsSource)
        return (amount(texts, 11) > Money() ? amount(texts, 11) : amount(texts, 12)).toPlainString();
    if (source == TotalWordsSource)
        return (amount(texts, 15) > Money() ? amount(texts, 15) : amount(texts, 16)).toPlainString();
    if (source == QLatin1String("PP30_Month")) {
        const int n = wholeNumber(kMonthName, texts.at(size_t(boxOf(source))), kMonthMend);
        return QString::number(n >= 1 && n <= 12 ? n : 0);
    }
    // A flag is told by its check box's caption, the column after it.
    const QString flag = pp30checks::captionOfColumn(source);
    const QString name = flag.isEmpty() ? source : QStringLiteral("%1 (%2)").arg(flag, source);
    return QString::number(wholeNumber(name, texts.at(size_t(boxOf(source)))));
}

}  // namespace

void fillForm(reports::Report& report, const Pp30Texts& texts)
{
    returns::fillCover(report, coverTable(), [&texts](const QString& source) { return coverValue(texts, source); });
    if (amount(texts, 13) > Money() || amount(texts, 14) > Money()) {
        report.setSuppress(QStringLiteral("NetVatThai"), true);
    } else {
        for (const QString& name : surchargeObjects())
            report.setSuppress(name, true);
    }
}

QString formBox(int item)
{
    if (item >= 13)
        return QStringLiteral("C%1").arg(item);
    return QString::fromLatin1(kFields[pp30computation::fieldIndex(item)].name);
}

std::shared_ptr<ado::Recordset> createRecordset(const Pp30Texts& texts)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (const PrintField& f : kFields) {
        const QString name = QString::fromLatin1(f.name);
        if (f.size == 0)
            rs->Fields().Append(name, ado::adCurrency);
        else
            rs->Fields().Append(name, ado::adVarChar, f.size);
    }
    rs->Open();
    // Read every amount before the row is begun.
    std::array<std::optional<Money>, FieldCount> amounts;
    for (int i = 0; i < FieldCount; ++i) {
        if (const int item = itemOf(i))
            amounts.at(size_t(i)) = amount(texts, item).rounded(2, Money::Rounding::HalfAwayFromZero);
    }
    // The branch numbers fill the form's five cells.
    Pp30Texts shown = texts;
    for (const int box : {kBranchBox, kBranchNumberBox})
        shown.at(size_t(box)) = returns::branchNumberCells(shown.at(size_t(box)));
    rs->AddNew();
    for (int i = 0; i < FieldCount; ++i) {
        const auto& money = amounts.at(size_t(i));
        rs->setValue(i, money ? vb::Variant(money->toCurrency())
                              : vb::Variant(shown.at(size_t(i)).left(kFields[i].size)));
    }
    rs->Update();
    return rs;
}

}  // namespace pp30print
