#include "core/lines/LineTable.h"

#include "core/values/Money.h"

#include <utility>

QString lineCellText(LineFormat format, const QString& text)
{
    if (format == LineFormat::Amount) {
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
    m_rows.clear();
    m_rows.reserve(rows.size());
    for (LineRow& values : rows)
        m_rows.push_back(fitted(std::move(values)));
}

void LineTable::assignShown(std::vector<LineRow> rows)
{
    for (LineRow& values : rows) {
        for (size_t c = 0; c < values.size() && c < m_columns.size(); ++c)
            values[c] = lineCellText(m_columns[c].format, values[c]);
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
