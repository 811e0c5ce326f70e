/*
 * Builds the lines and header values of a PND2 or PND2K return for tests that open no window.
 * Pnd2Line values, written by hand or made by linesOfTypes, go through grid, which places them by
 * the column numbers of columnsOf and returns a LineTable. The header takes its own path: header
 * makes a full set of values by column name, and boxes turns that set into a reader by box number.
 * Pass the same form to each call for one return, since it decides the columns, the header kind
 * and the values present. The functions share no changing state.
 */
#pragma once

// PND2 and PND2K lines and header boxes as the windows hold them, for the
// print tests: a grid of the window's columns (14 on PND2, 15 on PND2K)
// and a box reader over the header's columns by name.

#include "LineEntryHeldColumns.h"
#include "core/lines/LineTable.h"
#include "withholding/pnd2data/Pnd2Cover.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2data/Pnd2Pages.h"
#include "withholding/returns/LineEntryValues.h"

#include <QHash>
#include <QString>

#include <vector>

namespace pnd2test {

using pnd2::Pnd2Form;

// Both forms, for the tests that run over each.
inline constexpr Pnd2Form kPnd2Forms[] = {Pnd2Form::PND2, Pnd2Form::PND2K};

// The header the form's record has: the monthly one on PND2, the annual one
// on PND2K.
inline lineentry::HeaderKind headerKind(Pnd2Form form)
{
    // Anything other than PND2 counts as annual, here and in the other choices by form.
    return form == Pnd2Form::PND2 ? lineentry::HeaderKind::Monthly : lineentry::HeaderKind::Annual;
}

inline const char* formName(Pnd2Form form)
{
    return form == Pnd2Form::PND2 ? "PND2" : "PND2K";
}

// One line as cell text, not numbers: grid copies the amounts unchanged, so they need their
// separators and decimals here. The defaults agree, 15.00 percent of 10,000.00 being 1,500.00; a
// test that changes one of the three must adjust the others itself.
struct Pnd2Line {
    int type = 2;  // 0: no income type (the grid's blank row)
    QString name = QStringLiteral("นายผู้รับ ดอกเบี้ย");
    QString payDate = QStringLiteral("25/06/67");  // PND2 only
    QString rate = QStringLiteral("15.00");
    QString income = QStringLiteral("10,000.00");
    QString tax = QStringLiteral("1,500.00");
    int condition = 1;  // 1..3; 0: an empty cell
    QString bank = QStringLiteral("123-4-56789-0");
    QString cardId = QStringLiteral("3100500123456");
    QString vatId;
    QString address = QStringLiteral("1 ถนนสุขุมวิท กรุงเทพมหานคร");  // PND2K only
};

// The position of each field in a form's grid, -1 where the form lacks the column. Check for -1
// before indexing: cast to size_t it becomes a huge number.
struct Pnd2Columns {
    int type, name, payDate, rate, income, tax, condition, bank, employeeNo, cardId, vatId, address, count;
};

inline Pnd2Columns columnsOf(Pnd2Form form)
{
    using namespace pnd2;
    // The values are matched to the members by position and all are int, so two swapped entries
    // would compile and put text in the wrong cells.
    if (form == Pnd2Form::PND2)
        return {ColType, ColName, ColPayDate, ColRate, ColIncome, ColTax, ColCondition, ColBank, ColPayeeNo,
                ColCardId, ColVatId, -1, 14};
    return {KColType, KColName, -1, KColRate, KColIncome, KColTax, KColCondition, KColBank, KColPayeeNo,
            KColCardId, KColVatId, KColAddress, 15};
}

inline LineTable grid(Pnd2Form form, const std::vector<Pnd2Line>& lines)
{
    const Pnd2Columns c = columnsOf(form);
    std::vector<LineColumn> columns(size_t(c.count));
    // Columns not listed here, such as the card number, get no caption from this table.
    const std::pair<int, const char*> captions[] = {
        {c.type, "ประเภทเงินได้"}, {c.name, "ชื่อพนักงาน"}, {c.payDate, "วันที่จ่าย"}, {c.rate, "อัตราภาษี"},
        {c.income, "เงินได้"},     {c.tax, "หักส่งภาษี"},   {c.condition, "เงื่อนไข"}, {c.bank, "บัญชีเงินฝาก"}};
    for (const auto& [column, caption] : captions) {
        // PND2K has no pay date, so that caption is dropped.
        if (column >= 0)
            columns[size_t(column)].caption = QString::fromUtf8(caption);
    }
    // The column data must come from the same form as the captions, because both are laid out by
    // its column numbers.
    columns = lineentrytest::heldAs(
        std::move(columns), (form == Pnd2Form::PND2 ? pnd2lines::MonthlyData() : pnd2lines::AnnualData()).columns);
    LineTable table(columns, c.employeeNo);
    int n = 0;
    for (const Pnd2Line& l : lines) {
        ++n;
        LineRow row(size_t(c.count));
        // Type 2 gives "ประเภท 2"; 0 leaves the cell empty.
        row[size_t(c.type)] = l.type > 0 ? QStringLiteral("ประเภท %1").arg(l.type) : QString();
        row[size_t(c.name)] = l.name;
        if (c.payDate >= 0)
            row[size_t(c.payDate)] = l.payDate;
        row[size_t(c.rate)] = l.rate;
        row[size_t(c.income)] = l.income;
        row[size_t(c.tax)] = l.tax;
        // Conditions count from 1 and the list from 0, so condition 3 reads entry 2. A number
        // beyond the list is out of range for at, which has no fallback.
        row[size_t(c.condition)] = l.condition > 0 ? lineentry::ConditionTexts().at(l.condition - 1) : QString();
        row[size_t(c.bank)] = l.bank;
        // Numbered from the line's place, P001, P002 and so on, so lines with equal payee details
        // still have different numbers.
        row[size_t(c.employeeNo)] = QStringLiteral("P%1").arg(n, 3, 10, QLatin1Char('0'));
        row[size_t(c.cardId)] = l.cardId;
        row[size_t(c.vatId)] = l.vatId;
        if (c.address >= 0)
            row[size_t(c.address)] = l.address;
        table.addLine(row);
    }
    return table;
}

// Lines of the given types, in grid order, each named by its row.
inline std::vector<Pnd2Line> linesOfTypes(const std::vector<int>& types)
{
    // Fields other than type and name keep the Pnd2Line defaults, so the lines have equal amounts.
    std::vector<Pnd2Line> lines(types.size());
    for (size_t i = 0; i < types.size(); ++i) {
        lines[i].type = types[i];
        lines[i].name = QStringLiteral("นายผู้รับ แถวที่%1").arg(i + 1);
    }
    return lines;
}

inline std::vector<Pnd2Line> pnd2LinesOfType(int type, int count)
{
    // The count must not be negative, as the cast would turn it into an enormous size. Type 2 with
    // count 3 gives three lines of type 2, named as rows 1 to 3.
    return linesOfTypes(std::vector<int>(size_t(count), type));
}

// A stored return's header boxes by column, `changes` laid over them.
inline QHash<QString, QString> header(Pnd2Form form, const QHash<QString, QString>& changes = {})
{
    // The totals fit the rows: the counts 1, 2 and 1 make 4, the taxes 750.00, 225.08 and
    // 12,345.67 make 13,320.75, and 100 on top gives 13,420.75. Nothing is recalculated, so a test
    // that changes an amount passes the matching totals too.
    QHash<QString, QString> v = {
        {"PND_YEAR", "2567"}, {"PUHARK", "บริษัท ทดสอบดอกเบี้ย จำกัด"},
        {"TYPE1", "1"}, {"TYPE2", "0"}, {"TYPE2_DETAIL", ""}, {"M1", "1"}, {"M2", "0"},
        {"M2_DETAIL", ""}, {"M2_DETAIL2", ""}, {"BOOK_NUMBER", "กค 0702/123"}, {"BOOK_DATE", "01/02/2566"},
        {"PAY_NAME", "นางผู้จ่าย ดอกเบี้ย"}, {"PAY_POSITION", "ผู้จัดการ"}, {"PRINT_DATE", "15/03/2567"},
        {"AMOUNT11", "1"}, {"AMOUNT12", "5,000.00"}, {"AMOUNT13", "750.00"},
        {"AMOUNT21", "2"}, {"AMOUNT22", "1,500.50"}, {"AMOUNT23", "225.08"},
        {"AMOUNT31", "1"}, {"AMOUNT32", "1,250,000.50"}, {"AMOUNT33", "12,345.67"},
        {"AMOUNT41", "0"}, {"AMOUNT42", "0.00"}, {"AMOUNT43", "0.00"},
        {"AMOUNT51", "0"}, {"AMOUNT52", "0.00"}, {"AMOUNT53", "0.00"},
        {"GAMOUNT1", "4"}, {"GAMOUNT2", "1,256,501.00"}, {"GAMOUNT3", "13,320.75"},
        {"OTHER_MONEY", "100"}, {"GRAND_TOTAL", "13,420.75"},
        {"PUHARK_ADDR1", "อาคารสาทร"}, {"PUHARK_ADDR2", "12"}, {"PUHARK_ADDR3", "3"}, {"PUHARK_ADDR4", "99/9"},
        {"PUHARK_ADDR5", ""}, {"PUHARK_ADDR6", "สาทร 1"}, {"PUHARK_ADDR7", "สาทรใต้"}, {"PUHARK_ADDR8", "ยานนาวา"},
        {"PUHARK_ADDR9", "สาทร"}, {"PUHARK_ADDR10", "กรุงเทพมหานคร"}, {"PUHARK_ADDR11", "10120"},
        {"PUHARK_ADDR12", "02-111-2222"}, {"PUHARK_VATID", "0105551234567"}, {"PUHARK_BRANCH", "0001"},
        {"ID", "7"}, {"PUHARK_ADDR", "99/9 สาทรใต้ ยานนาวา สาทร กรุงเทพมหานคร 10120"},
    };
    if (form == Pnd2Form::PND2) {
        v.insert(QStringLiteral("PND_MONTH"), QStringLiteral("3"));
    } else {
        v.insert(QStringLiteral("PT1"), QStringLiteral("สรรพากรพื้นที่กรุงเทพมหานคร 10"));
        v.insert(QStringLiteral("PT2"), QString());
    }
    // Goes in last, so a change replaces any default of the same name, the form's own included; a
    // new name is simply added.
    v.insert(changes);
    return v;
}

// The boxes of `values` as the window's box reader gives them.
inline lineentry::BoxReader boxes(Pnd2Form form, const QHash<QString, QString>& values)
{
    // The reader holds its own copy of the values and may outlive the argument. A column missing
    // from them reads as empty text.
    return [form, values](int box) { return values.value(lineentry::headerColumns(headerKind(form)).at(box)); };
}

}  // namespace pnd2test
