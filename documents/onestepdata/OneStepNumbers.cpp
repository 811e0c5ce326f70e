#include "documents/onestepdata/OneStepNumbers.h"

#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "documents/documentdata/DocumentNumbering.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QDate>

#include <algorithm>

namespace onestepnumbers {

namespace {

// The year digits close every stem.
constexpr int kYearDigits = 2;

QString runningText(qint32 running)
{
    return QString::number(running).rightJustified(3, QLatin1Char('0'));
}

}  // namespace

std::optional<NextDocumentNumber> NextDocumentNo(const QString& table, const QString& numberColumn,
                                                 const QString& prefixColumn)
{
    try {
        const DocumentNumbering numbering(table, numberColumn, prefixColumn);
        const std::optional<QString> stem = numbering.stem(qint16(QDate::currentDate().year()));
        if (!stem)
            return std::nullopt;
        NextDocumentNumber next;
        next.stem = *stem;
        next.number = numbering.nextNumber(*stem);
        const std::optional<qint32> running = DocumentNumbering::runningPart(next.number, *stem);
        if (!running)
            return std::nullopt;
        next.running = *running;
        return next;
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

qint32 getRunningLength(const QString& numberColumn, const QString& table, const QString& stem)
{
    RequirePlainName(numberColumn);
    RequirePlainName(table);
    ado::Recordset rs;
    rs.Open(QStringLiteral("select max(len(") + numberColumn + QStringLiteral(")) from ") + table
                + QStringLiteral(" where left(") + numberColumn + QStringLiteral(", ?) = ?"),
            *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(qint32(stem.size())), vb::Variant(stem)});
    const vb::Variant longest = rs.IsEOF() ? vb::Variant() : rs.value(0);
    rs.Close();
    return longest.isNull() || longest.isEmpty() ? 0 : vb::CLng(longest);
}

std::optional<OneStepNumberSet> NewDocumentNumbers()
{
    const std::optional<NextDocumentNumber> invoice = NextDocumentNo(
        QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"), QStringLiteral("COMPANY_INVOICE_PREFIX"));
    const std::optional<NextDocumentNumber> receipt = NextDocumentNo(
        QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"), QStringLiteral("COMPANY_RECEIPT_PREFIX"));
    const std::optional<NextDocumentNumber> delivery =
        NextDocumentNo(QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderNo"),
                       QStringLiteral("COMPANY_DELIVERYNOTE_PREFIX"));
    if (!invoice || !receipt || !delivery)
        return std::nullopt;
    // The whole running numbers are compared, whatever their lengths.
    const qint32 common = std::max({invoice->running, receipt->running, delivery->running});
    const QString part = runningText(common);
    OneStepNumberSet set;
    set.invoice = invoice->stem + part;
    set.receipt = receipt->stem + part;
    set.deliveryOrder = delivery->stem + part;
    set.docNo = invoice->stem.right(kYearDigits) + part;
    return set;
}

}  // namespace onestepnumbers
