/*
 * Keeps the lines of one PND1 return in a grid table and moves them to and from PND1_DETAIL. Lines
 * come in either from the employee file through addPayees or from storage through load; totals and
 * hasDuplicate work on the table's current cells, and save writes them back. Types and conditions
 * are texts in the grid but codes in storage, so the two text lists tie both sides together.
 * Database work goes through the global connection, which must be open before payeeChoices,
 * addPayees, load, save or remove is called.
 */
#include "withholding/pnd1/Pnd1LineSide.h"

#include "core/startup/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <QDate>

namespace {

constexpr int kCentre = 2;
constexpr int kTypes = 5;

// The entries stand in the order of Pnd1LineSide::Column, because cells and widths are reached by
// those numbers. A column added or moved here needs the same change in the enum.
std::vector<LineColumn> pnd1Columns()
{
    const auto col = [](const char* caption, int width, LineFormat format = LineFormat::Text,
                        LineEditorKind editor = LineEditorKind::None) {
        LineColumn c;
        c.caption = QString::fromUtf8(caption);
        c.width = width;
        c.alignment = kCentre;
        c.format = format;
        c.editor = editor;
        return c;
    };
    std::vector<LineColumn> columns = {
        col("เลือก", 23),
        col("ประเภทเงินได้", 1200, LineFormat::Text, LineEditorKind::List),
        col("ชื่อพนักงาน", 2950),
        col("วันที่จ่าย", 1180, LineFormat::Text, LineEditorKind::Calendar),
        col("เงินได้", 1400, LineFormat::Amount, LineEditorKind::Amount),
        col("หักส่งภาษี", 1200, LineFormat::Amount, LineEditorKind::Amount),
        col("เงื่อนไข", 1350, LineFormat::Text, LineEditorKind::List),
        col("pnd_id", 900),
        col("employee_no", 1000),
        col("CARDID", 1200),
        col("VATID", 1200),
        col("ID", 1200),
    };
    columns[Pnd1LineSide::ColName].narrowWidth = 2720;
    return columns;
}

// An amount cell as money: an empty cell (an employee without a monthly
// tax) or one that is no amount counts as nothing.
Money amountOf(const QString& cell)
{
    return Money::tryParse(cell).value_or(Money());
}

// The code a text has in its list (place + 1); 0 for none.
int codeOf(const QStringList& texts, const QString& text)
{
    return int(texts.indexOf(text)) + 1;
}

// The reverse of codeOf: code 2 gives texts[1]. Null, text that is no number and a code outside 1
// to the list's size all give an empty text, so a bad stored code shows as a blank cell.
QString textOfCode(const QStringList& texts, const vb::Variant& code)
{
    if (code.isNull())
        return QString();
    bool ok = false;
    const int n = vb::TextOf(code).trimmed().toInt(&ok);
    return ok && n >= 1 && n <= texts.size() ? texts[n - 1] : QString();
}

// Null stays an empty cell instead of becoming a zero amount; amountOf later counts that cell as
// nothing.
QString amountText(const vb::Variant& v)
{
    return v.isNull() ? QString() : Money(vb::CCur(v)).format();
}

}  // namespace

Pnd1LineSide::Pnd1LineSide() : m_table(pnd1Columns(), ColType) {}

// Each text must end in its one-digit code, since totals() and save() read the last character, and
// must stand at place code - 1, since load() finds it by place.
const QStringList& Pnd1LineSide::TypeTexts()
{
    static const QStringList texts = {QStringLiteral("ประเภท 1"), QStringLiteral("ประเภท 2"),
                                      QStringLiteral("ประเภท 3"), QStringLiteral("ประเภท 4"),
                                      QStringLiteral("ประเภท 5")};
    return texts;
}

