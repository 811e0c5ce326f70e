// The translator's expressions: operators, comparisons, and the old engine's
// functions by their rule table; and the target's means both halves use.
#include "platform/ado/JetTranslatorExpressions.h"

#include "platform/ado/JetSqlText.h"
#include "platform/ado/JetTranslatorParts.h"
#include "platform/ado/Quoting.h"

#include <array>

namespace ado {

namespace jettranslation {

// Tells the dialect's keywords from names, so that primary() refuses one standing where a value is
// due. LEFT and RIGHT are listed although they are functions too: primary() asks functionRule()
// first when "(" follows.
bool isClauseWord(const JetToken& token)
{
    static const char* const words[] = {
        "select", "from", "where", "group", "order", "having", "by", "and", "or", "not",
        "as", "on", "join", "inner", "left", "right", "outer", "full", "cross", "union",
        "set", "values", "into", "in", "is", "like", "between", "distinct", "top", "asc",
        "desc", "null",
    };
    // A name in brackets is of another kind, so [Order] is accepted as a column even though ORDER
    // is listed.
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

}  // namespace jettranslation

namespace {

using jettranslation::isClauseWord;
using jettranslation::parenthesised;

// How call() treats a function beyond renaming it. IIf, IsNull and MinMax build their own SQL and
// return early; Count and Sum mark the scope and then take the general path; Part also offers a
// "_number" form of its call.
enum class Special { None, Part, IIf, IsNull, Count, MinMax, Sum };

struct FunctionRule {
    const char* jetName;
    // Null for IIf and IsNull, which call() writes out itself. A rule that reaches the general
    // path there must have a name.
    const char* sqliteName;
    int minArgs;
    int maxArgs;
    // Gives the result its ValueKind, which decides how operators and comparisons treat it. With
    // neither flag set the kind is Unknown and the decision is left to the values at run time.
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

// Finds the rule ignoring letter case, or returns nullptr. The pointer goes into the static table,
// so it stays valid and nobody owns it.
const FunctionRule* functionRule(const QString& name)
{
    for (const FunctionRule& rule : functionRules) {
        if (name.compare(QLatin1String(rule.jetName), Qt::CaseInsensitive) == 0)
            return &rule;
    }
    return nullptr;
}

}  // namespace

QString JetExpressionTranslator::name(const QString& name) const
{
    // The converted schema's names are in lower case; quoted, no name
    // collides with one of PostgreSQL's keywords.
    return postgres() ? QuoteName(name.toLower()) : JetSqlText::name(name);
}

// The result ends in a bare COLLATE and is not atomic like Expr::sql. It may serve as an operand
// or an argument, but must be wrapped again before it goes into a returned Expr.
QString JetExpressionTranslator::caseless(const Expr& e) const
{
    if (!postgres())
        return e.sql + QLatin1String(" COLLATE NOCASE");
    // Only a text takes a collation there; columns and the results of
    // functions over them carry the column's.
    return e.kind == ValueKind::Text ? e.sql + QLatin1String(" COLLATE ") + QLatin1String(ThaiCollation) : e.sql;
}

// On SQLite any number serves as a condition, so nothing changes. On PostgreSQL a plain column
// Flag becomes ("flag" <> 0), while a comparison is already a boolean and stays as it is.
QString JetExpressionTranslator::condition(const Expr& e) const
{
    if (!postgres() || e.truth)
        return e.sql;
    return QLatin1String("(") + e.sql + QLatin1String(" <> 0)");
}

// The counterpart of condition(). Clearing `truth` makes a second call harmless: callers apply it
// at several levels, and the CAST must not be wrapped in another one.
JetExpressionTranslator::Expr JetExpressionTranslator::value(Expr e) const
{
    if (postgres() && e.truth) {
        e.sql = QLatin1String("CAST(") + e.sql + QLatin1String(" AS integer)");
        e.truth = false;
        e.kind = ValueKind::Number;
        e.shape = Shape::Other;
    }
    return e;
}

// The kind is Number because SQLite's conditions yield 0 or 1; `truth` matters only to condition()
// and value() on PostgreSQL. The SQL passed in must already be parenthesised to stay atomic.
JetExpressionTranslator::Expr JetExpressionTranslator::truthOf(const QString& sql)
{
    Expr e(sql, ValueKind::Number);
    e.truth = true;
    return e;
}

// Entry point of the descent: OR binds loosest, then AND, NOT, comparisons, "&", "+" and "-", "*"
// and "/", and signs. Operands fold to the left, so a OR b OR c becomes ((a OR b) OR c). Without
// an OR the operand passes through unchanged, which lets the same path read plain values.
JetExpressionTranslator::Expr JetExpressionTranslator::expression()
{
    Expr left = conjunction();
    while (m_tokens.acceptWord("or")) {
        const Expr right = conjunction();
        left = truthOf(parenthesised(condition(left) + QLatin1String(" OR ") + condition(right)));
    }
    return left;
}

JetExpressionTranslator::Expr JetExpressionTranslator::conjunction()
{
    Expr left = negation();
    while (m_tokens.acceptWord("and")) {
        const Expr right = negation();
        left = truthOf(parenthesised(condition(left) + QLatin1String(" AND ") + condition(right)));
    }
    return left;
}

JetExpressionTranslator::Expr JetExpressionTranslator::negation()
{
    // NOT recurses into this method, so a level is held meanwhile. A pair of parentheses passes
    // through here and through unary(), and so holds two levels of MaxNesting at once.
    const Nesting level(*this);
    if (m_tokens.acceptWord("not"))
        return truthOf(parenthesised(QLatin1String("NOT ") + condition(negation())));
    return comparison();
}

// Reads one operand and at most one comparison after it. In a = b = c the second "=" stays unread
// for the caller.
JetExpressionTranslator::Expr JetExpressionTranslator::comparison()
{
    // On PostgreSQL a parenthesised condition or an EXISTS turns into 1/0 here even when no
    // operator follows. condition() then makes it a boolean again: (a = b) OR c starts with
    // (CAST((("a" = "b")) AS integer) <> 0).
    Expr left = value(concatenation());
    const JetToken& next = m_tokens.peek();
    if (next.kind == JetToken::Kind::Symbol) {
        // "<" is tried before "<=", so this relies on the token stream giving "<=" as one symbol
        // that "<" does not match.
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

    // Looks one token past NOT before taking it, so a NOT that belongs to none of these three
    // operators is left for the caller.
    const bool negated = next.isWord("not")
        && (m_tokens.peek(1).isWord("like") || m_tokens.peek(1).isWord("in")
            || m_tokens.peek(1).isWord("between"));
    if (negated)
        m_tokens.take();
    const QLatin1String no = negated ? QLatin1String(" NOT") : QLatin1String("");
    // True for a left side that may be a text, Unknown included. Columns are left out because they
    // bring their own collation.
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
        // No collation is added: SQLite's LIKE ignores the case of ASCII letters by itself and
        // takes no notice of COLLATE.
        return truthOf(parenthesised(left.sql + no + QLatin1String(" LIKE ") + pattern.sql));
    }
    if (m_tokens.acceptWord("between")) {
        // The bounds are read by concatenation(), which stops at AND. Reading them with
        // expression() would swallow the AND between them as a logical one.
        const Expr low = value(concatenation());
        m_tokens.expectWord("and");
        const Expr high = value(concatenation());
        QString subject = left.sql;
        // One unquoted number among the bounds is enough to compare as numbers: code BETWEEN 1 AND
        // 10 becomes (jet_cmpnum(code) BETWEEN 1 AND 10). This test must precede the text one,
        // since an Unknown subject can satisfy both.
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
        // Stays true only while each item is an unquoted number. code IN (1, 2) becomes
        // (jet_cmpnum(code) IN (1, 2)), but code IN (1, '2') keeps the bare column. An empty list
        // fails in primary(), which finds ")" where an expression is due.
        bool numbers = true;
        if (m_tokens.peek().isWord("select")) {
            list = m_subquery(SelectRole::Nested);
            // The types a subquery returns are not known here, so its values are compared as they
            // come.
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

// Joins two values with a comparison operator after settling how they compare; both must have gone
// through value(). At most one side is rewritten: the one facing an unquoted number, or else the
// left one, whose COLLATE governs the whole comparison on SQLite.
JetExpressionTranslator::Expr JetExpressionTranslator::compare(Expr left, const QString& op, Expr right)
{
    // The old engine compares a value with an unquoted number as numbers:
    // "03" = 3, and "1,500.00" > 0.
    const auto asNumber = [](const Expr& e) {
        // Prefers the single call when there is one: Mid(a, 1, 2) = 3 becomes (jet_mid_number(a,
        // 1, 2) = 3) rather than jet_cmpnum around jet_mid.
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

JetExpressionTranslator::Expr JetExpressionTranslator::concatenation()
{
    Expr left = additive();
    while (m_tokens.acceptSymbol("&")) {
        left = value(left);
        const Expr right = value(additive());
        // Both texts go in through one arg() call. Chained calls would also replace a "%2" that
        // happens to stand inside a literal of the left operand.
        left = {QStringLiteral("jet_concat(%1, %2)").arg(left.sql, right.sql), ValueKind::Text};
    }
    return left;
}

// Folds to the left, so a - b - c means (a - b) - c. Each operand is translated in the order
// written, which also keeps PostgreSQL's parameter numbers in that order.
JetExpressionTranslator::Expr JetExpressionTranslator::additive()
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

JetExpressionTranslator::Expr JetExpressionTranslator::multiplicative()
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

// Uses a plain operator where the kinds settle the meaning and a jet_* function where they do not:
// 1 + 2 becomes (1 + 2), 'a' + 'b' becomes ('a' || 'b'), and code + 1 becomes jet_add(code, 1),
// whose kind stays Unknown.
JetExpressionTranslator::Expr JetExpressionTranslator::arithmetic(const Expr& leftOperand, QChar op, const Expr& rightOperand)
{
    const Expr left = value(leftOperand);
    const Expr right = value(rightOperand);
    const bool numbers = left.kind == ValueKind::Number && right.kind == ValueKind::Number;
    // Stands before the shortcut for two numbers, so that 1 / 2 goes through jet_div as well.
    if (op == u'/')  // never SQLite's whole-number division
        return {QStringLiteral("jet_div(%1, %2)").arg(left.sql, right.sql), ValueKind::Number};
    if (op == u'+') {
        if (left.kind == ValueKind::Text && right.kind == ValueKind::Text)
            return {parenthesised(left.sql + QLatin1String(" || ") + right.sql), ValueKind::Text};
        if (!numbers)  // texts join, numbers add: decided by the values
            return {QStringLiteral("jet_add(%1, %2)").arg(left.sql, right.sql)};
    }
    // The spaces around the operator matter: 3 - -5 written without them would contain "--", which
    // starts a comment in SQL.
    if (numbers)
        return {parenthesised(left.sql + QLatin1Char(' ') + op + QLatin1Char(' ') + right.sql), ValueKind::Number};
    // Only "-" and "*" with at least one operand not known to be a number get here; the other
    // cases have returned above.
    const char* function = op == u'-' ? "jet_sub" : "jet_mul";
    return {QStringLiteral("%1(%2, %3)").arg(QLatin1String(function), left.sql, right.sql), ValueKind::Number};
}

JetExpressionTranslator::Expr JetExpressionTranslator::unary()
{
    const Nesting level(*this);
    // A leading plus is dropped and the operand keeps its kind, so +'5' is still a text.
    if (m_tokens.acceptSymbol("+"))
        return unary();
    if (!m_tokens.acceptSymbol("-"))
        return primary();
    const Expr operand = value(unary());
    if (operand.shape == Shape::NumberLiteral && !operand.sql.startsWith(QLatin1Char('-')))
        return {QLatin1Char('-') + operand.sql, ValueKind::Number, Shape::NumberLiteral};
    if (operand.kind == ValueKind::Number)
        return {parenthesised(QLatin1Char('-') + operand.sql), ValueKind::Number};
    // The operand may be a text that reads as a number, so the function negates it, and the result
    // counts as a Number from here on.
    return {QLatin1String("jet_neg(") + operand.sql + QLatin1Char(')'), ValueKind::Number};
}

// Reads one operand and returns it atomic. Keywords are tested before names, so a column called
// Null or True can be reached only in brackets.
JetExpressionTranslator::Expr JetExpressionTranslator::primary()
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
        // Numbers are given in the order parameters are met, so the parts of a statement must be
        // translated in the order they are written or values would bind to the wrong places.
        if (postgres())
            return {QLatin1Char('$') + QString::number(++m_parameters), ValueKind::Unknown, Shape::Parameter};
        return {QStringLiteral("?"), ValueKind::Unknown, Shape::Parameter};
    case JetToken::Kind::Symbol:
        if (m_tokens.acceptSymbol("(")) {
            if (m_tokens.peek().isWord("select")) {
                const QString subquery = m_subquery(SelectRole::Scalar);
                m_tokens.expectSymbol(")");
                // The kind stays Unknown, so a comparison with an unquoted number wraps the
                // subquery in jet_cmpnum.
                return {parenthesised(subquery)};
            }
            Expr inner = expression();
            m_tokens.expectSymbol(")");
            // Only the SQL is wrapped; kind, shape and numberSql survive. So (3) still counts as
            // an unquoted number, and (Mid(a, 1, 1)) = 3 still finds jet_mid_number.
            inner.sql = parenthesised(inner.sql);
            return inner;
        }
        break;
    case JetToken::Kind::Word:
        if (m_tokens.acceptWord("null"))
            return {QStringLiteral("NULL"), ValueKind::Unknown, Shape::Null};
        // True is -1, the same value IsNull gives. As a NumberLiteral it makes the other side
        // compare as a number: Flag = True becomes (jet_cmpnum(Flag) = -1) on SQLite.
        if (m_tokens.acceptWord("true"))
            return {QStringLiteral("-1"), ValueKind::Number, Shape::NumberLiteral};
        if (m_tokens.acceptWord("false"))
            return {QStringLiteral("0"), ValueKind::Number, Shape::NumberLiteral};
        if (token.isWord("exists") && m_tokens.peek(1).isSymbol("(")) {
            m_tokens.take();
            m_tokens.take();
            const QString subquery = m_subquery(SelectRole::Nested);
            m_tokens.expectSymbol(")");
            return truthOf(parenthesised(QLatin1String("EXISTS (") + subquery + QLatin1Char(')')));
        }
        // LEFT and RIGHT name functions here, not joins.
        if (m_tokens.peek(1).isSymbol("(") && (functionRule(token.text) || !isClauseWord(token)))
            return call(m_tokens.take());
        // A bare keyword ends in the failure below instead of being read as a column, as with the
        // FROM in "a + FROM t".
        if (isClauseWord(token))
            break;
        [[fallthrough]];
    case JetToken::Kind::BracketName: {
        const QString word = m_tokens.take().text;
        if (m_tokens.acceptSymbol(".")) {
            const QString column = m_tokens.expectName("a column name after \".\"");
            Expr e(name(word) + QLatin1Char('.') + name(column), ValueKind::Unknown, Shape::Column, word);
            // Kept as written, because name() may have changed the letter case and added quotes in
            // the SQL.
            e.column = column;
            return e;
        }
        Expr e(name(word), ValueKind::Unknown, Shape::Column);
        e.column = word;
        return e;
    }
    case JetToken::Kind::End:
        break;
    }
    // This call must not return: the method has no value to give after it.
    m_tokens.fail(QStringLiteral("an expression was expected"));
}

// Translates a function call whose name is already taken and whose "(" comes next. The arguments
// are full expressions; a function without a rule is refused, never passed on to the database.
JetExpressionTranslator::Expr JetExpressionTranslator::call(const JetToken& name)
{
    const FunctionRule* rule = functionRule(name.text);
    if (!rule)
        m_tokens.failAt(name, QStringLiteral("the function %1 is not supported").arg(name.text));
    m_tokens.expectSymbol("(");

    std::vector<Expr> args;
    if (rule->special == Special::Count && m_tokens.peek().isSymbol("*")) {
        m_tokens.take();
        // The star travels as an ordinary argument, so Count(*) passes the check for exactly one
        // argument and is written out like any other call.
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
    // Must come before the switch, which reads args[0] to args[2] without looking at the size. No
    // rule allows zero arguments, so an empty pair of parentheses fails here too.
    if (int(args.size()) < rule->minArgs || int(args.size()) > rule->maxArgs)
        m_tokens.failAt(name, QStringLiteral("wrong number of arguments for %1").arg(name.text));

    switch (rule->special) {
    case Special::IIf: {
        // Lazy, as the old engine's IIf: only the chosen branch is evaluated.
        ValueKind kind = args[1].kind == args[2].kind ? args[1].kind : ValueKind::Unknown;
        // A Null branch is left alone because it takes the other branch's type. Otherwise IIf(a,
        // 'x', 1) gives THEN jet_text('x') ELSE jet_text(1). An Unknown kind beside a known one is
        // treated the same way.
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
        // SQLite's IS NULL yields 1, so a minus sign makes it -1. PostgreSQL yields a boolean,
        // which cannot be negated, hence the CASE.
        if (postgres())
            return {QStringLiteral("(CASE WHEN %1 IS NULL THEN -1 ELSE 0 END)").arg(args[0].sql), ValueKind::Number};
        return {QStringLiteral("(-(%1 IS NULL))").arg(args[0].sql), ValueKind::Number};
    case Special::MinMax: {
        markAggregate();
        QString arg = args[0].sql;
        if (args[0].shape != Shape::Column && args[0].kind != ValueKind::Number)
            arg = caseless(args[0]);  // the largest text ignores letter case
        // The result has the kind of its argument: Max over a number is a Number, over a plain
        // column Unknown.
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
    // compare() puts this in place of `sql`, never beside it, so a "?" among the arguments still
    // appears once in the statement and the positions of the parameters hold.
    if (rule->special == Special::Part)
        result.numberSql = QLatin1String(rule->sqliteName) + QLatin1String("_number") + argList;
    return result;
}

// Records an aggregate in the innermost scope, so one inside a subquery with its own scope does
// not make the enclosing query an aggregate one. With no scope open there is nothing to mark, and
// back() on an empty deque would be undefined.
void JetExpressionTranslator::markAggregate()
{
    if (!m_scopes.empty()) {
        m_scopes.back().aggregate = true;
        ++m_scopes.back().aggregates;
    }
}

}  // namespace ado
