#include "documents/documentdata/LineStore.h"

#include "core/data/LinesAsRead.h"

#include "core/data/Transaction.h"

#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Utf8Bytes.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QStringList>

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

namespace {

// The line columns after the document number, in the order of DocumentLine.
const std::array<QString, LineStore::kLineColumnCount> kLineColumnNames = {
    QStringLiteral("ItemNo"),       QStringLiteral("ItemName"),      QStringLiteral("ItemDescription"),
    QStringLiteral("ItemQuantity"), QStringLiteral("ItemUOM"),       QStringLiteral("ItemUnitPrice"),
    QStringLiteral("ItemAmount")};
const QString kLineColumns = QStringList(kLineColumnNames.begin(), kLineColumnNames.end()).join(QStringLiteral(", "));

QString textOf(const vb::Variant& value)
{
    if (value.isString())
        return value.string();
    return value.isNull() ? QString() : vb::CStr(value);
}

// The line's texts in the order of the line columns.
std::array<const QString*, LineStore::kLineColumnCount> textsOf(const DocumentLine& line)
{
    return {&line.itemNo, &line.name, &line.description, &line.quantity, &line.uom, &line.unitPrice, &line.amount};
}

// The lines of a read that stands before its first row.
std::vector<DocumentLine> linesOf(ado::ForwardRead& read, LinesAsRead* asRead = nullptr)
{
    std::vector<DocumentLine> lines;
    while (read.next()) {
        if (asRead)
            asRead->add(read);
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

// The value of a line number made of ASCII blanks, a sign and digits, as
// QString::toShort reads it trimmed; nothing for any other, which takes
// QString's own reading.
template <class Unit>
std::optional<qint16> plainLineNumber(const Unit* at, const Unit* end)
{
    const auto blank = [](Unit c) { return c == Unit(' ') || (c >= Unit('\t') && c <= Unit('\r')); };
    while (at < end && blank(*at))
        ++at;
    while (end > at && blank(end[-1]))
        --end;
    bool negative = false;
    if (at < end && (*at == Unit('+') || *at == Unit('-'))) {
        negative = *at == Unit('-');
        ++at;
    }
    if (at == end)
        return std::nullopt;
    int value = 0;
    for (; at < end; ++at) {
        if (*at < Unit('0') || *at > Unit('9'))
            return std::nullopt;
        value = std::min(value * 10 + int(*at - Unit('0')), 100000);
    }
    if (negative)
        value = -value;
    return value >= -32768 && value <= 32767 ? qint16(value) : qint16(0);
}

}  // namespace

void LineStore::StoredLine::takeText(QByteArray& texts, int column, QByteArrayView bytes)
{
    if (m_start < 0)
        m_start = int(texts.size());
    texts.append(bytes);
    m_ends[size_t(column)] = int(texts.size());
    m_textColumns |= 1u << column;
}

void LineStore::StoredLine::takeValue(const QByteArray& texts, int column, vb::Variant value)
{
    if (m_start < 0)
        m_start = int(texts.size());
    m_ends[size_t(column)] = int(texts.size());
    m_values[size_t(column)] = std::move(value);
}

QByteArrayView LineStore::StoredLine::bytesOf(int column) const
{
    const int start = column == 0 ? m_start : m_ends[size_t(column) - 1];
    return QByteArrayView(m_texts + start, m_ends[size_t(column)] - start);
}

bool LineStore::StoredLine::holds(int column, const QString& text) const
{
    if (isText(column))
        return ado::equalsUtf8(text, bytesOf(column));
    const vb::Variant& value = m_values[size_t(column)];
    return value.isString() && value.string() == text;
}

ado::PreparedCommand::Value LineStore::StoredLine::read(int column) const
{
    if (isText(column))
        return ado::PreparedCommand::Value::utf8(bytesOf(column));
    return ado::PreparedCommand::Value::of(m_values[size_t(column)]);
}

qint16 LineStore::StoredLine::lineNumberKey(int column) const
{
    if (isText(column))
        return utf8LineNumberKey(bytesOf(column));
    return LineStore::lineNumberKey(textOf(m_values[size_t(column)]));
}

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
    // A line is written to its row by ItemId: two lines may hold the same
    // texts.
    m_storedRows = QStringLiteral("select ") + kLineColumns + QStringLiteral(", ItemId from ") + m_table + ofNumber
                   + QStringLiteral(" order by ItemId");
    m_insert = std::make_unique<ado::PreparedCommand>(QStringLiteral("insert into ") + m_table + QStringLiteral(" (")
                                                      + m_numberColumn + QStringLiteral(", ") + kLineColumns
                                                      + QStringLiteral(") values (?, ?, ?, ?, ?, ?, ?, ?)"));
}

std::vector<DocumentLine> LineStore::read(const QString& sql, const QString& number) const
{
    // Read once front to back straight off the engine's statement: no
    // snapshot of the rows is kept on the way to the lines.
    ado::ForwardRead read(*gConnection, sql, {vb::Variant(number)});
    return linesOf(read);
}

template <class Take>
auto LineStore::rerunKept(std::unique_ptr<ado::ForwardRead>& kept, const QString& sql, const QString& number,
                          Take take) const
{
    const std::vector<vb::Variant> parameters{vb::Variant(number)};
    const std::shared_ptr<ado::SharedDatabase> database = gConnection->database();
    if (kept && database && kept->database() == database.get()) {
        try {
            kept->rerun(parameters);
            return take(*kept);
        } catch (const vb::Error&) {
            // A statement kept past a change of the table's structure may
            // fail where one prepared now does not: the rows are read
            // afresh, and a failure of that read is raised.
        }
    }
    // Dropped first: a connection moved to another database lets go of
    // the old one here.
    kept.reset();
    auto read = std::make_unique<ado::ForwardRead>(*gConnection, sql, parameters);
    auto rows = take(*read);
    kept = std::move(read);
    return rows;
}

std::vector<DocumentLine> LineStore::readStored(const QString& number, LinesAsRead* asRead) const
{
    return rerunKept(m_storedRead, m_selectStored, number, [&](ado::ForwardRead& read) {
        if (!asRead)
            return linesOf(read);
        asRead->begin(vb::Variant(number));
        std::vector<DocumentLine> lines = linesOf(read, asRead);
        asRead->end();
        return lines;
    });
}

LineStore::StoredRows LineStore::storedRows(const QString& number, size_t expected) const
{
    return rerunKept(m_rowsRead, m_storedRows, number, [expected](ado::ForwardRead& read) {
        StoredRows rows;
        rows.lines.reserve(expected);
        // Room for rows of a few short texts each; more is made as it comes.
        rows.texts.reserve(qsizetype(expected) * 128);
        while (read.next()) {
            StoredLine& row = rows.lines.emplace_back();
            row.itemId = read.value(kLineColumnCount);
            for (int i = 0; i < kLineColumnCount; ++i) {
                const QByteArrayView bytes = read.textBytes(i);
                if (bytes.isNull())
                    row.takeValue(rows.texts, i, read.value(i));
                else
                    row.takeText(rows.texts, i, bytes);
            }
        }
        return rows;
    });
}

std::vector<DocumentLine> LineStore::load(const QString& number, LinesAsRead* asRead) const
{
    // The database gives the stored order, the numeric order is worked out
    // here: a line number the database could not convert never fails the load.
    std::vector<DocumentLine> lines = readStored(number, asRead);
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
        // The stored rows in stored order, then grouped under their line
        // numbers, each group in stored order.
        StoredRows read = storedRows(number, lines.size());
        std::vector<StoredLine>& rows = read.lines;
        std::vector<std::pair<qint16, size_t>> byNumber;
        byNumber.reserve(rows.size());
        for (size_t i = 0; i < rows.size(); ++i) {
            rows[i].readFrom(read.texts);
            byNumber.emplace_back(rows[i].lineNumberKey(0), i);
        }
        std::sort(byNumber.begin(), byNumber.end());
        // How many rows of the group starting at each position were taken.
        std::vector<size_t> takenOfGroup(byNumber.size(), 0);
        std::vector<bool> taken(rows.size(), false);
        // A line takes the next stored row of its number, so a line saved
        // again keeps its row (and ItemId); the rest go in as new rows.
        std::vector<const DocumentLine*> added;
        for (const DocumentLine& line : lines) {
            const qint16 key = lineNumberKey(line.itemNo);
            const auto group = std::lower_bound(byNumber.begin(), byNumber.end(), std::make_pair(key, size_t(0)));
            const size_t start = size_t(group - byNumber.begin());
            const size_t next = start + (group != byNumber.end() ? takenOfGroup[start] : 0);
            if (next >= byNumber.size() || byNumber[next].first != key) {
                added.push_back(&line);
                continue;
            }
            ++takenOfGroup[start];
            taken[byNumber[next].second] = true;
            rewrite(rows[byNumber[next].second], line);
        }
        // Rows no line took, by line number, each number in stored order.
        for (const auto& [key, row] : byNumber) {
            if (!taken[row])
                deleteOne(rows[row]);
        }
        for (const DocumentLine* line : added) {
            std::array<ado::PreparedCommand::Value, 1 + kLineColumnCount> values;
            values[0] = ado::PreparedCommand::Value::text(number);
            const std::array<const QString*, kLineColumnCount> texts = textsOf(*line);
            for (int i = 0; i < kLineColumnCount; ++i)
                values[size_t(i) + 1] = ado::PreparedCommand::Value::text(*texts[size_t(i)]);
            m_insert->Execute(*gConnection, values);
        }
    });
}

