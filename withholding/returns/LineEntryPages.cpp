#include "withholding/returns/LineEntryPages.h"

#include "core/returns/CoverFiller.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"
#include "withholding/returns/LineEntryValues.h"

#include <algorithm>
#include <map>
#include <optional>

namespace lineentry {

using returns::ColumnKind;
using returns::PageColumn;

returns::AttachmentPageShape lineEntryPageShape(int slotsPerPage, std::vector<PageColumn> slotColumns)
{
    returns::AttachmentPageShape s;
    s.slotsPerPage = slotsPerPage;
    s.linesPerSlot = 0;
    s.pageColumns = {
        {QStringLiteral("id"), ColumnKind::Integer},
        {QStringLiteral("vat_id"), ColumnKind::Text, 20},
        {QStringLiteral("branch_id"), ColumnKind::Text, returns::BranchNumberCells},
        {QStringLiteral("Gtype"), ColumnKind::Text, 100},
    };
    s.slotColumns = {{QStringLiteral("gid"), ColumnKind::Integer}, {QStringLiteral("type"), ColumnKind::Text, 100}};
    s.slotColumns.insert(s.slotColumns.end(), slotColumns.begin(), slotColumns.end());
    s.footColumns = {
        {QStringLiteral("salarysum"), ColumnKind::Money},
        {QStringLiteral("employeesum"), ColumnKind::Money},
        {QStringLiteral("pay_day"), ColumnKind::Integer},
        {QStringLiteral("pay_month"), ColumnKind::Text, 20},
        {QStringLiteral("pay_year"), ColumnKind::Integer},
        {QStringLiteral("pay_name"), ColumnKind::Text, 100},
        {QStringLiteral("pay_position"), ColumnKind::Text, 100},
    };
    s.entryTypeColumn = QStringLiteral("type");
    s.pageTypes = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("4"),
                   QStringLiteral("5")};
    s.pageTypeColumn = QStringLiteral("Gtype");
    s.pageSums = {{QStringLiteral("salary"), QStringLiteral("salarysum")},
                  {QStringLiteral("employee"), QStringLiteral("employeesum")}};
    return s;
}

namespace {

// The position of a line's type code among the page types; none: the line
// is on no page (no type, or a stored type that is no code).
std::optional<size_t> typeIndex(const PageSource& source, const LineValue& type)
{
    const std::optional<int> code = type.code();
    if (!code)
        return std::nullopt;
    const QString text = QString::number(*code);
    const std::vector<QString>& types = source.shape.pageTypes;
    const auto it = std::find(types.begin(), types.end(), text);
    return it == types.end() ? std::nullopt : std::optional<size_t>(size_t(it - types.begin()));
}

}  // namespace

QString cutPositions(const QString& list, qint16 start, qint16 count)
{
    // The run ends before the count-th ":" from `start`, or at the end.
    const qsizetype from = qMax(0, start - 1);
    qsizetype end = from - 1;
    for (int n = 0; n < count && end < list.size(); ++n) {
        end = list.indexOf(QLatin1Char(':'), end + 1);
        if (end < 0)
            end = list.size();
    }
    return count > 0 ? list.mid(from, end - from) : QString();
}

namespace {

// A line's cell refused, naming the line as the grid numbers it (from 1).
[[noreturn]] void refuseCell(const LineTable& lines, int line, int column, const QString& what)
{
    const QString caption = lines.columns().at(size_t(column)).caption;
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("บรรทัดที่ %1 ช่อง %2: \"%3\" %4")
                                           .arg(line + 1)
                                           .arg(caption.isEmpty() ? QString::number(column) : caption,
                                                lines.shownText(line, column), what));
}

// A text of nothing but blanks (QString::trimmed's blanks), found without a copy.
bool isBlank(const QString& text)
{
    return std::all_of(text.begin(), text.end(), [](QChar c) { return c.isSpace(); });
}

// A money cell as the exact amount it holds (an empty cell, or a stored
// one of blanks, 0.00): the page shows it as its "#,##0.00" text.
vb::Variant amountValue(const LineTable& lines, int line, int column)
{
    const LineValue& cell = lines.value(line, column);
    const std::optional<Money> amount = cell.isAmount() || !isBlank(cell.text()) ? HeldAmount(cell) : Money();
    if (!amount)
        refuseCell(lines, line, column, QStringLiteral("ไม่ใช่จำนวนเงิน"));
    return vb::Variant(amount->toCurrency());
}

QString rateValue(const LineTable& lines, int line, int column)
{
    const LineValue& cell = lines.value(line, column);
    if (const std::optional<Money> amount = cell.amount())
        return amount->format();
    if (isBlank(cell.text()))
        return {};
    const std::optional<vb::Currency> rate = Money::tryParseFactor(cell.text());
    if (!rate)
        refuseCell(lines, line, column, QStringLiteral("ไม่ใช่อัตราภาษี"));
    return Money(*rate).format();
}

vb::Variant conditionCode(const LineTable& lines, int line, int column, const std::vector<QString>& conditions)
{
    const std::optional<int> code = lines.value(line, column).code();
    if (!code || *code < 1 || *code > int(conditions.size()) || conditions[size_t(*code - 1)].isEmpty())
        refuseCell(lines, line, column, QStringLiteral("ไม่ใช่เงื่อนไขการหักภาษี"));
    return vb::Variant(QString::number(*code));
}

// The grid's lines that go on pages, as entries by position, with their
// numbers in the grid and the positions of their types among the page types.
struct Entries {
    std::vector<returns::AttachmentPageRecordset::SlotValues> entries;
    std::vector<QString> typeTexts;  // each entry's page type: "1" .. "5"
    std::vector<int> lines;  // as the grid numbers them, from 1
    std::vector<size_t> types;
};

