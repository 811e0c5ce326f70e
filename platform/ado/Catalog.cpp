/*
 * Builds a table in one database from the description of a table in another, and copies its rows
 * across. Descriptions come from the shared database behind a connection; the SQL is written in
 * SQLite's forms first and, when the target is a PostgreSQL server, rewritten by
 * postgresStatement. Rows are then read from the source one at a time and inserted, with their
 * values converted first for a server. The table has to exist before its rows are copied, and each
 * writing method works inside a savepoint that it releases only after its last step.
 */
#include "platform/ado/Catalog.h"

#include "platform/ado/Connection.h"
#include "platform/ado/FieldInfo.h"
#include "platform/ado/PostgresSchema.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/Savepoint.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/ado/SqlValue.h"
#include "platform/ado/ValueConversion.h"

namespace ado {

namespace {

QStringList quotedNames(const QStringList& names)
{
    QStringList quoted;
    for (const QString& name : names)
        quoted << QuoteName(name);
    return quoted;
}

// Only the engine's own comparisons go into a declaration: a database made
// elsewhere may name collations this program does not register. A server
// knows the one that ignores letter case (as jet_thai) and no other.
bool isKnownCollation(const QString& collation, bool server)
{
    return collation.compare(QLatin1String("NOCASE"), Qt::CaseInsensitive) == 0
        || (!server && collation.compare(QLatin1String("RTRIM"), Qt::CaseInsensitive) == 0);
}

bool onServer(const SharedDatabase& db)
{
    return db.dialect() == SharedDatabase::Dialect::PostgreSql;
}

// A value read from a database file as a server's column of that type takes
// it: the file keeps whatever a row was given, the server only values of the
// column's type. Amounts and numbers (formatted texts too) become numbers,
// dates ISO text, Booleans -1/0; a value that is none raises an error naming
// the column.
SqlValue serverValue(const SqlValue& value, const CatalogColumn& column)
{
    // Null has no type to convert; whether the column takes it is decided by the insert.
    if (value.isNull())
        return value;
    // Only the name, type and size are filled in, so that the value goes through the same
    // conversion as one assigned to a recordset's field.
    FieldInfo field;
    field.name = column.name;
    field.type = column.type;
    field.definedSize = column.definedSize;
    return toStored(toVariant(value, field.type), field);
}

}  // namespace

Catalog::Catalog(Connection& connection) : m_db(connection.database())
{
    if (!m_db)
        raiseAdo(AdoErr::ObjectClosed, QStringLiteral("The connection is not open."));
}

QList<CatalogEntry> Catalog::entries() const
{
    return m_db->catalogEntries();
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
    std::optional<CatalogTable> table = m_db->catalogTable(name);
    if (!table)
        raiseAdo(AdoErr::UnknownTable, QStringLiteral("The database has no table %1.").arg(name));
    // The move is spelled out because returning a part of a local optional would otherwise copy
    // the whole description.
    return std::move(*table);
}

void Catalog::createTableLike(const CatalogTable& source)
{
    const bool server = onServer(*m_db);
    QStringList definitions;
    QString autoNumberColumn;
    for (const CatalogColumn& column : source.columns) {
        QString definition = QuoteName(column.name) + QLatin1Char(' ');
        // SQLite accepts AUTOINCREMENT only in this exact form, so the column's declared type,
        // collation and Null rule are not used here. The primary key is thereby declared with the
        // column.
        if (column.autoIncrement) {
            definition += QLatin1String("INTEGER PRIMARY KEY AUTOINCREMENT");
            autoNumberColumn = column.name;
        } else {
            definition += column.declaredType;
            // A collation that fails this test is dropped without an error, and the new column
            // compares by the database's default.
            if (isKnownCollation(column.collation, server))
                definition += QLatin1String(" COLLATE ") + column.collation.toUpper();
            if (!column.nullable)
                definition += QLatin1String(" NOT NULL");
            // The default is already SQL text and is appended unquoted: "0" gives DEFAULT 0.
            if (column.type == adCurrency && !column.defaultValue.isEmpty())
                definition += QLatin1String(" DEFAULT ") + column.defaultValue;
        }
        definitions << definition;
    }

    QStringList indexStatements;
    int unnamed = 0;
    for (const CatalogIndex& index : source.indexes) {
        if (index.primaryKey) {
            // A key on the auto-number column alone was declared with that column, and a second
            // PRIMARY KEY clause would make the statement fail. A key of several columns, or of
            // another column, is added here.
            if (!(index.columns.size() == 1 && index.columns[0] == autoNumberColumn))
                definitions << QLatin1String("PRIMARY KEY (") + quotedNames(index.columns).join(QLatin1String(", "))
                        + QLatin1Char(')');
            continue;
        }
        // The old merge leaves such indexes out of a new table.
        if (index.name.contains(QLatin1String("s_"), Qt::CaseInsensitive))
            continue;
        QString name = index.name;
        // SQLite reserves names that begin with "sqlite_" and refuses them in CREATE INDEX. The
        // indexes it made itself for UNIQUE constraints are therefore renamed and numbered: the
        // second one of SUPPLIER becomes SUPPLIER_unique2.
        if (name.startsWith(QLatin1String("sqlite_autoindex"), Qt::CaseInsensitive))
            name = source.name + QStringLiteral("_unique%1").arg(++unnamed);
        if (m_db->hasObjectNamed(name))
            name = source.name + QLatin1Char('_') + name;
        indexStatements << (index.unique ? QLatin1String("CREATE UNIQUE INDEX ") : QLatin1String("CREATE INDEX "))
                + QuoteName(name) + QLatin1String(" ON ") + QuoteName(source.name) + QLatin1String(" (")
                + quotedNames(index.columns).join(QLatin1String(", ")) + QLatin1Char(')');
    }

    QString createTable = QLatin1String("CREATE TABLE ") + QuoteName(source.name) + QLatin1String(" (")
        + definitions.join(QLatin1String(", ")) + QLatin1Char(')');
    if (server) {
        // The same declarations in the server's forms: identity columns,
        // jet_thai, numeric(19,4), names in lower case.
        createTable = postgresStatement(createTable, SchemaObject::Table);
        for (QString& statement : indexStatements)
            statement = postgresStatement(statement, SchemaObject::Index);
    }

    // The statements are complete, and translated for a server, before the savepoint opens, so a
    // declaration that cannot be translated raises before anything is changed.
    Savepoint whole(*m_db);
    m_db->exec(createTable);
    for (const QString& statement : indexStatements)
        m_db->exec(statement);
    whole.release();
}

qint64 Catalog::copyRows(Connection& source, const QString& tableName)
{
    const std::shared_ptr<SharedDatabase> from = source.database();
    if (!from)
        raiseAdo(AdoErr::ObjectClosed, QStringLiteral("The connection is not open."));
    // The column list is taken from the table here, not from the source: a column that only the
    // source has is not read.
    const CatalogTable target = table(tableName);
    const bool server = onServer(*m_db);
    QStringList columns;
    QList<CatalogColumn> written;
    for (const CatalogColumn& column : target.columns) {
        if (!column.autoIncrement) {
            columns << QuoteName(column.name);
            written << column;
        }
    }
    const QString list = columns.join(QLatin1String(", "));
    QStringList marks;
    // SQL parameters count from 1 while result columns count from 0: three columns give ?1, ?2, ?3
    // for values 0, 1, 2.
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
    // One buffer serves all rows; each row overwrites every element before it is bound.
    std::vector<SqlValue> values(size_t(columns.size()));
    while (reading.step()) {
        for (int i = 0; i < columns.size(); ++i) {
            const SqlValue read = reading.value(i);
            // The value is checked as it was read, before any conversion, and is identified by
            // table and column, as in SUPPLIER.NAME.
            requireStorable(read, target.name + QLatin1Char('.') + written[i].name);
            values[size_t(i)] = server ? serverValue(read, written[i]) : read;
        }
        writing.bindAll(values);
        writing.step();
        // A statement that has run must be reset before it can be bound and run for the next row.
        writing.reset();
        ++copied;
    }
    whole.release();
    return copied;
}

qint64 Catalog::createTableWithRows(const CatalogTable& source, Connection& from)
{
    // The savepoints of the two calls nest inside this one. If copying raises, this one is never
    // released, and the table just created is undone as well.
    Savepoint whole(*m_db);
    createTableLike(source);
    const qint64 copied = copyRows(from, source.name);
    whole.release();
    return copied;
}

}  // namespace ado
