/*
 * Cuts a statement into tokens in one pass from left to right. run() skips blanks and calls
 * next(), which picks the kind of token from its first character, hands numbers and quoted
 * literals to their own methods, and leaves the position just after what it read. Each token
 * carries its own text and its offsets in the statement; input that fits no token raises an error
 * with the offset where it starts.
 */
#include "platform/ado/JetTokenizer.h"

#include "platform/ado/JetSyntaxError.h"

namespace ado {

namespace {

// ASCII digits only: a Thai digit may continue a word but starts neither a number nor a word.
bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool startsWord(QChar c)
{
    return c.isLetter() || c == u'_';
}

bool continuesWord(QChar c)
{
    // Thai tone marks and the vowels written above or below a consonant are marks, not letters;
    // without isMark() a Thai name would break apart at them.
    return c.isLetterOrNumber() || c.isMark() || c == u'_';
}

class Scanner {
public:
    explicit Scanner(const QString& sql) : m_sql(sql), m_size(int(sql.size())) {}

    std::vector<JetToken> run()
    {
        std::vector<JetToken> tokens;
        tokens.reserve(m_size / 4 + 2);
        while (true) {
            while (m_at < m_size && m_sql.at(m_at).isSpace())
                ++m_at;
            if (m_at >= m_size)
                break;
            tokens.push_back(next());
        }
        // End sits at the statement's length, so an error there points just past the text.
        tokens.push_back({JetToken::Kind::End, QString(), m_size, m_size});
        return tokens;
    }

private:
    // Past the end this gives a null character, which is no digit, quote or part of a word, so
    // lookahead needs no bounds check.
    QChar at(int i) const { return i < m_size ? m_sql.at(i) : QChar(); }

    // A token from `start` up to the present position.
    JetToken make(JetToken::Kind kind, int start, QString text)
    {
        // The token's end is m_at, so the position must be moved past the token before this is
        // called.
        return {kind, std::move(text), start, m_at};
    }

    JetToken next()
    {
        const int start = m_at;
        const QChar c = m_sql.at(m_at);
        if (startsWord(c)) {
            while (m_at < m_size && continuesWord(m_sql.at(m_at)))
                ++m_at;
            return make(JetToken::Kind::Word, start, m_sql.mid(start, m_at - start));
        }
        // A dot starts a number only before a digit: ".5" is one token, while the dot in "a.b" is
        // a symbol.
        if (isDigit(c) || (c == u'.' && isDigit(at(m_at + 1))))
            return number(start);
        switch (c.unicode()) {
        case u'\'':
            return quoted(start, u'\'', JetToken::Kind::String);
        case u'"':
            return quoted(start, u'"', JetToken::Kind::QuotedString);
        // The name runs to the first "]", blanks included, and loses its brackets; its kind keeps
        // [select] from matching as a keyword.
        case u'[': {
            const int close = int(m_sql.indexOf(u']', m_at + 1));
            if (close < 0)
                throw JetSyntaxError(QStringLiteral("a name in brackets is not closed"), start);
            if (close == m_at + 1)
                throw JetSyntaxError(QStringLiteral("empty name in brackets"), start);
            m_at = close + 1;
            return make(JetToken::Kind::BracketName, start, m_sql.mid(start + 1, close - start - 1));
        }
        case u'?':
            ++m_at;
            return make(JetToken::Kind::Parameter, start, QStringLiteral("?"));
        // The longer symbol is tried first, or "<=" would come out as "<" and "=". A lone "<" goes
        // on to the single-character case below.
        case u'<':
            if (at(m_at + 1) == u'>' || at(m_at + 1) == u'=') {
                m_at += 2;
                return make(JetToken::Kind::Symbol, start, m_sql.mid(start, 2));
            }
            break;
        case u'>':
            if (at(m_at + 1) == u'=') {
                m_at += 2;
                return make(JetToken::Kind::Symbol, start, m_sql.mid(start, 2));
            }
            break;
        case u'(': case u')': case u',': case u'.': case u';': case u'=':
        case u'+': case u'-': case u'*': case u'/': case u'&':
            break;
        case u'#':
            throw JetSyntaxError(QStringLiteral("date literals are not supported"), start);
        default:
            throw JetSyntaxError(QStringLiteral("unexpected character \"%1\"").arg(c), start);
        }
        ++m_at;
        return make(JetToken::Kind::Symbol, start, QString(c));
    }

    JetToken number(int start)
    {
        while (isDigit(at(m_at)))
            ++m_at;
        if (at(m_at) == u'.') {
            ++m_at;
            while (isDigit(at(m_at)))
                ++m_at;
        }
        // An "e" belongs to the number only when a digit follows, with or without a sign. In "1e"
        // it is left over and raises the error below.
        if ((at(m_at) == u'e' || at(m_at) == u'E')
            && (isDigit(at(m_at + 1))
                || ((at(m_at + 1) == u'+' || at(m_at + 1) == u'-') && isDigit(at(m_at + 2))))) {
            // Passes the "e" and the sign or first digit after it: for "1e+5" the loop then reads
            // "5", for "1e5" nothing is left.
            m_at += 2;
            while (isDigit(at(m_at)))
                ++m_at;
        }
        if (continuesWord(at(m_at)))
            throw JetSyntaxError(QStringLiteral("a number runs into a name"), start);
        return make(JetToken::Kind::Number, start, m_sql.mid(start, m_at - start));
    }

    // A literal in quotes; a doubled quote stands for one.
    JetToken quoted(int start, char16_t quote, JetToken::Kind kind)
    {
        QString value;
        int from = m_at + 1;
        while (true) {
            const int close = int(m_sql.indexOf(quote, from));
            if (close < 0)
                throw JetSyntaxError(QStringLiteral("a text literal is not closed"), start);
            // For 'it''s' the first pass adds "it" and one quote and goes on after the pair; the
            // second adds "s" and ends.
            value += QStringView(m_sql).mid(from, close - from);
            if (at(close + 1) == quote) {
                value += quote;
                from = close + 2;
                continue;
            }
            m_at = close + 1;
            return make(kind, start, value);
        }
    }

    // A reference, not a copy: the statement must outlive the scanner.
    const QString& m_sql;
    const int m_size;
    int m_at = 0;
};

}  // namespace

std::vector<JetToken> JetTokenizer::tokenize(const QString& sql)
{
    return Scanner(sql).run();
}

}  // namespace ado
