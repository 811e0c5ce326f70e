/*
 * Works out the next document numbers from those already stored. NextDocumentNo serves one table
 * and NewDocumentNumbers the invoice, receipt and delivery note together; both build a stem and
 * let nextUnder add one to the largest running part under it. They return nullopt on a vb::Error
 * or when the company data give no stem, whereas getRunningLength lets errors through.
 */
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

// At least three digits and at least `width`, more when `running` needs them.
QString runningText(qint32 running, qint32 width)
{
    // Pads but never cuts: 7 with width 0 gives 007, 7 with width 5 gives 00007, and 1000 with
    // width 3 stays 1000.
    return QString::number(running).rightJustified(std::max<qsizetype>(3, width), QLatin1Char('0'));
}

// The next number of `numbering` under `stem`: the running part after the
// largest stored one, written as wide as that one.
NextDocumentNumber nextUnder(const DocumentNumbering& numbering, const QString& stem)
{
    const DocumentNumbering::RunningPart largest = numbering.largestRunningPart(stem);
    NextDocumentNumber next;
    next.stem = stem;
    // The largest part counted leaves room for one more.
    next.running = largest.value + 1;
    const QString part = runningText(next.running, largest.width);
    next.number = stem + part;
    // Measured on the text, since the part can outgrow largest.width: after 999 comes 1000, width
    // 4.
    next.width = qint32(part.size());
    return next;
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
        return nextUnder(numbering, *stem);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
}

qint32 getRunningLength(const QString& numberColumn, const QString& table, const QString& stem)
{
    // Names cannot be passed as query parameters and are joined into the SQL text, so they are
    // checked first; the stem goes in as a parameter.
    RequirePlainName(numberColumn);
    RequirePlainName(table);
    ado::Recordset rs;
    rs.Open(QStringLiteral("select max(len(") + numberColumn + QStringLiteral(")) from ") + table
                + QStringLiteral(" where left(") + numberColumn + QStringLiteral(", ?) = ?"),
            *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(qint32(stem.size())), vb::Variant(stem)});
    // max() yields one row even when no number matches, holding null, which becomes 0 below.
    // Otherwise the length counts the whole number, stem included.
    const vb::Variant longest = rs.IsEOF() ? vb::Variant() : rs.value(0);
    rs.Close();
    return longest.isNull() || longest.isEmpty() ? 0 : vb::CLng(longest);
}

std::optional<OneStepNumberSet> NewDocumentNumbers()
{
    struct Kind {
        const char* table;
        const char* numberColumn;
        const char* prefixColumn;
    };
    // The order matters: columns, prefixes and next are all indexed by it, and the set is filled
    // from positions 0, 1 and 2.
    static constexpr Kind kinds[] = {{"Invoice", "InvoiceNo", "COMPANY_INVOICE_PREFIX"},
                                     {"Receipt", "ReceiptNo", "COMPANY_RECEIPT_PREFIX"},
                                     {"DeliveryOrder", "DeliveryOrderNo", "COMPANY_DELIVERYNOTE_PREFIX"}};
    NextDocumentNumber next[3];
    try {
        // The three prefixes and the era in one read of the company row.
        QString columns;
        for (const Kind& kind : kinds)
            columns += QString::fromLatin1(kind.prefixColumn) + QStringLiteral(", ");
        ado::Recordset company;
        company.Open(QStringLiteral("select ") + columns + QStringLiteral("RunningNumber from Company order by COMPANY_ID"),
                     *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText);
        if (company.IsEOF())
            return std::nullopt;
        // Copied out before Close, as the loop below needs them afterwards.
        const vb::Variant prefixes[] = {company.value(0), company.value(1), company.value(2)};
        const vb::Variant era = company.value(3);
        company.Close();
        const qint16 year = qint16(QDate::currentDate().year());
        for (int i = 0; i < 3; ++i) {
            const DocumentNumbering numbering(QString::fromLatin1(kinds[i].table),
                                              QString::fromLatin1(kinds[i].numberColumn),
                                              QString::fromLatin1(kinds[i].prefixColumn));
            next[i] = nextUnder(numbering, DocumentNumbering::stemOf(prefixes[i], era, year));
        }
    } catch (const vb::Error&) {
        return std::nullopt;
    }
    // The whole running numbers are compared, whatever their lengths; the
    // common part keeps the width of the table it comes from.
    const NextDocumentNumber* lead = &next[0];
    // The highest running number leads, and on a tie the wider one. With next numbers 008, 012 and
    // 0012 the third leads, and all three documents get 0012, leaving a gap in the first table.
    for (const NextDocumentNumber& n : next) {
        if (n.running > lead->running || (n.running == lead->running && n.width > lead->width))
            lead = &n;
    }
    const QString part = runningText(lead->running, lead->width);
    OneStepNumberSet set;
    set.invoice = next[0].stem + part;
    set.receipt = next[1].stem + part;
    set.deliveryOrder = next[2].stem + part;
    // An invoice stem ending in 68 and the part 012 give 68012.
    set.docNo = next[0].stem.right(kYearDigits) + part;
    return set;
}

}  // namespace onestepnumbers
