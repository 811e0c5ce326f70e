// What each typed-line return states of its lines, field by field, held by
// data/return-lines.tsv: every column (caption, width, alignment, format,
// editor, narrowing, list entries, refusals, date form), the columns the
// rules read, the types and conditions, the duplicate key, the totals
// boxes, the line table with its stored fields, and the payees new lines
// come from with their cells. Each return states its own from the family's
// pieces; a change to one return shows here as that return's difference
// only.

#include "HeldRows.h"

#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/pnd1kdata/Pnd1kLines.h"
#include "withholding/pnd2data/Pnd2Lines.h"

#include <QStringList>

namespace {

// The rows of one return's lines, each "form<TAB>what<TAB>fields...".
class LineDataRows {
public:
    explicit LineDataRows(QString form) : m_form(std::move(form)) {}

    template <typename... Fields>
    void add(const QString& what, const Fields&... fields)
    {
        QStringList row{m_form, what};
        (row << ... << fieldText(fields));
        m_rows << row.join(QLatin1Char('\t'));
    }
    const QStringList& rows() const { return m_rows; }

private:
    static QString fieldText(const QString& s) { return s; }
    static QString fieldText(const char* s) { return QString::fromUtf8(s); }
    static QString fieldText(int n) { return QString::number(n); }
    static QString fieldText(double d) { return QString::number(d); }
    static QString fieldText(bool b) { return b ? QStringLiteral("yes") : QStringLiteral("no"); }
    static QString fieldText(const std::vector<int>& numbers)
    {
        QStringList texts;
        for (int n : numbers)
            texts << QString::number(n);
        return texts.join(QLatin1Char(','));
    }
    static QString fieldText(const std::vector<QString>& texts)
    {
        return QStringList(texts.begin(), texts.end()).join(QLatin1Char('|'));
    }
    static QString fieldText(const std::vector<LineListEntry>& entries)
    {
        QStringList texts;
        for (const LineListEntry& e : entries)
            texts << e.text + QLatin1Char('=') + QString::number(e.code);
        return texts.join(QLatin1Char('|'));
    }

    QString m_form;
    QStringList m_rows;
};

QStringList lineDataRows(const QString& form, const lineentry::LineEntryLineData& d)
{
    LineDataRows out(form);
    for (const LineColumn& c : d.columns) {
        out.add("column", c.caption, c.width, c.alignment, int(c.format), int(c.editor), c.hidden, c.narrowWidth,
                c.captionLeft, c.cellFontName, c.cellFontSize, c.entries, c.refusalCode, c.refusesNegative,
                bool(c.amountRefusal), bool(c.textRefusal), int(c.dateMode));
    }
    out.add("readColumns", d.keyColumn, d.typeColumn, d.incomeColumn, d.taxColumn, d.conditionColumn);
    out.add("types", d.types);
    out.add("conditions", d.conditions);
    out.add("duplicateKey", d.duplicateKey);
    out.add("rowsOfWideColumns", d.rowsOfWideColumns);
    out.add("totals", d.totals.firstType, d.totals.overall, d.totals.surcharge, d.totals.grandTotal);
    const lineentry::LineStorage& s = d.storage;
    out.add("storage", s.table, s.returnField, s.lineIdField, s.order, s.returnColumn, s.lineIdColumn);
    for (const lineentry::StoredField& f : s.fields)
        out.add("storedField", f.name, f.column, int(f.kind));
    const lineentry::PayeeSource& p = d.payees;
    out.add("payees", p.table, p.nameField, p.allOrder, p.allEntry, p.filterField, p.filterValue);
    for (const lineentry::NewCell& cell : p.cells)
        out.add("newCell", cell.column, int(cell.source), cell.value);
    return out.rows();
}

TEST(ReturnLineDataRows, EachTypedLineReturnKeepsItsLineData)
{
    struct Case {
        const char* form;
        const lineentry::LineEntryLineData& (*lines)();
    };
    for (const Case& c : {Case{"PND1", pnd1lines::Data}, Case{"PND1K", pnd1klines::Data},
                          Case{"PND2", pnd2lines::MonthlyData}, Case{"PND2K", pnd2lines::AnnualData}}) {
        const QString form = QString::fromLatin1(c.form);
        const QStringList actual = lineDataRows(form, c.lines());
        EXPECT_EQ(actual, heldrows::formRows(QStringLiteral("return-lines.tsv"), form))
            << c.form << ":\n" << actual.join(QLatin1Char('\n')).toStdString();
    }
}

}  // namespace
