#include "socialsecurity/sps110/Sps110LineSave.h"

#include "core/lines/LineTable.h"
#include "core/messages/FieldRefusalText.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "socialsecurity/sps110/Sps110Grid.h"

#include <unordered_map>
#include <utility>

namespace sps110 {

namespace {

// A wage or contribution as the column stores it: the amount the line
// holds, Null for a cell that shows nothing but blanks.
vb::Variant amount(const LineTable& grid, int line, int column)
{
    // A held amount always shows digits: only another cell is looked at as
    // shown, to tell a blank one.
    if (const std::optional<Money> value = lineAmount(grid, line, column))
        return vb::Variant(value->toCurrency());
    if (isBlankAmount(grid, line, column))
        return vb::Variant(vb::Null);
    vb::Raise(vb::ErrNo::TypeMismatch, cellRefusal(grid, line, column, QStringLiteral("ไม่ใช่ตัวเลข")));
}

// Employee codes compare as the database compares them, ignoring letter case.
QString codeKey(const QString& code)
{
    return code.toCaseFolded();
}

}  // namespace

QString linesQuery()
{
    return QStringLiteral("select * from SPS110_DETAIL where SPS_ID = ? order by id, EMPLOYEE_Name, EMPLOYEE_No");
}

int savedLineCount(const QString& returnId, ado::Connection& connection)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select count(*) from SPS110_DETAIL where SPS_ID = ?"), connection, ado::adOpenForwardOnly,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(returnId)});
    const int count = vb::CInt(rs.value(0));
    rs.Close();
    return count;
}

void SaveContributionLines(const LineTable& grid, const BoxReader& box, ado::Connection& connection)
{
    const vb::Variant id(box(Box::Id));
    // The return's lines, changed here and written in one batch.
    ado::Recordset lines;
    lines.Open(QStringLiteral("select SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, salary_total, "
                              "employee_total from SPS110_DETAIL where SPS_ID = ?"),
               connection, ado::adOpenStatic, ado::adLockBatchOptimistic, ado::adCmdText, {id});
    std::unordered_map<QString, vb::Variant> stored;  // by codeKey, the line's bookmark
    for (; !lines.IsEOF(); lines.MoveNext())
        stored.emplace(codeKey(vb::TextOf(lines.value(1))), lines.Bookmark());

    for (int line = 0; line < grid.lineCount(); ++line) {
        const QString code = grid.value(line, Grid.employeeNo).text();
        if (code.isEmpty())
            continue;
        const QString key = codeKey(code);
        const auto storedLine = stored.find(key);
        if (isTicked(grid, line)) {
            const vb::Variant wage = amount(grid, line, Grid.wage);
            const vb::Variant paid = amount(grid, line, Grid.contribution);
            if (storedLine != stored.end()) {
                lines.setBookmark(storedLine->second);
            } else {
                lines.AddNew();
                lines.setValue(0, id);
                lines.setValue(1, vb::Variant(code));
            }
            // A value its column cannot take is told with the grid's
            // caption and the line.
            const std::pair<int, vb::Variant> cells[] = {
                {Grid.cardId, vb::Variant(grid.value(line, Grid.cardId).text())},
                {Grid.name, vb::Variant(grid.value(line, Grid.name).text())},
                {Grid.wage, wage},
                {Grid.contribution, paid}};
            int field = 2;
            for (const auto& [column, value] : cells) {
                try {
                    lines.setValue(field, value);
                } catch (const vb::Error& e) {
                    RaiseLabelledRefusal(e, QStringLiteral("%1 ของรายการที่ %2 (%3)")
                                                .arg(grid.columns()[size_t(column)].caption)
                                                .arg(line + 1)
                                                .arg(grid.value(line, Grid.name).text()));
                }
                ++field;
            }
            lines.Update();
            if (storedLine == stored.end())
                stored.emplace(key, lines.Bookmark());
        } else if (isUnticked(grid, line) && storedLine != stored.end()) {
            lines.setBookmark(storedLine->second);
            lines.Delete();
            stored.erase(storedLine);
        }
    }
    lines.UpdateBatch();
    lines.Close();
}

}  // namespace sps110
