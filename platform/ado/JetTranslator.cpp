#include "platform/ado/JetTranslator.h"

#include "platform/ado/JetSqlText.h"
#include "platform/ado/Quoting.h"

#include <array>

namespace ado {

namespace {

enum class Special { None, Part, IIf, IsNull, Count, MinMax, Sum };

struct FunctionRule {
    const char* jetName;
    const char* sqliteName;
    int minArgs;
    int maxArgs;
    bool numberResult;
    bool textResult;
    Special special;
};

// The old engine's functions the program's statements use.
constexpr std::array functionRules{
    FunctionRule{"clng", "jet_clng", 1, 1, true, false, Special::None},
    FunctionRule{"cint", "jet_cint", 1, 1, true, false, Special::None},
    FunctionRule{"int", "jet_int", 1, 1, true, false, Special::None},
    FunctionRule{"val", "jet_val", 1, 1, true, false, Special::None},
    FunctionRule{"format", "jet_format", 1, 2, false, true, Special::None},
    FunctionRule{"cdate", "jet_cdate", 1, 1, false, false, Special::None},
    FunctionRule{"day", "jet_day", 1, 1, true, false, Special::None},
    FunctionRule{"month", "jet_month", 1, 1, true, false, Special::None},
    FunctionRule{"mid", "jet_mid", 2, 3, false, true, Special::Part},
    FunctionRule{"left", "jet_left", 2, 2, false, true, Special::Part},
    FunctionRule{"right", "jet_right", 2, 2, false, true, Special::Part},
    FunctionRule{"len", "jet_len", 1, 1, true, false, Special::None},
    FunctionRule{"iif", nullptr, 3, 3, false, false, Special::IIf},
    FunctionRule{"isnull", nullptr, 1, 1, true, false, Special::IsNull},
    FunctionRule{"count", "count", 1, 1, true, false, Special::Count},
    FunctionRule{"max", "max", 1, 1, false, false, Special::MinMax},
    FunctionRule{"min", "min", 1, 1, false, false, Special::MinMax},
    FunctionRule{"sum", "jet_sum", 1, 1, true, false, Special::Sum},
};

const FunctionRule* functionRule(const QString& name)
{
    for (const FunctionRule& rule : functionRules) {
        if (name.compare(QLatin1String(rule.jetName), Qt::CaseInsensitive) == 0)
            return &rule;
    }
    return nullptr;
}

// Words that end an expression or a table reference; never a name there.
bool isClauseWord(const JetToken& token)
{
    static const char* const words[] = {
        "select", "from", "where", "group", "order", "having", "by", "and", "or", "not",
        "as", "on", "join", "inner", "left", "right", "outer", "full", "cross", "union",
        "set", "values", "into", "in", "is", "like", "between", "distinct", "top", "asc",
        "desc", "null",
    };
    if (token.kind != JetToken::Kind::Word)
        return false;
    for (const char* word : words) {
        if (token.isWord(word))
            return true;
    }
    return false;
}

QString parenthesised(const QString& sql)
{
    return QLatin1Char('(') + sql + QLatin1Char(')');
}

}  // namespace

// A statement nested deeper than any the program writes fails as one that
// cannot be translated, before the descent runs out of stack.
struct JetTranslator::Nesting {
    explicit Nesting(JetTranslator& t) : translator(t)
    {
        if (translator.m_nesting >= MaxNesting)
            translator.m_tokens.fail(QStringLiteral("the statement is nested too deeply"));
        ++translator.m_nesting;
    }
    ~Nesting() { --translator.m_nesting; }
    Nesting(const Nesting&) = delete;
    Nesting& operator=(const Nesting&) = delete;

