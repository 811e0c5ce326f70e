#include "withholding/returns/YearLineImport.h"

#include "core/globals/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/JetThaiCollation.h"
#include "platform/vb/Convert.h"
#include "withholding/returns/LineEntryValues.h"

#include <QHash>

#include <algorithm>
#include <optional>
#include <string>
#include <variant>

namespace lineentry {

namespace {

// The monthly line tables' own columns.
const QString kType = QStringLiteral("PND_TYPE");
const QString kCondition = QStringLiteral("PND_Case");
const QString kIncome = QStringLiteral("salary_total");
const QString kTax = QStringLiteral("employee_total");

// The year's monthly lines with their record numbers, in no order (the
// groups are put in order here); the sums are taken here, on Money, so that
// amounts kept as "#,##0.00" texts sum exactly.
QString queryOf(const YearLineSource& s, const QString& returnField)
{
    QStringList columns = {QStringLiteral("P1.ID"), QStringLiteral("P1.PND_MONTH"), QStringLiteral("P2.ID")};
    for (const ImportedText& t : s.texts)
        columns << QStringLiteral("P2.") + t.field;
    for (const QString& field : {kType, kCondition, kIncome, kTax})
        columns << QStringLiteral("P2.") + field;
    columns << QStringLiteral("P3.") + s.addressField + QStringLiteral(" AS Address");
    // A payee code is the payee table's key: at most one address a line.
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM (") + s.returnTable
           + QStringLiteral(" AS P1 INNER JOIN ") + s.lineTable + QStringLiteral(" AS P2 ON P1.ID = P2.") + returnField
           + QStringLiteral(") LEFT JOIN ") + s.payeeTable + QStringLiteral(" AS P3 ON P3.") + s.payeeCodeField
           + QStringLiteral(" = P2.") + s.texts.front().field + QStringLiteral(" WHERE P1.PND_YEAR = ?");
}

// A code 1..`last` from a stored text or number; 0 for anything else.
int codeOf(const vb::Variant& value, int last)
{
    if (value.isNull())
        return 0;
    int code = 0;
    if (const qint32* number = std::get_if<qint32>(&value.storage())) {
        code = *number;
    } else {
        bool ok = false;
        code = (value.isString() ? value.string() : vb::TextOf(value)).trimmed().toInt(&ok);
        if (!ok)
            return 0;
    }
    return code >= 1 && code <= last ? code : 0;
}

// A stored amount to sum: Null and blank text as zero; nothing when it is
// no amount.
std::optional<Money> summandOf(const vb::Variant& value)
{
    if (value.isNull() || (value.type() == vb::VarType::String && vb::TextOf(value).trimmed().isEmpty()))
        return Money();
    return AmountOf(value);
}

// Where a line stands in the order the annual return takes the year's
// lines: by income type, the payee's code and name (both in the Thai text
// order) and the record number of its first monthly line.
struct LinePlace {
    QString type;  // as stored: a refused line's type may be no code
    QString payee;
    QString name;
    qint64 id = 0;

    bool operator<(const LinePlace& other) const
    {
        if (const int c = ado::JetThaiCollation::compare(type, other.type))
            return c < 0;
        if (const int c = ado::JetThaiCollation::compare(payee, other.payee))
            return c < 0;
        if (const int c = ado::JetThaiCollation::compare(name, other.name))
            return c < 0;
        return id < other.id;
    }
};

// A monthly line as the grid takes it.
struct MonthlyLine {
    bool leftOut = false;  // of a type the annual return never takes
    QStringList texts;     // the source's texts, in its order (read for a refused line and a group's first)
    int type = 0;
    int condition = 0;
    Money income;
    Money tax;
    qint64 id = 0;
};

struct Group {
    LineRow line;
    Money income;
    Money tax;
    LinePlace place;  // the type's code; the first monthly line's number
};

// A monthly line the grid cannot take: why, and where it stands.
struct Refused {
    LinePlace place;
    QString message;
};

// A group's key is its texts as the tables compare them, letter case
// aside, each as the UTF-8 of its case-folded form after its length (so
// that the texts of two keys line up only where they are equal), then the
// type's and the condition's codes. It is built in one buffer kept from
// line to line and looked up without a copy.
void appendKeyLength(std::string& key, qsizetype size)
{
    const quint32 n = quint32(size);
    const char bytes[4] = {char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    key.append(bytes, 4);
}

void appendFoldedKey(std::string& key, const QString& text)
{
    const QByteArray folded = text.toCaseFolded().toUtf8();
    appendKeyLength(key, folded.size());
    key.append(folded.constData(), size_t(folded.size()));
}

// The same for a text given as the engine's UTF-8 bytes, when it holds
// only ASCII and Thai letters: ASCII capitals fold to small letters, Thai
// letters to themselves. False, and nothing appended, for any other text
// (it goes through appendFoldedKey, whose conversion it may need).
bool appendFoldedUtf8(std::string& key, QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    for (qsizetype at = 0; at < size; ++at) {
        const auto b = quint8(bytes[at]);
        if (b < 0x80)
            continue;
        // U+0E00..U+0E7F: E0 B8 80..BF and E0 B9 80..BF.
        if (b == 0xE0 && at + 2 < size && (quint8(bytes[at + 1]) == 0xB8 || quint8(bytes[at + 1]) == 0xB9)
            && (quint8(bytes[at + 2]) & 0xC0) == 0x80) {
            at += 2;
            continue;
        }
        return false;
    }
    appendKeyLength(key, size);
    const size_t start = key.size();
    key.append(bytes.data(), size_t(size));
    char* out = key.data() + start;
    for (qsizetype at = 0; at < size; ++at) {
        if (out[at] >= 'A' && out[at] <= 'Z')
            out[at] = char(out[at] + ('a' - 'A'));
    }
    return true;
}

// A code written as nothing but ASCII digits (at most nine), as the
// engine's bytes: its number, which is what trimming and reading the text
// gives too. Nothing for any other text.
std::optional<int> digitsCode(QByteArrayView bytes)
{
    const qsizetype size = bytes.size();
    if (size == 0 || size > 9)
        return std::nullopt;
    int code = 0;
    for (qsizetype at = 0; at < size; ++at) {
        const char c = bytes[at];
        if (c < '0' || c > '9')
            return std::nullopt;
        code = code * 10 + (c - '0');
    }
    return code;
}

// True when the UTF-8 bytes hold an ASCII character that trimming keeps
// (neither a space nor a control character QChar::isSpace takes): the
// text is not blank. False says nothing: the text may still not be blank.
bool holdsAsciiMark(QByteArrayView bytes)
{
    for (const char c : bytes) {
        const auto b = quint8(c);
        if (b < 0x80 && b != ' ' && (b < 0x09 || b > 0x0D))
            return true;
    }
    return false;
}

// The monthly lines as the query gives them, read front to back by
// position (straight off the statement, no copy of the rows kept) and
// checked.
class MonthlyLines {
public:
    MonthlyLines(const YearLineSource& source, const LineEntryLineData& lines, const QString& year)
        : m_source(source), m_lines(lines),
          m_read(*gConnection, queryOf(source, lines.storage.returnField), {vb::Variant(year)})
    {
        m_more = m_read.next();
    }

    bool atEnd() const { return !m_more; }
    void next() { m_more = m_read.next(); }
    QString address() const { return m_read.text(fixed(4)); }

    // Where a line the grid cannot take stands, by its stored texts.
    LinePlace refusedPlace(const MonthlyLine& l) const
    {
        return {stored(0), l.texts.front(), l.texts[qsizetype(nameIndex())], l.id};
    }

    // The line, or in `refusal` why the grid cannot take it; nothing more
    // of a line left out is read.
    MonthlyLine read(QString& refusal) const
    {
        MonthlyLine l;
        l.type = code(0, int(m_lines.types.size()));
        const std::vector<int>& out = m_source.leftOutTypes;
        l.leftOut = std::find(out.begin(), out.end(), l.type) != out.end();
        if (l.leftOut)
            return l;
        l.condition = code(1, int(m_lines.conditions.size()));
        const std::optional<Money> income = summandOf(m_read.value(fixed(2)));
        const std::optional<Money> tax = summandOf(m_read.value(fixed(3)));
        if (payeeCodeBlank())
            refusal = refusalOf(QStringLiteral("ไม่มีรหัส") + m_source.payeeWord);
        else if (l.type == 0 || m_lines.types[std::size_t(l.type - 1)].isEmpty())
            refusal = refusalOf(QStringLiteral("ประเภทเงินได้ \"%1\" ไม่ใช่ประเภทที่ยื่นในแบบนี้").arg(stored(0)));
        else if (l.condition == 0)
            refusal = refusalOf(QStringLiteral("เงื่อนไขการหักภาษี \"%1\" ไม่ถูกต้อง").arg(stored(1)));
        else if (!income || !tax)
            refusal = refusalOf(QStringLiteral("จำนวนเงิน \"%1\" ไม่ใช่ตัวเลข").arg(stored(income ? 3 : 2)));
        l.income = income.value_or(Money());
        l.tax = tax.value_or(Money());
        l.id = vb::CLng(m_read.value(2));
        return l;
    }

    // The source's texts of the line, in its order.
    QStringList texts() const
    {
        QStringList texts;
        texts.reserve(qsizetype(m_source.texts.size()));
        for (std::size_t i = 0; i < m_source.texts.size(); ++i)
            texts << text(i);
        return texts;
    }

    // The line's texts as a group's key (appendFoldedKey), each read as
    // the engine's bytes where those need no conversion to be folded.
    void appendTextsKey(std::string& key) const
    {
        for (std::size_t i = 0; i < m_source.texts.size(); ++i) {
            const QByteArrayView bytes = m_read.textBytes(kFirstText + int(i));
            if (bytes.data() && appendFoldedUtf8(key, bytes))
                continue;
            appendFoldedKey(key, text(i));
        }
    }

    // The text that holds the payee's name (the grid's key column).
    std::size_t nameIndex() const
    {
        const auto& texts = m_source.texts;
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&](const ImportedText& t) { return t.column == m_lines.keyColumn; });
        return it == texts.end() ? 0 : std::size_t(it - texts.begin());
    }

private:
    static constexpr int kFirstText = 3;
    // The code of fixed column `i` (codeOf), read off the engine's bytes
    // when they are plain digits.
    int code(int i, int last) const
    {
        if (const std::optional<int> digits = digitsCode(m_read.textBytes(fixed(i))))
            return *digits >= 1 && *digits <= last ? *digits : 0;
        return codeOf(m_read.value(fixed(i)), last);
    }
    // Whether the payee's code is blank, as its trimmed text would be.
    bool payeeCodeBlank() const
    {
        const QByteArrayView bytes = m_read.textBytes(kFirstText);
        if (bytes.data() && holdsAsciiMark(bytes))
            return false;
        return text(0).trimmed().isEmpty();
    }
    int fixed(int i) const { return kFirstText + int(m_source.texts.size()) + i; }
    // A cell as a line's cell shows it (CellText of its value): Null
    // empty, the rest as text.
    QString text(std::size_t i) const { return m_read.text(kFirstText + int(i)); }
    QString stored(int i) const { return m_read.text(fixed(i)); }
    // Why the line cannot be imported, naming its monthly return and payee.
    QString refusalOf(const QString& reason) const
    {
        const QString month = m_read.text(1);
        return QStringLiteral("นำเข้าข้อมูลไม่ได้: รายการของแบบ %1 เลขที่ %2%3 %4 \"%5\" %6")
            .arg(m_source.formName, m_read.text(0),
                 month.isEmpty() ? QString() : QStringLiteral(" เดือน ") + month, m_source.payeeWord,
                 text(nameIndex()), reason);
    }

    const YearLineSource& m_source;
    const LineEntryLineData& m_lines;
    ado::ForwardRead m_read;
    bool m_more = false;
};

// A new group's grid line: the texts, the type's and the condition's codes,
// the return's number and the payee's address; its amounts are written
// once summed.
LineRow lineOf(const YearLineSource& source, const LineEntryLineData& lines, const MonthlyLine& l,
               const QString& number, const QString& address)
{
    LineRow line(lines.columns.size());
    line[std::size_t(lines.typeColumn)] = LineCode{l.type};
    line[std::size_t(lines.conditionColumn)] = LineCode{l.condition};
    line[std::size_t(lines.storage.returnColumn)] = number;
    for (std::size_t i = 0; i < source.texts.size(); ++i)
        line[std::size_t(source.texts[i].column)] = l.texts[qsizetype(i)];
    line[std::size_t(source.addressColumn)] = address;
    return line;
}

// Why `year` gave no line, and what to do: it holds no monthly line, or
// only lines of the types the annual return never takes (`leftOut` of them).
QString nothingOf(const YearLineSource& source, const LineEntryLineData& lines, const QString& year, int leftOut)
{
    if (leftOut == 0)
        return QStringLiteral("ไม่มีรายการของแบบ %1 ในปี %2 จึงไม่มีรายการให้นำเข้า "
                              "กรุณาเลือกปีที่บันทึกแบบ %1 ไว้ แล้วกดนำเข้าอีกครั้ง")
            .arg(source.formName, year);
    QStringList taken;
    for (const QString& type : lines.types) {
        if (!type.isEmpty())
            taken << type;
    }
    QStringList notTaken;
    for (const int code : source.leftOutTypes)
        notTaken << QStringLiteral("ประเภท %1").arg(code);
    return QStringLiteral("รายการของแบบ %1 ในปี %2 ทั้ง %3 รายการเป็นเงินได้ %4 ซึ่งไม่ได้ยื่นในแบบนี้ "
                          "จึงไม่มีรายการให้นำเข้า แบบนี้นำเข้าเฉพาะเงินได้ %5 "
                          "กรุณาเลือกปีอื่น หรือเพิ่มรายการจากรายชื่อเหนือตาราง")
        .arg(source.formName, year, QString::number(leftOut), notTaken.join(QStringLiteral(", ")),
             taken.join(QStringLiteral(", ")));
}

}  // namespace

ImportedLines ReadYearLines(const YearLineSource& source, const LineEntryLineData& lines, const QString& year,
                            const QString& number)
{
    MonthlyLines monthly(source, lines, year);
    // The texts, the type and the condition keep a group apart.
    QHash<QByteArray, std::size_t> seen;
    std::vector<Group> groups;
    std::string key;
    // Every line is checked before any is given; of several the grid
    // cannot take, the first in the lines' order is named.
    std::optional<Refused> refused;
    int leftOut = 0;
    for (; !monthly.atEnd(); monthly.next()) {
        QString refusal;
        MonthlyLine l = monthly.read(refusal);
        if (l.leftOut) {
            ++leftOut;
            continue;
        }
        if (!refusal.isEmpty()) {
            l.texts = monthly.texts();
            LinePlace place = monthly.refusedPlace(l);
            if (!refused || place < refused->place)
                refused = Refused{std::move(place), std::move(refusal)};
            continue;
        }
        if (refused)
            continue;
        // Texts compare ignoring letter case, as the tables compare them; a
        // group shows its first line's spelling.
        key.clear();
        monthly.appendTextsKey(key);
        appendKeyLength(key, l.type);
        appendKeyLength(key, l.condition);
        auto at = seen.constFind(QByteArray::fromRawData(key.data(), qsizetype(key.size())));
        if (at == seen.constEnd()) {
            at = seen.insert(QByteArray(key.data(), qsizetype(key.size())), groups.size());
            l.texts = monthly.texts();
            LinePlace place{QString::number(l.type), l.texts.front(), l.texts[qsizetype(monthly.nameIndex())], l.id};
            groups.push_back({lineOf(source, lines, l, number, monthly.address()), Money(), Money(), std::move(place)});
        }
        Group& group = groups[at.value()];
        group.income += l.income;
        group.tax += l.tax;
        group.place.id = std::min(group.place.id, l.id);
    }
    ImportedLines result;
    if (refused) {
        result.refusal = refused->message;
        return result;
    }
    if (groups.empty()) {
        result.nothing = nothingOf(source, lines, year, leftOut);
        return result;
    }
    // By income type, payee code and name, and first monthly line; the
    // sums to the satang, as the grid shows them.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.place < b.place; });
    for (Group& group : groups) {
        group.line[std::size_t(lines.incomeColumn)] = lineShownAmount(group.income);
        group.line[std::size_t(lines.taxColumn)] = lineShownAmount(group.tax);
        result.lines.push_back(std::move(group.line));
    }
    return result;
}

}  // namespace lineentry
