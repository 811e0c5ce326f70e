/*
 * Translates ALTER, CREATE and DROP statements of the Jet dialect into a list of statements for
 * SQLite or PostgreSQL, to be run in the order given. statements() branches on the leading word;
 * the methods below it share one token stream, each consuming its own part. Where the target needs
 * a check first, failWhen() supplies a query that raises the error when it runs. Changing a
 * column's type on SQLite rebuilds the table, and is the one case here that reads the database
 * during translation.
 */
#include "platform/ado/JetDdlTranslator.h"

#include "platform/ado/JetSqlText.h"
#include "platform/ado/JetSyntaxError.h"
#include "platform/ado/JetTokenizer.h"
#include "platform/ado/PostgresSchema.h"
#include "platform/ado/Quoting.h"
#include "platform/ado/SharedDatabase.h"
#include "platform/vb/Error.h"

namespace ado {

namespace {

QString join(const QStringList& parts)
{
    return parts.join(QLatin1String(", "));
}

// The key columns of an index; on PostgreSQL with Null lowest.
QString indexKeys(const QStringList& columns, bool postgres)
{
    // SQLite sorts Null lowest by itself, while PostgreSQL puts it last in ascending order and
    // needs a key of another form.
    if (!postgres)
        return join(columns);
    QStringList keys;
    for (const QString& column : columns)
        keys << postgresIndexKey(column);
    return join(keys);
}

// Reads rows of a query on the schema, each as a list of texts.
QList<QStringList> queryRows(SharedDatabase* db, const char* sql, const QString& name)
{
    QList<QStringList> rows;
    // Database errors become the same error type that alterColumn throws itself, with position 0
    // as there is no token to point at.
    try {
        Statement statement = db->prepare(QString::fromUtf8(sql));
        statement.bind(1, SqlValue::text(name));
        // The rows are copied out and the statement ends with this function, so nothing here is
        // still reading the schema when the returned statements run.
        while (statement.step()) {
            QStringList row;
            for (int i = 0; i < statement.columnCount(); ++i)
                row << statement.value(i).toText();
            rows << row;
        }
    } catch (const vb::Error& error) {
        throw JetSyntaxError(error.description(), 0);
    }
    return rows;
}

// Words that end the type of a column in a CREATE TABLE text.
bool endsColumnType(const JetToken& token)
{
    // A type may have several words, so its end is found by what can follow it: in DOUBLE
    // PRECISION NOT NULL the type stops before NOT.
    static const char* const words[] = {"constraint", "primary", "not",        "null",      "unique", "check",
                                        "default",    "collate", "references", "generated", "as"};
    for (const char* word : words) {
        if (token.isWord(word))
            return true;
    }
    return token.isSymbol(",") || token.isSymbol(")");
}

}  // namespace

JetDdlTranslator::JetDdlTranslator(JetTokenStream& tokens, SharedDatabase* db, SqlTarget target)
    : m_tokens(tokens), m_db(db), m_target(target)
{
}

// Constraint and index names pass through here too, so a name compared with PostgreSQL's catalog
// as a text has to be lower-cased in the same way, as dropIndexOnPostgres does.
QString JetDdlTranslator::name(const QString& name) const
{
    // As the converted schema names them: lower case, quoted.
    return postgres() ? QuoteName(name.toLower()) : JetSqlText::name(name);
}

// PostgreSQL's type is derived from the SQLite declaration, so both targets start from one reading
// of the Jet type.
QString JetDdlTranslator::typeSql(const JetTypeName::Declaration& type) const
{
    return postgres() ? postgresColumnType(type.sql) : type.sql;
}

bool JetDdlTranslator::startsDdl(const JetToken& first)
{
    return first.isWord("alter") || first.isWord("create") || first.isWord("drop");
}

QStringList JetDdlTranslator::statements()
{
    QStringList result;
    if (m_tokens.acceptWord("alter")) {
        m_tokens.expectWord("table");
        result = alterTable();
    } else if (m_tokens.acceptWord("create")) {
        // Only peeked at, as createTable takes the word itself. Anything else goes to createIndex,
        // which also reads an optional UNIQUE and raises if INDEX does not follow.
        if (m_tokens.peek().isWord("table"))
            result = createTable();
        else
            result = createIndex();
    } else if (m_tokens.acceptWord("drop")) {
        if (m_tokens.acceptWord("table"))
            result << QLatin1String("DROP TABLE ") + name(m_tokens.expectName("a table name"));
        else
            result = dropIndex();
    } else {
        m_tokens.fail(QStringLiteral("ALTER, CREATE or DROP expected"));
    }
    // Runs after each branch, so text left over behind a complete statement raises instead of
    // being ignored.
    m_tokens.expectStatementEnd();
    return result;
}

QStringList JetDdlTranslator::alterTable()
{
    const QString table = m_tokens.expectName("a table name");
    const QString alter = QLatin1String("ALTER TABLE ") + name(table);
    QStringList result;

    if (m_tokens.acceptWord("add")) {
        // Tested before the optional COLUMN, or the word CONSTRAINT would be read as the name of a
        // new column.
        if (m_tokens.acceptWord("constraint")) {
            const QString constraint = m_tokens.expectName("a constraint name");
            const bool primaryKey = m_tokens.acceptWord("primary");
            if (primaryKey)
                m_tokens.expectWord("key");
            else
                m_tokens.expectWord("unique");
            const QStringList columns = indexColumns();
            if (primaryKey) {
                QStringList nulls;
                for (const QString& column : columns)
                    nulls << (postgres() ? QString(column).remove(QLatin1String(" DESC")) : name(column))
                            + QLatin1String(" IS NULL");
                // A unique index lets Nulls in, which a primary key must not hold, so the rows
                // already in the table are checked before the index is made.
                result << failWhen(QLatin1String("FROM ") + name(table) + QLatin1String(" WHERE ")
                                       + nulls.join(QLatin1String(" OR ")),
                                   QStringLiteral("Index or primary key cannot contain a Null value."));
            }
            // SQLite keeps a table's keys in its CREATE TABLE; a unique index
            // refuses the same rows and keeps the constraint's name.
            result << QLatin1String("CREATE UNIQUE INDEX ") + name(constraint) + QLatin1String(" ON ")
                    + name(table) + QLatin1String(" (") + indexKeys(columns, postgres()) + QLatin1Char(')');
            return result;
        }
        m_tokens.acceptWord("column");
        QStringList added;  // on PostgreSQL, all in one ALTER TABLE
        // ADD A LONG, B LONG becomes two statements on SQLite, which adds one column per ALTER
        // TABLE, and one statement with two ADD COLUMN parts on PostgreSQL.
        do {
            const Column column = columnDefinition();
            // SQLite cannot add a PRIMARY KEY column to an existing table; the statement is
            // refused for both targets alike.
            if (column.type.autoNumber || column.primaryKey)
                m_tokens.fail(QStringLiteral("a key or auto-number column cannot be added to a table"));
            QString definition = name(column.name) + QLatin1Char(' ') + typeSql(column.type);
            QString defaultValue = column.defaultValue;
            // A written DEFAULT NULL counts as no default here: NOT NULL DEFAULT NULL ends up as
            // NOT NULL DEFAULT 0, or DEFAULT '' for a text type.
            if (column.notNull) {
                definition += QLatin1String(" NOT NULL");
                // SQLite needs a default to give the rows already there.
                if (defaultValue.isEmpty() || defaultValue.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0)
                    defaultValue = column.type.text ? QStringLiteral("''") : QStringLiteral("0");
            }
            if (!defaultValue.isEmpty())
                definition += QLatin1String(" DEFAULT ") + defaultValue;
            if (postgres())
                added << QLatin1String("ADD COLUMN ") + definition;
            else
                result << alter + QLatin1String(" ADD COLUMN ") + definition;
            // SQLite refuses UNIQUE inside ADD COLUMN, so it becomes an index of its own. Without
            // a constraint name it is called after table and column: Code added to Items gives
            // Items_Code.
            if (column.unique) {
                const QString index = column.constraintName.isEmpty() ? table + QLatin1Char('_') + column.name
                                                                      : column.constraintName;
                result << QLatin1String("CREATE UNIQUE INDEX ") + name(index) + QLatin1String(" ON ")
                        + name(table) + QLatin1String(" (") + indexKeys({name(column.name)}, postgres())
                        + QLatin1Char(')');
            }
        } while (m_tokens.acceptSymbol(","));
        // Put in front, because the unique indexes collected in the loop name columns that this
        // statement creates.
        if (!added.isEmpty())
            result.prepend(alter + QLatin1Char(' ') + added.join(QLatin1String(", ")));
        return result;
    }

    if (m_tokens.acceptWord("alter")) {
        m_tokens.acceptWord("column");
        return postgres() ? alterColumnOnPostgres(table) : alterColumn(table);
    }

    if (m_tokens.acceptWord("drop")) {
        if (m_tokens.acceptWord("constraint")) {
            const QString constraint = m_tokens.expectName("a constraint name");
            const QString message =
                QStringLiteral("Cannot find the constraint '%1' on the table '%2'.").arg(constraint, table);
            if (postgres())
                return {dropIndexOnPostgres(constraint, table, message)};
            // On SQLite, ADD CONSTRAINT has made a unique index, so that is what is looked for and
            // dropped. DROP INDEX names no table, hence the separate check that the index belongs
            // to this one; NOCASE because Jet names ignore letter case.
            result << failWhen(QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'index' "
                                              "AND name = %1 COLLATE NOCASE AND tbl_name = %2 COLLATE NOCASE)")
                                   .arg(QuoteText(constraint), QuoteText(table)),
                               message);
            result << QLatin1String("DROP INDEX ") + name(constraint);
            return result;
        }
        m_tokens.acceptWord("column");
        result << alter + QLatin1String(" DROP COLUMN ") + name(m_tokens.expectName("a column name"));
        return result;
    }