void LineStore::rewrite(const StoredLine& row, const DocumentLine& line) const
{
    // A text the row already holds is left alone (a Null is no text: an
    // empty one is written over it); an unchanged line is not written.
    const std::array<const QString*, kLineColumnCount> texts = textsOf(line);
    unsigned changed = 0;
    // The set texts, the ItemId and the read ones.
    std::array<ado::PreparedCommand::Value, 1 + 2 * kLineColumnCount> values;
    int count = 0;
    for (int i = 0; i < kLineColumnCount; ++i) {
        if (!row.holds(i, *texts[size_t(i)])) {
            changed |= 1u << i;
            values[size_t(count++)] = ado::PreparedCommand::Value::text(*texts[size_t(i)]);
        }
    }
    if (changed == 0)
        return;
    const unsigned nulls = bindRead(row, changed, values.data(), count);
    changeOne(statementOf(false, changed, nulls), std::span(values.data(), size_t(count)), false);
}

void LineStore::deleteOne(const StoredLine& row) const
{
    std::array<ado::PreparedCommand::Value, 1 + kLineColumnCount> values;
    int count = 0;
    const unsigned all = (1u << kLineColumnCount) - 1;
    const unsigned nulls = bindRead(row, all, values.data(), count);
    changeOne(statementOf(true, all, nulls), std::span(values.data(), size_t(count)), true);
}