vb::Variant slotValue(const LineTable& lines, int line, const PageSource& source, const SlotField& field)
{
    switch (field.value) {
    case SlotValue::Text:
        return vb::Variant(lines.shownText(line, field.gridColumn));
    case SlotValue::Amount:
        return amountValue(lines, line, field.gridColumn);
    case SlotValue::Condition:
        return conditionCode(lines, line, field.gridColumn, source.conditions);
    case SlotValue::Rate:
        return vb::Variant(rateValue(lines, line, field.gridColumn));
    }
    return {};
}

// The position among the page's slot columns of each value of an entry,
// with the field that gives it (null: the entry's type), in the order of
// the columns' names: a line with two faults is refused for the first
// column by name, whatever the form's order.
std::vector<std::pair<size_t, const SlotField*>> slotPositions(const PageSource& source)
{
    const std::vector<returns::PageColumn>& columns = source.shape.slotColumns;
    const auto positionOf = [&columns](const QString& name) {
        const auto it = std::find_if(columns.begin(), columns.end(),
                                     [&name](const returns::PageColumn& c) { return c.name == name; });
        if (it == columns.end())
            vb::Raise(3265, QStringLiteral("The attachment page has no column \"%1\"").arg(name));
        return size_t(it - columns.begin());
    };
    std::map<QString, std::pair<size_t, const SlotField*>> byName;
    byName.emplace(source.shape.entryTypeColumn, std::pair{positionOf(source.shape.entryTypeColumn), nullptr});
    for (const SlotField& field : source.slotFields)
        byName.emplace(field.column, std::pair{positionOf(field.column), &field});
    std::vector<std::pair<size_t, const SlotField*>> out;
    for (const auto& [name, position] : byName)
        out.push_back(position);
    return out;
}

Entries entriesOf(const LineTable& lines, const PageSource& source)
{
    const std::vector<std::pair<size_t, const SlotField*>> positions = slotPositions(source);
    const size_t width = source.shape.slotColumns.size();
    const std::vector<QString>& types = source.shape.pageTypes;
    Entries out;
    for (int line = 0; line < lines.lineCount(); ++line) {
        const std::optional<size_t> type = typeIndex(source, lines.value(line, source.typeColumn));
        if (!type)
            continue;
        returns::AttachmentPageRecordset::SlotValues values(width);
        for (const auto& [at, field] : positions)
            values[at] = field ? slotValue(lines, line, source, *field) : vb::Variant(types[*type]);
        out.entries.push_back(std::move(values));
        out.typeTexts.push_back(types[*type]);
        out.lines.push_back(line + 1);
        out.types.push_back(*type);
    }
    return out;
}

LinePages pagesOf(const Entries& e, const std::vector<returns::AttachmentPage>& laidPages, const PageSource& source)
{
    const std::vector<QString>& types = source.shape.pageTypes;
    LinePages out;
    out.typeLineCount.assign(types.size(), 0);
    // Each type's lines as the list the pages cut their positions from.
    std::vector<QString> rowList(types.size());
    std::vector<qint16> cutAt(types.size(), 0);
    for (size_t i = 0; i < e.entries.size(); ++i) {
        const size_t t = e.types[i];
        ++out.typeLineCount[t];
        if (!rowList[t].isEmpty())
            rowList[t] += QLatin1Char(':');
        rowList[t] += QString::number(e.lines[i]);
    }
    qint16 number = 0;
    for (const returns::AttachmentPage& laid : laidPages) {
        const size_t t = e.types[size_t(laid.entries.front())];
        clsPageType page;
        const QString positions = cutPositions(rowList[t], qint16(cutAt[t] + 1), qint16(laid.entries.size()));
        cutAt[t] = qint16(cutAt[t] + positions.size() + 1);
        page.SetPosition(positions);
        page.SetIndexAll(++number);
        page.SetPageType(laid.type);
        page.SetIndexOfPageType(qint16(laid.entries.size()));
        out.pages.push_back(page);
    }
    return out;
}

}  // namespace

LinePages createPages(const LineTable& lines, const PageSource& source)
{
    const Entries e = entriesOf(lines, source);
    return pagesOf(e, returns::AttachmentPageRecordset(source.shape).pagesOfTypes(e.typeTexts), source);
}

PageBuild createRecordset(const LineTable& lines, const BoxReader& boxes, const PageSource& source)
{
    const Entries e = entriesOf(lines, source);
    const returns::AttachmentPageRecordset builder(source.shape);
    const std::vector<returns::AttachmentPage> laid = builder.pagesOfTypes(e.typeTexts);
    PageBuild build;
    build.pages = pagesOf(e, laid, source);
    build.pageCount = qint16(build.pages.pages.size());
    returns::ColumnValues everyPage;
    if (!e.entries.empty()) {
        const PageBoxes& b = source.boxes;
        everyPage[QStringLiteral("vat_id")] = boxes(b.vatId);
        everyPage[QStringLiteral("branch_id")] = boxes(b.branch);
        returns::putFilingDate(everyPage, boxes(b.printDate));
        everyPage[QStringLiteral("pay_name")] = boxes(b.payName);
        everyPage[QStringLiteral("pay_position")] = boxes(b.payPosition);
        // The last line printed is the last slot of the last page.
        const clsPageType& last = build.pages.pages.back();
        const int lastLine = last.GetPosition().section(QLatin1Char(':'), -1).toInt() - 1;
        const auto condition = std::find_if(source.slotFields.begin(), source.slotFields.end(),
                                            [](const SlotField& f) { return f.value == SlotValue::Condition; });
        if (condition != source.slotFields.end())
            build.lastCondition = lines.shownText(lastLine, condition->gridColumn);
    }
    build.rs = builder.buildSlots(e.entries, everyPage, laid);
    return build;
}

}  // namespace lineentry