    m_tokens.fail(QStringLiteral("ADD, ALTER or DROP expected"));
}

// Takes the clauses in whatever order they come and stops at the first token that starts none of
// them, usually the comma or closing parenthesis, which stays in the stream for the caller. When
// clauses contradict each other the later one counts: NULL after NOT NULL clears the flag again.
JetDdlTranslator::Column JetDdlTranslator::columnDefinition()
{
    Column column;
    column.name = m_tokens.expectName("a column name");
    column.type = typeDeclaration();
    while (true) {
        // WITH COMPRESSION and its short form WITH COMP are read and dropped, and leave no trace
        // in the column. Another word after WITH raises.
        if (m_tokens.acceptWord("with")) {
            // Unicode compression is a storage detail of the old engine.
            if (!m_tokens.acceptWord("compression"))
                m_tokens.expectWord("comp");
        } else if (m_tokens.acceptWord("not")) {
            m_tokens.expectWord("null");
            column.notNull = true;
        } else if (m_tokens.acceptWord("null")) {
            column.notNull = false;
        } else if (m_tokens.acceptWord("default")) {
            column.defaultValue = defaultLiteral();
        } else if (m_tokens.acceptWord("constraint")) {
            // Kept for alterTable, which gives this name to the index of an added UNIQUE column.
            column.constraintName = m_tokens.expectName("a constraint name");
        } else if (m_tokens.acceptWord("primary")) {
            m_tokens.expectWord("key");
            column.primaryKey = true;
        } else if (m_tokens.acceptWord("unique")) {
            column.unique = true;
        } else {
            return column;
        }
    }
}

