/*
 * Splits a SELECT into words with their parenthesis depth and finds its clauses by looking through
 * those words rather than by parsing. The public functions work from that list, and those that
 * build a statement cut the original text at the positions kept in it, so names, literals and
 * comments pass through as written. Depth 0 holds the statement's own clauses, while the words of
 * a subquery or a function call lie deeper. When the words do not show the shape a function needs,
 * it answers with an empty list, false or nullopt; countOf makes no such check.
 */
#include "platform/ado/SelectText.h"

#include "platform/ado/Quoting.h"

#include <QSet>

#include <algorithm>

#include <vector>

namespace ado {

namespace {

struct Word {
    QString text;       // as written, quotes taken off
    bool quoted = false;
    int depth = 0;      // parentheses around it
    // For a quoted name this lies after the closing mark, so end minus the text's length gives the
    // start of unquoted words only.
    qsizetype end = 0;  // position after it in the statement
};

// The words and names of a statement, with their nesting; literals,
// comments and punctuation other than "," are passed over.
std::vector<Word> wordsOf(const QString& sql)
{
    std::vector<Word> words;
    int depth = 0;
    const qsizetype n = sql.size();
    qsizetype i = 0;
    // Expects i on the opening mark and leaves it after the closing one. If no closing mark comes,
    // the text runs to the end of the statement and i ends past n, which ends the main loop.
    auto closing = [&](QChar close) {
        const qsizetype start = ++i;
        while (i < n && sql[i] != close)
            ++i;
        const QString text = sql.mid(start, i - start);
        ++i;
        return text;
    };
    while (i < n) {
        const QChar c = sql[i];
        if (c.isSpace()) {
            ++i;
        } else if (c == QLatin1Char('-') && i + 1 < n && sql[i + 1] == QLatin1Char('-')) {
            while (i < n && sql[i] != QLatin1Char('\n'))
                ++i;
        } else if (c == QLatin1Char('/') && i + 1 < n && sql[i + 1] == QLatin1Char('*')) {
            const qsizetype close = sql.indexOf(QLatin1String("*/"), i + 2);
            i = close < 0 ? n : close + 2;
        } else if (c == QLatin1Char('\'')) {
            closing(QLatin1Char('\''));
        } else if (c == QLatin1Char('"') || c == QLatin1Char('`') || c == QLatin1Char('[')) {
            const QString name = closing(c == QLatin1Char('[') ? QLatin1Char(']') : c);
            words.push_back({name, true, depth, i});
        } else if (c == QLatin1Char('(')) {
            ++depth;
            ++i;
        } else if (c == QLatin1Char(')')) {
            --depth;
            ++i;
        } else if (c == QLatin1Char(',')) {
            // The comma is kept as a word because it separates the tables of a FROM list. i moves
            // first, so that end lies after it as with the other words.
            ++i;
            words.push_back({QStringLiteral(","), false, depth, i});
        } else if (c.isLetterOrNumber() || c == QLatin1Char('_')) {
            const qsizetype start = i;
            while (i < n && (sql[i].isLetterOrNumber() || sql[i] == QLatin1Char('_')
                             || sql[i] == QLatin1Char('$')))
                ++i;
            // A dot is passed over as punctuation, so "t.a" gives the two words t and a.
            words.push_back({sql.mid(start, i - start), false, depth, i});
        } else {
            ++i;
        }
    }
    return words;
}

// A quoted word never matches, so a column written as "from" is not taken for the clause.
bool is(const Word& w, const char* keyword)
{
    return !w.quoted && w.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
}

// Words that end a table reference rather than naming its alias.
bool endsReference(const Word& w)
{
    // The comma is here because wordsOf gives it as a word: in "FROM t, u" it must not become the
    // alias of t.
    static const QSet<QString> keywords = {
        QStringLiteral("WHERE"), QStringLiteral("INNER"), QStringLiteral("LEFT"),
        QStringLiteral("RIGHT"), QStringLiteral("FULL"), QStringLiteral("CROSS"),
        QStringLiteral("NATURAL"), QStringLiteral("OUTER"), QStringLiteral("JOIN"),
        QStringLiteral("ON"), QStringLiteral("USING"), QStringLiteral("ORDER"),
        QStringLiteral("GROUP"), QStringLiteral("HAVING"), QStringLiteral("LIMIT"),
        QStringLiteral("UNION"), QStringLiteral("WINDOW"), QStringLiteral(","),
    };
    return !w.quoted && keywords.contains(w.text.toUpper());
}

}  // namespace

QStringList SelectText::withRowid(const QString& sql, const QString& table, const QString& locator)
{
    const std::vector<Word> words = wordsOf(sql);
    if (words.empty() || !is(words[0], "SELECT"))
        return {};
    for (const Word& w : words) {
        // Only depth 0 counts: the DISTINCT of a subquery in the WHERE leaves the outer rows
        // standing for table rows.
        if (w.depth == 0 && (is(w, "DISTINCT") || is(w, "GROUP") || is(w, "UNION")
                             || is(w, "INTERSECT") || is(w, "EXCEPT")))
            return {};
    }
    // The rowid goes last in the select list, just before its FROM, so that
    // column numbers written in the statement (ORDER BY 2) keep their meaning.
    qsizetype insertAt = -1;
    for (const Word& w : words) {
        if (w.depth == 0 && is(w, "FROM")) {
            // In "SELECT a FROM t" the word FROM ends at 13 and is 4 long, so the insertion goes
            // at 9 and gives "SELECT a , rowid FROM t".
            insertAt = w.end - w.text.size();
            break;
        }
    }
    if (insertAt < 0)
        return {};

    // The table as a FROM clause names it: after FROM, JOIN, or a comma of
    // the FROM list; an alias may follow it.
    QString qualifier = QuoteName(table);
    // Tells a comma between tables from one between columns: it is set by FROM and cleared by
    // WHERE or ON.
    bool inFrom = false;
    for (size_t i = 1; i + 1 < words.size(); ++i) {
        const Word& before = words[i - 1];
        if (is(before, "FROM"))
            inFrom = true;
        else if (is(before, "WHERE") || is(before, "ON"))
            inFrom = false;
        const bool named = is(before, "FROM") || is(before, "JOIN")
                           || (inFrom && before.text == QLatin1String(","));
        if (!named || words[i].text.compare(table, Qt::CaseInsensitive) != 0)
            continue;
        // Reading words[alias] is within bounds because the loop stops one word short of the end.
        // A table that is the last word has no alias, and the qualifier stays the table's own
        // name.
        size_t alias = i + 1;
        if (is(words[alias], "AS") && alias + 1 < words.size())
            ++alias;
        if (!endsReference(words[alias]) && !is(words[alias], "AS"))
            qualifier = QuoteName(words[alias].text);
        // The first place that names the table decides, so a table joined to itself is located
        // through its first alias.
        break;
    }
    QStringList forms;
    // The bare locator can be ambiguous in a join; the qualified form then says which table is
    // meant.
    for (const QString& rowid : {locator, qualifier + QLatin1Char('.') + locator})
        forms << sql.left(insertAt) + QStringLiteral(", ") + rowid + QLatin1Char(' ')
                     + sql.mid(insertAt);
    return forms;
}

bool SelectText::readsOneTable(const QString& sql, const QString& table)
{
    const std::vector<Word> words = wordsOf(sql);
    if (words.empty() || !is(words[0], "SELECT"))
        return false;
    // If no FROM is found, from ends at words.size() and the bounds check below answers false.
    size_t from = 1;
    for (; from < words.size(); ++from) {
        const Word& w = words[from];
        if (w.depth > 0 && is(w, "SELECT"))
            return false;  // a subquery among the columns
        if (w.depth == 0 && is(w, "FROM"))
            break;
    }
    size_t i = from + 1;
    // A depth other than 0 means that FROM opens with a parenthesis, such as a subquery, rather
    // than with the table itself.
    if (i >= words.size() || words[i].depth != 0 || words[i].text.compare(table, Qt::CaseInsensitive) != 0)
        return false;
    // An AS with nothing after it moves i one past words.size(), so the equality test below
    // answers false for it, but true for a statement that ends at the table or its alias.
    ++i;
    // An alias, with or without AS.
    if (i < words.size() && is(words[i], "AS"))
        i += 2;
    else if (i < words.size() && !endsReference(words[i]))
        ++i;
    // Then the end, or a clause that adds no table.
    if (i >= words.size())
        return i == words.size();
    // A comma or a JOIN here brings in a second table and so gives false, and so does GROUP.
    const Word& next = words[i];
    return next.depth == 0
           && (is(next, "WHERE") || is(next, "ORDER") || is(next, "LIMIT"));
}

QString SelectText::countOf(const QString& sql)
{
    const std::vector<Word> words = wordsOf(sql);
    qsizetype orderAt = -1;
    bool picksRows = false;
    for (size_t i = 0; i < words.size(); ++i) {
        const Word& w = words[i];
        if (w.depth != 0)
            continue;
        // The position is that of the last ORDER BY at depth 0; one inside a subquery or a
        // window's parentheses is not seen.
        if (is(w, "ORDER") && i + 1 < words.size() && is(words[i + 1], "BY"))
            orderAt = w.end - w.text.size();
        else if (orderAt >= 0 && (is(w, "LIMIT") || is(w, "OFFSET")))
            picksRows = true;
    }
    // "SELECT a FROM t ORDER BY a" has its ORDER at 16 and is cut there, leaving "SELECT a FROM t
    // " to be counted.
    QString rows = sql;
    // A placeholder left out would number those after it otherwise.
    if (orderAt >= 0 && !picksRows && !QStringView(sql).mid(orderAt).contains(QLatin1Char('?')))
        rows.truncate(orderAt);
    // On a line of its own, after a comment that may end the text.
    return QStringLiteral("SELECT count(*) FROM (") + rows + QStringLiteral("\n) AS counted");
}

std::optional<SelectText::KeyedForms> SelectText::keyedForms(const QString& sql, const QString& table,
                                                            const QString& locator)
{
    // This settles that the table follows FROM at depth 0, so the steps below need only find where
    // its reference ends.
    if (!readsOneTable(sql, table))
        return std::nullopt;
    const std::vector<Word> words = wordsOf(sql);
    // Aggregates and windows make a row of many; min and max of several
    // values are left out with them, as the words alone cannot tell.
    static const QSet<QString> manyRows = {
        QStringLiteral("COUNT"), QStringLiteral("SUM"),   QStringLiteral("AVG"),
        QStringLiteral("MIN"),   QStringLiteral("MAX"),   QStringLiteral("TOTAL"),
        QStringLiteral("GROUP_CONCAT"), QStringLiteral("STRING_AGG"), QStringLiteral("OVER"),
    };
    // 0 can stand for "not found" because word 0 is SELECT.
    size_t from = 0;
    // The loop ends at FROM, so only the column list is searched for these names, and at any
    // depth: "coalesce(sum(a), 0)" is refused too. A quoted column named "count" is let through.
    for (size_t i = 1; i < words.size() && from == 0; ++i) {
        const Word& w = words[i];
        if (w.depth == 0 && is(w, "FROM"))
            from = i;
        else if (is(w, "DISTINCT") || (!w.quoted && manyRows.contains(w.text.toUpper())))
            return std::nullopt;
    }
    if (from == 0 || from + 1 >= words.size())
        return std::nullopt;
    size_t clause = words.size();  // the first word after the table and its alias
    size_t orderAt = 0;
    KeyedForms forms;
    for (size_t i = from + 1; i < words.size(); ++i) {
        const Word& w = words[i];
        // The word right after FROM is skipped, so a table whose name is itself a keyword is not
        // taken for the start of a clause.
        if (w.depth == 0 && clause == words.size() && i > from + 1 && endsReference(w) && !is(w, "AS"))
            clause = i;
        if (w.depth == 0
            && (is(w, "DISTINCT") || is(w, "GROUP") || is(w, "HAVING") || is(w, "UNION") || is(w, "INTERSECT")
                || is(w, "EXCEPT") || is(w, "WINDOW") || is(w, "OVER") || is(w, "INDEXED")))
            return std::nullopt;
        if (w.depth == 0 && is(w, "ORDER") && i + 1 < words.size() && is(words[i + 1], "BY"))
            orderAt = i;
        // ORDER BY 2 names a column by its place among the read's own.
        if (orderAt != 0 && w.depth == 0 && !w.quoted && !w.text.isEmpty()
            && std::all_of(w.text.begin(), w.text.end(), [](QChar c) { return c.isDigit(); }))
            return std::nullopt;
        // Words at every depth are gathered, keywords and the table's own name among them, so that
        // a name used inside an expression is there for the caller's check as well.
        if (w.text != QLatin1String(","))
            forms.laterWords << w.text;
    }
    if (orderAt == 0 || clause == words.size())
        return std::nullopt;
    const Word& fromWord = words[from];
    const qsizetype fromStart = fromWord.end - fromWord.text.size();
    const qsizetype clauseStart = words[clause].end - words[clause].text.size();
    // From "SELECT a, b FROM t AS x WHERE c = 1 ORDER BY a" this takes "t AS x". keys becomes
    // "SELECT rowid FROM t AS x WHERE c = 1 ORDER BY a", row becomes "SELECT a, b FROM t AS x
    // WHERE rowid = ?", and order becomes "a".
    const QString tableRef = sql.mid(fromWord.end, clauseStart - fromWord.end).trimmed();
    const QString keysHead = QStringLiteral("SELECT ") + locator + QStringLiteral(" FROM ") + tableRef + QLatin1Char(' ');
    forms.keys = keysHead + sql.mid(clauseStart);
    // SQLite's grammar wants NOT INDEXED after the alias, hence its place behind tableRef.
    forms.keysNotIndexed = keysHead + QStringLiteral("NOT INDEXED ") + sql.mid(clauseStart);
    // The read's own WHERE is dropped, so the locator is the one placeholder after FROM.
    forms.row = sql.left(fromStart) + QStringLiteral("FROM ") + tableRef + QStringLiteral(" WHERE ") + locator
                + QStringLiteral(" = ?");
    forms.columns = sql.left(fromStart);
    forms.table = tableRef;
    bool followed = false;
    // Starts after ORDER and BY. Words inside parentheses belong to the terms themselves and do
    // not count as something following them.
    for (size_t i = orderAt + 2; i < words.size(); ++i) {
        const Word& w = words[i];
        if (w.depth == 0 && (is(w, "LIMIT") || is(w, "OFFSET") || is(w, "FETCH") || is(w, "FOR")))
            followed = true;
    }
    if (!followed && orderAt + 1 < words.size()) {
        // The raw text is searched because wordsOf passes over comments and semicolons. A "--"
        // inside a literal also leaves order empty, which only withholds the terms.
        const QString terms = sql.mid(words[orderAt + 1].end).trimmed();
        if (!terms.isEmpty() && !terms.contains(QLatin1String("--")) && !terms.contains(QLatin1String("/*"))
            && !terms.contains(QLatin1Char(';')))
            forms.order = terms;
    }
    return forms;
}

}  // namespace ado