unsigned LineStore::bindRead(const StoredLine& row, unsigned columns, ado::PreparedCommand::Value* values, int& count)
{
    // The row is written only while it holds what was read of these
    // columns: another program's change in between stops the save.
    values[count++] = ado::PreparedCommand::Value::of(row.itemId);
    unsigned nulls = 0;
    for (int i = 0; i < kLineColumnCount; ++i) {
        if (!(columns & (1u << i)))
            continue;
        if (row.isNull(i))
            nulls |= 1u << i;
        else
            values[count++] = row.read(i);
    }
    return nulls;
}

ado::PreparedCommand& LineStore::statementOf(bool deleting, unsigned columns, unsigned nulls) const
{
    const unsigned kind = (deleting ? 1u << 16 : 0u) | (nulls << 8) | columns;
    auto found = m_statements.find(kind);
    if (found == m_statements.end()) {
        QStringList sets;
        QStringList read{QStringLiteral("ItemId = ?")};
        for (int i = 0; i < kLineColumnCount; ++i) {
            if (!(columns & (1u << i)))
                continue;
            const QString& name = kLineColumnNames[size_t(i)];
            sets << name + QStringLiteral(" = ?");
            read << name + ((nulls & (1u << i)) ? QStringLiteral(" is null") : QStringLiteral(" = ?"));
        }
        const QString where = QStringLiteral(" where ") + read.join(QStringLiteral(" and "));
        found = m_statements
                    .try_emplace(kind, deleting ? QStringLiteral("delete from ") + m_table + where
                                                : QStringLiteral("update ") + m_table + QStringLiteral(" set ")
                                                      + sets.join(QStringLiteral(", ")) + where)
                    .first;
    }
    return found->second;
}

void LineStore::changeOne(ado::PreparedCommand& command, std::span<const ado::PreparedCommand::Value> values,
                          bool deleting) const
{
    // The row was read in this transaction: a row gone or changed since
    // was changed by another program, and nothing of this save is kept.
    if (command.Execute(*gConnection, values) == 0)
        ado::raiseChangedByAnother(m_table, deleting,
                                   QStringLiteral("another user or program changed or deleted it after it was "
                                                  "read. Nothing was written; read the records again to see them."));
}

void LineStore::remove(const QString& number) const
{
    gConnection->Execute(m_delete, {vb::Variant(number)});
}

qint16 LineStore::utf8LineNumberKey(QByteArrayView itemNo)
{
    const auto* bytes = reinterpret_cast<const unsigned char*>(itemNo.data());
    if (const std::optional<qint16> plain = plainLineNumber(bytes, bytes + itemNo.size()))
        return *plain;
    return lineNumberKey(QString::fromUtf8(itemNo));
}

qint16 LineStore::lineNumberKey(const QString& itemNo)
{
    const auto* units = reinterpret_cast<const char16_t*>(itemNo.constData());
    if (const std::optional<qint16> plain = plainLineNumber(units, units + itemNo.size()))
        return *plain;
    bool ok = false;
    const short value = itemNo.trimmed().toShort(&ok);
    return ok ? qint16(value) : qint16(0);
}
