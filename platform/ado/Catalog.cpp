#include "platform/ado/Catalog.h"

#include "platform/ado/Connection.h"
#include "platform/ado/FieldInfo.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Savepoint.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/SqlValue.h"

#include <sqlite3.h>

namespace ado {

namespace {

QString columnText(const Statement& statement, int column)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(statement.get(), column)));
}

// Rows of a query on the schema with one bound name, each as texts.
QList<QStringList> schemaRows(SharedDatabase& db, const QString& sql, const QString& name = {})
{
    Statement statement = db.prepare(sql);
    if (statement.parameterCount() > 0)
        statement.bind(1, SqlValue::text(name));
    QList<QStringList> rows;
    while (statement.step()) {
        QStringList row;
        for (int i = 0; i < statement.columnCount(); ++i)
            row << columnText(statement, i);
        rows << row;
    }
    return rows;
}

QStringList quotedNames(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QuoteName(name);
    return quoted;
}

// Only the engine's own comparisons go into a declaration: a database made
// elsewhere may name collations this program does not register.
bool isKnownCollation(const QString& collation)
{
    return collation.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0
        || collation.compare(QLatin1String("RTRIM"), Qt::CaseInsensitive) == 0;
}

}  // namespace

Catalog::Catalog(Connection& connection) : m_db(connection.database())
{
    if (!m_db)
        raiseAdo(AdoErr::ObjectClosed, QStringLiteral("The connection is not open."));
}

QList<CatalogEntry> Catalog::entries() const
{
    QList<CatalogEntry> entries;
    const auto rows = schemaRows(
        *m_db, QStringLiteral("SELECT name, type FROM sqlite_schema WHERE type IN ('table', 'view') ORDER BY name"));
    for (const QStringList& row : rows) {
        QString type = QStringLiteral("TABLE");
        if (row[1] == QLatin1String("view"))
            type = QStringLiteral("VIEW");
        else if (row[0].startsWith(QLatin1String("sqlite_"), Qt::CaseInsensitive))
            type = QStringLiteral("SYSTEM TABLE");
        entries << CatalogEntry{row[0], type};
    }
    return entries;
}

QStringList Catalog::tableNames() const
{
    QStringList names;
    for (const CatalogEntry& entry : entries()) {
        if (entry.isUserTable())
            names << entry.name;
    }
    return names;
}

CatalogTable Catalog::table(const QString& name) const
{
    const auto found = schemaRows(
        *m_db, QStringLiteral("SELECT name FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE"), name);
    if (found.isEmpty())
        raiseAdo(AdoErr::UnknownTable, QStringLiteral("The database has no table %1.").arg(name));
    CatalogTable table;
    table.name = found[0][0];
    const QByteArray tableName = table.name.toUtf8();

    QStringList keyColumns;
    Statement columns = m_db->prepare(QStringLiteral(
        "SELECT name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?1) ORDER BY cid"));
    columns.bind(1, SqlValue::text(table.name));
    while (columns.step()) {
        CatalogColumn column;
        column.name = columnText(columns, 0);
        column.declaredType = columnText(columns, 1);
        column.nullable = sqlite3_column_int(columns.get(), 2) == 0;
        column.defaultValue = columnText(columns, 3);
        const int keyPosition = sqlite3_column_int(columns.get(), 4);
        if (keyPosition > 0) {
            while (keyColumns.size() < keyPosition)
                keyColumns << QString();
            keyColumns[keyPosition - 1] = column.name;
        }
        const QByteArray columnName = column.name.toUtf8();
        const char* collation = nullptr;
        int autoIncrement = 0;
        sqlite3_table_column_metadata(m_db->handle(), nullptr, tableName.constData(), columnName.constData(), nullptr,
                                      &collation, nullptr, nullptr, &autoIncrement);
        if (collation && QLatin1String(collation) != QLatin1String("BINARY"))
            column.collation = QString::fromUtf8(collation);
        column.autoIncrement = autoIncrement != 0;
        const FieldInfo field = FieldInfo::fromDeclaredType(column.name, column.declaredType, !column.nullable);
        column.type = field.type;
        column.definedSize = field.definedSize;
        table.columns << column;
    }

    bool keyIndexListed = false;
    const auto indexes = schemaRows(
        *m_db, QStringLiteral("SELECT name, \"unique\", origin FROM pragma_index_list(?1) ORDER BY name"), table.name);
    for (const QStringList& row : indexes) {
        CatalogIndex index;
        index.name = row[0];
        index.unique = row[1] == QLatin1String("1");
        index.primaryKey = row[2] == QLatin1String("pk");
        for (const QStringList& column :
             schemaRows(*m_db, QStringLiteral("SELECT name FROM pragma_index_info(?1) ORDER BY seqno"), index.name))
            index.columns << column[0];
        if (index.primaryKey) {
            index.name = QStringLiteral("PrimaryKey");
            keyIndexListed = true;
        }
        table.indexes << index;
    }
    // A whole-number key is the row number itself and has no index of its own.
    if (!keyIndexListed && !keyColumns.isEmpty())
        table.indexes.prepend(CatalogIndex{QStringLiteral("PrimaryKey"), true, true, keyColumns});
    return table;
}

