/*
 * Turns a filter text into a flat vector of nodes once, then tests cached rows against it. Parser
 * reads one token ahead and descends through parseOr, parseAnd and parseFactor to parseCondition,
 * so AND binds tighter than OR; conditions and joins are appended to one vector and referred to by
 * index. The constructor takes over the nodes and the root index after the whole text has parsed.
 * From then on matches walks the tree from the root, and compare decides a single condition
 * against the cell of its field.
 */
#include "platform/ado/Filter.h"

#include "platform/ado/ProviderError.h"
#include "platform/ado/RecordCache.h"
#include "platform/ado/ValueConversion.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Decimal.h"

#include <QRegularExpression>

namespace ado {

namespace {

// A Word may be a field name, a keyword or an undelimited value; which one depends on where the
// parser stands. Keeping Quoted apart from Word is what lets 'NULL' in apostrophes stay a text.
enum class TokenType { End, Open, Close, Operator, Quoted, Hashed, Bracketed, Word };

struct Token {
    TokenType type = TokenType::End;
    QString text;
};

// Whatever is not listed here belongs to a word, so -1.5, 05/03/2023 and 10:30 each come through
// as one token.
bool isWordChar(QChar c)
{
    return !c.isSpace() && c != QLatin1Char('(') && c != QLatin1Char(')') && c != QLatin1Char('=')
        && c != QLatin1Char('<') && c != QLatin1Char('>') && c != QLatin1Char('\'')
        && c != QLatin1Char('#') && c != QLatin1Char('[');
}

// The literal parts of a LIKE pattern between its wildcards: "*" and "%"
// stand for any run of characters, and "[c]" for the character c itself, so
// that a wildcard can be matched as text ("50[%]" matches "50%").
QStringList likeParts(const QString& pattern)
{
    // The list starts with one empty part, so n unbracketed wildcards give n + 1 parts: "a*b"
    // gives "a" and "b", and "*" gives two empty ones. A size of 1 therefore means that the
    // pattern has no wildcard.
    QStringList parts{QString()};
    const qsizetype n = pattern.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = pattern[i];
        // The closing bracket must stand exactly two places on. In "[ab]" it does not, so all four
        // characters are literal.
        if (c == QLatin1Char('[') && i + 2 < n && pattern[i + 2] == QLatin1Char(']')) {
            parts.back() += pattern[i + 1];
            i += 2;
        } else if (c == QLatin1Char('*') || c == QLatin1Char('%')) {
            parts.append(QString());
        } else {
            parts.back() += c;
        }
    }
    return parts;
}

// Matches text against a LIKE pattern (see likeParts), ignoring letter case.
bool likeMatch(const QString& text, const QString& pattern)
{
    const QStringList parts = likeParts(pattern);
    if (parts.size() == 1)
        return text.compare(parts.front(), Qt::CaseInsensitive) == 0;
    const QString& first = parts.front();
    const QString& last = parts.back();
    if (!text.startsWith(first, Qt::CaseInsensitive))
        return false;
    // Everything before this position is used up by earlier parts. Taking the leftmost place for
    // each middle part leaves the most text for those after it, so no backtracking is needed.
    qsizetype from = first.size();
    for (qsizetype i = 1; i + 1 < parts.size(); ++i) {
        if (parts[i].isEmpty())
            continue;
        const qsizetype at = text.indexOf(parts[i], from, Qt::CaseInsensitive);
        if (at < 0)
            return false;
        from = at + parts[i].size();
    }
    // The size test keeps the last part from overlapping what was matched before it. For the
    // pattern "ab*b" and the text "ab", from is 2, so 0 characters are left for a part of 1 and
    // the match fails, although the text does end in b.
    return text.size() - from >= last.size() && text.endsWith(last, Qt::CaseInsensitive);
}

// Keeps references to the text, the fields and the node vector, so it must not outlive them. Each
// parse method below parse() is entered with its first token in m_token and leaves there the first
// token it did not use.
class Parser {
public:
    Parser(const QString& text, const std::vector<FieldInfo>& fields,
           std::vector<Filter::Node>& nodes)
        : m_text(text), m_fields(fields), m_nodes(nodes)
    {
        m_token = next();
    }

