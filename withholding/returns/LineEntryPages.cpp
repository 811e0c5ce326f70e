#include "withholding/returns/LineEntryPages.h"

#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <algorithm>
#include <map>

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

QString conditionCode(const LineTable& lines, int row, int column)
{
    const qsizetype code = lineConditions().indexOf(lines.cell(row, column));
    if (code < 0)
        refuseCell(lines, row, column, QStringLiteral("ไม่ใช่เงื่อนไขการหักภาษี"));
    return QString::number(code + 1);
}

// The grid's lines that go on pages, as entries, with their grid rows.
struct Entries {
    std::vector<returns::AttachmentEntry> entries;
    std::vector<int> rows;
};

Entries entriesOf(const LineTable& lines, const PageSource& source)
{
    Entries out;
    for (int row = 1; row <= lines.rowCount(); ++row) {
        const QString type = lineType(source, lines.cell(row, source.typeColumn));
        if (type.isEmpty())
            continue;
        returns::AttachmentEntry entry;
        entry.values[source.shape.entryTypeColumn] = type;
        for (const SlotField& field : source.slotFields) {
            vb::Variant value;
            switch (field.value) {
            case SlotValue::Text:
                value = lines.cell(row, field.gridColumn);
                break;
            case SlotValue::Amount:
                value = amountValue(lines, row, field.gridColumn);
                break;
            case SlotValue::Condition:
                value = conditionCode(lines, row, field.gridColumn);
                break;
            }
            entry.values[field.column] = value;
        }
        out.entries.push_back(std::move(entry));
        out.rows.push_back(row);
    }
    return out;
}

LinePages pagesOf(const Entries& e, const PageSource& source)
{
    const returns::AttachmentPageRecordset builder(source.shape);
    const std::vector<QString>& types = source.shape.pageTypes;
    LinePages out;
    out.typeLineCount.assign(types.size(), 0);
    // Each type's rows as the list the pages cut their positions from.
    std::map<QString, QString> rowList;
    std::map<QString, qint16> cutAt;
    for (size_t i = 0; i < e.entries.size(); ++i) {
        const QString type = e.entries[i].values.at(source.shape.entryTypeColumn).string();
        const auto t = size_t(std::find(types.begin(), types.end(), type) - types.begin());
        ++out.typeLineCount[t];
        QString& list = rowList[type];
        list += (list.isEmpty() ? QString() : QStringLiteral(":")) + QString::number(e.rows[i]);
    }
    qint16 number = 0;
    for (const returns::AttachmentPage& laid : builder.pages(e.entries)) {
        clsPageType page;
        qint16& at = cutAt[laid.type];
        const QString positions = cutPositions(rowList[laid.type], qint16(at + 1), qint16(laid.entries.size()));
        at = qint16(at + positions.size() + 1);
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
    return pagesOf(entriesOf(lines, source), source);
}

PageBuild createRecordset(const LineTable& lines, const BoxReader& boxes, const PageSource& source)
{
    const Entries e = entriesOf(lines, source);
    PageBuild build;
    build.pages = pagesOf(e, source);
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
    build.rs = returns::AttachmentPageRecordset(source.shape).build(e.entries, everyPage);
    return build;
}

}  // namespace lineentry
