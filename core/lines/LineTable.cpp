/*
 * Holds a window's lines and keeps them uniform: cells given to setValue, setLine, addLine,
 * placeLine, assign or swapLines go through typed() or fit(), so each stored line has one value
 * per declared column. Reading goes through value(), which answers a bad position with an empty
 * value, and amount(), code() and date() build on it and raise through refuse() when a cell can't
 * be read as their type. The key column alone decides which lines count as filled.
 */
#include "core/lines/LineTable.h"

#include "core/values/Money.h"
#include "platform/vb/Error.h"

#include <utility>

namespace {

// One shared empty value, so that value() can return a reference even for a position that doesn't
// exist.
const LineValue kNoLineValue;

// A cell's value of one type: the value it holds (`held`), or its plain
// text read (`fromText`); nothing for an unreadable text or another type.
template <class Value, class Held, class FromText>
std::optional<Value> cellAs(const LineValue& cell, Held held, FromText fromText)
{
    // `held` is a pointer to one of LineValue's accessors, called on the cell. An unreadable cell
    // passes neither test, as isText() is false for it, and ends in the caller's refuse().
    if (std::optional<Value> value = (cell.*held)())
        return value;
    if (cell.isText())
        return fromText(cell.text());
    return std::nullopt;
}

}  // namespace

LineTable::LineTable(std::vector<LineColumn> columns, int keyColumn)
    : m_columns(std::move(columns)), m_keyColumn(keyColumn)
{
}

const LineRow& LineTable::line(int line) const
{
    return m_lines.at(size_t(line));
}

const LineValue& LineTable::value(int line, int column) const
{
    // Callers rely on this check: a position out of range reads as empty instead of throwing, so
    // amount() gives nought for it and isBlank() true.
    if (!hasLine(line) || column < 0 || column >= columnCount())
        return kNoLineValue;
    return m_lines[size_t(line)][size_t(column)];
}

Money LineTable::amount(int line, int column) const
{
    const LineValue& held = value(line, column);
    if (held.isEmpty())
        return Money();
    if (const std::optional<Money> amount = cellAs<Money>(held, &LineValue::amount, lineAmountOf))
        return *amount;
    refuse(line, column, QStringLiteral("ไม่ใช่จำนวนเงิน"));
}

std::optional<int> LineTable::code(int line, int column) const
{
    const LineValue& held = value(line, column);
    if (held.isEmpty())
        return std::nullopt;
    // The unchecked index holds because an empty value has already returned, and value() gives a
    // non-empty one only for a column in range.
    const auto codeOf = [this, column](const QString& text) { return lineCodeOf(m_columns[size_t(column)], text); };
    if (const std::optional<int> code = cellAs<int>(held, &LineValue::code, codeOf))
        return code;
    refuse(line, column, QStringLiteral("ไม่ใช่รหัส"));
}

std::optional<QDate> LineTable::date(int line, int column) const
{
    const LineValue& held = value(line, column);
    if (held.isEmpty())
        return std::nullopt;
    if (const std::optional<QDate> date = cellAs<QDate>(held, &LineValue::date, lineDateOf))
        return date;
    refuse(line, column, QStringLiteral("ไม่ใช่วันที่"));
}

QString LineTable::shownText(int line, int column) const
{
    // A bad column has no declaration to format by, so it is stopped here; a bad line still shows
    // as an empty cell of its column.
    if (column < 0 || column >= columnCount())
        return QString();
    return lineCellText(m_columns[size_t(column)], value(line, column));
}

std::vector<QString> LineTable::shownLine(int line) const
{
    std::vector<QString> shown;
    shown.reserve(m_columns.size());
    if (!hasLine(line)) {
        for (const LineColumn& column : m_columns)
            shown.push_back(lineCellText(column, kNoLineValue));
        return shown;
    }
    // A line holds a value for each column (fit sizes it so).
    const LineRow& values = m_lines[size_t(line)];
    for (size_t c = 0; c < m_columns.size(); ++c)
        shown.push_back(lineCellText(m_columns[c], values[c]));
    return shown;
}

void LineTable::setValue(int line, int column, LineValue value)
{
    // Unlike value(), writing is strict: a line or column out of range throws std::out_of_range.
    m_lines.at(size_t(line)).at(size_t(column)) = typed(column, std::move(value));
}

void LineTable::setLine(int line, LineRow values)
{
    // The line is looked up first, so a bad number throws before any fitting is done.
    LineRow& target = m_lines.at(size_t(line));
    fit(values);
    target = std::move(values);
}

