#include "vat/registerdata/VatSalesImport.h"

#include "core/globals/sysGlobal.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"
#include "vat/registerdata/VatAmounts.h"

#include <algorithm>
#include <optional>

namespace vatimport {

namespace {

const QString kReceipts = QStringLiteral(
    "SELECT ReceiptNo, ReceiptName, ReceiptDate, ReceiptGrandTotal, ReceiptSale, ReceiptVat, ReceiptCustTaxID, "
    "ReceiptCustBranch FROM Receipt WHERE Type = ? AND mid(ReceiptDate,4,2) = ? AND mid(ReceiptDate,7,4) = ? "
    "ORDER BY ReceiptNo");
const QString kDeliveryOrders = QStringLiteral(
    "SELECT DeliveryOrderNo, DeliveryOrderName, DeliveryOrderDate, DeliveryOrderGrandTotal, DeliveryOrderSale, "
    "DeliveryOrderVat, DeliveryCustTaxID, DeliveryCustBranch FROM DeliveryOrder WHERE Type = ? AND "
    "mid(DeliveryOrderDate,4,2) = ? AND mid(DeliveryOrderDate,7,4) = ? ORDER BY DeliveryOrderNo");

// A line's value, the amount its VAT was charged on: the grand total less
// a discount above 0.
QString lineValue(const QString& grandTotal, const QString& discount)
{
    const std::optional<Money> total = vatamounts::read(grandTotal);
    const std::optional<Money> sale = vatamounts::read(discount);
    if (total && sale && *sale > Money())
        return vatamounts::format(*total - *sale);
    return vatamounts::formatText(grandTotal);
}

void append(std::vector<VatLine>& lines, const QString& sql, const QString& type, const QString& month,
            const QString& year)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(type), vb::Variant(month), vb::Variant(year)});
    for (; !rs.IsEOF(); rs.MoveNext()) {
        VatLine line;
        line.lineNo = QString::number(lines.size() + 1);
        line.invoiceNo = NullToEmpty(rs.value(0));
        line.detail = NullToEmpty(rs.value(1));
        line.date = NullToEmpty(rs.value(2));
        line.value = lineValue(NullToEmpty(rs.value(3)), NullToEmpty(rs.value(4)));
        line.vat = vatamounts::formatText(NullToEmpty(rs.value(5)));
        line.partnerTaxId = NullToEmpty(rs.value(6));
        line.partnerBranch = NullToEmpty(rs.value(7));
        lines.push_back(std::move(line));
    }
    rs.Close();
}

}  // namespace

std::vector<VatLine> monthLines(const QString& twoDigitMonth, const QString& year)
{
    std::vector<VatLine> lines;
    append(lines, kReceipts, QStringLiteral("บริการ"), twoDigitMonth, year);
    append(lines, kDeliveryOrders, QStringLiteral("สินค้า"), twoDigitMonth, year);
    // By date: the month's documents share their month and year, so the
    // day orders them; a stable sort keeps the receipts before the
    // delivery orders, each by number, on one day. A day that is no
    // number goes last.
    const auto day = [](const VatLine& line) {
        bool ok = false;
        const int d = line.date.left(2).toInt(&ok);
        return ok ? d : 99;
    };
    std::stable_sort(lines.begin(), lines.end(), [&](const VatLine& a, const VatLine& b) { return day(a) < day(b); });
    for (size_t i = 0; i < lines.size(); ++i)
        lines[i].lineNo = QString::number(i + 1);
    return lines;
}

}  // namespace vatimport