    int parse()
    {
        const int root = parseOr();
        // parseOr stops at the first token it cannot use. For Name = 'it's' the value ends at the
        // second apostrophe, and the leftover s' is reported here instead of half the text being
        // applied.
        if (m_token.type != TokenType::End)
            fail(QStringLiteral("unexpected text \"%1\" after a condition").arg(rest()));
        return root;
    }

private:
    [[noreturn]] void fail(const QString& reason) const
    {
        raiseAdo(AdoErr::InvalidArgument,
                 QStringLiteral("The filter cannot be applied: %1 (filter: %2)").arg(reason, m_text));
    }

    // The current token has been read already, so its text is put back in front of what follows
    // m_at; a delimited token shows without its delimiters.
    QString rest() const { return (m_token.text + m_text.mid(m_at)).trimmed(); }

    Token next()
    {
        const int n = int(m_text.size());
        while (m_at < n && m_text[m_at].isSpace())
            ++m_at;
        if (m_at >= n)
            return {TokenType::End, {}};
        const QChar c = m_text[m_at];
        if (c == QLatin1Char('('))
            return ++m_at, Token{TokenType::Open, QStringLiteral("(")};
        if (c == QLatin1Char(')'))
            return ++m_at, Token{TokenType::Close, QStringLiteral(")")};
        if (c == QLatin1Char('=') || c == QLatin1Char('<') || c == QLatin1Char('>')) {
            QString op(c);
            ++m_at;
            // A second character joins only after < or >. So "<>" is one operator, while "=<"
            // comes out as two, and parseCondition then finds an operator where the value should
            // be.
            if (m_at < n && c != QLatin1Char('=')
                && (m_text[m_at] == QLatin1Char('=')
                    || (c == QLatin1Char('<') && m_text[m_at] == QLatin1Char('>'))))
                op += m_text[m_at++];
            return {TokenType::Operator, op};
        }
        if (c == QLatin1Char('\''))
            return {TokenType::Quoted, delimited(QLatin1Char('\''), true)};
        if (c == QLatin1Char('#'))
            return {TokenType::Hashed, delimited(QLatin1Char('#'), false)};
        if (c == QLatin1Char('['))
            return {TokenType::Bracketed, delimited(QLatin1Char(']'), false)};
        const int start = m_at;
        // The characters that isWordChar refuses have been dealt with above, so the word holds at
        // least one character and the reading moves on.
        while (m_at < n && isWordChar(m_text[m_at]))
            ++m_at;
        return {TokenType::Word, m_text.mid(start, m_at - start)};
    }

    // Text between delimiters from the current opening character; in quoted
    // text a doubled apostrophe stands for one.
    QString delimited(QChar close, bool doubling)
    {
        const int n = int(m_text.size());
        QString value;
        // The first ++m_at steps over the opening delimiter.
        for (++m_at; m_at < n; ++m_at) {
            if (m_text[m_at] == close) {
                // In 'it''s' the pair adds one apostrophe and the reading goes on. An empty ''
                // closes at once, as no further apostrophe follows its second one.
                if (doubling && m_at + 1 < n && m_text[m_at + 1] == close) {
                    value += close;
                    ++m_at;
                    continue;
                }
                ++m_at;
                return value;
            }
            value += m_text[m_at];
        }
        fail(close == QLatin1Char('\'') ? QStringLiteral("a quoted value is not closed")
                                        : QStringLiteral("\"%1\" is not closed").arg(close));
    }

    bool atWord(const char* keyword) const
    {
        return m_token.type == TokenType::Word
            && m_token.text.compare(QLatin1String(keyword), Qt::CaseInsensitive) == 0;
    }

    // Children are in the vector before their parent, so the root is the last node. Indexes are
    // used because growing the vector would move the nodes under a pointer.
    int join(Filter::Op op, int left, int right)
    {
        Filter::Node node;
        node.op = op;
        node.left = left;
        node.right = right;
        m_nodes.push_back(node);
        return int(m_nodes.size()) - 1;
    }

    // For A = 1 OR B = 2 AND C = 3 the conditions become nodes 0, 1 and 2, parseAnd joins 1 and 2
    // as node 3, and this method joins 0 and 3 as node 4, the root.
    int parseOr()
    {
        int left = parseAnd();
        while (atWord("OR")) {
            m_token = next();
            left = join(Filter::Op::Or, left, parseAnd());
        }
        return left;
    }

