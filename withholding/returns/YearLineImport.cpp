#include "withholding/returns/YearLineImport.h"

#include "core/startup/sysGlobal.h"
#include "core/values/Money.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "withholding/returns/LineEntryValues.h"

#include <QHash>

#include <algorithm>
#include <optional>

namespace lineentry {

namespace {

// The monthly line tables' own columns.
const QString kType = QStringLiteral("PND_TYPE");
const QString kCondition = QStringLiteral("PND_Case");
const QString kIncome = QStringLiteral("salary_total");
const QString kTax = QStringLiteral("employee_total");

// The year's monthly lines, by type and payee code in the order they were
// entered; the sums are taken here, on Money, so that amounts kept as
// "#,##0.00" texts sum exactly.
QString queryOf(const YearLineSource& s, const QString& returnField)
{
    QStringList columns = {QStringLiteral("P1.ID"), QStringLiteral("P1.PND_MONTH")};
    for (const ImportedText& t : s.texts)
        columns << QStringLiteral("P2.") + t.field;
    for (const QString& field : {kType, kCondition, kIncome, kTax})
        columns << QStringLiteral("P2.") + field;
    columns << QStringLiteral("(SELECT P3.%1 FROM %2 P3 WHERE P3.%3 = P2.%4) AS Address")
                   .arg(s.addressField, s.payeeTable, s.payeeCodeField, s.texts.front().field);
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + s.returnTable
           + QStringLiteral(" P1, ") + s.lineTable + QStringLiteral(" P2 WHERE P1.ID = P2.") + returnField
           + QStringLiteral(" AND P1.PND_YEAR = ? ORDER BY P2.") + kType + QStringLiteral(", P2.")
           + s.texts.front().field + QStringLiteral(", P2.ID");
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

// A stored amount to sum: Null and blank text as zero; nothing when it is
// no amount.
std::optional<Money> summandOf(const vb::Variant& value)
{
    if (CellText(value).trimmed().isEmpty())
        return Money();
    return AmountOf(value);
}

struct Group {
    LineRow line;
    Money income;
    Money tax;
};

// The monthly lines as the query gives them, read by position.
class MonthlyLines {
public:
    MonthlyLines(const YearLineSource& source, const LineEntryLineData& lines, const QString& year)
        : m_source(source), m_lines(lines)
    {
        m_rs.Open(queryOf(source, lines.storage.returnField), *gConnection, ado::adOpenForwardOnly,
                  ado::adLockReadOnly, ado::adCmdText, {vb::Variant(year)});
    }
    ~MonthlyLines() { m_rs.Close(); }

    bool atEnd() const { return m_rs.IsEOF(); }
    void next() { m_rs.MoveNext(); }
    vb::Variant text(std::size_t i) const { return m_rs.value(kFirstText + int(i)); }
    vb::Variant type() const { return m_rs.value(fixed(0)); }
    vb::Variant condition() const { return m_rs.value(fixed(1)); }
    vb::Variant income() const { return m_rs.value(fixed(2)); }
    vb::Variant tax() const { return m_rs.value(fixed(3)); }
    vb::Variant address() const { return m_rs.value(fixed(4)); }

    // Why the line cannot be imported, naming its monthly return and payee.
    QString refusal(const QString& reason) const
    {
        const QString month = CellText(m_rs.value(1));
        return QStringLiteral("นำเข้าข้อมูลไม่ได้: รายการของแบบ %1 เลขที่ %2%3 %4 \"%5\" %6")
            .arg(m_source.formName, CellText(m_rs.value(0)),
                 month.isEmpty() ? QString() : QStringLiteral(" เดือน ") + month, m_source.payeeWord,
                 CellText(text(nameIndex())), reason);
    }

private:
    static constexpr int kFirstText = 2;
    int fixed(int i) const { return kFirstText + int(m_source.texts.size()) + i; }
    // The text that holds the payee's name (the grid's key column).
    std::size_t nameIndex() const
    {
        const auto& texts = m_source.texts;
        const auto it = std::find_if(texts.begin(), texts.end(),
                                     [&](const ImportedText& t) { return t.column == m_lines.keyColumn; });
        return it == texts.end() ? 0 : std::size_t(it - texts.begin());
    }

    const YearLineSource& m_source;
    const LineEntryLineData& m_lines;
    ado::Recordset m_rs;
};

}  // namespace

ImportedLines ReadYearLines(const YearLineSource& source, const LineEntryLineData& lines, const QString& year,
                            const QString& number)
{
    const std::vector<QString>& types = lines.types;
    const std::vector<QString>& conditions = lines.conditions;
    MonthlyLines read(source, lines, year);
    QHash<QString, std::size_t> seen;
    std::vector<Group> groups;
    ImportedLines result;
    const auto refuse = [&](const QString& reason) {
        result.refusal = read.refusal(reason);
        return result;
    };
    for (; !read.atEnd(); read.next()) {
        const int type = codeOf(read.type(), int(types.size()));
        if (std::find(source.leftOutTypes.begin(), source.leftOutTypes.end(), type) != source.leftOutTypes.end())
            continue;
        QStringList texts;
        for (std::size_t i = 0; i < source.texts.size(); ++i)
            texts << CellText(read.text(i));
        if (texts.front().trimmed().isEmpty())
            return refuse(QStringLiteral("ไม่มีรหัส") + source.payeeWord);
        if (type == 0 || types[std::size_t(type - 1)].isEmpty())
            return refuse(QStringLiteral("ประเภทเงินได้ \"%1\" ไม่ใช่ประเภทที่ยื่นในแบบนี้").arg(CellText(read.type())));
        const int condition = codeOf(read.condition(), int(conditions.size()));
        if (condition == 0)
            return refuse(QStringLiteral("เงื่อนไขการหักภาษี \"%1\" ไม่ถูกต้อง").arg(CellText(read.condition())));
        const std::optional<Money> income = summandOf(read.income());
        const std::optional<Money> tax = summandOf(read.tax());
        if (!income || !tax)
            return refuse(QStringLiteral("จำนวนเงิน \"%1\" ไม่ใช่ตัวเลข").arg(CellText(income ? read.tax() : read.income())));
        // The texts, the type and the condition keep a group apart.
        texts << QString::number(type) << QString::number(condition);
        auto at = seen.constFind(texts.join(QChar(0x1f)));
        if (at == seen.constEnd()) {
            LineRow line(lines.columns.size());
            line[std::size_t(lines.typeColumn)] = types[std::size_t(type - 1)];
            line[std::size_t(lines.conditionColumn)] = conditions[std::size_t(condition - 1)];
            line[std::size_t(lines.storage.returnColumn)] = number;
            for (std::size_t i = 0; i < source.texts.size(); ++i)
                line[std::size_t(source.texts[i].column)] = texts[qsizetype(i)];
            line[std::size_t(source.addressColumn)] = CellText(read.address());
            at = seen.insert(texts.join(QChar(0x1f)), groups.size());
            groups.push_back({std::move(line), Money(), Money()});
        }
        Group& group = groups[at.value()];
        group.income += *income;
        group.tax += *tax;
    }
    for (Group& group : groups) {
        group.line[std::size_t(lines.incomeColumn)] = group.income.format();
        group.line[std::size_t(lines.taxColumn)] = group.tax.format();
        result.lines.push_back(std::move(group.line));
    }
    return result;
}

}  // namespace lineentry