// Stored codes are places in this list, 1 to 3, so reordering it would change the meaning of lines
// already saved.
const QStringList& Pnd1LineSide::ConditionTexts()
{
    static const QStringList texts = {QStringLiteral("หักภาษี ณ ที่จ่าย"), QStringLiteral("ออกให้ตลอดไป"),
                                      QStringLiteral("ออกให้ครั้งเดียว")};
    return texts;
}

// The entry for all employees is put first, so that its index 0 is the choice addPayees() takes as
// everyone. With no employees on file the list is empty, without even that entry.
QStringList Pnd1LineSide::payeeChoices()
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from EMPLOYEE"), *gConnection, ado::adOpenStatic, ado::adLockReadOnly,
            ado::adCmdText);
    QStringList choices;
    if (rs.IsEOF())
        return choices;
    choices << QStringLiteral(" พนักงานทุกคน");
    for (; !rs.IsEOF(); rs.MoveNext())
        choices << NullToEmpty(rs.value(QStringLiteral("NAME")));
    rs.Close();
    return choices;
}

// Choice 0 adds every employee by number and name; any other choice adds those whose name equals
// the given one, so two employees of the same name give two lines. Returns how many lines were
// added, 0 when nobody matches. Duplicates are not refused here; hasDuplicate() finds them.
int Pnd1LineSide::addPayees(int choice, const QString& name, const QString& returnId)
{
    ado::Recordset rs;
    if (choice == 0) {
        rs.Open(QStringLiteral("select * from EMPLOYEE order by EMPLOYEE_NO, name"), *gConnection, ado::adOpenStatic,
                ado::adLockReadOnly, ado::adCmdText);
    } else {
        rs.Open(QStringLiteral("select * from EMPLOYEE where name = ?"), *gConnection, ado::adOpenStatic,
                ado::adLockReadOnly, ado::adCmdText, {vb::Variant(name)});
    }
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    // Worked out once before the loop, so one batch carries one date even if midnight passes
    // meanwhile.
    const QString payDate = FormatDateText(today, 3);
    int added = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        // The mark and line id cells are left unset: a new line has no stored id until it has been
        // saved and loaded again.
        LineRow line(ColumnCount);
        line[ColType] = TypeTexts().front();
        line[ColName] = NullToEmpty(rs.value(QStringLiteral("NAME")));
        line[ColDate] = payDate;
        line[ColIncome] = amountText(rs.value(QStringLiteral("SALARY")));
        line[ColTax] = amountText(rs.value(QStringLiteral("HARKPASE")));
        line[ColCondition] = ConditionTexts().front();
        line[ColReturnId] = returnId;
        line[ColEmployeeNo] = NullToEmpty(rs.value(QStringLiteral("EMPLOYEE_NO")));
        line[ColCardId] = NullToEmpty(rs.value(QStringLiteral("CARDID")));
        line[ColVatId] = NullToEmpty(rs.value(QStringLiteral("VATID")));
        m_table.addLine(std::move(line));
        ++added;
    }
    rs.Close();
    return added;
}

void Pnd1LineSide::removeLine(int row)
{
    m_table.removeLine(row);
}

bool Pnd1LineSide::hasDuplicate() const
{
    // Rows count from 1, and b starts after a, so each pair is compared once and no row with
    // itself. Type and name must both match: the same employee may stand under two types, but rows
    // 1 and 4 with equal type and name give true.
    const int rows = m_table.rowCount();
    for (int a = 1; a <= rows; ++a) {
        for (int b = a + 1; b <= rows; ++b) {
            if (m_table.cell(a, ColType) == m_table.cell(b, ColType)
                && m_table.cell(a, ColName) == m_table.cell(b, ColName))
                return true;
        }
    }
    return false;
}

