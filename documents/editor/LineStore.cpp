#include "documents/editor/LineStore.h"

#include "core/data/sysQueries.h"
#include "core/startup/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <algorithm>

namespace {

constexpr int kColumns = 7;

QString textOf(const vb::Variant& value)
{
    return value.isNull() ? QString() : vb::CStr(value);
}

}  // namespace

LineStore::LineStore(QString lineTable, QString numberColumn)
    : m_table(std::move(lineTable)), m_numberColumn(std::move(numberColumn))
{
    RequirePlainName(m_table);
    RequirePlainName(m_numberColumn);
    m_select = QStringLiteral("select ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, "
                              "ItemAmount from ")
               + m_table + QStringLiteral(" where ") + m_numberColumn + QStringLiteral(" = ? order by ");
    m_delete = QStringLiteral("delete from ") + m_table + QStringLiteral(" where ") + m_numberColumn
               + QStringLiteral(" = ?");
    m_insert = QStringLiteral("insert into ") + m_table + QStringLiteral(" (") + m_numberColumn
               + QStringLiteral(", ItemNo, ItemName, ItemDescription, ItemQuantity, ItemUOM, ItemUnitPrice, "
                                "ItemAmount) values (?, ?, ?, ?, ?, ?, ?, ?)");
}

std::vector<DocumentLine> LineStore::read(const QString& number, const QString& order) const
{
    ado::Recordset rs;
    rs.Open(m_select + order, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(number)});
    std::vector<DocumentLine> lines;
    lines.reserve(size_t(rs.RecordCount() > 0 ? rs.RecordCount() : 0));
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
    // Stored order from the database, the numeric order here: a number the
    // database could not convert never fails the load.
    std::vector<DocumentLine> lines = read(number, QStringLiteral("rowid"));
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
    return read(number, QStringLiteral("ItemNo, rowid"));
}

void LineStore::save(const QString& number, const std::vector<DocumentLine>& lines) const
{
    gConnection->BeginTrans();
    try {
        gConnection->Execute(m_delete, {vb::Variant(number)});
        std::vector<vb::Variant> values(kColumns + 1);
        values[0] = vb::Variant(number);
        for (const DocumentLine& line : lines) {
            values[1] = vb::Variant(line.itemNo);
            values[2] = vb::Variant(line.name);
            values[3] = vb::Variant(line.description);
            values[4] = vb::Variant(line.quantity);
            values[5] = vb::Variant(line.uom);
            values[6] = vb::Variant(line.unitPrice);
            values[7] = vb::Variant(line.amount);
            gConnection->Execute(m_insert, values);
        }
    } catch (...) {
        try {
            gConnection->RollbackTrans();
        } catch (...) {
            // The failure that made the save stop is the one to report.
        }
        throw;
    }
    gConnection->CommitTrans();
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
