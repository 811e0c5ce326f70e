/*
 * Builds the annual PND1K line data by copying the monthly data and changing widths, storage and
 * payee cells. Whatever is not changed in makeData stays as on the monthly return.
 */
#include "withholding/pnd1k/Pnd1kLines.h"

#include "withholding/pnd1/Pnd1Lines.h"

#include <algorithm>

using namespace lineentry;

namespace pnd1klines {

namespace {

LineEntryLineData makeData()
{
    using namespace pnd1lines;
    LineEntryLineData d = pnd1lines::Data();
    d.columns[ColType].width = 1500;
    d.columns[ColName].width = 3450;
    d.columns[ColName].narrowWidth = 3210;
    // The pay date keeps its heading but is neither shown, edited nor stored.
    d.columns[ColPayDate].width = 0;
    // The column is hidden, not erased, because removal would shift the later columns off their
    // enum indexes.
    d.columns[ColPayDate].editor = LineEditorKind::None;
    d.columns[ColIncome].width = 1600;
    d.columns[ColTax].width = 1380;
    LineColumn address;
    address.caption = QStringLiteral("ที่อยู่");
    address.width = 0;
    // Appended after the twelve monthly columns, it takes index 12, which ColAddress must match.
    d.columns.push_back(address);
    d.storage.table = QStringLiteral("PND1K_DETAIL");
    d.storage.lineIdField = QStringLiteral("Id");
    std::erase_if(d.storage.fields, [](const StoredField& f) { return f.column == ColPayDate; });
    d.storage.fields.push_back({QStringLiteral("Employee_address"), ColAddress, StoredKind::Text});
    d.payees.cells.push_back({ColAddress, NewCellSource::Field, QStringLiteral("ADDRESS")});
    return d;
}

}  // namespace

const LineEntryLineData& Data()
{
    static const LineEntryLineData data = makeData();
    return data;
}

}  // namespace pnd1klines
