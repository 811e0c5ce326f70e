#include "vat/registerdata/VatLineStore.h"

#include "core/data/LinesAsRead.h"
#include "core/data/Transaction.h"
#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/JetDialect.h"
#include "platform/ado/Recordset.h"

#include <QByteArrayView>

#include <algorithm>
#include <string>
#include <utility>

namespace {

qint32 numericKey(const QString& lineNo)
{
    // Plain digits, as the window numbers its lines, are read here; any
    // other text as QString reads a whole number.
    if (lineNo.size() > 0 && lineNo.size() <= 9) {
        qint32 value = 0;
        bool digits = true;
        for (const QChar c : lineNo) {
            if (c.unicode() < '0' || c.unicode() > '9') {
                digits = false;
                break;
            }
            value = value * 10 + qint32(c.unicode() - '0');
        }
        if (digits)
            return value;
    }
    bool ok = false;
    const int value = QStringView(lineNo).trimmed().toInt(&ok);
    return ok ? value : 0;
}

QString fourDigitKey(const QString& lineNo)
{
    bool ok = false;
    const int value = QStringView(lineNo).trimmed().toInt(&ok);
    if (!ok)
        return lineNo.toLower();
    QString digits = QString::number(value < 0 ? -value : value);
    while (digits.size() < 4)
        digits.prepend(QLatin1Char('0'));
    return value < 0 ? QStringLiteral("-") + digits : digits;
}

// The rows put in the order of the keys of their line numbers (column 0);
// equal keys ("1", "01") go in the text order of the numbers, as the
// database orders text. The rows are moved where they stand: no second
// list of them is made.
template <class KeyOf>
void putInOrder(std::vector<LineRow>& rows, KeyOf keyOf)
{
    using Key = decltype(keyOf(QString()));
    std::vector<std::pair<Key, size_t>> keys;
    keys.reserve(rows.size());
    for (size_t i = 0; i < rows.size(); ++i)
        keys.emplace_back(keyOf(rows[i][0].text()), i);
    const auto before = [&rows](const std::pair<Key, size_t>& a, const std::pair<Key, size_t>& b) {
        if (a.first != b.first)
            return a.first < b.first;
        const int order = ado::jet::compareText(rows[a.second][0].text(), rows[b.second][0].text());
        return order != 0 ? order < 0 : a.second < b.second;
    };
    if (std::is_sorted(keys.begin(), keys.end(), before))
        return;
    std::sort(keys.begin(), keys.end(), before);
    // Place i takes the row keys[i] names: each cycle of places is walked
    // once, its first row held aside; a place done names itself.
    for (size_t i = 0; i < keys.size(); ++i) {
        if (keys[i].second == i)
            continue;
        LineRow held = std::move(rows[i]);
        size_t place = i;
        for (;;) {
            const size_t from = keys[place].second;
            keys[place].second = place;
            if (from == i) {
                rows[place] = std::move(held);
                break;
            }
            rows[place] = std::move(rows[from]);
            place = from;
        }
    }
}

}  // namespace

VatLineStore::VatLineStore(QString table, QString numberColumn, QString lineNumberColumn, QString valueColumn,
                           VatLineOrder order)
    : m_order(order)
{
    for (const QString* name : {&table, &numberColumn, &lineNumberColumn, &valueColumn})
        RequirePlainName(*name);
    const QString columns = lineNumberColumn
                            + QStringLiteral(", TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, ") + valueColumn
                            + QStringLiteral(", Vat_Total, TaxInvoiceCustTaxID, TaxInvoiceCustBranch");
    const QString ofNumber = QStringLiteral(" where ") + numberColumn + QStringLiteral(" = ?");
    // The rows come in no set order: loadRows() puts them in the
    // register's own, which no engine's sort would give. The register's
    // number comes last, read only as part of the lines as read.
    m_select = QStringLiteral("select ") + columns + QStringLiteral(", ") + numberColumn + QStringLiteral(" from ")
               + table + ofNumber;
    m_delete = QStringLiteral("delete from ") + table + ofNumber;
    m_newRows = QStringLiteral("select ") + numberColumn + QStringLiteral(", ") + columns + QStringLiteral(" from ")
                + table + QStringLiteral(" where 1 = 0");
}

std::vector<LineRow> VatLineStore::loadRows(const QString& number, LinesAsRead* asRead) const
{
    // Read once front to back straight off the engine's statement; each
    // cell's text is made once and moved from then on. A text equal to the
    // one above it (the same customer, branch) shares that one's copy, so
    // a long register keeps far fewer texts alive; a text cell whose bytes
    // are those above is not even converted. Empty texts are left alone: a
    // Null cell's stays a null text.
    ado::ForwardRead read(*gConnection, m_select, {vb::Variant(number)});
    const size_t columns = size_t(read.fieldCount()) - 1;
    if (asRead)
        asRead->begin(vb::Variant(number));
    std::vector<LineRow> rows;
    // As many as the last register had: most loads are of registers of a
    // like size, and the list is not grown step by step.
    rows.reserve(m_expectedRows);
    // Per column, the bytes of the text above when it came as bytes.
    std::vector<std::string> bytesAbove(columns);
    std::vector<bool> hasBytesAbove(columns, false);
    while (read.next()) {
        if (asRead)
            asRead->add(read);
        rows.emplace_back().reserve(columns);
        LineRow& row = rows.back();
        const LineRow* above = rows.size() > 1 ? &rows[rows.size() - 2] : nullptr;
        for (size_t c = 0; c < columns; ++c) {
            const QByteArrayView bytes = read.textBytes(int(c));
            if (!bytes.isEmpty()) {
                std::string& previous = bytesAbove[c];
                if (above && hasBytesAbove[c] && QByteArrayView(previous.data(), qsizetype(previous.size())) == bytes) {
                    row.push_back((*above)[c]);
                    continue;
                }
                previous.assign(bytes.data(), size_t(bytes.size()));
                hasBytesAbove[c] = true;
                row.emplace_back(QString::fromUtf8(bytes));
                continue;
            }
            hasBytesAbove[c] = false;
            QString text = read.text(int(c));
            if (above && !text.isEmpty() && LineValue(text) == (*above)[c]) {
                row.push_back((*above)[c]);
                continue;
            }
            row.emplace_back(std::move(text));
        }
    }
    if (asRead)
        asRead->end();
    m_expectedRows = rows.size();
    // The register's order is worked out here, each key once.
    if (m_order == VatLineOrder::Numeric)
        putInOrder(rows, numericKey);
    else
        putInOrder(rows, fourDigitKey);
    return rows;
}

std::vector<VatLine> VatLineStore::load(const QString& number) const
{
    std::vector<LineRow> rows = loadRows(number);
    std::vector<VatLine> lines;
    lines.reserve(rows.size());
    for (const LineRow& r : rows) {
        lines.push_back({r[0].text(), r[1].text(), r[2].text(), r[3].text(), r[4].text(), r[5].text(), r[6].text(),
                         r[7].text()});
    }
    return lines;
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
