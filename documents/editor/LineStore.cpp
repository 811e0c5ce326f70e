#include "documents/editor/LineStore.h"

#include "core/data/Transaction.h"

#include "core/data/sysQueries.h"
#include "core/startup/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <algorithm>
#include <utility>

namespace {

// The line columns after the document number, in the order of DocumentLine.
const QString kLineColumns =
    QStringLiteral("ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount");

QString textOf(const vb::Variant& value)
{
    if (value.isString())
        return value.string();
    return value.isNull() ? QString() : vb::CStr(value);
}

}  // namespace

LineStore::LineStore(QString lineTable, QString numberColumn)
    : m_table(std::move(lineTable)), m_numberColumn(std::move(numberColumn))
{
    RequirePlainName(m_table);
    RequirePlainName(m_numberColumn);
    const QString ofNumber = QStringLiteral(" where ") + m_numberColumn + QStringLiteral(" = ?");
    const QString select = QStringLiteral("select ") + kLineColumns + QStringLiteral(" from ") + m_table + ofNumber;
    m_selectStored = select + QStringLiteral(" order by rowid");
    m_selectTextOrder = select + QStringLiteral(" order by ItemNo, rowid");
    m_delete = QStringLiteral("delete from ") + m_table + ofNumber;
    m_newRows = QStringLiteral("select ") + m_numberColumn + QStringLiteral(", ") + kLineColumns
                + QStringLiteral(" from ") + m_table + QStringLiteral(" where 1 = 0");
}

std::vector<DocumentLine> LineStore::read(const QString& sql, const QString& number) const
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(number)});
    std::vector<DocumentLine> lines;
    lines.reserve(size_t(std::max(rs.RecordCount(), 0)));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        DocumentLine line;
        line.itemNo = textOf(rs.value(0));
        line.name = textOf(rs.value(1));
        line.description = textOf(rs.value(2));
        line.quantity = textOf(rs.value(3));
        line.uom = textOf(rs.value(4));
        line.unitPrice = textOf(rs.value(5));
        line.amount = textOf(rs.value(6));
        lines.push_back(std::move(line));
    }
    rs.Close();
    return lines;
}

std::vector<DocumentLine> LineStore::load(const QString& number) const
{
    // The database gives the stored order, the numeric order is worked out
    // here: a line number the database could not convert never fails the load.
    std::vector<DocumentLine> lines = read(m_selectStored, number);
    std::vector<std::pair<qint16, size_t>> keys;
    keys.reserve(lines.size());
    for (size_t i = 0; i < lines.size(); ++i)
        keys.emplace_back(lineNumberKey(lines[i].itemNo), i);
    if (std::is_sorted(keys.begin(), keys.end()))
        return lines;
    std::sort(keys.begin(), keys.end());  // the stored position breaks ties
    std::vector<DocumentLine> ordered;
    ordered.reserve(lines.size());
    for (const auto& key : keys)
        ordered.push_back(std::move(lines[key.second]));
    return ordered;
}

std::vector<DocumentLine> LineStore::loadInTextOrder(const QString& number) const
{
    return read(m_selectTextOrder, number);
}

void LineStore::save(const QString& number, const std::vector<DocumentLine>& lines) const
{
    ReplaceChildRows(*gConnection, m_delete, m_newRows, number, lines,
                     [](ado::Recordset& rs, const DocumentLine& line) {
        rs.setValue(1, line.itemNo);
        rs.setValue(2, line.name);
        rs.setValue(3, line.description);
        rs.setValue(4, line.quantity);
        rs.setValue(5, line.uom);
        rs.setValue(6, line.unitPrice);
        rs.setValue(7, line.amount);
    });
}

void LineStore::remove(const QString& number) const
{
    gConnection->Execute(m_delete, {vb::Variant(number)});
}

qint16 LineStore::lineNumberKey(const QString& itemNo)
{
    bool ok = false;
    const short value = itemNo.trimmed().toShort(&ok);
    return ok ? qint16(value) : qint16(0);
}
