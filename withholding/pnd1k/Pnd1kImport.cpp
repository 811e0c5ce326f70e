#include "withholding/pnd1k/Pnd1kImport.h"

#include "core/startup/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1/Pnd1Lines.h"
#include "withholding/pnd1k/Pnd1kLines.h"
#include "withholding/returns/LineEntryValues.h"

#include <map>
#include <tuple>

namespace pnd1k {

namespace {

using lineentry::CellText;

// The monthly lines of a year; the sums are taken here, on Money.
const QLatin1String kQuery(
    "SELECT P2.PND_ID, P2.Employee_no, P2.Employee_name, P2.Employee_Cardid, P2.Employee_vatid, "
    "P2.pnd_type, P2.pnd_case, P2.salary_total, P2.employee_total, "
    "(SELECT P3.Address FROM EMPLOYEE P3 WHERE P3.Employee_no = P2.Employee_no) AS Address "
    "FROM PND1 P1, PND1_DETAIL P2 WHERE P1.ID = P2.PND_ID AND P1.PND_YEAR = ? "
    "ORDER BY P2.pnd_type, P2.Employee_no, P2.id");

Money amountOf(const vb::Variant& value)
{
    if (value.isNull())
        return Money();
    if (value.type() == vb::VarType::Currency)
        return Money(value.currency());
    return Money::parse(vb::TextOf(value));
}

// A code 1..`last` from a stored text or number; 0 for anything else.
int codeOf(const vb::Variant& value, int last)
{
    if (value.isNull())
        return 0;
    bool ok = false;
    const int code = vb::TextOf(value).trimmed().toInt(&ok);
    return ok && code >= 1 && code <= last ? code : 0;
}

struct Group {
    LineRow line;
    Money income;
    Money tax;
};

}  // namespace

lineentry::ImportedLines YearLines(const QString& year, const QString& number)
{
    using namespace pnd1lines;
    const std::vector<QString>& types = IncomeTypes();
    const std::vector<QString>& conditions = Conditions();
    ado::Recordset rs;
    rs.Open(QString(kQuery), *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(year)});
    // Employee number, name, identity number, tax id, type, condition.
    using Key = std::tuple<QString, QString, QString, QString, int, int>;
    std::map<Key, std::size_t> seen;
    std::vector<Group> groups;
    lineentry::ImportedLines result;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString employee = CellText(rs.value(QStringLiteral("Employee_no")));
        const int type = codeOf(rs.value(QStringLiteral("pnd_type")), int(types.size()));
        const int condition = codeOf(rs.value(QStringLiteral("pnd_case")), int(conditions.size()));
        if (employee.isEmpty() || type == 0 || condition == 0) {
            result.refusal = QStringLiteral("นำเข้าข้อมูลไม่ได้: รายการของแบบ ภ.ง.ด.1 เลขที่ %1 พนักงาน \"%2\" "
                                            "ไม่มีรหัสพนักงาน หรือประเภทเงินได้หรือเงื่อนไขไม่ถูกต้อง")
                                 .arg(CellText(rs.value(QStringLiteral("PND_ID"))),
                                      CellText(rs.value(QStringLiteral("Employee_name"))));
            rs.Close();
            return result;
        }
        const QString name = CellText(rs.value(QStringLiteral("Employee_name")));
        const QString cardId = CellText(rs.value(QStringLiteral("Employee_Cardid")));
        const QString vatId = CellText(rs.value(QStringLiteral("Employee_vatid")));
        const Key key{employee, name, cardId, vatId, type, condition};
        auto [at, added] = seen.try_emplace(key, groups.size());
        if (added) {
            LineRow line(std::size_t(pnd1klines::ColumnCount));
            line[ColType] = types[std::size_t(type - 1)];
            line[ColName] = name;
            line[ColCondition] = conditions[std::size_t(condition - 1)];
            line[ColReturnId] = number;
            line[ColEmployeeNo] = employee;
            line[ColCardId] = cardId;
            line[ColVatId] = vatId;
            line[pnd1klines::ColAddress] = CellText(rs.value(QStringLiteral("Address")));
            groups.push_back({std::move(line), Money(), Money()});
        }
        Group& group = groups[at->second];
        group.income += amountOf(rs.value(QStringLiteral("salary_total")));
        group.tax += amountOf(rs.value(QStringLiteral("employee_total")));
    }
    rs.Close();
    for (Group& group : groups) {
        group.line[ColIncome] = group.income.format();
        group.line[ColTax] = group.tax.format();
        result.lines.push_back(std::move(group.line));
    }
    return result;
}

}  // namespace pnd1k
