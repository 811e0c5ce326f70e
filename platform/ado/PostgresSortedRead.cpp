#include "platform/ado/PostgresSortedRead.h"

#include "platform/ado/ServerWait.h"

#include "platform/ado/PostgresSqlText.h"
#include "platform/ado/SelectText.h"

#include <QHash>
#include <QRegularExpression>
#include <QSet>

#include <libpq-fe.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <utility>

namespace ado {

namespace pgsortedread {

int g_started = 0;

// The rows a recordset shows first, then the rows of each later batch.
constexpr size_t kFirstBatch = 64;
constexpr size_t kBatch = 1024;
// Below this many bytes (the planner's rows times their width) the whole
// sort is quick, and the round trips of a read apart cost more than it saves.
constexpr double kWorthBytes = 256.0 * 1024;
constexpr qsizetype kTiedLimit = 256;

// The reads whose order tied rows when last read: read whole from then on,
// rather than counting their locators in vain at every open.
QSet<QString>& tiedReads()
{
    static QSet<QString> tied;
    return tied;
}

// The read's columns come first in `rows`, as the statement was described.
bool sameColumns(const PGresult* rows, const PGresult* description)
{
    const int n = PQnfields(description);
    if (PQnfields(rows) != n + 1)
        return false;
    for (int i = 0; i < n; ++i) {
        if (PQftype(rows, i) != PQftype(description, i) || PQfmod(rows, i) != PQfmod(description, i)
            || std::strcmp(PQfname(rows, i), PQfname(description, i)) != 0)
            return false;
    }
    return true;
}

// The one table every column of the read comes from, or InvalidOid.
Oid tableOf(const PGresult* description)
{
    const int n = PQnfields(description);
    const Oid table = n > 0 ? PQftable(description, 0) : InvalidOid;
    for (int i = 0; i < n; ++i) {
        if (PQftable(description, i) != table || PQftablecol(description, i) <= 0)
            return InvalidOid;
    }
    return table;
}

PGresult* withValues(PGconn* reader, const QByteArray& text, const PostgresSortedRead::Read& read)
{
    return awaitExecParams(reader, text.constData(), int(read.types.size()), read.types.data(), read.values.data(),
                        nullptr, nullptr, 0);
}

// The server sorts the read whole, at the top of its plan, and the rows
// it sorts are worth reading apart.
bool sortsMuch(const QString& topOfPlan)
{
    static const QRegularExpression sort(QStringLiteral("^Sort  \\(cost=\\S+ rows=(\\d+) width=(\\d+)\\)"));
    const QRegularExpressionMatch match = sort.match(topOfPlan);
    return match.hasMatch() && match.captured(1).toDouble() * match.captured(2).toDouble() >= kWorthBytes;
}

}  // namespace pgsortedread

std::unique_ptr<PostgresSortedRead> PostgresSortedRead::start(PGconn* reader, const Read& read, bool& transactionLost)
{
    using namespace pgsortedread;
    transactionLost = false;
    const Oid table = read.description ? tableOf(read.description) : InvalidOid;
    if (table == InvalidOid || tiedReads().contains(read.sql))
        return nullptr;
    const std::optional<SelectText::KeyedForms> forms =
        SelectText::keyedForms(read.sql, read.table, QStringLiteral("ctid"));
    if (!forms || forms->order.isEmpty() || !forms->keys.startsWith(QLatin1String("SELECT ctid FROM "))
        || postgresPlaceholders(forms->columns).parameterCount != 0
        || postgresPlaceholders(forms->order).parameterCount != 0)
        return nullptr;
    // A name the read gives a column of its own means that column after
    // FROM (in its ORDER BY), which the locators' read does not have.
    QSet<QString> aliases;
    for (int i = 0; i < PQnfields(read.description); ++i) {
        const QString column = QString::fromUtf8(PQfname(read.description, i));
        if (i >= read.origins.size() || column.compare(read.origins[i], Qt::CaseInsensitive) != 0)
            aliases.insert(column.toUpper());
    }
    for (const QString& word : forms->laterWords) {
        if (aliases.contains(word.toUpper()))
            return nullptr;
    }

    // A plain table, with no table under it whose rows it would read too
    // (a locator tells a row apart within one table only), and large
    // enough that its rows could be worth it, before the planner is asked.
    const QByteArray oid = QByteArray::number(table);
    const char* oidValue[] = {oid.constData()};
    PGresult* catalog = awaitExecParams(reader,
                                     "SELECT pg_relation_size(oid) FROM pg_class "
                                     "WHERE oid = $1::oid AND relkind = 'r' AND NOT relhassubclass",
                                     1, nullptr, oidValue, nullptr, nullptr, 0);
    const bool large = PQresultStatus(catalog) == PGRES_TUPLES_OK && PQntuples(catalog) == 1
                       && std::strtod(PQgetvalue(catalog, 0, 0), nullptr) >= kWorthBytes;
    transactionLost = PQresultStatus(catalog) != PGRES_TUPLES_OK;
    PQclear(catalog);
    if (!large)
        return nullptr;

    PGresult* plan = withValues(reader, "EXPLAIN " + read.text, read);
    if (PQresultStatus(plan) != PGRES_TUPLES_OK || PQntuples(plan) == 0) {
        transactionLost = true;
        PQclear(plan);
        return nullptr;
    }
    const bool worth = sortsMuch(QString::fromUtf8(PQgetvalue(plan, 0, 0)));
    PQclear(plan);
    if (!worth)
        return nullptr;

    // Each locator with its rank in the order: a rank met twice is a tie.
    const QString keysText = QStringLiteral("SELECT ctid, rank() OVER (ORDER BY ") + forms->order
                             + QStringLiteral(") ") + forms->keys.mid(qsizetype(std::strlen("SELECT ctid ")));
    const PostgresText keys = postgresPlaceholders(keysText);
    if (keys.parameterCount != int(read.types.size()))
        return nullptr;
    PGresult* found = withValues(reader, keys.text.toUtf8(), read);
    if (PQresultStatus(found) != PGRES_TUPLES_OK || PQnfields(found) != 2) {
        transactionLost = PQresultStatus(found) != PGRES_TUPLES_OK;
        PQclear(found);
        return nullptr;
    }
    const int rows = PQntuples(found);
    std::vector<QByteArray> locators;
    locators.reserve(size_t(rows));
    for (int i = 0; i < rows; ++i) {
        if (std::strtoll(PQgetvalue(found, i, 1), nullptr, 10) != i + 1) {
            PQclear(found);
            if (tiedReads().size() >= kTiedLimit)
                tiedReads().clear();
            tiedReads().insert(read.sql);
            return nullptr;
        }
        locators.emplace_back(PQgetvalue(found, i, 0), PQgetlength(found, i, 0));
    }
    PQclear(found);
    // A batch's rows fetched each by its locator: the planner would rather
    // scan the whole table for a batch of many, at every batch.
    PGresult* byLocator = awaitExec(reader, "SET LOCAL enable_seqscan = off");
    const bool set = PQresultStatus(byLocator) == PGRES_COMMAND_OK;
    PQclear(byLocator);
    if (!set) {
        transactionLost = true;
        return nullptr;
    }

    const QString rowText = forms->columns.trimmed() + QStringLiteral(", ctid FROM ") + forms->table
                            + QStringLiteral(" WHERE ctid = ANY ($1::tid[])");
    std::unique_ptr<PostgresSortedRead> sorted(
        new PostgresSortedRead(reader, rowText.toUtf8(), std::move(locators), PQnfields(read.description)));
    if (!sorted->readBatch(read.description)) {
        // Read whole instead, where a failure is told as any other.
        transactionLost = sorted->m_failure != nullptr;
        return nullptr;
    }
    ++g_started;
    return sorted;
}

PostgresSortedRead::~PostgresSortedRead()
{
    PQclear(m_batch);
    PQclear(m_failure);
}

bool PostgresSortedRead::readBatch(const PGresult* description)
{
    using namespace pgsortedread;
    const size_t count = std::min(m_next == 0 ? kFirstBatch : kBatch, m_locators.size() - m_next);
    PQclear(m_batch);
    m_batch = nullptr;
    m_order.clear();
    m_inBatch = 0;
    if (count == 0)
        return true;
    QByteArray array = "{";
    for (size_t k = 0; k < count; ++k) {
        if (k > 0)
            array += ',';
        array += '"' + m_locators[m_next + k] + '"';
    }
    array += '}';
    const char* value[] = {array.constData()};
    PGresult* batch = awaitExecParams(m_reader, m_rowText.constData(), 1, nullptr, value, nullptr, nullptr, 0);
    if (PQresultStatus(batch) != PGRES_TUPLES_OK) {
        m_failure = batch;
        return false;
    }
    if (description && !sameColumns(batch, description)) {
        PQclear(batch);
        return false;
    }
    // The rows come in the table's order: put back in the read's.
    const int locator = PQnfields(batch) - 1;
    QHash<QByteArray, int> rowOf;
    rowOf.reserve(PQntuples(batch));
    for (int i = 0; i < PQntuples(batch); ++i)
        rowOf.insert(QByteArray(PQgetvalue(batch, i, locator), PQgetlength(batch, i, locator)), i);
    m_order.reserve(count);
    for (size_t k = 0; k < count; ++k) {
        const auto row = rowOf.constFind(m_locators[m_next + k]);
        if (row == rowOf.constEnd()) {
            // The snapshot keeps every row it saw: this cannot be.
            PQclear(batch);
            m_order.clear();
            m_failure = PQmakeEmptyPGresult(m_reader, PGRES_FATAL_ERROR);
            return false;
        }
        m_order.push_back(*row);
    }
    m_batch = batch;
    m_next += count;
    return true;
}

bool PostgresSortedRead::next()
{
    if (m_inBatch >= m_order.size()) {
        if (m_next >= m_locators.size() || !readBatch(nullptr))
            return false;
    }
    m_row = m_order[m_inBatch++];
    return true;
}

PGresult* PostgresSortedRead::takeFailure()
{
    return std::exchange(m_failure, nullptr);
}

int PostgresSortedRead::readsStarted()
{
    return pgsortedread::g_started;
}

}  // namespace ado