JetTypeName::Declaration JetDdlTranslator::typeDeclaration()
{
    // The type's token is kept so that failAt can point at it, although the stream may be past the
    // size by then.
    const JetToken& type = m_tokens.peek();
    if (type.kind != JetToken::Kind::Word)
        m_tokens.fail(QStringLiteral("a column type expected"));
    m_tokens.take();
    // Stays -1 when no size is written, which sets a plain TEXT apart from TEXT(20).
    int size = -1;
    if (m_tokens.acceptSymbol("(")) {
        size = m_tokens.expectCount("a size");
        m_tokens.expectSymbol(")");
    }
    const std::optional<JetTypeName::Declaration> declaration = JetTypeName::sqliteDeclaration(type.text, size);
    if (!declaration)
        m_tokens.failAt(type, QStringLiteral("the column type %1 is not supported").arg(type.text));
    return *declaration;
}

QString JetDdlTranslator::defaultLiteral()
{
    // Only literals are accepted, not expressions. The result is SQL text again: a string is
    // quoted anew, so an apostrophe inside it survives, and True becomes -1, its value in Jet.
    const JetToken& token = m_tokens.take();
    switch (token.kind) {
    case JetToken::Kind::Number:
        return token.text;
    case JetToken::Kind::String:
    case JetToken::Kind::QuotedString:
        return QuoteText(token.text);
    case JetToken::Kind::Symbol:
        // A sign and its number are two tokens, put together again here as in -5. A minus before
        // anything else leaves the switch and ends in the failure below.
        if (token.isSymbol("-") && m_tokens.peek().kind == JetToken::Kind::Number)
            return QLatin1Char('-') + m_tokens.take().text;
        break;
    case JetToken::Kind::Word:
        if (token.isWord("null"))
            return QStringLiteral("NULL");
        if (token.isWord("true"))
            return QStringLiteral("-1");
        if (token.isWord("false"))
            return QStringLiteral("0");
        break;
    default:
        break;
    }
    m_tokens.failAt(token, QStringLiteral("a default value expected"));
}

