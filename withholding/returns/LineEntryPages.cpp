#include "withholding/returns/LineEntryPages.h"

#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <algorithm>

namespace lineentry {

using returns::ColumnKind;
using returns::PageColumn;

const QStringList& lineConditions()
{
    static const QStringList conditions = {QStringLiteral("หักภาษี ณ ที่จ่าย"), QStringLiteral("ออกให้ตลอดไป"),
                                           QStringLiteral("ออกให้ครั้งเดียว")};
    return conditions;
}

returns::AttachmentPageShape lineEntryPageShape(int slotsPerPage, std::vector<PageColumn> slotColumns)
{
    returns::AttachmentPageShape s;
    s.slotsPerPage = slotsPerPage;
    s.linesPerSlot = 0;
    s.pageColumns = {
        {QStringLiteral("id"), ColumnKind::Integer},
        {QStringLiteral("vat_id"), ColumnKind::Text, 20},
        {QStringLiteral("branch_id"), ColumnKind::Text, 4},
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

QString lineType(const PageSource& source, const QString& typeText)
{
    if (typeText.isEmpty())
        return {};
    const QString type = typeText.right(1);
    const auto& types = source.shape.pageTypes;
    return std::find(types.begin(), types.end(), type) != types.end() ? type : QString();
}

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

[[noreturn]] void refuseCell(const LineTable& lines, int row, int column, const QString& what)
{
    const QString caption = lines.columns().at(size_t(column)).caption;
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("บรรทัดที่ %1 ช่อง %2: \"%3\" %4")
                                           .arg(row)
                                           .arg(caption.isEmpty() ? QString::number(column) : caption,
                                                lines.cell(row, column), what));
}

QString amountValue(const LineTable& lines, int row, int column)
{
    const QString cell = lines.cell(row, column);
    if (cell.trimmed().isEmpty())
        return Money().format();
    const std::optional<Money> amount = Money::tryParse(cell);
    if (!amount)
        refuseCell(lines, row, column, QStringLiteral("ไม่ใช่จำนวนเงิน"));
    return amount->format();
}

QString rateValue(const LineTable& lines, int row, int column)
{
    const QString cell = lines.cell(row, column);
    if (cell.trimmed().isEmpty())
        return {};
    const std::optional<vb::Currency> rate = Money::tryParseFactor(cell);
    if (!rate)
        refuseCell(lines, row, column, QStringLiteral("ไม่ใช่อัตราภาษี"));
    return Money(*rate).format();
}

QString conditionCode(const LineTable& lines, int row, int column)
{
    const qsizetype code = lineConditions().indexOf(lines.cell(row, column));
    if (code < 0)
        refuseCell(lines, row, column, QStringLiteral("ไม่ใช่เงื่อนไขการหักภาษี"));
    return QString::number(code + 1);
}

// The grid's lines that go on pages, as entries, with their grid rows
// and the positions of their types among the page types.
struct Entries {
    std::vector<returns::AttachmentEntry> entries;
    std::vector<int> rows;
    std::vector<size_t> types;
};

vb::Variant slotValue(const LineTable& lines, int row, const SlotField& field)
{
    switch (field.value) {
    case SlotValue::Text:
        return vb::Variant(lines.cell(row, field.gridColumn));
    case SlotValue::Amount:
        return vb::Variant(amountValue(lines, row, field.gridColumn));
    case SlotValue::Condition:
        return vb::Variant(conditionCode(lines, row, field.gridColumn));
    case SlotValue::Rate:
        return vb::Variant(rateValue(lines, row, field.gridColumn));
    }
    return {};
}

Entries entriesOf(const LineTable& lines, const PageSource& source)
{
    // Every entry has the same columns: each starts as a copy of one
    // blank entry, whose columns are then filled in their stored order.
    returns::ColumnValues blank;
    blank[source.shape.entryTypeColumn];
    for (const SlotField& field : source.slotFields)
        blank[field.column];
    std::vector<const SlotField*> inOrder;  // null: the type
    for (const auto& [column, value] : blank) {
        const auto field = std::find_if(source.slotFields.begin(), source.slotFields.end(),
                                        [&column](const SlotField& f) { return f.column == column; });
        inOrder.push_back(field == source.slotFields.end() ? nullptr : &*field);
    }
    const std::vector<QString>& types = source.shape.pageTypes;
    Entries out;
    for (int row = 1; row <= lines.rowCount(); ++row) {
        const QString type = lineType(source, lines.cell(row, source.typeColumn));
        if (type.isEmpty())
            continue;
        returns::AttachmentEntry entry{blank, {}};
        auto value = entry.values.begin();
        for (const SlotField* field : inOrder) {
            value->second = field ? slotValue(lines, row, *field) : vb::Variant(type);
            ++value;
        }
        out.entries.push_back(std::move(entry));
        out.rows.push_back(row);
        out.types.push_back(size_t(std::find(types.begin(), types.end(), type) - types.begin()));
    }
    return out;
}

LinePages pagesOf(const Entries& e, const std::vector<returns::AttachmentPage>& laidPages, const PageSource& source)
{
    const std::vector<QString>& types = source.shape.pageTypes;
    LinePages out;
    out.typeLineCount.assign(types.size(), 0);
    // Each type's rows as the list the pages cut their positions from.
    std::vector<QString> rowList(types.size());
    std::vector<qint16> cutAt(types.size(), 0);
    for (size_t i = 0; i < e.entries.size(); ++i) {
        const size_t t = e.types[i];
        ++out.typeLineCount[t];
        if (!rowList[t].isEmpty())
            rowList[t] += QLatin1Char(':');
        rowList[t] += QString::number(e.rows[i]);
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
    return pagesOf(e, returns::AttachmentPageRecordset(source.shape).pages(e.entries), source);
}

PageBuild createRecordset(const LineTable& lines, const BoxReader& boxes, const PageSource& source)
{
    const Entries e = entriesOf(lines, source);
    const returns::AttachmentPageRecordset builder(source.shape);
    const std::vector<returns::AttachmentPage> laid = builder.pages(e.entries);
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
        const int lastRow = last.GetPosition().section(QLatin1Char(':'), -1).toInt();
        const auto condition = std::find_if(source.slotFields.begin(), source.slotFields.end(),
                                            [](const SlotField& f) { return f.value == SlotValue::Condition; });
        if (condition != source.slotFields.end())
            build.lastCondition = lines.cell(lastRow, condition->gridColumn);
    }
    build.rs = builder.build(e.entries, everyPage, laid);
    return build;
}

}  // namespace lineentry