    int parseAnd()
    {
        int left = parseFactor();
        while (atWord("AND")) {
            m_token = next();
            left = join(Filter::Op::And, left, parseFactor());
        }
        return left;
    }

    // Parentheses leave no node of their own: the index of the inner expression is returned, and
    // the shape of the tree keeps the grouping.
    int parseFactor()
    {
        if (m_token.type == TokenType::Open) {
            m_token = next();
            const int inner = parseOr();
            if (m_token.type != TokenType::Close)
                fail(QStringLiteral("a \"(\" is not closed"));
            m_token = next();
            return inner;
        }
        return parseCondition();
    }

    // The first field of the name wins. Its index is later used as the column in the cache, so the
    // fields must be given in the cache's column order.
    int fieldNamed(const QString& name) const
    {
        for (size_t i = 0; i < m_fields.size(); ++i) {
            if (m_fields[i].name.compare(name, Qt::CaseInsensitive) == 0)
                return int(i);
        }
        fail(QStringLiteral("there is no field named \"%1\"").arg(name));
    }

    // Does not consume the token; parseCondition moves on after it. The last return needs no test,
    // as next() builds only the six operators listed here.
    Filter::Op readOperator()
    {
        if (atWord("LIKE"))
            return Filter::Op::Like;
        if (m_token.type != TokenType::Operator)
            fail(QStringLiteral("a comparison is missing before \"%1\"").arg(rest()));
        const QString& op = m_token.text;
        if (op == QLatin1String("="))
            return Filter::Op::Equal;
        if (op == QLatin1String("<>"))
            return Filter::Op::NotEqual;
        if (op == QLatin1String("<"))
            return Filter::Op::Less;
        if (op == QLatin1String(">"))
            return Filter::Op::Greater;
        if (op == QLatin1String("<="))
            return Filter::Op::LessEqual;
        return Filter::Op::GreaterEqual;
    }

    int parseCondition()
    {
        if (m_token.type != TokenType::Word && m_token.type != TokenType::Bracketed)
            fail(QStringLiteral("a field name is missing before \"%1\"").arg(rest()));
        Filter::Node node;
        node.field = fieldNamed(m_token.text);
        const FieldInfo& field = m_fields[size_t(node.field)];
        node.fieldType = field.type;
        m_token = next();
        node.op = readOperator();
        m_token = next();

        // A copy, as m_token is overwritten while the value's type and text are still needed.
        const Token value = m_token;
        if (value.type != TokenType::Quoted && value.type != TokenType::Hashed
            && value.type != TokenType::Word)
            fail(QStringLiteral("the value for the field %1 is missing").arg(field.name));
        m_token = next();
        QString text = value.text;
        // An undelimited date may carry its time as the next word.
        static const QRegularExpression time(QStringLiteral("^\\d{1,2}:\\d{2}(:\\d{2})?$"));
        // Without this step, Day = 05/03/2023 10:30 would leave 10:30 behind as unexpected text.
        if (value.type == TokenType::Word && field.isDate() && m_token.type == TokenType::Word
            && time.match(m_token.text).hasMatch()) {
            text += QLatin1Char(' ') + m_token.text;
            m_token = next();
        }

        // Tested before the field's type, so that NULL is not refused as a bad number or date.
        if (value.type == TokenType::Word && text.compare(QLatin1String("NULL"), Qt::CaseInsensitive) == 0) {
            if (node.op != Filter::Op::Equal && node.op != Filter::Op::NotEqual)
                fail(QStringLiteral("Null can only be tested with = or <>"));
            node.kind = Filter::Kind::Null;
        } else if (node.op == Filter::Op::Like) {
            // LIKE looks at the shown text whatever the field's type, so the pattern is kept as
            // written; '%2023' could not be read as a date.
            node.kind = Filter::Kind::Text;
            node.text = text;
        } else if (field.isDate()) {
            const auto date = storedDate(SqlValue::text(text));
            if (!date)
                fail(QStringLiteral("\"%1\" is not a date for the field %2").arg(text, field.name));
            node.kind = Filter::Kind::Date;
            // compare puts the cell through storedDate too, so both sides are serial numbers on
            // one scale.
            node.number = date->serial();
        } else if (field.isNumber() || field.type == adBoolean) {
            node.kind = Filter::Kind::Number;
            // True is -1 and False is 0, as in Visual Basic; both words are accepted for number
            // fields as well.
            if (text.compare(QLatin1String("True"), Qt::CaseInsensitive) == 0)
                node.number = -1;
            else if (text.compare(QLatin1String("False"), Qt::CaseInsensitive) == 0)
                node.number = 0;
            else if (const auto d = vb::Decimal::parse(text))
                node.number = d->toDouble();
            else
                fail(QStringLiteral("\"%1\" is not a number for the field %2").arg(text, field.name));
        } else {
            node.kind = Filter::Kind::Text;
            node.text = text;
        }
        m_nodes.push_back(node);
        return int(m_nodes.size()) - 1;
    }

