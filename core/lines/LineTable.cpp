#include "core/lines/LineTable.h"

#include "core/values/Money.h"

#include <utility>

namespace {

// Whether `text` is already an amount's shown form ("#,##0.00": a minus
// sign only before a figure that is not nought, no leading zero, commas
// between groups of three), which parsing and formatting again would give
// back unchanged.
bool isShownAmount(const QString& text)
{
    const auto isDigit = [](QChar c) { return c.unicode() >= '0' && c.unicode() <= '9'; };
    const QChar* p = text.constData();
    const QChar* const end = p + text.size();
    const bool negative = p != end && *p == QLatin1Char('-');
    if (negative)
        ++p;
    const QChar* const whole = p;
    // The whole part: a first group of one to three digits, then groups of
    // three after a comma each.
    int inGroup = 0;
    bool firstGroup = true;
    for (; p != end && *p != QLatin1Char('.'); ++p) {
        if (*p == QLatin1Char(',')) {
            if (inGroup == 0 || (!firstGroup && inGroup != 3))
                return false;
            firstGroup = false;
            inGroup = 0;
        } else if (isDigit(*p) && inGroup < 3) {
            ++inGroup;
        } else {
            return false;
        }
    }
    if (inGroup == 0 || (!firstGroup && inGroup != 3))
        return false;
    if (*whole == QLatin1Char('0') && p - whole != 1)
        return false;  // a leading zero
    if (end - p != 3 || !isDigit(p[1]) || !isDigit(p[2]))
        return false;
    const bool nought = p - whole == 1 && *whole == QLatin1Char('0') && p[1] == QLatin1Char('0')
                        && p[2] == QLatin1Char('0');
    return !(negative && nought);  // "-0.00" shows as "0.00"
}

}  // namespace

QString lineCellText(LineFormat format, const QString& text)
{
    if (format == LineFormat::Amount) {
        if (isShownAmount(text))
            return text;
        if (const std::optional<Money> amount = Money::tryParse(text))
            return amount->format();
    }
    return text;
}

LineTable::LineTable(std::vector<LineColumn> columns, int keyColumn)
    : m_columns(std::move(columns)), m_keyColumn(keyColumn)
{
    clear();
}

const LineRow& LineTable::row(int row) const
{
    return m_rows.at(size_t(row - 1));
}

QString LineTable::cell(int row, int column) const
{
    if (!hasRow(row) || column < 0 || column >= columnCount())
        return QString();
    return m_rows[size_t(row - 1)][size_t(column)];
}

void LineTable::setCell(int row, int column, const QString& text)
{
    m_rows.at(size_t(row - 1)).at(size_t(column)) = text;
}

void LineTable::setRow(int row, LineRow values)
{
    m_rows.at(size_t(row - 1)) = fitted(std::move(values));
}

bool LineTable::isEmptyRow(int row) const
{
    return cell(row, m_keyColumn).isEmpty();
}

int LineTable::filledCount() const
{
    int count = 0;
    for (int r = 1; r <= rowCount(); ++r)
        count += isEmptyRow(r) ? 0 : 1;
    return count;
}

std::vector<LineRow> LineTable::filledRows() const
{
    std::vector<LineRow> out;
    for (int r = 1; r <= rowCount(); ++r) {
        if (!isEmptyRow(r))
            out.push_back(row(r));
    }
    return out;
}

void LineTable::clear()
{
    m_rows.assign(1, LineRow(m_columns.size()));
}

void LineTable::assign(std::vector<LineRow> rows)
{
    if (rows.empty()) {
        clear();
        return;
    }
    // The rows are fitted where they stand and the table takes them whole.
    for (LineRow& values : rows)
        values.resize(m_columns.size());
    m_rows = std::move(rows);
}

void LineTable::assignShown(std::vector<LineRow> rows)
{
    std::vector<size_t> amounts;
    for (size_t c = 0; c < m_columns.size(); ++c) {
        if (m_columns[c].format != LineFormat::Text)
            amounts.push_back(c);
    }
    for (LineRow& values : rows) {
        for (const size_t c : amounts) {
            if (c < values.size())
                values[c] = lineCellText(m_columns[c].format, values[c]);
        }
    }
    assign(std::move(rows));
}

int LineTable::addLine(LineRow values)
{
    if (!isEmptyRow(rowCount()))
        m_rows.emplace_back(m_columns.size());
    setRow(rowCount(), std::move(values));
    return rowCount();
}

int LineTable::appendLine(LineRow values)
{
    m_rows.push_back(fitted(std::move(values)));
    return rowCount();
}

void LineTable::removeLine(int row)
{
    if (!hasRow(row))
        return;
    if (rowCount() == 1)
        clear();
    else
        m_rows.erase(m_rows.begin() + (row - 1));
}

void LineTable::renumber(int column)
{
    for (int r = 1; r <= rowCount(); ++r)
        setCell(r, column, QString::number(r));
}

LineRow LineTable::fitted(LineRow values) const
{
    values.resize(m_columns.size());
    return values;
}
