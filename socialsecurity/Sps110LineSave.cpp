/*
 * Brings the stored detail lines of a return into step with the employee grid.
 * SaveContributionLines loads the stored lines, maps each employee code to a bookmark, then walks
 * the grid: a ticked row updates its line or adds one, an unticked row deletes its line, and a row
 * with neither mark changes nothing. The edits gather in one recordset and are sent together at
 * the end, so an amount that is no number raises its error before anything is written.
 */
#include "socialsecurity/Sps110LineSave.h"

#include "core/lines/LineTable.h"
#include "core/messages/FieldRefusalText.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "socialsecurity/Sps110Grid.h"

#include <map>
#include <utility>

namespace sps110 {

namespace {

// A wage or contribution as the column stores it: the amount of the shown
// text, Null for an empty cell.
vb::Variant amount(const LineTable& grid, int row, int column, const QString& what)
{
    const QString text = grid.cell(row, column);
    // A cell of blanks alone counts as empty too and is stored as Null, not as zero.
    if (text.trimmed().isEmpty())
        return vb::Variant(vb::Null);
    if (std::optional<Money> value = Money::tryParse(text))
        return vb::Variant(value->toCurrency());
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("รายการที่ %1 (%2): %3 \"%4\" ไม่ใช่ตัวเลข")
                                           .arg(row)
                                           .arg(grid.cell(row, Grid.name), what, text));
}

// Employee codes compare as the database compares them, ignoring letter case.
QString codeKey(const QString& code)
{
    return code.toCaseFolded();
}

}  // namespace

QString linesQuery()
{
    // The one placeholder takes the return's ID; name and employee code settle the order of lines
    // with equal id.
    return QStringLiteral("select * from SPS110_DETAIL where SPS_ID = ? order by id, EMPLOYEE_Name, EMPLOYEE_No");
}

int savedLineCount(const QString& returnId, ado::Connection& connection)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select count(*) from SPS110_DETAIL where SPS_ID = ?"), connection, ado::adOpenForwardOnly,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(returnId)});
    // A count(*) query gives one row even when no line matches, so the value is read without a
    // test for the end.
    const int count = vb::CInt(rs.value(0));
    rs.Close();
    return count;
}

void SaveContributionLines(const LineTable& grid, const BoxReader& box, ado::Connection& connection)
{
    const vb::Variant id(box(Box::Id));
    // The return's lines, changed here and written in one batch.
    ado::Recordset lines;
    // Fields are addressed below by their position in this select list: 0 is SPS_ID, 1 EMPLOYEE_NO
    // and 2 to 5 the four values. A change of the order here needs the same change there.
    lines.Open(QStringLiteral("select SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, salary_total, "
                              "employee_total from SPS110_DETAIL where SPS_ID = ?"),
               connection, ado::adOpenStatic, ado::adLockBatchOptimistic, ado::adCmdText, {id});
    std::map<QString, vb::Variant> stored;  // by codeKey, the line's bookmark
    // When two stored lines have codes that differ only in case, emplace keeps the first; the
    // second is neither updated nor deleted.
    for (; !lines.IsEOF(); lines.MoveNext())
        stored.emplace(codeKey(vb::TextOf(lines.value(1))), lines.Bookmark());

    for (int row = 1; row <= grid.rowCount(); ++row) {
        // The code is what ties a row to its stored line, so a row without one is passed over even
        // when it is ticked.
        const QString code = grid.cell(row, Grid.employeeNo);
        if (code.isEmpty())
            continue;
        const QString key = codeKey(code);
        const auto line = stored.find(key);
        if (isTicked(grid, row)) {
            // Both amounts are converted before the recordset moves or gets a new row, so a bad
            // amount raises while no line is half filled.
            const vb::Variant wage = amount(grid, row, Grid.wage, QStringLiteral("เงินเดือน"));
            const vb::Variant paid = amount(grid, row, Grid.contribution, QStringLiteral("เงินสมทบ"));
            if (line != stored.end()) {
                lines.setBookmark(line->second);
            } else {
                lines.AddNew();
                lines.setValue(0, id);
                lines.setValue(1, vb::Variant(code));
            }
            // A value its column cannot take is told with the grid's
            // caption and the line.
            const std::pair<int, vb::Variant> cells[] = {{Grid.cardId, vb::Variant(grid.cell(row, Grid.cardId))},
                                                         {Grid.name, vb::Variant(grid.cell(row, Grid.name))},
                                                         {Grid.wage, wage},
                                                         {Grid.contribution, paid}};
            // The cells stand in the order of the select list, so the first goes to field 2,
            // Employee_CARDID, and the last to field 5, employee_total.
            int field = 2;
            for (const auto& [column, value] : cells) {
                try {
                    lines.setValue(field, value);
                } catch (const vb::Error& e) {
                    RaiseLabelledRefusal(e, QStringLiteral("%1 ของรายการที่ %2 (%3)")
                                                .arg(grid.columns()[size_t(column)].caption)
                                                .arg(row)
                                                .arg(grid.cell(row, Grid.name)));
                }
                ++field;
            }
            lines.Update();
            // A line just added joins the map, so a later row with the same code changes or
            // deletes it instead of adding a second one.
            if (line == stored.end())
                stored.emplace(key, lines.Bookmark());
        } else if (isUnticked(grid, row) && line != stored.end()) {
            lines.setBookmark(line->second);
            lines.Delete();
            // Forgetting the line keeps a later row with the same code off the deleted line's
            // bookmark; if that row is ticked, it adds a new line.
            stored.erase(line);
        }
    }
    lines.UpdateBatch();
    lines.Close();
}

}  // namespace sps110
