#include "withholding/pnd1k/Pnd1kImport.h"

#include "core/startup/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/JetThaiCollation.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1/Pnd1Lines.h"
#include "withholding/pnd1k/Pnd1kLines.h"
#include "withholding/returns/LineEntryValues.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace pnd1k {

namespace {

using lineentry::CellText;

// The monthly lines of a year, in no order: the sums are taken here, on
// Money, and the groups put in order here (a sort of the groups rather
// than of every line). The employee's address comes by a join on the
// employee number, the table's key: one row or none.
const QLatin1String kQuery(
    "SELECT P2.PND_ID, P2.Employee_no, P2.Employee_name, P2.Employee_Cardid, P2.Employee_vatid, "
    "P2.pnd_type, P2.pnd_case, P2.salary_total, P2.employee_total, P2.id, P3.Address "
    "FROM (PND1 P1 INNER JOIN PND1_DETAIL P2 ON P1.ID = P2.PND_ID) "
    "LEFT JOIN EMPLOYEE P3 ON P3.Employee_no = P2.Employee_no WHERE P1.PND_YEAR = ?");

// The query's columns, in its order.
enum Field { ReturnNo, Employee, Name, CardId, VatId, Type, Condition, Income, Tax, LineId, Address };

// Where a monthly line stands in the order the lines are taken: by the
// stored type's text, the employee number (both in the Thai order) and
// the line's record number.
struct LinePlace {
    QString type;
    QString employee;
    qint64 id = 0;

    bool operator<(const LinePlace& other) const
    {
        if (const int c = ado::JetThaiCollation::compare(type, other.type))
            return c < 0;
        if (const int c = ado::JetThaiCollation::compare(employee, other.employee))
            return c < 0;
        return id < other.id;
    }
};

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
    int type = 0;
    qint64 firstId = 0;  // its first line's record number
};

// A monthly line the grid cannot take, and its place.
struct Refused {
    LinePlace place;
    QString returnNo;
    QString name;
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
    // A group's key: employee number, name, identity number and tax id,
    // each closed by a character no stored text holds, then type and
    // condition.
    QHash<QString, std::size_t> seen;
    std::vector<Group> groups;
    std::optional<Refused> refused;  // the first refused line
    QString key;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString employee = CellText(rs.value(Employee));
        const int type = codeOf(rs.value(Type), int(types.size()));
        const int condition = codeOf(rs.value(Condition), int(conditions.size()));
        const qint64 id = vb::TextOf(rs.value(LineId)).toLongLong();
        if (employee.isEmpty() || type == 0 || condition == 0) {
            LinePlace place{CellText(rs.value(Type)), employee, id};
            if (!refused || place < refused->place)
                refused = Refused{std::move(place), CellText(rs.value(ReturnNo)), CellText(rs.value(Name))};
            continue;
        }
        if (refused)
            continue;
        const QString name = CellText(rs.value(Name));
        const QString cardId = CellText(rs.value(CardId));
        const QString vatId = CellText(rs.value(VatId));
        key.clear();
        for (const QString* part : {&employee, &name, &cardId, &vatId})
            key.append(*part).append(QChar(0));
        key.append(QChar(u'0' + type)).append(QChar(u'0' + condition));
        auto at = seen.constFind(key);
        if (at == seen.constEnd()) {
            LineRow line(std::size_t(pnd1klines::ColumnCount));
            line[ColType] = types[std::size_t(type - 1)];
            line[ColName] = name;
            line[ColCondition] = conditions[std::size_t(condition - 1)];
            line[ColReturnId] = number;
            line[ColEmployeeNo] = employee;
            line[ColCardId] = cardId;
            line[ColVatId] = vatId;
            line[pnd1klines::ColAddress] = CellText(rs.value(Address));
            at = seen.insert(key, groups.size());
            groups.push_back({std::move(line), Money(), Money(), type, id});
        }
        Group& group = groups[at.value()];
        group.income += amountOf(rs.value(Income));
        group.tax += amountOf(rs.value(Tax));
        group.firstId = std::min(group.firstId, id);
    }
    rs.Close();
    lineentry::ImportedLines result;
    if (refused) {
        result.refusal = QStringLiteral("นำเข้าข้อมูลไม่ได้: รายการของแบบ ภ.ง.ด.1 เลขที่ %1 พนักงาน \"%2\" "
                                        "ไม่มีรหัสพนักงาน หรือประเภทเงินได้หรือเงื่อนไขไม่ถูกต้อง")
                             .arg(refused->returnNo, refused->name);
        return result;
    }
    // By type, employee number and first line, as the monthly lines are taken.
    std::sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) {
        if (a.type != b.type)
            return a.type < b.type;
        if (const int c = ado::JetThaiCollation::compare(a.line[ColEmployeeNo], b.line[ColEmployeeNo]))
            return c < 0;
        return a.firstId < b.firstId;
    });
    for (Group& group : groups) {
        group.line[ColIncome] = group.income.format();
        group.line[ColTax] = group.tax.format();
        result.lines.push_back(std::move(group.line));
    }
    return result;
}

}  // namespace pnd1k
