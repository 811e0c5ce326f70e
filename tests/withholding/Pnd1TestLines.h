/*
 * Builds withholding lines and header boxes in memory, without a window or a database. A list of
 * Line values goes through grid() into a twelve-column LineTable, while a map of header columns
 * goes through boxes() into a reader asked by box number. The two paths share nothing: the totals
 * in header() are fixed text and are not summed from any lines, so a test that sets one against
 * the other has to pass matching `changes`.
 */
#pragma once

// PND1 lines and header boxes as the window holds them, for the print and
// export tests: a grid of the window's twelve columns and a box reader
// over the header's columns by name.

#include "LineEntryHeldColumns.h"
#include "core/lines/LineTable.h"
#include "withholding/pnd1data/Pnd1Cover.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/pnd1data/Pnd1Pages.h"
#include "withholding/returns/LineEntryValues.h"

#include <QHash>
#include <QString>

#include <vector>

namespace pnd1test {

struct Line {
    int type = 1;  // 0: no income type (the grid's blank row)
    QString name = QStringLiteral("นายทดสอบ ระบบ");
    QString payDate = QStringLiteral("25/06/67");
    QString income = QStringLiteral("15,000.00");
    QString tax = QStringLiteral("250.00");
    int condition = 1;  // 1..3; 0: an empty cell
    QString cardId = QStringLiteral("3100500123456");
    QString vatId;
};

inline LineTable grid(const std::vector<Line>& lines)
{
    // Twelve is the size of the caption list and of each LineRow below as well; the caption loop
    // runs to columns.size(), so a larger number here would read past the captions.
    std::vector<LineColumn> columns(12);
    const char* captions[] = {"",           "ประเภท",  "ชื่อ",  "วันที่จ่าย", "เงินได้",   "ภาษี",
                              "เงื่อนไข", "",        "",     "เลขบัตร",  "เลขผู้เสียภาษี", ""};
    for (size_t c = 0; c < columns.size(); ++c)
        columns[c].caption = QString::fromUtf8(captions[c]);
    columns = lineentrytest::heldAs(std::move(columns), pnd1lines::Columns());
    LineTable table(columns, pnd1::ColEmployeeNo);
    int n = 0;
    for (const Line& l : lines) {
        ++n;
        LineRow row(12);
        // Type 3 becomes "ประเภท 3"; type 0 leaves the cell empty.
        row[pnd1::ColType] = l.type > 0 ? QStringLiteral("ประเภท %1").arg(l.type) : QString();
        row[pnd1::ColName] = l.name;
        row[pnd1::ColPayDate] = l.payDate;
        row[pnd1::ColIncome] = l.income;
        row[pnd1::ColTax] = l.tax;
        // Conditions count from 1 and the list from 0, so condition 3 reads entry 2.
        row[pnd1::ColCondition] = l.condition > 0 ? lineentry::ConditionTexts().at(l.condition - 1) : QString();
        // Numbered by position, not by person: the first line is E001 and the twelfth E012, so
        // lines with the same name and card still differ here.
        row[pnd1::ColEmployeeNo] = QStringLiteral("E%1").arg(n, 3, 10, QLatin1Char('0'));
        row[pnd1::ColCardId] = l.cardId;
        row[pnd1::ColVatId] = l.vatId;
        table.addLine(row);
    }
    return table;
}

// `count` lines of one type, numbered in their names.
inline std::vector<Line> linesOfType(int type, int count)
{
    std::vector<Line> lines;
    for (int i = 1; i <= count; ++i) {
        // A fresh Line each time, so everything but type and name keeps its default, the card
        // number included. A count of 0 gives an empty list.
        Line l;
        l.type = type;
        l.name = QStringLiteral("นายคน%1 ที่%2").arg(type).arg(i);
        lines.push_back(l);
    }
    return lines;
}

// A stored return's header boxes by column, `changes` laid over them.
inline QHash<QString, QString> header(const QHash<QString, QString>& changes = {})
{
    // The amounts agree with each other: incomes 30,000.00 + 1,250,000.50 = 1,280,000.50, taxes
    // 500.00 + 12,345.67 = 12,845.67, and with OTHER_MONEY 5 the grand total is 12,850.67.
    QHash<QString, QString> v = {
        {"PND_MONTH", "3"}, {"PND_YEAR", "2567"}, {"PUHARK", "บริษัท ทดสอบเงินเดือน จำกัด"},
        {"TYPE1", "1"}, {"TYPE2", "0"}, {"TYPE2_DETAIL", ""}, {"M1", "1"}, {"M2", "0"},
        {"M2_DETAIL", ""}, {"M2_DETAIL2", ""}, {"BOOK_NUMBER", "กค 0702/123"}, {"BOOK_DATE", "01/02/2566"},
        {"PAY_NAME", "นางผู้จ่าย เงินเดือน"}, {"PAY_POSITION", "ผู้จัดการ"}, {"PRINT_DATE", "15/03/2567"},
        {"AMOUNT11", "2"}, {"AMOUNT12", "30,000.00"}, {"AMOUNT13", "500.00"},
        {"AMOUNT21", "0"}, {"AMOUNT22", "0.00"}, {"AMOUNT23", "0.00"},
        {"AMOUNT31", "1"}, {"AMOUNT32", "1,250,000.50"}, {"AMOUNT33", "12,345.67"},
        {"AMOUNT41", "0"}, {"AMOUNT42", "0.00"}, {"AMOUNT43", "0.00"},
        {"AMOUNT51", "0"}, {"AMOUNT52", "0.00"}, {"AMOUNT53", "0.00"},
        {"GAMOUNT1", "3"}, {"GAMOUNT2", "1,280,000.50"}, {"GAMOUNT3", "12,845.67"},
        {"OTHER_MONEY", "5"}, {"GRAND_TOTAL", "12,850.67"},
        {"PUHARK_ADDR1", "อาคารสาทร"}, {"PUHARK_ADDR2", "12"}, {"PUHARK_ADDR3", "3"}, {"PUHARK_ADDR4", "99/9"},
        {"PUHARK_ADDR5", ""}, {"PUHARK_ADDR6", "สาทร 1"}, {"PUHARK_ADDR7", "สาทรใต้"}, {"PUHARK_ADDR8", "ยานนาวา"},
        {"PUHARK_ADDR9", "สาทร"}, {"PUHARK_ADDR10", "กรุงเทพมหานคร"}, {"PUHARK_ADDR11", "10200"},
        {"PUHARK_ADDR12", "02-111-2222"}, {"PUHARK_VATID", "0105551234567"}, {"PUHARK_BRANCH", "0001"},
        {"ID", "7"}, {"PUHARK_ADDR", "99/9 สาทรใต้ ยานนาวา สาทร กรุงเทพมหานคร 10200"},
    };
    // A column already present takes the new value and an unknown one is added. Nothing is
    // recalculated, so changing AMOUNT12 alone leaves GAMOUNT2 as it was.
    v.insert(changes);
    return v;
}

// The boxes of `values` as the window's box reader gives them.
inline lineentry::BoxReader boxes(const QHash<QString, QString>& values)
{
    // The map is captured by copy, so the reader may outlive its argument. A column missing from
    // the map reads as an empty string.
    return [values](int box) { return values.value(lineentry::headerColumns(lineentry::HeaderKind::Monthly).at(box)); };
}

}  // namespace pnd1test
