/*
 * Scans SQL text one character at a time to renumber placeholders, split a text into statements,
 * wrap a query as a row count and find a statement's first word. All four functions ask one helper
 * at each position whether a quoted part or comment starts there, and jump past it, so that a mark
 * or word inside is not taken for syntax. Nothing is parsed beyond that, and no state is kept
 * between calls.
 */
#include "platform/ado/PostgresSqlText.h"

namespace ado {

namespace {

// The end of the quoted part or comment that starts at `i`, or `i` when none
// starts there.
qsizetype skipQuoted(const QString& sql, qsizetype i)
{
    // Reads the character at once, so `i` must lie inside the text. A quoted part or comment left
    // open runs to the end of the text, so callers' loops stop there.
    const QChar c = sql.at(i);
    if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
        qsizetype j = i + 1;
        while (j < sql.size()) {
            if (sql.at(j) == c) {
                if (j + 1 < sql.size() && sql.at(j + 1) == c) {
                    j += 2;  // a doubled mark stands for itself
                    continue;
                }
                return j + 1;
            }
            ++j;
        }
        return sql.size();
    }
    if (c == QLatin1Char('-') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('-')) {
        const qsizetype end = sql.indexOf(QLatin1Char('\n'), i);
        return end < 0 ? sql.size() : end + 1;
    }
    if (c == QLatin1Char('/') && i + 1 < sql.size() && sql.at(i + 1) == QLatin1Char('*')) {
        const qsizetype end = sql.indexOf(QLatin1String("*/"), i + 2);
        return end < 0 ? sql.size() : end + 2;
    }
    return i;
}

}  // namespace

PostgresText postgresPlaceholders(const QString& sql)
{
    PostgresText out;
    out.text.reserve(sql.size() + 8);
    int next = 0;
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype end = skipQuoted(sql, i);
        if (end > i) {
            out.text += QStringView(sql).mid(i, end - i);
            i = end;
            continue;
        }
        // A placeholder the translator numbered already.
        if (sql.at(i) == QLatin1Char('$') && i + 1 < sql.size() && sql.at(i + 1).isDigit()
            && (i == 0 || !(sql.at(i - 1).isLetterOrNumber() || sql.at(i - 1) == QLatin1Char('_')))) {
            // Reached only where the "$" does not continue a word: in "a$1" it belongs to the name
            // and is copied like any other character.
            qsizetype digits = i + 1;
            while (digits < sql.size() && sql.at(digits).isDigit())
                ++digits;
            // The highest number counts, not the number of placeholders: "$3" alone gives 3, and
            // "$1" used twice gives 1, since both uses share one value.
            out.parameterCount = std::max(out.parameterCount, QStringView(sql).mid(i + 1, digits - i - 1).toInt());
            out.text += QStringView(sql).mid(i, digits - i);
            i = digits;
            continue;
        }
        if (sql.at(i) != QLatin1Char('?')) {
            out.text += sql.at(i++);
            continue;
        }
        qsizetype digits = i + 1;
        while (digits < sql.size() && sql.at(digits).isDigit())
            ++digits;
        int number = 0;
        if (digits > i + 1)
            number = QStringView(sql).mid(i + 1, digits - i - 1).toInt();
        else
            number = ++next;
        out.parameterCount = std::max(out.parameterCount, number);
        out.text += QLatin1Char('$') + QString::number(number);
        i = digits;
    }
    return out;
}

QStringList splitPostgresStatements(const QString& sql)
{
    QStringList statements;
    qsizetype start = 0;
    qsizetype i = 0;
    // Takes the text from `start` up to `end`; the caller moves `start` past the ";" afterwards.
    auto take = [&](qsizetype end) {
        const QString statement = sql.mid(start, end - start).trimmed();
        if (!statement.isEmpty())
            statements << statement;
    };
    while (i < sql.size()) {
        const qsizetype end = skipQuoted(sql, i);
        if (end > i) {
            i = end;
            continue;
        }
        if (sql.at(i) == QLatin1Char(';')) {
            take(i);
            start = i + 1;
        }
        ++i;
    }
    // The last statement needs no ";" after it.
    take(sql.size());
    return statements;
}

QString postgresCountText(const QString& query)
{
    qsizetype orderAt = -1;
    bool picksRows = false;
    int depth = 0;
    qsizetype i = 0;
    while (i < query.size()) {
        const qsizetype end = skipQuoted(query, i);
        if (end > i) {
            i = end;
            continue;
        }
        const QChar c = query.at(i);
        if (c == QLatin1Char('('))
            ++depth;
        else if (c == QLatin1Char(')'))
            --depth;
        // A letter after "_", "$" or a digit continues a name, so the "order" in "_order" or
        // "my$order" is not read as the keyword.
        const bool wordStart = c.isLetter() && (i == 0 || !(query.at(i - 1).isLetterOrNumber()
                                                            || query.at(i - 1) == QLatin1Char('_')
                                                            || query.at(i - 1) == QLatin1Char('$')));
        if (!wordStart) {
            ++i;
            continue;
        }
        qsizetype j = i;
        while (j < query.size() && (query.at(j).isLetterOrNumber() || query.at(j) == QLatin1Char('_')))
            ++j;
        // Words inside parentheses belong to a subquery, a function or a window, as in "OVER
        // (ORDER BY id)", and say nothing about the whole query's order.
        if (depth == 0) {
            const QString word = query.mid(i, j - i).toUpper();
            if (word == QLatin1String("ORDER"))
                orderAt = i;
            else if (word == QLatin1String("LIMIT") || word == QLatin1String("OFFSET") || word == QLatin1String("FETCH")
                     || word == QLatin1String("FOR"))
                picksRows = picksRows || orderAt >= 0;
        }
        i = j;
    }
    QString rows = query;
    // "SELECT a FROM t ORDER BY a" is cut before ORDER; with "LIMIT 5" behind it the query stays
    // whole, as the limit changes the count. A FOR after the ORDER BY keeps it whole too.
    if (orderAt >= 0 && !picksRows)
        rows.truncate(orderAt);
    return QStringLiteral("SELECT count(*) FROM (") + rows + QStringLiteral(") AS counted");
}

QString firstPostgresWord(const QString& sql)
{
    qsizetype i = 0;
    while (i < sql.size()) {
        const qsizetype end = skipQuoted(sql, i);
        if (end > i && sql.at(i) != QLatin1Char('\'') && sql.at(i) != QLatin1Char('"')) {
            i = end;  // a comment
            continue;
        }
        // Opening parentheses are passed over, so "(SELECT 1) UNION ..." gives "SELECT".
        if (sql.at(i).isSpace() || sql.at(i) == QLatin1Char('(')) {
            ++i;
            continue;
        }
        break;
    }
    qsizetype j = i;
    while (j < sql.size() && sql.at(j).isLetter())
        ++j;
    // Empty when the text ends or anything but a letter comes first, such as a quoted name.
    return sql.mid(i, j - i).toUpper();
}

}  // namespace ado
