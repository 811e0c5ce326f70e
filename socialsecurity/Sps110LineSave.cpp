#include "socialsecurity/Sps110LineSave.h"

#include "core/lines/LineTable.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "socialsecurity/Sps110Grid.h"

#include <set>

namespace sps110 {

namespace {

// A wage or contribution as the column stores it: the amount of the shown
// text, Null for an empty cell.
vb::Variant amount(const LineTable& grid, int row, int column, const QString& what)
{
    const QString text = grid.cell(row, column);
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

std::set<QString> storedEmployees(const QString& returnId, ado::Connection& connection)
{
    std::set<QString> codes;
    ado::Recordset rs;
    rs.Open(QStringLiteral("select EMPLOYEE_NO from SPS110_DETAIL where SPS_ID = ?"), connection,
            ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(returnId)});
    for (; !rs.IsEOF(); rs.MoveNext())
        codes.insert(codeKey(vb::TextOf(rs.value(0))));
    rs.Close();
    return codes;
}

}  // namespace

QString linesQuery()
{
    return QStringLiteral("select * from SPS110_DETAIL where SPS_ID = ? order by id, EMPLOYEE_Name, EMPLOYEE_No");
}

void SaveContributionLines(const LineTable& grid, const BoxReader& box, ado::Connection& connection)
{
    const QString returnId = box(Box::Id);
    const vb::Variant id(returnId);
    std::set<QString> stored = storedEmployees(returnId, connection);
    for (int row = 1; row <= grid.rowCount(); ++row) {
        const QString code = grid.cell(row, Grid.employeeNo);
        if (code.isEmpty())
            continue;
        const QString key = codeKey(code);
        if (isTicked(grid, row)) {
            const vb::Variant cardId(grid.cell(row, Grid.cardId));
            const vb::Variant name(grid.cell(row, Grid.name));
            const vb::Variant wage = amount(grid, row, Grid.wage, QStringLiteral("เงินเดือน"));
            const vb::Variant paid = amount(grid, row, Grid.contribution, QStringLiteral("เงินสมทบ"));
            if (stored.count(key)) {
                connection.Execute(QStringLiteral("update SPS110_DETAIL set Employee_CARDID = ?, employee_name = ?, "
                                                  "salary_total = ?, employee_total = ? "
                                                  "where SPS_ID = ? and EMPLOYEE_NO = ?"),
                                   {cardId, name, wage, paid, id, vb::Variant(code)});
            } else {
                connection.Execute(QStringLiteral("insert into SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, "
                                                  "employee_name, salary_total, employee_total) "
                                                  "values (?, ?, ?, ?, ?, ?)"),
                                   {id, vb::Variant(code), cardId, name, wage, paid});
                stored.insert(key);
            }
        } else if (isUnticked(grid, row) && stored.count(key)) {
            connection.Execute(QStringLiteral("delete from SPS110_DETAIL where SPS_ID = ? and EMPLOYEE_NO = ?"),
                               {id, vb::Variant(code)});
            stored.erase(key);
        }
    }
}

}  // namespace sps110