void Catalog::createTableLike(const CatalogTable& source)
{
    QStringList definitions;
    QString autoNumberColumn;
    for (const CatalogColumn& column : source.columns) {
        QString definition = QuoteName(column.name) + QLatin1Char(' ');
        if (column.autoIncrement) {
            definition += QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT");
            autoNumberColumn = column.name;
        } else {
            definition += column.declaredType;
            if (isKnownCollation(column.collation))
                definition += QLatin1String(" COLLATE ") + column.collation.toUpper();
            if (!column.nullable)
                definition += QLatin1String(" NOT NULL");
            if (column.type == adCurrency && !column.defaultValue.isEmpty())
                definition += QLatin1String(" DEFAULT ") + column.defaultValue;
        }
        definitions << definition;
    }

    QStringList indexStatements;
    int unnamed = 0;
    for (const CatalogIndex& index : source.indexes) {
        if (index.primaryKey) {
            if (!(index.columns.size() == 1 && index.columns[0] == autoNumberColumn))
                definitions << QLatin1String("PRIMARY KEY (") + quotedNames(index.columns).join(QLatin1String(", "))
                        + QLatin1Char(')');
            continue;
        }
        // The old merge leaves such indexes out of a new table.
        if (index.name.contains(QLatin1String("s_"), Qt::CaseInsensitive))
            continue;
        QString name = index.name;
        if (name.startsWith(QLatin1String("sqlite_autoindex"), Qt::CaseInsensitive))
            name = source.name + QStringLiteral("_unique%1").arg(++unnamed);
        if (!schemaRows(*m_db, QStringLiteral("SELECT 1 FROM sqlite_schema WHERE name = ?1 COLLATE NOCASE"), name)
                 .isEmpty())
            name = source.name + QLatin1Char('_') + name;
        indexStatements << (index.unique ? QLatin1String("CREATE UNIQUE INDEX ") : QLatin1String("CREATE INDEX "))
                + QuoteName(name) + QLatin1String(" ON ") + QuoteName(source.name) + QLatin1String(" (")
                + quotedNames(index.columns).join(QLatin1String(", ")) + QLatin1Char(')');
    }

    Savepoint whole(*m_db);
    m_db->exec(QLatin1String("CREATE TABLE ") + QuoteName(source.name) + QLatin1String(" (")
               + definitions.join(QLatin1String(", ")) + QLatin1Char(')'));
    for (const QString& statement : indexStatements)
        m_db->exec(statement);
    whole.release();
}

qint64 Catalog::copyRows(Connection& source, const QString& tableName)
{
    const std::shared_ptr<SharedDatabase> from = source.database();
    if (!from)
        raiseAdo(AdoErr::ObjectClosed, QStringLiteral("The connection is not open."));
    const CatalogTable target = table(tableName);
    QStringList columns;
    for (const CatalogColumn& column : target.columns) {
        if (!column.autoIncrement)
            columns << QuoteName(column.name);
    }
    const QString list = columns.join(QLatin1String(", "));
    QStringList marks;
    for (int i = 1; i <= columns.size(); ++i)
        marks << QLatin1Char('?') + QString::number(i);

    // A table of nothing but an auto-number: one new row for each row there.
    const QString read = columns.isEmpty() ? QStringLiteral("SELECT 1 FROM ") + QuoteName(target.name)
                                           : QLatin1String("SELECT ") + list + QLatin1String(" FROM ")
                                                 + QuoteName(target.name);
    const QString write = columns.isEmpty()
                              ? QLatin1String("INSERT INTO ") + QuoteName(target.name) + QLatin1String(" DEFAULT VALUES")
                              : QLatin1String("INSERT INTO ") + QuoteName(target.name) + QLatin1String(" (") + list
                                    + QLatin1String(") VALUES (") + marks.join(QLatin1String(", ")) + QLatin1Char(')');
    Statement reading = from->prepare(read);
    Statement writing = m_db->prepare(write);
    Savepoint whole(*m_db);
    qint64 copied = 0;
    std::vector<SqlValue> values(size_t(columns.size()));
    while (reading.step()) {
        for (int i = 0; i < columns.size(); ++i)
            values[size_t(i)] = SqlValue::fromColumn(reading.get(), i);
        writing.bindAll(values);
        writing.step();
        writing.reset();
        ++copied;
    }
    whole.release();
    return copied;
}

qint64 Catalog::createTableWithRows(const CatalogTable& source, Connection& from)
{
    Savepoint whole(*m_db);
    createTableLike(source);
    const qint64 copied = copyRows(from, source.name);
    whole.release();
    return copied;
}

}  // namespace ado