// Returns the names already quoted for the target, with " DESC" appended where it is asked for.
// ASC is the default in both databases, so it is read and dropped. At least one column is
// required, as the loop reads a name before it looks for a comma.
QStringList JetDdlTranslator::indexColumns()
{
    QStringList columns;
    m_tokens.expectSymbol("(");
    do {
        QString column = name(m_tokens.expectName("a column name"));
        if (m_tokens.acceptWord("desc"))
            column += QLatin1String(" DESC");
        else
            m_tokens.acceptWord("asc");
        columns << column;
    } while (m_tokens.acceptSymbol(","));
    m_tokens.expectSymbol(")");
    return columns;
}

QStringList JetDdlTranslator::createIndex()
{
    const bool unique = m_tokens.acceptWord("unique");
    m_tokens.expectWord("index");
    const QString index = m_tokens.expectName("an index name");
    m_tokens.expectWord("on");
    const QString table = m_tokens.expectName("a table name");
    const QStringList columns = indexColumns();
    // Options such as WITH PRIMARY or WITH DISALLOW NULL change what an index enforces, so they
    // raise instead of being skipped as WITH COMPRESSION is for a column.
    if (m_tokens.peek().isWord("with"))
        m_tokens.fail(QStringLiteral("index options are not supported"));
    return {(unique ? QLatin1String("CREATE UNIQUE INDEX ") : QLatin1String("CREATE INDEX ")) + name(index)
            + QLatin1String(" ON ") + name(table) + QLatin1String(" (") + indexKeys(columns, postgres())
            + QLatin1Char(')')};
}

QStringList JetDdlTranslator::dropIndex()
{
    m_tokens.expectWord("index");
    const QString index = m_tokens.expectName("an index name");
    m_tokens.expectWord("on");
    const QString table = m_tokens.expectName("a table name");
    const QString message = QStringLiteral("Cannot find the index '%1' on the table '%2'.").arg(index, table);
    // One block that tests and drops is enough on PostgreSQL; SQLite gets two statements, the
    // check and then the drop.
    if (postgres())
        return {dropIndexOnPostgres(index, table, message)};
    // Index names belong to their table in the old engine; in SQLite they
    // are global, so the table is checked before the index goes.
    return {failWhen(QStringLiteral("WHERE NOT EXISTS (SELECT 1 FROM sqlite_schema WHERE type = 'index' "
                                    "AND name = %1 COLLATE NOCASE AND tbl_name = %2 COLLATE NOCASE)")
                         .arg(QuoteText(index), QuoteText(table)),
                     message),
            QLatin1String("DROP INDEX ") + name(index)};
}