LineTotals Pnd1LineSide::totals() const
{
    LineTotals t;
    t.perType.resize(kTypes);
    for (int row = 1; row <= m_table.rowCount(); ++row) {
        const QString type = m_table.cell(row, ColType);
        // The code is the text's last character: "ประเภท 3" gives 3 and adds to perType[2]. An
        // empty type or a last character that is no digit gives 0.
        const int code = type.isEmpty() ? 0 : type.right(1).toInt();
        // A line without a valid type is left out of the overall total too, so that total equals
        // the sum of the five types.
        if (code < 1 || code > kTypes)
            continue;
        LineTypeTotal& total = t.perType[size_t(code - 1)];
        const Money income = amountOf(m_table.cell(row, ColIncome));
        const Money tax = amountOf(m_table.cell(row, ColTax));
        total.count += 1;
        total.income += income;
        total.tax += tax;
        t.all.count += 1;
        t.all.income += income;
        t.all.tax += tax;
    }
    return t;
}

void Pnd1LineSide::load(const QString& returnId)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM PND1_DETAIL WHERE PND_ID = ? order by pnd_type, id, employee_name"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(returnId)});
    // The rows are gathered first and replace the table in one step at the end, so lines held
    // before are dropped and not added to.
    std::vector<LineRow> rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        LineRow line(ColumnCount);
        line[ColType] = textOfCode(TypeTexts(), rs.value(QStringLiteral("PND_TYPE")));
        line[ColName] = NullToEmpty(rs.value(QStringLiteral("employee_name")));
        line[ColDate] = NullToEmpty(rs.value(QStringLiteral("pnd_date")));
        line[ColIncome] = amountText(rs.value(QStringLiteral("salary_total")));
        line[ColTax] = amountText(rs.value(QStringLiteral("employee_total")));
        line[ColCondition] = textOfCode(ConditionTexts(), rs.value(QStringLiteral("PND_Case")));
        line[ColReturnId] = NullToEmpty(rs.value(QStringLiteral("PND_ID")));
        line[ColEmployeeNo] = NullToEmpty(rs.value(QStringLiteral("EMPLOYEE_NO")));
        line[ColCardId] = NullToEmpty(rs.value(QStringLiteral("Employee_CARDID")));
        line[ColVatId] = NullToEmpty(rs.value(QStringLiteral("Employee_VATID")));
        line[ColLineId] = NullToEmpty(rs.value(QStringLiteral("id")));
        rows.push_back(std::move(line));
    }
    rs.Close();
    m_table.assign(std::move(rows));
}

// Replaces the return's stored lines: the old ones are deleted first, since inserting alone would
// double them on a second save. With an empty table only the delete takes effect.
void Pnd1LineSide::save(const QString& returnId)
{
    remove(returnId);
    for (int row = 1; row <= m_table.rowCount(); ++row) {
        const QString type = m_table.cell(row, ColType);
        // The values follow the order of the column names. The given returnId is stored, not the
        // ColReturnId cell, so the lines go under this return whatever the cell holds. No line id
        // is written, and the ColLineId cells keep their old values until the next load().
        gConnection->Execute(
            QStringLiteral("INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, Employee_CARDID, "
                           "Employee_VATID, salary_total, employee_total, pnd_date, PND_Case) "
                           "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
            {vb::Variant(returnId), vb::Variant(type.right(1)), vb::Variant(m_table.cell(row, ColEmployeeNo)),
             vb::Variant(m_table.cell(row, ColName)), vb::Variant(m_table.cell(row, ColCardId)),
             vb::Variant(m_table.cell(row, ColVatId)),
             vb::Variant(amountOf(m_table.cell(row, ColIncome)).toCurrency()),
             vb::Variant(amountOf(m_table.cell(row, ColTax)).toCurrency()), vb::Variant(m_table.cell(row, ColDate)),
             vb::Variant(qint32(codeOf(ConditionTexts(), m_table.cell(row, ColCondition))))});
    }
}

// Deletes all lines of the return; save() relies on this before it inserts.
void Pnd1LineSide::remove(const QString& returnId)
{
    gConnection->Execute(QStringLiteral("delete from PND1_DETAIL where PND_ID = ?"), {vb::Variant(returnId)});
}