    JetTranslator& translator;
};

JetTranslator::JetTranslator(JetTokenStream& tokens, SqlTarget target) : m_tokens(tokens), m_target(target) {}

QString JetTranslator::name(const QString& name) const
{
    // The converted schema's names are in lower case; quoted, no name
    // collides with one of PostgreSQL's keywords.
    return postgres() ? QuoteName(name.toLower()) : JetSqlText::name(name);
}

QString JetTranslator::caseless(const Expr& e) const
{
    if (!postgres())
        return e.sql + QLatin1String(" COLLATE NOCASE");
    // Only a text takes a collation there; columns and the results of
    // functions over them carry the column's.
    return e.kind == ValueKind::Text ? e.sql + QLatin1String(" COLLATE ") + QLatin1String(ThaiCollation) : e.sql;
}

QString JetTranslator::condition(const Expr& e) const
{
    if (!postgres() || e.truth)
        return e.sql;
    return QLatin1String("(") + e.sql + QLatin1String(" <> 0)");
}

JetTranslator::Expr JetTranslator::value(Expr e) const
{
    if (postgres() && e.truth) {
        e.sql = QLatin1String("CAST(") + e.sql + QLatin1String(" AS integer)");
        e.truth = false;
        e.kind = ValueKind::Number;
        e.shape = Shape::Other;
    }
    return e;
}

JetTranslator::Expr JetTranslator::truthOf(const QString& sql)
{
    Expr e(sql, ValueKind::Number);
    e.truth = true;
    return e;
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
        do {
            const Expr key = value(expression());
            QString term = key.sql;
            if (postgres() ? key.kind == ValueKind::Text
                           : key.kind != ValueKind::Number && key.shape != Shape::Null)
                term += QLatin1String(" COLLATE ") + QLatin1String(ThaiCollation);
            // Null is the lowest value, as on the old engine and SQLite:
            // PostgreSQL puts it last going up and first going down.
            if (m_tokens.acceptWord("desc")) {
                term += postgres() ? QLatin1String(" DESC NULLS LAST") : QLatin1String(" DESC");
            } else {
                m_tokens.acceptWord("asc");
                if (postgres())
                    term += QLatin1String(" NULLS FIRST");
            }
            orderBy << term;
        } while (m_tokens.acceptSymbol(","));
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
    QString sql = tablePrimary(scope);
    while (true) {
        QLatin1String join;
        if (m_tokens.acceptWord("inner")) {
            join = QLatin1String(" INNER JOIN ");
        } else if (m_tokens.acceptWord("left")) {
            m_tokens.acceptWord("outer");
            join = QLatin1String(" LEFT OUTER JOIN ");
        } else if (m_tokens.acceptWord("right")) {
            m_tokens.acceptWord("outer");
            join = QLatin1String(" RIGHT OUTER JOIN ");
        } else if (m_tokens.peek().isWord("join")) {
            join = QLatin1String(" INNER JOIN ");
        } else {
            break;
        }
        m_tokens.expectWord("join");
        const QString right = tablePrimary(scope);
        m_tokens.expectWord("on");
        sql += join + right + QLatin1String(" ON ") + condition(expression());
    }
    return sql;
}

QString JetTranslator::tablePrimary(Scope& scope)
{
    const Nesting level(*this);
    QString sql;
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
        const QString table = m_tokens.expectName("a table name");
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
    return sql;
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

// ---------------------------------------------------------------- expressions

JetTranslator::Expr JetTranslator::expression()
{
    Expr left = conjunction();
    while (m_tokens.acceptWord("or")) {
        const Expr right = conjunction();
        left = truthOf(parenthesised(condition(left) + QLatin1String(" OR ") + condition(right)));
    }
    return left;
}

JetTranslator::Expr JetTranslator::conjunction()
{
    Expr left = negation();
    while (m_tokens.acceptWord("and")) {
        const Expr right = negation();
        left = truthOf(parenthesised(condition(left) + QLatin1String(" AND ") + condition(right)));
    }
    return left;
}

JetTranslator::Expr JetTranslator::negation()
{
    const Nesting level(*this);
    if (m_tokens.acceptWord("not"))
        return truthOf(parenthesised(QLatin1String("NOT ") + condition(negation())));
    return comparison();
}

JetTranslator::Expr JetTranslator::comparison()
{
    Expr left = value(concatenation());
    const JetToken& next = m_tokens.peek();
    if (next.kind == JetToken::Kind::Symbol) {
        static const char* const operators[] = {"=", "<>", "<", ">", "<=", ">="};
        for (const char* op : operators) {
            if (m_tokens.acceptSymbol(op))
                return compare(left, QLatin1String(op), value(concatenation()));
        }
        return left;
    }

    if (m_tokens.acceptWord("is")) {
        const bool negated = m_tokens.acceptWord("not");
        m_tokens.expectWord("null");
        return truthOf(
            parenthesised(left.sql + (negated ? QLatin1String(" IS NOT NULL") : QLatin1String(" IS NULL"))));
    }

    const bool negated = next.isWord("not")
        && (m_tokens.peek(1).isWord("like") || m_tokens.peek(1).isWord("in")
            || m_tokens.peek(1).isWord("between"));
    if (negated)
        m_tokens.take();
    const QLatin1String no = negated ? QLatin1String(" NOT") : QLatin1String("");
    const bool textLeft = left.shape != Shape::Column && left.kind != ValueKind::Number;

    if (m_tokens.acceptWord("like")) {
        const Expr pattern = value(concatenation());
        if (postgres()) {
            // PostgreSQL cannot match a pattern under a nondeterministic
            // collation: ILIKE under "C" ignores letter case as SQLite's
            // LIKE does (ASCII letters), with no escape character.
            return truthOf(parenthesised(QLatin1String("(CAST(") + left.sql + QLatin1String(" AS text) COLLATE \"C\")")
                                         + no + QLatin1String(" ILIKE ") + pattern.sql + QLatin1String(" ESCAPE ''")));
        }
        return truthOf(parenthesised(left.sql + no + QLatin1String(" LIKE ") + pattern.sql));
    }
    if (m_tokens.acceptWord("between")) {
        const Expr low = value(concatenation());
        m_tokens.expectWord("and");
        const Expr high = value(concatenation());
        QString subject = left.sql;
        if (left.kind != ValueKind::Number
            && (low.shape == Shape::NumberLiteral || high.shape == Shape::NumberLiteral))
            subject = QLatin1String("jet_cmpnum(") + subject + QLatin1Char(')');
        else if (textLeft)
            subject = caseless(left);
        return truthOf(parenthesised(subject + no + QLatin1String(" BETWEEN ") + low.sql + QLatin1String(" AND ")
                                     + high.sql));
    }
    if (m_tokens.acceptWord("in")) {
        m_tokens.expectSymbol("(");
        QString list;
        bool numbers = true;
        if (m_tokens.peek().isWord("select")) {
            list = select(SelectRole::Nested);
            numbers = false;
        } else {
            QStringList values;
            do {
                const Expr item = value(expression());
                numbers = numbers && item.shape == Shape::NumberLiteral;
                values << item.sql;
            } while (m_tokens.acceptSymbol(","));
            list = values.join(QLatin1String(", "));
        }
        m_tokens.expectSymbol(")");
        QString subject = left.sql;
        if (numbers && left.kind != ValueKind::Number)
            subject = QLatin1String("jet_cmpnum(") + subject + QLatin1Char(')');
        else if (textLeft)
            subject = caseless(left);
        return truthOf(parenthesised(subject + no + QLatin1String(" IN (") + list + QLatin1Char(')')));
    }
    return left;
}

JetTranslator::Expr JetTranslator::compare(Expr left, const QString& op, Expr right)
{
    // The old engine compares a value with an unquoted number as numbers:
    // "03" = 3, and "1,500.00" > 0.
    const auto asNumber = [](const Expr& e) {
        return e.numberSql.isEmpty() ? QLatin1String("jet_cmpnum(") + e.sql + QLatin1Char(')') : e.numberSql;
    };
    if (right.shape == Shape::NumberLiteral && left.kind != ValueKind::Number) {
        left.sql = asNumber(left);
    } else if (left.shape == Shape::NumberLiteral && right.kind != ValueKind::Number) {
        right.sql = asNumber(right);
    } else if (left.shape != Shape::Column && right.shape != Shape::Column
               && left.kind != ValueKind::Number && right.kind != ValueKind::Number) {
        // Columns carry NOCASE; the results of expressions need it said.
        left.sql = caseless(left);
    }
    return truthOf(parenthesised(left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql));
}

JetTranslator::Expr JetTranslator::concatenation()
{
    Expr left = additive();
    while (m_tokens.acceptSymbol("&")) {
        left = value(left);
        const Expr right = value(additive());
        left = {QStringLiteral("jet_concat(%1, %2)").arg(left.sql, right.sql), ValueKind::Text};
    }
    return left;
}

JetTranslator::Expr JetTranslator::additive()
{
    Expr left = multiplicative();
    while (true) {
        if (m_tokens.acceptSymbol("+"))
            left = arithmetic(left, u'+', multiplicative());
        else if (m_tokens.acceptSymbol("-"))
            left = arithmetic(left, u'-', multiplicative());
        else
            return left;
    }
}

JetTranslator::Expr JetTranslator::multiplicative()
{
    Expr left = unary();
    while (true) {
        if (m_tokens.acceptSymbol("*"))
            left = arithmetic(left, u'*', unary());
        else if (m_tokens.acceptSymbol("/"))
            left = arithmetic(left, u'/', unary());
        else
            return left;
    }
}

JetTranslator::Expr JetTranslator::arithmetic(const Expr& leftOperand, QChar op, const Expr& rightOperand)
{
    const Expr left = value(leftOperand);
    const Expr right = value(rightOperand);
    const bool numbers = left.kind == ValueKind::Number && right.kind == ValueKind::Number;
    if (op == u'/')  // never SQLite's whole-number division
        return {QStringLiteral("jet_div(%1, %2)").arg(left.sql, right.sql), ValueKind::Number};
    if (op == u'+') {
        if (left.kind == ValueKind::Text && right.kind == ValueKind::Text)
            return {parenthesised(left.sql + QLatin1String(" || ") + right.sql), ValueKind::Text};
        if (!numbers)  // texts join, numbers add: decided by the values
            return {QStringLiteral("jet_add(%1, %2)").arg(left.sql, right.sql)};
    }
    if (numbers)
        return {parenthesised(left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql), ValueKind::Number};
    const char* function = op == u'-' ? "jet_sub" : "jet_mul";
    return {QStringLiteral("%1(%2, %3)").arg(QLatin1String(function), left.sql, right.sql), ValueKind::Number};
}

JetTranslator::Expr JetTranslator::unary()
{
    const Nesting level(*this);
    if (m_tokens.acceptSymbol("+"))
        return unary();
    if (!m_tokens.acceptSymbol("-"))
        return primary();
    const Expr operand = value(unary());
    if (operand.shape == Shape::NumberLiteral && !operand.sql.startsWith(QLatin1Char('-')))
        return {QLatin1Char('-') + operand.sql, ValueKind::Number, Shape::NumberLiteral};
    if (operand.kind == ValueKind::Number)
        return {parenthesised(QLatin1Char('-') + operand.sql), ValueKind::Number};
    return {QLatin1String("jet_neg(") + operand.sql + QLatin1Char(')'), ValueKind::Number};
}

JetTranslator::Expr JetTranslator::primary()
{
    const JetToken& token = m_tokens.peek();
    switch (token.kind) {
    case JetToken::Kind::Number:
        return {m_tokens.take().text, ValueKind::Number, Shape::NumberLiteral};
    case JetToken::Kind::String:
    case JetToken::Kind::QuotedString:
        return {QuoteText(m_tokens.take().text), ValueKind::Text, Shape::TextLiteral};
    case JetToken::Kind::Parameter:
        m_tokens.take();
        if (postgres())
            return {QLatin1Char('$') + QString::number(++m_parameters), ValueKind::Unknown, Shape::Parameter};
        return {QStringLiteral("?"), ValueKind::Unknown, Shape::Parameter};
    case JetToken::Kind::Symbol:
        if (m_tokens.acceptSymbol("(")) {
            if (m_tokens.peek().isWord("select")) {
                const QString subquery = select(SelectRole::Scalar);
                m_tokens.expectSymbol(")");
                return {parenthesised(subquery)};
            }
            Expr inner = expression();
            m_tokens.expectSymbol(")");
            inner.sql = parenthesised(inner.sql);
            return inner;
        }
        break;
    case JetToken::Kind::Word:
        if (m_tokens.acceptWord("null"))
            return {QStringLiteral("NULL"), ValueKind::Unknown, Shape::Null};
        if (m_tokens.acceptWord("true"))
            return {QStringLiteral("-1"), ValueKind::Number, Shape::NumberLiteral};
        if (m_tokens.acceptWord("false"))
            return {QStringLiteral("0"), ValueKind::Number, Shape::NumberLiteral};
        if (token.isWord("exists") && m_tokens.peek(1).isSymbol("(")) {
            m_tokens.take();
            m_tokens.take();
            const QString subquery = select(SelectRole::Nested);
            m_tokens.expectSymbol(")");
            return truthOf(parenthesised(QLatin1String("EXISTS (") + subquery + QLatin1Char(')')));
        }
        // LEFT and RIGHT name functions here, not joins.
        if (m_tokens.peek(1).isSymbol("(") && (functionRule(token.text) || !isClauseWord(token)))
            return call(m_tokens.take());
        if (isClauseWord(token))
            break;
        [[fallthrough]];
    case JetToken::Kind::BracketName: {
        const QString word = m_tokens.take().text;
        if (m_tokens.acceptSymbol(".")) {
            const QString column = m_tokens.expectName("a column name after \".\"");
            return {name(word) + QLatin1Char('.') + name(column), ValueKind::Unknown, Shape::Column, word};
        }
        return {name(word), ValueKind::Unknown, Shape::Column};
    }
    case JetToken::Kind::End:
        break;
    }
    m_tokens.fail(QStringLiteral("an expression was expected"));
}

JetTranslator::Expr JetTranslator::call(const JetToken& name)
{
    const FunctionRule* rule = functionRule(name.text);
    if (!rule)
        m_tokens.failAt(name, QStringLiteral("the function %1 is not supported").arg(name.text));
    m_tokens.expectSymbol("(");

    std::vector<Expr> args;
    if (rule->special == Special::Count && m_tokens.peek().isSymbol("*")) {
        m_tokens.take();
        args.push_back({QStringLiteral("*")});
    } else if (!m_tokens.peek().isSymbol(")")) {
        do
            args.push_back(expression());
        while (m_tokens.acceptSymbol(","));
    }
    m_tokens.expectSymbol(")");
    // IIf's condition stays a condition; every other argument is a value.
    for (size_t i = rule->special == Special::IIf ? 1 : 0; i < args.size(); ++i)
        args[i] = value(args[i]);
    if (int(args.size()) < rule->minArgs || int(args.size()) > rule->maxArgs)
        m_tokens.failAt(name, QStringLiteral("wrong number of arguments for %1").arg(name.text));

    switch (rule->special) {
    case Special::IIf: {
        // Lazy, as the old engine's IIf: only the chosen branch is evaluated.
        ValueKind kind = args[1].kind == args[2].kind ? args[1].kind : ValueKind::Unknown;
        if (postgres() && args[1].kind != args[2].kind && args[1].shape != Shape::Null
            && args[2].shape != Shape::Null) {
            // One type for both branches: a text and a number give texts,
            // the number written as the run time writes it.
            for (int i = 1; i <= 2; ++i)
                args[i].sql = QLatin1String("jet_text(") + args[i].sql + QLatin1Char(')');
            kind = ValueKind::Text;
        }
        return {QStringLiteral("(CASE WHEN %1 THEN %2 ELSE %3 END)").arg(condition(args[0]), args[1].sql, args[2].sql),
                kind};
    }
    case Special::IsNull:
        if (postgres())
            return {QStringLiteral("(CASE WHEN %1 IS NULL THEN -1 ELSE 0 END)").arg(args[0].sql), ValueKind::Number};
        return {QStringLiteral("(-(%1 IS NULL))").arg(args[0].sql), ValueKind::Number};
    case Special::MinMax: {
        markAggregate();
        QString arg = args[0].sql;
        if (args[0].shape != Shape::Column && args[0].kind != ValueKind::Number)
            arg = caseless(args[0]);  // the largest text ignores letter case
        return {QStringLiteral("%1(%2)").arg(QLatin1String(rule->sqliteName), arg), args[0].kind};
    }
    case Special::Count:
    case Special::Sum:
        markAggregate();
        break;
    case Special::None:
    case Special::Part:
        break;
    }

    QStringList sqlArgs;
    for (const Expr& arg : args)
        sqlArgs << arg.sql;
    const QString argList = QLatin1Char('(') + sqlArgs.join(QLatin1String(", ")) + QLatin1Char(')');
    const ValueKind kind = rule->numberResult ? ValueKind::Number
        : rule->textResult                     ? ValueKind::Text
                                               : ValueKind::Unknown;
    Expr result(QLatin1String(rule->sqliteName) + argList, kind);
    if (rule->special == Special::Part)
        result.numberSql = QLatin1String(rule->sqliteName) + QLatin1String("_number") + argList;
    return result;
}

void JetTranslator::markAggregate()
{
    if (!m_scopes.empty()) {
        m_scopes.back().aggregate = true;
        ++m_scopes.back().aggregates;
    }
}

}  // namespace ado
