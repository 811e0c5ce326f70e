/*
 * Loads, replaces and deletes the lines of one register number, in a line table whose name and
 * columns the caller gives. The constructor builds the SQL texts once, and load(), save() and
 * remove() reuse them for whichever number they are given. load() sorts the rows again in memory,
 * because the database orders the line numbers as text while the register wants a numeric or
 * zero-padded order.
 */
#include "vat/registers/VatLineStore.h"

#include "core/data/Transaction.h"
#include "core/data/sysQueries.h"
#include "core/startup/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/Recordset.h"

#include <algorithm>
#include <utility>

namespace {

// Text that is not a whole number gets key 0, so it sorts beside a real 0 and ahead of the
// positive numbers.
qint32 numericKey(const QString& lineNo)
{
    bool ok = false;
    const int value = lineNo.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Pads to four digits so that text order follows number order up to 9999: "7" becomes "0007" and
// sorts before "0012". A longer number keeps its length, so "12345" sorts before "2000". Text that
// is no number is its own key, in lower case.
QString fourDigitKey(const QString& lineNo)
{
    bool ok = false;
    const int value = lineNo.trimmed().toInt(&ok);
    if (!ok)
        return lineNo.toLower();
    QString digits = QString::number(value < 0 ? -value : value);
    while (digits.size() < 4)
        digits.prepend(QLatin1Char('0'));
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

template <class KeyOf>
std::vector<VatLine> ordered(std::vector<VatLine> lines, KeyOf keyOf)
{
    using Key = decltype(keyOf(QString()));
    std::vector<std::pair<Key, size_t>> keys;
    keys.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        keys.emplace_back(keyOf(lines[i].lineNo), i);
    if (std::is_sorted(keys.begin(), keys.end()))
        return lines;
    // The index is the second half of each pair, so lines with equal keys keep the order they came
    // in with.
    std::sort(keys.begin(), keys.end());  // the text of the number breaks ties
    std::vector<VatLine> out;
    out.reserve(lines.size());
    for (const auto& key : keys)
        out.push_back(std::move(lines[key.second]));
    return out;
}

}  // namespace

VatLineStore::VatLineStore(QString table, QString numberColumn, QString lineNumberColumn, QString valueColumn,
                           VatLineOrder order)
    : m_order(order)
{
    // Names cannot be bound as parameters and are joined into the SQL text, so each is checked
    // before any text is built.
    for (const QString* name : {&table, &numberColumn, &lineNumberColumn, &valueColumn})
        RequirePlainName(*name);
    const QString columns = lineNumberColumn
                            + QStringLiteral(", TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, ") + valueColumn
                            + QStringLiteral(", Vat_Total, TaxInvoiceCustTaxID, TaxInvoiceCustBranch");
    const QString ofNumber = QStringLiteral(" where ") + numberColumn + QStringLiteral(" = ?");
    // A register's line numbers are unique (the table's index), so they
    // give one order on every engine; load() then puts it in the
    // register's own order.
    m_select = QStringLiteral("select ") + columns + QStringLiteral(" from ") + table + ofNumber
               + QStringLiteral(" order by ") + lineNumberColumn;
    m_delete = QStringLiteral("delete from ") + table + ofNumber;
    // The condition matches no row: the query gives save() just the columns for its new rows, with
    // the number column at 0 and the line's fields from 1.
    m_newRows = QStringLiteral("select ") + numberColumn + QStringLiteral(", ") + columns + QStringLiteral(" from ")
                + table + QStringLiteral(" where 1 = 0");
}

std::vector<VatLine> VatLineStore::load(const QString& number) const
{
    // Read once front to back straight off the engine's statement.
    ado::ForwardRead read(*gConnection, m_select, {vb::Variant(number)});
    std::vector<VatLine> lines;
    while (read.next()) {
        lines.push_back({read.text(0), read.text(1), read.text(2), read.text(3), read.text(4), read.text(5),
                         read.text(6), read.text(7)});
    }
    // The database gives the order of the numbers' texts; the register's
    // order is worked out here, each key once.
    if (m_order == VatLineOrder::Numeric)
        return ordered(std::move(lines), numericKey);
    return ordered(std::move(lines), fourDigitKey);
}

void VatLineStore::save(const QString& number, const std::vector<VatLine>& lines) const
{
    ReplaceChildRows(*gConnection, m_delete, m_newRows, number, lines,
                     [](ado::Recordset& rs, const VatLine& line) {
        rs.setValue(1, line.lineNo);
        rs.setValue(2, line.invoiceNo);
        rs.setValue(3, line.detail);
        rs.setValue(4, line.date);
        rs.setValue(5, line.value);
        rs.setValue(6, line.vat);
        rs.setValue(7, line.partnerTaxId);
        rs.setValue(8, line.partnerBranch);
    });
}

void VatLineStore::remove(const QString& number) const
{
    gConnection->Execute(m_delete, {vb::Variant(number)});
}