    const QString& m_text;
    const std::vector<FieldInfo>& m_fields;
    std::vector<Filter::Node>& m_nodes;
    int m_at = 0;
    Token m_token;
};

// Text conditions pass the result of a string comparison as a and 0 as b, so one function serves
// numbers, dates and texts.
template <typename T>
bool ordered(Filter::Op op, const T& a, const T& b)
{
    switch (op) {
    case Filter::Op::Equal: return a == b;
    case Filter::Op::NotEqual: return a != b;
    case Filter::Op::Less: return a < b;
    case Filter::Op::Greater: return a > b;
    case Filter::Op::LessEqual: return a <= b;
    case Filter::Op::GreaterEqual: return a >= b;
    default: return false;
    }
}

// The text a LIKE condition looks at: the value as the field shows it.
QString likeText(const SqlValue& cell, int type)
{
    if (cell.kind() == SqlValue::Kind::Text)
        return cell.text();
    return vb::TextOf(toVariant(cell, type));
}

}  // namespace

Filter::Filter(const QString& text, const std::vector<FieldInfo>& fields)
{
    // A blank text leaves the node vector empty, which matches() takes as no filter: each row
    // passes.
    if (text.trimmed().isEmpty())
        return;
    std::vector<Node> nodes;
    Parser parser(text, fields, nodes);
    const int root = parser.parse();
    // Reached only when parse() has not raised, so a Filter never holds part of a tree.
    m_nodes = std::move(nodes);
    m_root = root;
}

bool Filter::matches(const RecordCache& cache, int row) const
{
    return m_nodes.empty() || evaluate(m_root, cache, row);
}

bool Filter::evaluate(int index, const RecordCache& cache, int row) const
{
    const Node& node = m_nodes[size_t(index)];
    switch (node.op) {
    case Op::And: return evaluate(node.left, cache, row) && evaluate(node.right, cache, row);
    case Op::Or: return evaluate(node.left, cache, row) || evaluate(node.right, cache, row);
    default: return compare(node, cache.cell(row, node.field));
    }
}

bool Filter::compare(const Node& node, const SqlValue& cell) const
{
    // Both sides are truth values: = with a Null cell and <> with a filled one give true, the two
    // mixed cases false.
    if (node.kind == Kind::Null)
        return (node.op == Op::Equal) == cell.isNull();
    // Past the Null test a Null cell satisfies no operator, <> included: Rate <> 5 leaves out the
    // rows whose Rate is Null.
    if (cell.isNull())
        return false;
    if (node.op == Op::Like)
        return likeMatch(likeText(cell, node.fieldType), node.text);
    switch (node.kind) {
    case Kind::Number: {
        double value = 0;
        // A number held as text is parsed like the filter's own value; if it is no number, the row
        // fails even for <>.
        if (cell.isNumber()) {
            value = cell.number();
        } else if (const auto d = vb::Decimal::parse(cell.text())) {
            value = d->toDouble();
        } else {
            return false;
        }
        return ordered(node.op, value, node.number);
    }
    case Kind::Date: {
        const auto date = storedDate(cell);
        return date && ordered(node.op, date->serial(), node.number);
    }
    default:
        // For the cell "apple" and the value "Banana" the comparison is negative, so < holds
        // against 0.
        return ordered(node.op, cell.toText().compare(node.text, Qt::CaseInsensitive), 0);
    }
}

}  // namespace ado
