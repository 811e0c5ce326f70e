#pragma once

#include "platform/ado/JetTokenStream.h"
#include "platform/ado/SqlTarget.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <vector>

namespace ado {

class JetSchemaFacts;

// Translates one query or data statement of the old engine's dialect
// (SELECT, UPDATE, DELETE, INSERT) into SQLite's, so that it gives the old
// engine's results:
//  - its functions become the registered jet_* functions (IIf becomes CASE,
//    so only the chosen branch is evaluated; IsNull gives -1/0);
//  - "+" joins two texts and adds numbers, "-", "*" and "/" read number
//    texts ("1,234.50") as numbers, "/" divides without truncating;
//  - a value compared with an unquoted number compares as a number
//    ("03" = 3); text results of expressions compare ignoring letter case;
//  - text sort keys of ORDER BY take the Thai collation; a DISTINCT list
//    without ORDER BY comes sorted, as the old engine returns it;
//  - TOP n becomes LIMIT n; "..." literals, [names], a table alias without
//    AS and a closing ";" are read; unnamed expression columns are named
//    Expr1000, Expr1001, ... as the old engine names them;
//  - a scalar subquery that finds several rows fails instead of taking the
//    first;
//  - a value that UPDATE or INSERT stores goes through jet_store, which
//    gives it the column's type ("10" into a Long column is 10, "1,234.50"
//    into a Currency one 1234.5) and refuses a text longer than the
//    column's declared size.
//
// For PostgreSQL (SqlTarget::Postgres) it writes the same statement with
// that engine's means: names in lower case and quoted, as the converted
// schema declares them; the jet_* functions of postgres/functions.sql;
// comparisons as booleans (a number where a condition is due compares
// with 0, a condition where a value is due is 1/0); the case-insensitive
// Thai collation jet_thai where SQLite says NOCASE (text columns carry it
// already); LIKE as ILIKE under the "C" collation, since PostgreSQL cannot
// match patterns under a nondeterministic one; IIf over a text and a
// number as two texts; "?" as $1, $2, ...; and jet_store as a row of the
// table's own type, so each value takes its column's type. There a sort key
// goes with NULLS FIRST going up and NULLS LAST going down (Null is the
// lowest value, as on SQLite), except a column the database's facts tell
// never holds Null: its sort is then the one an index of it gives. Keys
// after a table's sole primary key, when that table alone is read, change
// no order and are left out.
// Raises JetSyntaxError for anything it does not know.
class JetTranslator {
public:
    // The collation that ORDER BY gives text keys (registered by JetThaiCollation).
    static constexpr const char* ThaiCollation = "jet_thai";

    // `facts`, when given, tell what the database's tables declare (for
    // PostgreSQL); without them every key is taken as one that may be Null.
    explicit JetTranslator(JetTokenStream& tokens, SqlTarget target = SqlTarget::Sqlite,
                           JetSchemaFacts* facts = nullptr);

    // Translates the whole statement, up to its end.
    QString statement();

private:
    enum class ValueKind { Unknown, Number, Text };
    enum class Shape { Other, Column, NumberLiteral, TextLiteral, Parameter, Null };
    // A translated expression. Its SQL is always atomic: a literal, a name,
    // a function call or something in parentheses, so that it can be
    // embedded anywhere without regard to precedence.
    struct Expr {
        Expr() = default;
        Expr(QString text, ValueKind valueKind = ValueKind::Unknown, Shape form = Shape::Other,
             QString columnQualifier = QString())
            : sql(std::move(text)), kind(valueKind), shape(form), qualifier(std::move(columnQualifier))
        {
        }

        QString sql;
        ValueKind kind = ValueKind::Unknown;
        Shape shape = Shape::Other;
        QString qualifier;  // of a column
        QString column;     // a column's own name, as written
        // The same value read as a number where it is one, when a single
        // call gives it (compared with a bare number, "03" = 3).
        QString numberSql;
        // A condition: a boolean on PostgreSQL, where it is no number.
        bool truth = false;
    };
    enum class SelectRole { Statement, Scalar, Nested };
    // A table or subquery of a FROM clause.
    struct Source {
        QString table;          // empty for a subquery
        QString alias;          // empty when it has none
        bool nullable = false;  // on the outer side of an outer join: its columns may read Null
    };
    struct Scope {
        bool aggregate = false;
        int aggregates = 0;   // calls of aggregates met so far
        QStringList sources;  // table names and aliases of its FROM clause
        std::vector<Source> tables;
    };

    QString select(SelectRole role);
    // The base table whose column a sort key is, when it can be told
    // (nullptr for another key, an output column's alias, a column of a
    // subquery or of an outer query, an unqualified name among several tables).
    const Source* keyTable(const Expr& key, const Scope& scope, const QStringList& aliases) const;
    QString fromList(Scope& scope);
    QString tableReference(Scope& scope);
    QString tablePrimary(Scope& scope);
    QString update();
    QString deleteStatement();
    QString insert();
    QString storedValue(const QString& table, const QString& column, const Expr& value) const;

    // What differs between the targets.
    bool postgres() const { return m_target == SqlTarget::Postgres; }
    QString name(const QString& name) const;
    // The expression compared or grouped ignoring letter case.
    QString caseless(const Expr& e) const;
    // The expression where a condition is due, and where a value is due.
    QString condition(const Expr& e) const;
    Expr value(Expr e) const;
    static Expr truthOf(const QString& sql);

    Expr expression();
    Expr conjunction();
    Expr negation();
    Expr comparison();
    Expr concatenation();
    Expr additive();
    Expr multiplicative();
    Expr unary();
    Expr primary();
    Expr call(const JetToken& name);
    Expr compare(Expr left, const QString& op, Expr right);
    Expr arithmetic(const Expr& left, QChar op, const Expr& right);

    void markAggregate();

    // One level of nesting (parentheses, signs, NOT, subqueries) for as
    // long as it lives.
    struct Nesting;
    static constexpr int MaxNesting = 200;

    JetTokenStream& m_tokens;
    SqlTarget m_target;
    JetSchemaFacts* m_facts;
    int m_parameters = 0;
    // A deque, not a vector: a subquery in FROM pushes its scope while the
    // enclosing FROM list still holds a reference to its own.
    std::deque<Scope> m_scopes;
    int m_nesting = 0;
    // Subqueries in FROM named so far (PostgreSQL needs a name for each).
    int m_derivedTables = 0;
};

}  // namespace ado