QStringList JetDdlTranslator::createTable()
{
    m_tokens.expectWord("table");
    const QString table = m_tokens.expectName("a table name");
    m_tokens.expectSymbol("(");
    QStringList definitions;
    // Named unique constraints become separate indexes after the CREATE TABLE. Inside it, SQLite
    // would make an automatic index that does not carry the constraint's name and cannot be
    // dropped by DROP INDEX.
    QStringList indexes;
    do {
        if (m_tokens.acceptWord("constraint")) {
            const QString constraint = m_tokens.expectName("a constraint name");
            if (m_tokens.acceptWord("primary")) {
                m_tokens.expectWord("key");
                // Uses the plain column list and not indexKeys, since a PRIMARY KEY constraint
                // takes column names and no expressions.
                definitions << QLatin1String("CONSTRAINT ") + name(constraint) + QLatin1String(" PRIMARY KEY (")
                        + join(indexColumns()) + QLatin1Char(')');
            } else {
                m_tokens.expectWord("unique");
                indexes << QLatin1String("CREATE UNIQUE INDEX ") + name(constraint) + QLatin1String(" ON ")
                        + name(table) + QLatin1String(" (") + indexKeys(indexColumns(), postgres())
                        + QLatin1Char(')');
            }
            // In a do-while loop this goes to the condition, so the comma after the constraint is
            // still taken.
            continue;
        }
        const Column column = columnDefinition();
        QString definition = name(column.name) + QLatin1Char(' ') + typeSql(column.type);
        // For an auto-number column neither PRIMARY KEY nor NOT NULL is added here; its definition
        // relies on what typeSql gives.
        if (column.primaryKey && !column.type.autoNumber)
            definition += QLatin1String(" PRIMARY KEY");
        if (column.notNull && !column.type.autoNumber)
            definition += QLatin1String(" NOT NULL");
        if (!column.defaultValue.isEmpty())
            definition += QLatin1String(" DEFAULT ") + column.defaultValue;
        if (column.unique)
            definition += QLatin1String(" UNIQUE");
        definitions << definition;
    } while (m_tokens.acceptSymbol(","));
    m_tokens.expectSymbol(")");
    // The table comes first, as the indexes behind it refer to it.
    return QStringList{QLatin1String("CREATE TABLE ") + name(table) + QLatin1String(" (")
                       + join(definitions) + QLatin1Char(')')}
    + indexes;
}

