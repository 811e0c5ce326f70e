// New lines of a line-entry return, copied from its payees.

#include "withholding/returns/LineEntryLines.h"
#include "withholding/returns/LineEntryValues.h"

#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/vb/Convert.h"

#include <algorithm>
#include <optional>

using namespace lineentry;

namespace {

// The WHERE clause of the payees a return takes, with `more` (a further
// condition) when it is not empty; its values are bound in the order of
// payeeParameters.
QString payeeFilter(const PayeeSource& payees, const QString& more)
{
    QStringList conditions;
    if (!payees.filterField.isEmpty())
        conditions << QStringLiteral("%1 = ?").arg(payees.filterField);
    if (!more.isEmpty())
        conditions << more;
    return conditions.isEmpty() ? QString() : QStringLiteral(" WHERE ") + conditions.join(QStringLiteral(" AND "));
}

std::vector<vb::Variant> payeeParameters(const PayeeSource& payees, std::vector<vb::Variant> more)
{
    if (!payees.filterField.isEmpty())
        more.insert(more.begin(), vb::Variant(payees.filterValue));
    return more;
}

}  // namespace

LineEntryLines::PayeeQueries LineEntryLines::payeeQueries(const PayeeSource& payees)
{
    PayeeQueries queries;
    QStringList fields;
    for (const NewCell& cell : payees.cells) {
        int column = -1;
        if (cell.source == NewCellSource::Field || cell.source == NewCellSource::AmountField) {
            // Field names compare as the engine compares them, ignoring case.
            const auto same = [&cell](const QString& field) {
                return field.compare(cell.value, Qt::CaseInsensitive) == 0;
            };
            column = int(std::find_if(fields.cbegin(), fields.cend(), same) - fields.cbegin());
            if (column == int(fields.size()))
                fields << cell.value;
        }
        queries.fieldColumn.push_back(column);
    }
    if (fields.isEmpty())
        fields << payees.nameField;
    const QString select = QStringLiteral("SELECT %1 FROM %2").arg(fields.join(QStringLiteral(", ")), payees.table);
    queries.all = select + payeeFilter(payees, QString()) + QStringLiteral(" ORDER BY %1").arg(payees.allOrder);
    queries.named = select + payeeFilter(payees, QStringLiteral("%1 = ?").arg(payees.nameField));
    return queries;
}

QStringList LineEntryLines::FillPayeeCombo() const
{
    const PayeeSource& payees = m_data.payees;
    QStringList entries;
    ado::ForwardRead read(*gConnection,
                          QStringLiteral("SELECT %1 FROM %2").arg(payees.nameField, payees.table)
                              + payeeFilter(payees, QString()),
                          payeeParameters(payees, {}));
    // A payee without a name (a row made outside the program) cannot be
    // picked by name; "all payees" still adds it.
    bool any = false;
    while (read.next()) {
        any = true;
        const QString name = read.text(0);
        if (!name.isEmpty())
            entries << name;
    }
    if (any)
        entries.prepend(payees.allEntry);
    return entries;
}

std::vector<LineValue> LineEntryLines::newCellValues(const QString& number, const QString& today) const
{
    // A text is read into its column's type here, once for every line (as
    // the table would read it for each): a type's text as its code, "0.00"
    // as its amount.
    const std::vector<NewCell>& cells = m_data.payees.cells;
    std::vector<LineValue> values(cells.size());
    for (size_t at = 0; at < cells.size(); ++at) {
        const NewCell& cell = cells[at];
        QString text;
        switch (cell.source) {
        case NewCellSource::Fixed: text = cell.value; break;
        case NewCellSource::Today: text = today; break;
        case NewCellSource::ReturnNumber: text = number; break;
        case NewCellSource::Field:
        case NewCellSource::AmountField: continue;
        }
        const LineColumn& column = m_table.columns()[size_t(cell.column)];
        values[at] = column.format == LineFormat::Text ? LineValue(text) : lineCellValue(column, text);
    }
    return values;
}

LineRow LineEntryLines::newLine(const ado::ForwardRead& payee, const std::vector<LineValue>& given) const
{
    LineRow row(m_data.columns.size());
    const std::vector<NewCell>& cells = m_data.payees.cells;
    for (size_t at = 0; at < cells.size(); ++at) {
        const NewCell& cell = cells[at];
        // A text into a coded or amount column is read as its code or
        // amount by the table.
        LineValue& value = row[size_t(cell.column)];
        switch (cell.source) {
        case NewCellSource::Field:
            value = payee.text(m_payeeQueries.fieldColumn[at]);
            break;
        case NewCellSource::AmountField:
            value = AmountCellValue(payee.value(m_payeeQueries.fieldColumn[at]));
            break;
        case NewCellSource::Fixed:
        case NewCellSource::Today:
        case NewCellSource::ReturnNumber:
            value = given[at];
            break;
        }
    }
    return row;
}

int LineEntryLines::AddGrid(int entry, const QString& entryText, const QString& number, const QDate& today)
{
    if (entry < 0)
        return -1;
    const PayeeSource& payees = m_data.payees;
    // Read front to back, each cell converted once straight off the
    // statement; the lines go to the table and the grid after the read.
    ado::ForwardRead read(*gConnection, entry == 0 ? m_payeeQueries.all : m_payeeQueries.named,
                          entry == 0 ? payeeParameters(payees, {})
                                     : payeeParameters(payees, {vb::Variant(entryText)}));
    QString date = today.toString(QStringLiteral("dd/MM/yyyy"));
    const std::vector<LineValue> given = newCellValues(number, FormatDateText(date, 3));
    std::vector<LineRow> lines;
    while (read.next())
        lines.push_back(newLine(read, given));
    return placeLines(std::move(lines));
}

int LineEntryLines::placeLines(std::vector<LineRow> lines)
{
    if (lines.empty()) {
        applyWidths();
        return -1;
    }
    // The first line takes the last line's place or goes after it; each
    // next one lands on or after the line before, so the lines from the
    // first one's to the end are all that changed.
    int first = -1;
    int last = -1;
    for (LineRow& line : lines) {
        const int end = m_table.lineCount() - 1;
        if (end >= 0 && m_table.value(end, m_data.typeColumn).isEmpty()) {
            m_table.setLine(end, std::move(line));
            last = end;
        } else {
            last = m_table.addLine(std::move(line));
        }
        if (first < 0)
            first = last;
    }
    if (m_view)
        m_view->showLinesFrom(first);
    applyWidths();
    return last;
}

int LineEntryLines::appendLines(std::vector<LineRow> lines)
{
    return placeLines(std::move(lines));
}
