/*
 * Rewrites table, index and insert statements of a SQLite-style script as PostgreSQL text. The
 * script is first cut into tokens, one list for each statement; the builders for tables, indexes
 * and inserts then check a list's form and write it anew from its tokens, so none of the source is
 * copied across unread. A form the builders do not know ends in an error thrown by `fail` rather
 * than in a guess. The three entry points take a whole script, a single statement or a bare column
 * type, and share the same tokens and builders. No state is kept between calls.
 */
#include "platform/ado/PostgresSchema.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/Quoting.h"
#include "platform/vb/Error.h"

#include <QRegularExpression>
#include <QStringList>

#include <vector>

namespace ado {

namespace {

// Word and Name are kept apart because only a Word can be a keyword: a column written "primary" in
// quotes is a Name, and `is` never takes it for the start of a constraint.
struct SchemaToken {
    enum class Kind { Word, Name, Text, Number, Symbol };
    Kind kind;
    QString text;  // a name without its quotes; a text literal with its quotes

    bool is(const char* word) const
    {
        return kind == Kind::Word && text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
    }
    bool isSymbol(char symbol) const { return kind == Kind::Symbol && text == QLatin1Char(symbol); }
};

using SchemaStatement = std::vector<SchemaToken>;

// Must not return: `listParts`, `rowValue` and `postgresStatement` end with a call to it in place
// of a return value.
[[noreturn]] void fail(const QString& what)
{
    throw vb::Error(-2147217900, QStringLiteral("The schema cannot be converted for PostgreSQL: %1").arg(what),
                    QStringLiteral("Kestrova SQL"));
}

// Splits the script into statements of tokens; comments are dropped.
std::vector<SchemaStatement> statementsOf(const QString& script)
{
    // Starts with one empty statement so that `back()` is valid from the first token on. At most
    // the last one can be empty at the end, and it is removed there, so callers may read `s[0]`
    // unchecked.
    std::vector<SchemaStatement> statements(1);
    const qsizetype size = script.size();
    qsizetype at = 0;
    // `from` is the index of the opening mark. Returns what stands between the marks and moves
    // `at` past the closing one: 'it''s' gives it's.
    const auto closing = [&](QChar mark, qsizetype from) {
        // The end of a quoted part; a doubled mark stands for itself.
        QString text;
        qsizetype i = from + 1;
        while (true) {
            if (i >= size)
                fail(QStringLiteral("an unclosed %1").arg(mark));
            if (script.at(i) == mark) {
                // A bracketed name has no doubled form here: the first ] ends it.
                if (mark != u']' && i + 1 < size && script.at(i + 1) == mark) {
                    text += mark;
                    i += 2;
                    continue;
                }
                break;
            }
            text += script.at(i++);
        }
        at = i + 1;
        return text;
    };
    while (at < size) {
        const QChar c = script.at(at);
        if (c.isSpace()) {
            ++at;
        } else if (c == u'-' && at + 1 < size && script.at(at + 1) == u'-') {
            while (at < size && script.at(at) != u'\n')
                ++at;
        } else if (c == u'/' && at + 1 < size && script.at(at + 1) == u'*') {
            const qsizetype end = script.indexOf(QLatin1String("*/"), at + 2);
            // A block comment without an end runs to the end of the script.
            at = end < 0 ? size : end + 2;
        } else if (c == u';') {
            // Only a statement with tokens is closed, so ";;" or a comment between two semicolons
            // adds no empty statement.
            if (!statements.back().empty())
                statements.emplace_back();
            ++at;
        } else if (c == u'\'') {
            // The text is unquoted and then quoted anew, so the token can go into the output as it
            // stands.
            statements.back().push_back({SchemaToken::Kind::Text, QuoteText(closing(c, at))});
        } else if (c == u'"' || c == u'`') {
            statements.back().push_back({SchemaToken::Kind::Name, closing(c, at)});
        } else if (c == u'[') {
            // The mark handed over is the closing bracket; the other quotes close with the sign
            // that opened them.
            statements.back().push_back({SchemaToken::Kind::Name, closing(QLatin1Char(']'), at)});
        } else if (c.isLetter() || c == u'_') {
            const qsizetype from = at;
            while (at < size && (script.at(at).isLetterOrNumber() || script.at(at) == u'_'))
                ++at;
            statements.back().push_back({SchemaToken::Kind::Word, script.mid(from, at - from)});
        } else if (c.isDigit() || (c == u'.' && at + 1 < size && script.at(at + 1).isDigit())) {
            const qsizetype from = at;
            // Letters are taken along on purpose: 12ab becomes one token, which the pattern below
            // refuses, rather than a number followed by a word. 1e5 and 1.2.3 are refused the same
            // way.
            while (at < size && (script.at(at).isLetterOrNumber() || script.at(at) == u'.'))
                ++at;
            const QString number = script.mid(from, at - from);
            // Digits with at most one point: nothing else reaches the output as a number.
            static const QRegularExpression plain(QStringLiteral("^(?:[0-9]+(?:\\.[0-9]*)?|\\.[0-9]+)$"));
            if (!plain.match(number).hasMatch())
                fail(QStringLiteral("the number %1").arg(number));
            statements.back().push_back({SchemaToken::Kind::Number, number});
        } else {
            // Only the punctuation of the DDL's forms; any other ($, \, :, ...)
            // could start a form of PostgreSQL's own.
            if (!QStringLiteral("(),-+.").contains(c))
                fail(QStringLiteral("the sign %1").arg(c));
            statements.back().push_back({SchemaToken::Kind::Symbol, QString(c)});
            ++at;
        }
    }
    if (statements.back().empty())
        statements.pop_back();
    return statements;
}

// Lower case before quoting makes every spelling meet in one name: [OrderNo] and ORDERNO both
// become orderno. Names that differ only in case therefore fall together.
QString nameOf(const SchemaToken& token)
{
    if (token.kind != SchemaToken::Kind::Word && token.kind != SchemaToken::Kind::Name)
        fail(QStringLiteral("a name was expected at %1").arg(token.text));
    return QuoteName(token.text.toLower());
}

// The tokens from..to written back as PostgreSQL reads them: names quoted,
// keywords in capitals, texts and numbers as they are.
QString written(const SchemaStatement& s, size_t from, size_t to, bool wordsAreNames)
{
    QString out;
    for (size_t i = from; i < to; ++i) {
        const SchemaToken& t = s[i];
        QString piece;
        switch (t.kind) {
        case SchemaToken::Kind::Word:
            // With `wordsAreNames`, a bare null, asc or desc is still a keyword; a column of such
            // a name must be quoted in the source.
            piece = wordsAreNames && !t.is("null") && !t.is("asc") && !t.is("desc") ? nameOf(t) : t.text.toUpper();
            break;
        case SchemaToken::Kind::Name:
            piece = nameOf(t);
            break;
        default:
            piece = t.text;
        }
        // The tokens ( a , b ) come out as ("a", "b"): no blank after an opening parenthesis, nor
        // before a comma or a closing one.
        const bool tight = t.isSymbol(',') || t.isSymbol(')') || out.endsWith(QLatin1Char('('));
        if (!out.isEmpty() && !tight)
            out += QLatin1Char(' ');
        out += piece;
    }
    return out;
}

// The parts of a parenthesised list at its outer level: [from, to) pairs.
std::vector<std::pair<size_t, size_t>> listParts(const SchemaStatement& s, size_t open, size_t* close)
{
    // `open` is the index of the opening parenthesis, and `*close` receives that of its partner.
    // Commas in nested parentheses do not split. An empty part, as after a trailing comma, has
    // from equal to to; `s[from]` is then the comma or parenthesis that ends it, so reading it
    // stays in range.
    std::vector<std::pair<size_t, size_t>> parts;
    int depth = 0;
    size_t start = open + 1;
    for (size_t i = open; i < s.size(); ++i) {
        if (s[i].isSymbol('(')) {
            ++depth;
        } else if (s[i].isSymbol(')')) {
            if (--depth == 0) {
                parts.emplace_back(start, i);
                *close = i;
                return parts;
            }
        } else if (depth == 1 && s[i].isSymbol(',')) {
            parts.emplace_back(start, i);
            start = i + 1;
        }
    }
    fail(QStringLiteral("an unclosed list"));
}

// A column's type and constraints.
QString columnDefinition(const SchemaStatement& s, size_t from, size_t to)
{
    const SchemaToken& first = s[from];
    if (first.is("primary") || first.is("unique") || first.is("constraint") || first.is("foreign")
        || first.is("check")) {
        // A table constraint: its names are in the parenthesised lists.
        size_t i = from;
        while (i < to && !s[i].isSymbol('('))
            ++i;
        QString head = written(s, from, i, false);
        // The constraint's name stands outside the parentheses, where words are written as
        // keywords, so it is quoted apart: CONSTRAINT pk PRIMARY KEY (id) becomes CONSTRAINT "pk"
        // PRIMARY KEY ("id").
        if (first.is("constraint") && from + 1 < i)
            head = QLatin1String("CONSTRAINT ") + nameOf(s[from + 1]) + QLatin1Char(' ') + written(s, from + 2, i, false);
        return head + QLatin1Char(' ') + written(s, i, to, true);
    }
    QString out = nameOf(first) + QLatin1Char(' ');
    size_t i = from + 1;
    if (i >= to || s[i].kind != SchemaToken::Kind::Word)
        fail(QStringLiteral("the column %1 has no type").arg(first.text));
    const QString type = s[i++].text.toUpper();
    if (type == QLatin1String("VARCHAR") || type == QLatin1String("CHAR") || type == QLatin1String("TEXT")
        || type == QLatin1String("LONGTEXT")) {
        QString size;
        if (i + 2 < to && s[i].isSymbol('(') && s[i + 2].isSymbol(')')) {
            if (s[i + 1].kind != SchemaToken::Kind::Number)
                fail(QStringLiteral("the size of the column %1").arg(first.text));
            size = s[i + 1].text;
            i += 3;
        }
        // VARCHAR(50) becomes varchar(50), and without a size text. CHAR(2) becomes varchar(2)
        // too, since PostgreSQL's char would pad shorter texts with blanks.
        out += size.isEmpty() ? QStringLiteral("text") : QStringLiteral("varchar(%1)").arg(size);
    } else if (type == QLatin1String("CURRENCY")) {
        // Exact decimals, with room for the largest value of VB's Currency, 922337203685477.5807:
        // 15 digits before the point and 4 after.
        out += QLatin1String("numeric(19,4)");
    } else if (type == QLatin1String("LONG") || type == QLatin1String("INT")) {
        out += QLatin1String("integer");
    } else if (type == QLatin1String("INTEGER")) {
        // The three words are taken together because PostgreSQL has no AUTOINCREMENT. BY DEFAULT
        // still lets an INSERT give its own value for the column. A plain INTEGER PRIMARY KEY goes
        // the other way, and its two words are added by the loop below.
        if (i + 2 < to && s[i].is("primary") && s[i + 1].is("key") && s[i + 2].is("autoincrement")) {
            i += 3;
            out += QLatin1String("integer GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
        } else {
            out += QLatin1String("integer");
        }
    } else if (type == QLatin1String("BOOLEAN")) {
        // Neither this type nor the collation jet_thai is created by the output: both must exist
        // in the database before it runs.
        out += QLatin1String("jet_boolean");  // a smallint holding -1/0
    } else if (type == QLatin1String("SMALLINT") || type == QLatin1String("BYTE") || type == QLatin1String("TINYINT")) {
        out += QLatin1String("smallint");
    } else if (type == QLatin1String("DATETIME") || type == QLatin1String("DATE")) {
        out += QLatin1String("timestamp");  // the old engine's DATE is its DATETIME
    } else if (type == QLatin1String("DOUBLE") || type == QLatin1String("REAL") || type == QLatin1String("FLOAT")) {
        out += QLatin1String("double precision");
    } else {
        fail(QStringLiteral("the type %1 of the column %2").arg(type, first.text));
    }
    for (; i < to; ++i) {
        const SchemaToken& t = s[i];
        if (t.is("collate") && i + 1 < to) {
            // Only NOCASE has a counterpart here; another collation is refused, as it would change
            // how the column compares and sorts.
            if (!s[i + 1].is("nocase"))
                fail(QStringLiteral("the collation %1 of the column %2").arg(s[i + 1].text, first.text));
            out += QLatin1String(" COLLATE jet_thai");
            ++i;
        } else if (t.kind == SchemaToken::Kind::Word) {
            out += QLatin1Char(' ') + t.text.toUpper();
        } else if (t.isSymbol('-') && i + 1 < to && s[i + 1].kind == SchemaToken::Kind::Number) {
            // The sign and the digits are two tokens, joined here: DEFAULT - 1 gives DEFAULT -1.
            out += QLatin1String(" -") + s[++i].text;  // a negative default
        } else if (t.kind == SchemaToken::Kind::Name) {
            fail(QStringLiteral("a name in the definition of the column %1").arg(first.text));
        } else {
            out += QLatin1Char(' ') + t.text;
        }
    }
    return out;
}

QString createTable(const SchemaStatement& s)
{
    // CREATE TABLE name ( parts )
    if (s.size() < 5 || !s[3].isSymbol('('))
        fail(QStringLiteral("CREATE TABLE without columns"));
    size_t close = 0;
    QStringList parts;
    for (const auto& [from, to] : listParts(s, 3, &close))
        parts << QLatin1String("  ") + columnDefinition(s, from, to);
    // Options after the column list, such as WITHOUT ROWID, are refused rather than dropped.
    if (close + 1 != s.size())
        fail(QStringLiteral("words after the columns of %1").arg(s[2].text));
    // Both values go into one `arg` call: with a second call, a %1 or %2 inside a default's text
    // would be replaced as well.
    return QStringLiteral("CREATE TABLE %1 (\n%2\n)").arg(nameOf(s[2]), parts.join(QLatin1String(",\n")));
}

QString createIndex(const SchemaStatement& s)
{
    // CREATE [UNIQUE] INDEX name ON table ( columns )
    size_t i = 1;
    // `s[1]` exists because both callers have checked for more than two tokens.
    const bool unique = s[i].is("unique");
    if (unique)
        ++i;
    if (i + 4 >= s.size() || !s[i].is("index") || !s[i + 2].is("on") || !s[i + 4].isSymbol('('))
        fail(QStringLiteral("an index statement of another form"));
    size_t close = 0;
    QStringList columns;
    for (const auto& [from, to] : listParts(s, i + 4, &close))
        columns << postgresIndexKey(written(s, from, to, true));
    if (close + 1 != s.size())
        fail(QStringLiteral("words after the columns of the index %1").arg(s[i + 1].text));
    return QStringLiteral("CREATE %1INDEX %2 ON %3 (%4)")
        .arg(unique ? QStringLiteral("UNIQUE ") : QString(), nameOf(s[i + 1]), nameOf(s[i + 3]),
             columns.join(QLatin1String(", ")));
}

// One value of a row: a text, a number (maybe negative), NULL, TRUE or
// FALSE; nothing else, so no two tokens are ever read as one.
QString rowValue(const SchemaStatement& s, size_t from, size_t to, const QString& table)
{
    // Either one token or a minus and one more; with any other length `t` is null and the value is
    // refused, so 1 + 2 does not pass.
    const bool negative = to == from + 2 && s[from].isSymbol('-');
    const SchemaToken* t = to == from + 1 ? &s[from] : negative ? &s[from + 1] : nullptr;
    if (t && negative && t->kind == SchemaToken::Kind::Number)
        return QLatin1Char('-') + t->text;
    if (t && !negative && (t->kind == SchemaToken::Kind::Text || t->kind == SchemaToken::Kind::Number))
        return t->text;
    if (t && !negative && (t->is("null") || t->is("true") || t->is("false")))
        return t->text.toUpper();
    fail(QStringLiteral("a value for %1 that is no text, number or NULL").arg(table));
}

QString insert(const SchemaStatement& s)
{
    // INSERT INTO table [( columns )] VALUES (...), (...)
    if (s.size() < 4 || !s[1].is("into"))
        fail(QStringLiteral("an INSERT of another form"));
    QString out = QLatin1String("INSERT INTO ") + nameOf(s[2]);
    size_t i = 3;
    if (s[i].isSymbol('(')) {
        size_t close = 0;
        QStringList columns;
        for (const auto& [from, to] : listParts(s, i, &close))
            columns << written(s, from, to, true);
        out += QLatin1String(" (") + columns.join(QLatin1String(", ")) + QLatin1Char(')');
        i = close + 1;
    }
    if (i >= s.size() || !s[i].is("values"))
        fail(QStringLiteral("an INSERT into %1 without VALUES").arg(s[2].text));
    out += QLatin1String(" VALUES");
    ++i;
    QStringList rows;
    while (i < s.size()) {
        size_t close = 0;
        QStringList values;
        for (const auto& [from, to] : listParts(s, i, &close)) {
            values << rowValue(s, from, to, s[2].text);
        }
        rows << QLatin1Char('(') + values.join(QLatin1String(", ")) + QLatin1Char(')');
        i = close + 1;
        if (i < s.size() && !s[i].isSymbol(','))
            fail(QStringLiteral("words after the values for %1").arg(s[2].text));
        // Steps over the comma before the next row or, after the last row, past the end, which
        // stops the loop.
        ++i;
    }
    return out + QLatin1String("\n  ") + rows.join(QLatin1String(",\n  "));
}

}  // namespace

QString postgresSchema(const QString& sqliteScript)
{
    QStringList out;
    bool rows = false;
    for (const SchemaStatement& s : statementsOf(sqliteScript)) {
        if (s[0].is("create") && s.size() > 2 && s[1].is("table")) {
            out << createTable(s);
        } else if (s[0].is("create") && s.size() > 2 && (s[1].is("index") || s[1].is("unique"))) {
            out << createIndex(s);
        } else if (s[0].is("insert")) {
            out << insert(s);
            rows = true;
        } else {
            fail(QStringLiteral("a statement starting with %1").arg(s[0].text));
        }
    }
    // Rows with their own identity values do not move the column's sequence on, so this call comes
    // once, after all the inserts.
    if (rows)
        out << QStringLiteral("SELECT jet_sync_identities()");
    return out.isEmpty() ? QString() : out.join(QLatin1String(";\n\n")) + QLatin1String(";\n");
}

QString postgresStatement(const QString& sqliteStatement, SchemaObject expected)
{
    // A closing semicolon is no second statement, as empty ones are not kept.
    const std::vector<SchemaStatement> statements = statementsOf(sqliteStatement);
    if (statements.size() > 1)
        raiseSeveralStatements(sqliteStatement);
    if (statements.empty())
        fail(QStringLiteral("no statement where one was expected"));
    const SchemaStatement& s = statements[0];
    const bool create = s.size() > 2 && s[0].is("create");
    if (expected == SchemaObject::Table && create && s[1].is("table"))
        return createTable(s);
    if (expected == SchemaObject::Index && create && (s[1].is("index") || s[1].is("unique")))
        return createIndex(s);
    fail(QStringLiteral("a statement starting with %1 where CREATE %2 was expected")
             .arg(s[0].text, expected == SchemaObject::Table ? QStringLiteral("TABLE") : QStringLiteral("INDEX")));
}

QString postgresColumnType(const QString& sqliteType)
{
    // A column c is put before the type so that `columnDefinition` can translate it; its quoted
    // name and a blank make the four characters cut off below. VARCHAR(20) NOT NULL gives
    // varchar(20) NOT NULL.
    const std::vector<SchemaStatement> statements = statementsOf(QLatin1String("c ") + sqliteType);
    if (statements.size() != 1)
        fail(QStringLiteral("the type %1").arg(sqliteType));
    // Without the column's name and the blank after it.
    return columnDefinition(statements[0], 0, statements[0].size()).mid(4);
}

// SQLite sorts Null as the smallest value: first ascending, last descending. PostgreSQL's default
// is the reverse, so the place of the Nulls is written out for each key. A quoted name ends in its
// quote, so a column called "x desc" is not taken for a descending one.
QString postgresIndexKey(const QString& column)
{
    return column.endsWith(QLatin1String(" DESC"), Qt::CaseInsensitive) ? column + QLatin1String(" NULLS LAST")
                                                                         : column + QLatin1String(" NULLS FIRST");
}

}  // namespace ado