// SQLite has no statement that changes a column's type. So the table is created again under
// another name with the new type, filled from the old one and renamed into its place. This method
// only reads the database; the returned statements do the work, and they fit the schema as it was
// read here, so nothing should change it in between.
QStringList JetDdlTranslator::alterColumn(const QString& table)
{
    const QString column = m_tokens.expectName("a column name");
    const JetTypeName::Declaration type = typeDeclaration();
    QString declaration = typeSql(type);
    if (type.autoNumber)
        m_tokens.fail(QStringLiteral("a column cannot become an auto-number column"));
    if (!m_db)
        m_tokens.fail(QStringLiteral("ALTER COLUMN needs the database it changes"));

    const QList<QStringList> tables = queryRows(
        m_db, "SELECT name, sql FROM sqlite_schema WHERE type = 'table' AND name = ?1 COLLATE NOCASE", table);
    if (tables.isEmpty())
        throw JetSyntaxError(QStringLiteral("no such table: %1").arg(table), 0);
    // The spelling of the schema is used from here on, because the later queries compare the
    // table's name without NOCASE.
    const QString storedName = tables[0][0];
    const QString createSql = tables[0][1];

    // Find the column in the stored CREATE TABLE text and put the new type
    // in place of the old one, keeping everything else as it was written:
    // CREATE TABLE name ( element, element, ... ).
    const std::vector<JetToken> tokens = JetTokenizer::tokenize(createSql);
    const size_t count = tokens.size();
    size_t open = 0;
    // The first parenthesis opens the list of columns, and the token before it is the table's
    // name. That token is replaced below, so a parenthesis at index 0 is refused as well as a
    // missing one.
    while (open < count && !tokens[open].isSymbol("("))
        ++open;
    if (open == 0 || open >= count)
        throw JetSyntaxError(QStringLiteral("the table %1 cannot be read").arg(table), 0);
    int typeStart = -1;
    int typeEnd = -1;
    bool hasCollation = false;
    bool rowidKey = false;
    // Each round covers one element, from i up to the comma or closing parenthesis at stop. Depth
    // keeps inner commas out: in Price DECIMAL(10,2) the comma stands at depth 1 and does not end
    // the element.
    for (size_t i = open + 1; i < count;) {
        size_t stop = i;
        for (int depth = 0; stop < count; ++stop) {
            const JetToken& token = tokens[stop];
            if (depth == 0 && (token.isSymbol(",") || token.isSymbol(")")))
                break;
            depth += token.isSymbol("(") ? 1 : token.isSymbol(")") ? -1 : 0;
        }
        const JetToken& first = tokens[i];
        // An element that starts with one of these words is a constraint of the table and not a
        // column, so its first word is not compared with the column's name.
        const bool constraint = first.isWord("constraint") || first.isWord("primary") || first.isWord("unique")
            || first.isWord("check") || first.isWord("foreign");
        if (!constraint && first.text.compare(column, Qt::CaseInsensitive) == 0) {
            size_t typeTo = i + 1;
            for (int depth = 0; typeTo < stop; ++typeTo) {
                const JetToken& token = tokens[typeTo];
                if (depth == 0 && endsColumnType(token))
                    break;
                depth += token.isSymbol("(") ? 1 : token.isSymbol(")") ? -1 : 0;
            }
            // The type runs from the first token after the name to the last one before a
            // constraint. A column without a type gives an empty range just behind its name, where
            // the new type is inserted.
            typeStart = typeTo > i + 1 ? tokens[i + 1].position : first.end;
            typeEnd = typeTo > i + 1 ? tokens[typeTo - 1].end : first.end;
            for (size_t k = i + 1; k < stop; ++k) {
                hasCollation = hasCollation || tokens[k].isWord("collate");
                rowidKey = rowidKey || (tokens[k].isWord("primary") && tokens[i + 1].isWord("integer"));
            }
            break;
        }
        // A closing parenthesis or the end of the text means that this was the last element.
        if (stop >= count || !tokens[stop].isSymbol(","))
            break;
        i = stop + 1;
    }
    if (typeStart < 0)
        throw JetSyntaxError(QStringLiteral("no such column: %1.%2").arg(table, column), 0);
    // INTEGER PRIMARY KEY makes a column SQLite's rowid, from which new rows get their numbers;
    // any other type would end that.
    if (rowidKey)
        throw JetSyntaxError(QStringLiteral("the type of the key column %1.%2 cannot change").arg(table, column), 0);
    // The old COLLATE clause lies behind the replaced range and stays in the text, so the new
    // declaration must not bring a second one.
    if (hasCollation)
        declaration.remove(QLatin1String(" COLLATE NOCASE"));

    const QString rebuilt = QStringLiteral("jet_rebuild");
    const QString quotedTable = name(storedName);
    QString newSql = createSql;
    // The type is replaced before the table's name because it stands further right: the positions
    // of the name, measured in the original text, then still hold. With no old type a space is put
    // in front, so "(A, B TEXT)" becomes "(A REAL, B TEXT)".
    newSql.replace(typeStart, typeEnd - typeStart, (typeEnd > typeStart ? QString() : QStringLiteral(" ")) + declaration);
    // The table's name is the token just before the opening parenthesis.
    const JetToken& nameToken = tokens[open - 1];
    newSql.replace(nameToken.position, nameToken.end - nameToken.position, rebuilt);

    QStringList result;
    // SQLite does not enforce a declared length, so existing texts are measured. With a size of
    // 20, a text of 21 characters makes this query raise, ahead of the statements that rebuild the
    // table.
    if (type.size > 0) {
        result << failWhen(QStringLiteral("FROM %1 WHERE length(%2) > %3")
                               .arg(quotedTable, name(column))
                               .arg(type.size),
                           QStringLiteral("The column %1.%2 holds texts longer than %3 characters.")
                               .arg(storedName, column)
                               .arg(type.size));
    }
    result << newSql;
    // Columns are matched by position, which works because the new table keeps them all in their
    // old order.
    result << QStringLiteral("INSERT INTO %1 SELECT * FROM %2").arg(rebuilt, quotedTable);
    // An auto-number counter goes on from where it was, not from the largest row.
    const bool hasCounters =
        !queryRows(m_db, "SELECT 1 FROM sqlite_schema WHERE name = ?1", QStringLiteral("sqlite_sequence")).isEmpty();
    // sqlite_sequence exists only once the database has had an AUTOINCREMENT table; without the
    // test the query on it could not be prepared.
    const QList<QStringList> counters = hasCounters
        ? queryRows(m_db, "SELECT seq FROM sqlite_sequence WHERE name = ?1", storedName)
        : QList<QStringList>();
    // DROP TABLE takes indexes and triggers with it, so their texts are read beforehand. Automatic
    // indexes of PRIMARY KEY and UNIQUE have no sql and come back with the new table.
    const QList<QStringList> others = queryRows(
        m_db, "SELECT sql FROM sqlite_schema WHERE tbl_name = ?1 AND type IN ('index', 'trigger') AND sql IS NOT NULL",
        storedName);
    if (!counters.isEmpty()) {
        // Stands after the copy, which moves the counter itself, and before the rename, while the
        // counter is still listed under the temporary name. SQLite's rename then carries it over
        // to the final one.
        result << QStringLiteral("UPDATE sqlite_sequence SET seq = %1 WHERE name = '%2'")
                      .arg(counters[0][0].toLongLong())
                      .arg(rebuilt);
    }
    result << QLatin1String("DROP TABLE ") + quotedTable;
    result << QStringLiteral("ALTER TABLE %1 RENAME TO %2").arg(rebuilt, quotedTable);
    // Run after the rename, as the stored texts name the original table.
    for (const QStringList& other : others)
        result << other[0];
    return result;
}

