#pragma once

#include "platform/ado/JetTokenStream.h"
#include "platform/ado/SqlTarget.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <functional>
#include <vector>

namespace ado {

// The expression half of the translator (JetTranslator, which is this
// with the statements): operators, comparisons and the old engine's
// functions, with the state and the target's means that both halves share.
// A subquery met in an expression is translated by the statement half,
// through `m_subquery`.
class JetExpressionTranslator {
public:
    // The collation that ORDER BY gives text keys (registered by JetThaiCollation).
    static constexpr const char* ThaiCollation = "jet_thai";

protected:
    JetExpressionTranslator(JetTokenStream& tokens, SqlTarget target) : m_tokens(tokens), m_target(target) {}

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

    // The statement half's translation of a subquery in the role given.
    std::function<QString(SelectRole)> m_subquery;
    JetTokenStream& m_tokens;
    SqlTarget m_target;
    int m_parameters = 0;
    // A deque, not a vector: a subquery in FROM pushes its scope while the
    // enclosing FROM list still holds a reference to its own.
    std::deque<Scope> m_scopes;
    int m_nesting = 0;
};

}  // namespace ado
