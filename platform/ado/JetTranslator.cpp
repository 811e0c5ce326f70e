#include "platform/ado/JetTranslator.h"

#include "platform/ado/JetSchemaFacts.h"
#include "platform/ado/JetSqlText.h"
#include "platform/ado/JetTranslatorParts.h"
#include "platform/ado/Quoting.h"

namespace ado {

using jettranslation::isClauseWord;
using jettranslation::parenthesised;

JetTranslator::JetTranslator(JetTokenStream& tokens, SqlTarget target, JetSchemaFacts* facts)
    : JetExpressionTranslator(tokens, target), m_facts(facts)
{
    m_subquery = [this](SelectRole role) { return select(role); };
}

QString JetTranslator::statement()
{
    QString sql;
    const JetToken& first = m_tokens.peek();
    if (first.isWord("select"))
        sql = select(SelectRole::Statement);
    else if (first.isWord("update"))
        sql = update();
    else if (first.isWord("delete"))
        sql = deleteStatement();
    else if (first.isWord("insert"))
        sql = insert();
    else
        m_tokens.fail(QStringLiteral("a statement was expected"));
    if (m_tokens.peek().isWord("union"))
        m_tokens.fail(QStringLiteral("UNION is not supported"));
    m_tokens.expectStatementEnd();
    return sql;
}

// ---------------------------------------------------------------- SELECT

QString JetTranslator::select(SelectRole role)
{
    m_tokens.expectWord("select");
    m_scopes.push_back({});

    bool distinct = false;
    if (m_tokens.acceptWord("distinct"))
        distinct = true;
    else if (m_tokens.peek().isWord("distinctrow"))
        m_tokens.fail(QStringLiteral("DISTINCTROW is not supported"));
    else
        m_tokens.acceptWord("all");

    int limit = -1;
    if (m_tokens.acceptWord("top")) {
        limit = m_tokens.expectCount("a number of rows after TOP");
        if (m_tokens.peek().isWord("percent"))
            m_tokens.fail(QStringLiteral("TOP ... PERCENT is not supported"));
    }

    struct Item {
        Expr expr;
        QString alias;
        QString star;  // "*" or "name.*"
        bool aggregate = false;  // holds an aggregate of this query
    };
    std::vector<Item> items;
    do {
        Item item;
        if (m_tokens.acceptSymbol("*")) {
            item.star = QStringLiteral("*");
        } else if (m_tokens.peek().isName() && m_tokens.peek(1).isSymbol(".")
                   && m_tokens.peek(2).isSymbol("*")) {
            item.star = name(m_tokens.take().text) + QLatin1String(".*");
            m_tokens.take();
            m_tokens.take();
        } else {
            const int before = m_scopes.back().aggregates;
            item.expr = value(expression());
            item.aggregate = m_scopes.back().aggregates != before;
            if (m_tokens.acceptWord("as"))
                item.alias = m_tokens.expectName("a column name after AS");
        }
        items.push_back(std::move(item));
    } while (m_tokens.acceptSymbol(","));

    QString from;
    if (m_tokens.acceptWord("from"))
        from = fromList(m_scopes.back());

    QString where;
    if (m_tokens.acceptWord("where"))
        where = condition(expression());

    QStringList groupBy;
    if (m_tokens.acceptWord("group")) {
        m_tokens.expectWord("by");
        do {
            const Expr key = value(expression());
            const bool text = key.shape != Shape::Column && key.kind != ValueKind::Number;
            // On PostgreSQL a key must read as its select item does; columns
            // and functions over them carry the case-insensitive collation.
            groupBy << (text && !postgres() ? caseless(key) : key.sql);
        } while (m_tokens.acceptSymbol(","));
    }

    QString having;
    if (m_tokens.acceptWord("having"))
        having = condition(expression());

    QStringList orderBy;
    if (m_tokens.acceptWord("order")) {
        m_tokens.expectWord("by");
        QStringList aliases;
        for (const Item& item : items) {
            if (!item.alias.isEmpty())
                aliases << item.alias;
        }
        // The keys up to the one that alone orders every row (the sole
        // primary key of the one table read), and the parameters they take.
        qsizetype ordering = -1;
        int parametersBefore = 0;
        do {
            const Expr key = value(expression());
            QString term = key.sql;
            if (postgres() ? key.kind == ValueKind::Text
                           : key.kind != ValueKind::Number && key.shape != Shape::Null)
                term += QLatin1String(" COLLATE ") + QLatin1String(ThaiCollation);
            // Null is the lowest value, as on the old engine and SQLite:
            // PostgreSQL puts it last going up and first going down. A key
            // that never holds Null needs neither word, and the server can
            // then read the rows in its order from an index of it.
            const Source* table = postgres() && m_facts ? keyTable(key, m_scopes.back(), aliases) : nullptr;
            const bool neverNull = table && m_facts->notNull(table->table, key.column);
            if (m_tokens.acceptWord("desc")) {
                term += postgres() && !neverNull ? QLatin1String(" DESC NULLS LAST") : QLatin1String(" DESC");
            } else {
                m_tokens.acceptWord("asc");
                if (postgres() && !neverNull)
                    term += QLatin1String(" NULLS FIRST");
            }
            orderBy << term;
            if (ordering < 0 && neverNull && m_scopes.back().tables.size() == 1 && !m_scopes.back().aggregate
                && groupBy.isEmpty() && !distinct && m_facts->soleKey(table->table, key.column)) {
                ordering = orderBy.size();
                parametersBefore = m_parameters;
            }
        } while (m_tokens.acceptSymbol(","));
        // Keys after it never decide; dropped unless one takes a parameter
        // (the numbers of those after it would shift).
        if (ordering > 0 && m_parameters == parametersBefore)
            orderBy.resize(ordering);
    }

    const Scope scope = m_scopes.back();
    m_scopes.pop_back();

    // A scalar subquery must find one row at most: its value goes through an
    // aggregate that fails on a second row. Only a plain column of the
    // subquery's own tables is wrapped, so the aggregate stays inside it.
    bool single = false;
    if (role == SelectRole::Scalar && items.size() == 1 && items[0].star.isEmpty()
        && !scope.aggregate && groupBy.isEmpty() && !distinct && limit < 0
        && items[0].expr.shape == Shape::Column) {
        const QString& qualifier = items[0].expr.qualifier;
        single = qualifier.isEmpty() || scope.sources.contains(qualifier, Qt::CaseInsensitive);
    }

    QString sql = QStringLiteral("SELECT ");
    if (distinct)
        sql += QLatin1String("DISTINCT ");
    int unnamed = 1000;
    bool anyStar = false;
    for (size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (i > 0)
            sql += QLatin1String(", ");
        if (!item.star.isEmpty()) {
            sql += item.star;
            anyStar = true;
            continue;
        }
        QString column = item.expr.sql;
        if (distinct && item.expr.shape != Shape::Column && item.expr.kind != ValueKind::Number)
            column = caseless(item.expr);
        if (single)
            column = QLatin1String("jet_single(") + column + QLatin1Char(')');
        // SQLite takes a value of some row for a plain value beside an
        // aggregate without GROUP BY; PostgreSQL wants an aggregate there.
        if (postgres() && scope.aggregate && groupBy.isEmpty() && !item.aggregate)
            column = QLatin1String("min(") + column + QLatin1Char(')');
        sql += column;
        if (!item.alias.isEmpty())
            sql += QLatin1String(" AS ") + name(item.alias);
        else if (item.expr.shape != Shape::Column)
            sql += QLatin1String(" AS ") + name(QLatin1String("Expr") + QString::number(unnamed++));
    }
    if (!from.isEmpty())
        sql += QLatin1String(" FROM ") + from;
    if (!where.isEmpty())
        sql += QLatin1String(" WHERE ") + where;
    if (!groupBy.isEmpty())
        sql += QLatin1String(" GROUP BY ") + groupBy.join(QLatin1String(", "));
    if (!having.isEmpty())
        sql += QLatin1String(" HAVING ") + having;
    if (orderBy.isEmpty() && distinct && !anyStar && role == SelectRole::Statement) {
        // The old engine returns a DISTINCT list sorted; lists are shown in that order.
        // (PostgreSQL reads "1 COLLATE ..." as a constant, not a position:
        // there the items carry their collation.)
        for (size_t i = 1; i <= items.size(); ++i)
            orderBy << (postgres() ? QString::number(i) + QLatin1String(" NULLS FIRST")
                                   : QString::number(i) + QLatin1String(" COLLATE ") + QLatin1String(ThaiCollation));
    }
    if (!orderBy.isEmpty())
        sql += QLatin1String(" ORDER BY ") + orderBy.join(QLatin1String(", "));
    if (limit >= 0)
        sql += QLatin1String(" LIMIT ") + QString::number(limit);
    return sql;
}

QString JetTranslator::fromList(Scope& scope)
{
    QString sql = tableReference(scope);
    while (m_tokens.acceptSymbol(","))
        sql += QLatin1String(", ") + tableReference(scope);
    return sql;
}

QString JetTranslator::tableReference(Scope& scope)
{
    const size_t first = scope.tables.size();
    QString sql = tablePrimary(scope);
    while (true) {
        QLatin1String join;
        // The side whose rows an outer join may make up, its columns Null.
        enum class Outer { None, Left, Right } outer = Outer::None;
        if (m_tokens.acceptWord("inner")) {
            join = QLatin1String(" INNER JOIN ");
        } else if (m_tokens.acceptWord("left")) {
            m_tokens.acceptWord("outer");
            join = QLatin1String(" LEFT OUTER JOIN ");
            outer = Outer::Right;
        } else if (m_tokens.acceptWord("right")) {
            m_tokens.acceptWord("outer");
            join = QLatin1String(" RIGHT OUTER JOIN ");
            outer = Outer::Left;
        } else if (m_tokens.peek().isWord("join")) {
            join = QLatin1String(" INNER JOIN ");
        } else {
            break;
        }
        m_tokens.expectWord("join");
        const size_t middle = scope.tables.size();
        const QString right = tablePrimary(scope);
        const size_t from = outer == Outer::Right ? middle : first;
        const size_t to = outer == Outer::Right ? scope.tables.size() : outer == Outer::Left ? middle : first;
        for (size_t i = from; i < to; ++i)
            scope.tables[i].nullable = true;
        m_tokens.expectWord("on");
        sql += join + right + QLatin1String(" ON ") + condition(expression());
    }
    return sql;
}

QString JetTranslator::tablePrimary(Scope& scope)
{
    const Nesting level(*this);
    QString sql;
    QString table;
    bool derived = false;
    if (m_tokens.acceptSymbol("(")) {
        if (!m_tokens.peek().isWord("select")) {
            // The old engine's parentheses around a join.
            sql = parenthesised(tableReference(scope));
            m_tokens.expectSymbol(")");
            return sql;
        }
        sql = parenthesised(select(SelectRole::Nested));
        m_tokens.expectSymbol(")");
        derived = true;
    } else {
        table = m_tokens.expectName("a table name");
        scope.sources << table;
        sql = name(table);
    }
    QString alias;
    if (m_tokens.acceptWord("as"))
        alias = m_tokens.expectName("an alias after AS");
    else if (m_tokens.peek().kind == JetToken::Kind::BracketName
             || (m_tokens.peek().kind == JetToken::Kind::Word && !isClauseWord(m_tokens.peek())))
        alias = m_tokens.take().text;
    if (!alias.isEmpty()) {
        scope.sources << alias;
        sql += QLatin1String(" AS ") + name(alias);
    } else if (derived && postgres()) {
        // The old engine takes a subquery in FROM without a name; PostgreSQL
        // wants one, which nothing else refers to.
        sql += QLatin1String(" AS jet_derived") + QString::number(++m_derivedTables);
    }
    scope.tables.push_back({table, alias});
    return sql;
}

const JetTranslator::Source* JetTranslator::keyTable(const Expr& key, const Scope& scope,
                                                     const QStringList& aliases) const
{
    if (key.shape != Shape::Column || key.column.isEmpty())
        return nullptr;
    const Source* found = nullptr;
    if (key.qualifier.isEmpty()) {
        // A bare name is an output column's before it is a table's.
        if (scope.tables.size() != 1 || aliases.contains(key.column, Qt::CaseInsensitive))
            return nullptr;
        found = &scope.tables.front();
    } else {
        for (const Source& source : scope.tables) {
            const QString& named = source.alias.isEmpty() ? source.table : source.alias;
            if (named.compare(key.qualifier, Qt::CaseInsensitive) != 0)
                continue;
            if (found)
                return nullptr;  // named twice: the server tells
            found = &source;
        }
    }
    if (!found || found->table.isEmpty() || found->nullable)
        return nullptr;
    return found;
}

// ---------------------------------------------------------------- data statements

QString JetTranslator::update()
{
    m_tokens.expectWord("update");
    m_scopes.push_back({});
    const QString table = m_tokens.expectName("a table name");
    m_tokens.expectWord("set");
    QStringList assignments;
    do {
        QString column = m_tokens.expectName("a column name");
        if (m_tokens.acceptSymbol("."))
            column = m_tokens.expectName("a column name");
        m_tokens.expectSymbol("=");
        const Expr stored = value(expression());
        assignments << name(column) + QLatin1String(" = ") + storedValue(table, column, stored);
    } while (m_tokens.acceptSymbol(","));
    QString sql = QLatin1String("UPDATE ") + name(table) + QLatin1String(" SET ")
        + assignments.join(QLatin1String(", "));
    if (m_tokens.acceptWord("where"))
        sql += QLatin1String(" WHERE ") + condition(expression());
    m_scopes.pop_back();
    return sql;
}

QString JetTranslator::deleteStatement()
{
    m_tokens.expectWord("delete");
    m_scopes.push_back({});
    // DELETE * FROM t and DELETE t.* FROM t mean the same as DELETE FROM t.
    if (!m_tokens.acceptSymbol("*") && m_tokens.peek().isName() && m_tokens.peek(1).isSymbol(".")
        && m_tokens.peek(2).isSymbol("*")) {
        m_tokens.take();
        m_tokens.take();
        m_tokens.take();
    }
    m_tokens.expectWord("from");
    QString sql = QLatin1String("DELETE FROM ") + name(m_tokens.expectName("a table name"));
    if (m_tokens.acceptWord("where"))
        sql += QLatin1String(" WHERE ") + condition(expression());
    m_scopes.pop_back();
    return sql;
}

QString JetTranslator::insert()
{
    m_tokens.expectWord("insert");
    m_tokens.expectWord("into");
    m_scopes.push_back({});
    const QString table = m_tokens.expectName("a table name");
    QString sql = QLatin1String("INSERT INTO ") + name(table);
    QStringList columns;
    if (m_tokens.acceptSymbol("(")) {
        do
            columns << m_tokens.expectName("a column name");
        while (m_tokens.acceptSymbol(","));
        m_tokens.expectSymbol(")");
        QStringList names;
        for (const QString& column : columns)
            names << name(column);
        sql += QLatin1String(" (") + names.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    if (m_tokens.acceptWord("values")) {
        m_tokens.expectSymbol("(");
        QStringList values;
        do {
            const Expr stored = value(expression());
            const qsizetype i = values.size();
            values << (i < columns.size() ? storedValue(table, columns[i], stored) : stored.sql);
        } while (m_tokens.acceptSymbol(","));
        m_tokens.expectSymbol(")");
        if (!columns.isEmpty() && columns.size() != values.size())
            m_tokens.fail(QStringLiteral("the number of values differs from the number of columns"));
        sql += QLatin1String(" VALUES (") + values.join(QLatin1String(", ")) + QLatin1Char(')');
    } else if (m_tokens.peek().isWord("select")) {
        sql += QLatin1Char(' ') + select(SelectRole::Nested);
    } else {
        m_tokens.fail(QStringLiteral("VALUES or SELECT expected"));
    }
    m_scopes.pop_back();
    return sql;
}

QString JetTranslator::storedValue(const QString& table, const QString& column, const Expr& value) const
{
    if (postgres()) {
        // A row of the table's own type with the value in the column, as
        // the column's type takes it; the other columns stay Null.
        return QStringLiteral("(jet_store(NULL::%1, %2, %3, %4)).%5")
            .arg(name(table), QuoteText(table), QuoteText(column), value.sql, name(column));
    }
    // The column's type is looked up when the statement runs, so the
    // translation holds whatever the database's structure.
    return QStringLiteral("jet_store(%1, %2, %3)")
        .arg(value.sql, QuoteText(table), QuoteText(column));
}

}  // namespace ado