// source is a FROM with a WHERE, or a WHERE alone, which stands for one row when it is true. With
// no row the function in the select list is not called and the statement does nothing; the first
// row calls it with the message. The connection must therefore provide jet_fail on SQLite and
// jet_raise on PostgreSQL.
QString JetDdlTranslator::failWhen(const QString& source, const QString& message) const
{
    if (postgres())
        return QStringLiteral("SELECT jet_raise(%1, NULL) %2 LIMIT 1").arg(QuoteText(message), source);
    return QStringLiteral("SELECT jet_fail(%1) %2 LIMIT 1").arg(QuoteText(message), source);
}

// PostgreSQL changes the type in place, so nothing is copied and neither indexes nor counters have
// to be made again. The column and type are read from the stream just as alterColumn reads them.
QStringList JetDdlTranslator::alterColumnOnPostgres(const QString& table)
{
    const QString column = m_tokens.expectName("a column name");
    const JetTypeName::Declaration type = typeDeclaration();
    if (type.autoNumber)
        m_tokens.fail(QStringLiteral("a column cannot become an auto-number column"));
    QStringList result;
    // The cast to text lets the length be measured whatever type the column has now.
    if (type.size > 0) {
        result << failWhen(QStringLiteral("FROM %1 WHERE length(CAST(%2 AS text)) > %3")
                               .arg(name(table), name(column))
                               .arg(type.size),
                           QStringLiteral("The column %1.%2 holds texts longer than %3 characters.")
                               .arg(table, column)
                               .arg(type.size));
    }
    // Texts become numbers as the old engine reads them; one that is no
    // number fails the change.
    const QString value = type.text ? QStringLiteral("CAST(%1 AS text)").arg(name(column))
                                    : QStringLiteral("jet_operand(CAST(%1 AS text), %2)")
                                          .arg(name(column), QuoteText(QStringLiteral("ALTER COLUMN ") + column));
    const QString pgType = typeSql(type);
    // USING is needed because PostgreSQL does not turn texts into numbers by itself in a type
    // change. The collation belongs to the column's type, but CAST takes a bare type name, so it
    // is removed there.
    result << QStringLiteral("ALTER TABLE %1 ALTER COLUMN %2 TYPE %3 USING CAST(%4 AS %5)")
                  .arg(name(table), name(column), pgType, value,
                       QString(pgType).remove(QLatin1String(" COLLATE jet_thai")));
    return result;
}

// The constraint is tried first, because PostgreSQL refuses DROP INDEX for an index that a
// constraint owns. to_regclass gives Null for an unknown table, so both tests then fail and the
// message is raised.
QString JetDdlTranslator::dropIndexOnPostgres(const QString& index, const QString& table, const QString& message) const
{
    // The index or the constraint of that name on that table, whichever it
    // is. The block's body is a quoted text, not a dollar-quoted one: the
    // ";" inside it then cannot be read as the end of the statement.
    const QString body =
        QStringLiteral(
            "BEGIN "
            "IF EXISTS (SELECT 1 FROM pg_constraint WHERE conname = %1 AND conrelid = to_regclass(%2)) THEN "
            "ALTER TABLE %3 DROP CONSTRAINT %4; "
            "ELSIF EXISTS (SELECT 1 FROM pg_index i JOIN pg_class c ON c.oid = i.indexrelid "
            "WHERE c.relname = %1 AND i.indrelid = to_regclass(%2) AND c.relnamespace = current_schema()::regnamespace) THEN "
            "DROP INDEX %4; "
            "ELSE PERFORM jet_raise(%5, NULL); END IF; END")
            .arg(QuoteText(index.toLower()), QuoteText(name(table)), name(table), name(index), QuoteText(message));
    // The names and the message inside the body are quoted already; this second quoting doubles
    // their apostrophes, and DO reads them as single ones again.
    return QLatin1String("DO ") + QuoteText(body);
}

}  // namespace ado
