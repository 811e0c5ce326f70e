#pragma once

#include "platform/ado/JetTokenStream.h"
#include "platform/ado/JetTranslatorExpressions.h"
#include "platform/ado/SqlTarget.h"

#include <QString>
#include <QStringList>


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
class JetTranslator : private JetExpressionTranslator {
public:
    using JetExpressionTranslator::ThaiCollation;

    // `facts`, when given, tell what the database's tables declare (for
    // PostgreSQL); without them every key is taken as one that may be Null.
    explicit JetTranslator(JetTokenStream& tokens, SqlTarget target = SqlTarget::Sqlite,
                           JetSchemaFacts* facts = nullptr);

    // Translates the whole statement, up to its end.
    QString statement();

private:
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

    JetSchemaFacts* m_facts;
    // Subqueries in FROM named so far (PostgreSQL needs a name for each).
    int m_derivedTables = 0;
};

}  // namespace ado