bool LineTable::isBlank(int line) const
{
    // An unreadable key counts as filled, since isEmpty() is true only for nothing or an empty
    // text. Other cells may hold data and the line is still blank.
    return value(line, m_keyColumn).isEmpty();
}

int LineTable::filledCount() const
{
    int count = 0;
    for (int l = 0; l < lineCount(); ++l)
        count += isBlank(l) ? 0 : 1;
    return count;
}

std::vector<LineRow> LineTable::filledLines() const
{
    std::vector<LineRow> out;
    for (int l = 0; l < lineCount(); ++l) {
        if (!isBlank(l))
            out.push_back(m_lines[size_t(l)]);
    }
    return out;
}

void LineTable::clear()
{
    m_lines.clear();
}

void LineTable::assign(std::vector<LineRow> lines)
{
    // The parameter receives the old lines in the swap and drops them on return.
    swapLines(lines);
}

void LineTable::swapLines(std::vector<LineRow>& lines)
{
    // The lines are fitted where they stand and the table takes them whole.
    for (LineRow& values : lines)
        fit(values);
    m_lines.swap(lines);
}

int LineTable::addLine(LineRow values)
{
    fit(values);
    m_lines.push_back(std::move(values));
    return lineCount() - 1;
}

int LineTable::nextLine() const
{
    // Only the last line is looked at; a blank one higher up isn't reused. With three lines the
    // answer is 2 when the last is blank, else 3; an empty table gives 0.
    return !isEmpty() && isBlank(lineCount() - 1) ? lineCount() - 1 : lineCount();
}

int LineTable::placeLine(LineRow values)
{
    const int line = nextLine();
    if (line == lineCount())
        return addLine(std::move(values));
    setLine(line, std::move(values));
    return line;
}

void LineTable::removeLine(int line)
{
    if (hasLine(line))
        m_lines.erase(m_lines.begin() + line);
}

void LineTable::renumber(int column)
{
    // The number is stored past typed(), so it stays a text whatever the column's format. Removing
    // a line doesn't renumber the rest; this has to be called again.
    for (int l = 0; l < lineCount(); ++l)
        m_lines[size_t(l)].at(size_t(column)) = LineValue(QString::number(l + 1));
}

void LineTable::fit(LineRow& values) const
{
    // Resizing comes first: it gives every column a cell and leaves no cell without a declaration
    // to be typed by.
    values.resize(m_columns.size());
    for (size_t c = 0; c < values.size(); ++c) {
        if (needsTyping(int(c), values[c]))
            values[c] = typed(int(c), std::move(values[c]));
    }
}

bool LineTable::needsTyping(int column, const LineValue& value) const
{
    const LineFormat format = m_columns[size_t(column)].format;
    // An unreadable value is no text in this sense, so a text that once failed to read isn't
    // parsed again at each fit.
    if (value.isText())
        return format != LineFormat::Text;
    if (format != LineFormat::Amount)
        return false;
    // An amount is held as shown when it is a whole number of its form's
    // unit (a satang, or a baht): rounding it to that unit changes nothing.
    const Money* amount = value.heldAmount();
    if (!amount)
        return false;
    // 12.50 in the Satang form is 1250 whole units and stays; in the WholeBaht form it leaves half
    // a unit over, so typed() rounds it to 13. This test has to agree with lineShownAmount, or
    // fit() would skip cells that need rounding.
    const qint64 unit = value.amountForm() == LineAmountForm::WholeBaht ? Money::Scale : Money::Scale / 100;
    return amount->scaled() % unit != 0;
}

LineValue LineTable::typed(int column, LineValue value) const
{
    const LineColumn& declared = m_columns.at(size_t(column));
    if (value.isText() && declared.format != LineFormat::Text)
        return lineCellValue(declared, value.text());
    if (const std::optional<Money> amount = value.amount(); amount && declared.format == LineFormat::Amount) {
        // An amount held as shown already stays as it is (with any text it keeps).
        const Money shown = lineShownAmount(*amount, value.amountForm());
        if (shown == *amount)
            return value;
        // The new value carries the form over but no kept text, which would no longer match the
        // rounded amount.
        return LineValue(shown, value.amountForm());
    }
    return value;
}

void LineTable::refuse(int line, int column, const QString& what) const
{
    const QString caption = m_columns.at(size_t(column)).caption;
    // The three texts go into one arg() call, which replaces their markers in a single pass, so a
    // "%1" inside a caption or a cell's text isn't taken for a marker. A column without a caption
    // is named by its number, counted from 0.
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("บรรทัดที่ %1 ช่อง %2: \"%3\" %4")
                                           .arg(line + 1)
                                           .arg(caption.isEmpty() ? QString::number(column) : caption,
                                                shownText(line, column), what));
}
