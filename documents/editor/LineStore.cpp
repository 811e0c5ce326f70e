#include "documents/editor/LineStore.h"

#include "core/data/Transaction.h"

#include "core/data/sysQueries.h"
#include "core/startup/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <deque>
#include <map>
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

// The line's texts into the current row of a recordset whose columns are
// the number and then the line columns; a text the row already holds is
// left alone (a Null is no text: an empty one is written over it).
void writeLine(ado::Recordset& rs, const DocumentLine& line)
{
    const QString* texts[] = {&line.itemNo, &line.name,      &line.description, &line.quantity,
                              &line.uom,    &line.unitPrice, &line.amount};
    for (int i = 0; i < 7; ++i) {
        const vb::Variant now = rs.value(i + 1);
        if (now.isNull() || !now.isString() || now.string() != *texts[i])
            rs.setValue(i + 1, *texts[i]);
    }
}

// The lines of a read that stands before its first row.
std::vector<DocumentLine> linesOf(ado::ForwardRead& read)
{
    std::vector<DocumentLine> lines;
    while (read.next()) {
        DocumentLine line;
        line.itemNo = read.text(0);
        line.name = read.text(1);
        line.description = read.text(2);
        line.quantity = read.text(3);
        line.uom = read.text(4);
        line.unitPrice = read.text(5);
        line.amount = read.text(6);
        lines.push_back(std::move(line));
    }
    return lines;
}

}  // namespace

LineStore::~LineStore() = default;

LineStore::LineStore(QString lineTable, QString numberColumn)
    : m_table(std::move(lineTable)), m_numberColumn(std::move(numberColumn))
{
    RequirePlainName(m_table);
    RequirePlainName(m_numberColumn);
    const QString ofNumber = QStringLiteral(" where ") + m_numberColumn + QStringLiteral(" = ?");
    const QString select = QStringLiteral("select ") + kLineColumns + QStringLiteral(" from ") + m_table + ofNumber;
    // ItemId, the line table's auto-number, is the order the lines were
    // stored in, on every engine.
    m_selectStored = select + QStringLiteral(" order by ItemId");
    m_selectTextOrder = select + QStringLiteral(" order by ItemNo, ItemId");
    m_delete = QStringLiteral("delete from ") + m_table + ofNumber;
    // ItemId is read last: a server finds the row a line is written to by
    // it (two lines may hold the same texts).
    m_storedRows = QStringLiteral("select ") + m_numberColumn + QStringLiteral(", ") + kLineColumns
                   + QStringLiteral(", ItemId from ") + m_table + ofNumber + QStringLiteral(" order by ItemId");
}

std::vector<DocumentLine> LineStore::read(const QString& sql, const QString& number) const
{
    // Read once front to back straight off the engine's statement: no
    // snapshot of the rows is kept on the way to the lines.
    ado::ForwardRead read(*gConnection, sql, {vb::Variant(number)});
    return linesOf(read);
}

std::vector<DocumentLine> LineStore::readStored(const QString& number) const
{
    const std::vector<vb::Variant> parameters{vb::Variant(number)};
    const std::shared_ptr<ado::SharedDatabase> database = gConnection->database();
    if (m_storedRead && database && m_storedRead->database() == database.get()) {
        try {
            m_storedRead->rerun(parameters);
            return linesOf(*m_storedRead);
        } catch (const vb::Error&) {
            // A statement kept past a change of the table's structure may
            // fail where one prepared now does not: the lines are read
            // afresh, and a failure of that read is raised.
        }
    }
    // Dropped first: a connection moved to another database lets go of
    // the old one here.
    m_storedRead.reset();
    auto read = std::make_unique<ado::ForwardRead>(*gConnection, m_selectStored, parameters);
    std::vector<DocumentLine> lines = linesOf(*read);
    m_storedRead = std::move(read);
    return lines;
}

std::vector<DocumentLine> LineStore::load(const QString& number) const
{
    // The database gives the stored order, the numeric order is worked out
    // here: a line number the database could not convert never fails the load.
    std::vector<DocumentLine> lines = readStored(number);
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
    InTransaction(*gConnection, [&] {
        ado::Recordset rs;
        rs.Open(m_storedRows, *gConnection, ado::adOpenStatic, ado::adLockBatchOptimistic, ado::adCmdText,
                {vb::Variant(number)});
        // The stored rows of each line number, in stored order.
        std::map<qint16, std::deque<vb::Variant>> stored;
        for (; !rs.IsEOF(); rs.MoveNext())
            stored[lineNumberKey(textOf(rs.value(1)))].push_back(rs.Bookmark());
        // A line takes the next stored row of its number, so a line saved
        // again keeps its row (and ItemId); the rest go in as new rows.
        std::vector<const DocumentLine*> added;
        for (const DocumentLine& line : lines) {
            std::deque<vb::Variant>& rows = stored[lineNumberKey(line.itemNo)];
            if (rows.empty()) {
                added.push_back(&line);
                continue;
            }
            rs.setBookmark(rows.front());
            rows.pop_front();
            writeLine(rs, line);
        }
        for (const auto& [key, rows] : stored) {
            for (const vb::Variant& row : rows) {
                rs.setBookmark(row);
                rs.Delete();
            }
        }
        const vb::Variant parent(number);
        for (const DocumentLine* line : added) {
            rs.AddNew();
            rs.setValue(0, parent);
            writeLine(rs, *line);
        }
        rs.UpdateBatch();
        rs.Close();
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
