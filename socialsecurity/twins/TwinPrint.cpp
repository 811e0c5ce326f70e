/*
 * Turns a window's header boxes and ticked grid lines into the data of its report. Each form
 * description says which grid column feeds which report field; pageShape makes a page layout of
 * it, and createRecordset collects one entry per ticked line and hands them to
 * AttachmentPageRecordset to be spread over pages. The header takes another path: twinCoverTable
 * pairs text objects with column names and rules, and coverValue finds the box text behind such a
 * name. The parts meet through these names alone, so a name changed in one place must be changed
 * in the others.
 */
#include "socialsecurity/twins/TwinPrint.h"

#include "core/lines/LineTable.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"
#include "socialsecurity/members/EmployerBlock.h"
#include "socialsecurity/sps110/Sps110Grid.h"
#include "socialsecurity/members/TwinFormMembers.h"

using returns::ColumnKind;
using returns::CoverRule;

namespace twinprint {

namespace {

// The header columns the print reads, by box.
const std::pair<int, const char*> HeaderColumns[] = {
    {twinform::BoxEmployer, "PUHARK"},
    {twinform::BoxPayName, "PAY_NAME"},
    {twinform::BoxPayPosition, "PAY_POSITION"},
    {twinform::BoxPrintDate, "PRINT_DATE"},
    {twinform::BoxPostcode, "PUHARK_POSTCODE"},
    {twinform::BoxPhone, "PUHARK_TEL"},
    {twinform::BoxAccount, "PUHARK_BOOKBANK"},
    {twinform::BoxAccountBranch, "PUHARK_BOOKBRANCH"},
};

// The branch's name as printed: PUHARK_BRANCH, nothing for the head office.
const QString BranchName = QStringLiteral("BRANCH_NAME");

// PUHARK_ADD1 is the first address part; A4 to A10 print parts 4 to 10.
constexpr int FirstPrintedAddressPart = 4;
// Bounds both the A objects in twinCoverTable and the address names coverValue accepts, so a part
// added here also needs its header box, next in sequence.
constexpr int LastPrintedAddressPart = 10;

QString addressColumn(int part)
{
    return QStringLiteral("PUHARK_ADD%1").arg(part);
}

SlotField cell(const char* name, ColumnKind kind, int size, int column)
{
    return {{QString::fromLatin1(name), kind, size}, SlotSource::Cell, column};
}

}  // namespace

const TwinPrintForm& sps1031PrintForm()
{
    // Built on the first call and then shared, so the returned reference stays valid. The column
    // numbers are written out here and not taken from TwinLineLayout: a column moved in the grid
    // must be moved here too.
    static const TwinPrintForm form = {
        ReportViewerMember::frmPrintSPS1031,
        {QStringLiteral("gid"), ColumnKind::Text, 20},
        {cell("name", ColumnKind::Text, 100, 2), cell("cardid", ColumnKind::Text, 20, 1),
         cell("lastcompanyname", ColumnKind::Text, 100, 3), cell("othercompanyname", ColumnKind::Text, 100, 7),
         cell("indate", ColumnKind::Text, 20, 4)},
        0,
        0,
    };
    return form;
}

const TwinPrintForm& sps609PrintForm()
{
    // The reason field starts at grid column 4 and the closing 6 is the number of reasons, so
    // columns 4 to 9 are searched; the 0 before it is the tick column.
    static const TwinPrintForm form = {
        ReportViewerMember::frmPrintSPS609,
        {QStringLiteral("gid"), ColumnKind::Integer},
        {cell("name", ColumnKind::Text, 100, 2), cell("cardid", ColumnKind::Text, 20, 1),
         cell("outdate", ColumnKind::Text, 20, 3),
         {{QStringLiteral("stype"), ColumnKind::Integer}, SlotSource::Reason, 4}},
        0,
        6,
    };
    return form;
}

int CountTickedRows(const LineTable& grid, int tickColumn)
{
    int count = 0;
    for (int line = 0; line < grid.lineCount(); ++line)
        count += grid.value(line, tickColumn).text() == sps110::TickedMark ? 1 : 0;
    return count;
}

int GetTerminationReason(const LineTable& grid, int line, int firstColumn, int count)
{
    // Reasons count from 1 but their columns from firstColumn: with firstColumn 4, reason 3 is
    // read from column 4 + 3 - 1 = 6. If several are ticked, the lowest number wins.
    for (int reason = 1; reason <= count; ++reason) {
        if (grid.value(line, firstColumn + reason - 1).text() == sps110::TickedMark)
            return reason;
    }
    return 0;
}

const returns::CoverTable& twinCoverTable()
{
    static const returns::CoverTable table = [] {
        returns::CoverTable t;
        const auto add = [&t](const QString& object, const QString& column, CoverRule rule) {
            t.push_back({object, column, rule});
        };
        add(QStringLiteral("TextBranchName"), BranchName, CoverRule::TextIfNotEmpty);
        add(QStringLiteral("TextTel"), QStringLiteral("PUHARK_TEL"), CoverRule::TextIfNotEmpty);
        for (int part = FirstPrintedAddressPart; part <= LastPrintedAddressPart; ++part)
            add(QStringLiteral("A%1").arg(part), addressColumn(part), CoverRule::TextIfNotEmpty);
        add(QStringLiteral("TextPayName"), QStringLiteral("PAY_NAME"), CoverRule::Text);
        add(QStringLiteral("TextPosition"), QStringLiteral("PAY_POSITION"), CoverRule::Text);
        // One date text feeds three objects, each rule taking its own part of it, so day, month
        // and year on the form come from the same box.
        add(QStringLiteral("TextPayDay"), QStringLiteral("PRINT_DATE"), CoverRule::DateDay);
        add(QStringLiteral("TextPayMonth"), QStringLiteral("PRINT_DATE"), CoverRule::DateMonthName);
        add(QStringLiteral("TextPayYear"), QStringLiteral("PRINT_DATE"), CoverRule::DateBuddhistYear);
        return t;
    }();
    return table;
}

// Tries the printed branch name first, then the fixed header columns, then the numbered address
// parts. PUHARK_ADD4 matches at part 4 and reads box BoxFirstAddressPart + 3, which relies on the
// address boxes being numbered in sequence. Parts 1 to 3 are found as well, although
// twinCoverTable does not ask for them. An unknown name raises an error, so a misspelt table entry
// shows up instead of printing as an empty text.
QString coverValue(const BoxReader& box, const QString& name)
{
    if (name == BranchName)
        return socialsecurity::PrintedBranchName(box(twinform::BoxBranch));
    for (const auto& [b, column] : HeaderColumns) {
        if (name == QLatin1String(column))
            return box(b);
    }
    for (int part = 1; part <= LastPrintedAddressPart; ++part) {
        if (name == addressColumn(part))
            return box(twinform::BoxFirstAddressPart + part - 1);
    }
    vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("The form's header has no column \"%1\"").arg(name));
}

returns::AttachmentPageShape pageShape(const TwinPrintForm& form)
{
    returns::AttachmentPageShape s;
    s.slotsPerPage = EmployeesPerPage;
    s.linesPerSlot = 0;
    s.pageNumberColumn = QString();
    s.entryNumberColumn = form.lineNumber.name;
    s.pageColumns = {
        {QStringLiteral("bookbank"), ColumnKind::Text, 10},
        {QStringLiteral("branch"), ColumnKind::Text, 6},
        {QStringLiteral("companyname"), ColumnKind::Text, 100},
    };
    // The line number leads each slot and the form's fields follow in their listed order.
    // createRecordset supplies values for those fields but none for the line number, which is
    // named as entryNumberColumn for the page builder to fill.
    s.slotColumns = {form.lineNumber};
    for (const SlotField& field : form.slotFields)
        s.slotColumns.push_back(field.column);
    s.footColumns = {{QStringLiteral("pay_postcode"), ColumnKind::Text, 20}};
    return s;
}

std::shared_ptr<ado::Recordset> createRecordset(const TwinPrintForm& form, const PrintSource& source)
{
    // The ticked lines in grid order. They stand together from the first,
    // but a line without the tick among them is passed over, never printed
    // in the place of a ticked one.
    std::vector<returns::AttachmentEntry> entries;
    for (int line = 0; line < source.grid.lineCount(); ++line) {
        if (source.grid.value(line, form.tickColumn).text() != sps110::TickedMark)
            continue;
        returns::AttachmentEntry entry;
        for (const SlotField& field : form.slotFields) {
            // A reason goes out as an integer to suit the Integer kind of "stype", and is 0 when
            // the line has none ticked; the other fields go out as the cell's text.
            const vb::Variant value =
                field.source == SlotSource::Reason
                    ? vb::Variant(qint32(GetTerminationReason(source.grid, line, field.gridColumn, form.reasonColumns)))
                    : vb::Variant(source.grid.value(line, field.gridColumn).text());
            entry.values.emplace(field.column.name, value);
        }
        entries.push_back(std::move(entry));
    }
    // Values that do not depend on a line. Their names must match the page and foot columns of
    // pageShape.
    const returns::ColumnValues everyPage = {
        {QStringLiteral("bookbank"), vb::Variant(source.box(twinform::BoxAccount))},
        {QStringLiteral("branch"), vb::Variant(source.box(twinform::BoxAccountBranch))},
        {QStringLiteral("companyname"), vb::Variant(source.box(twinform::BoxEmployer))},
        {QStringLiteral("pay_postcode"), vb::Variant(source.box(twinform::BoxPostcode))},
    };
    // Nine ticked lines, for example, make two pages: seven slots filled on the first, and two on
    // the second, numbered 8 and 9.
    return returns::AttachmentPageRecordset(pageShape(form)).build(entries, everyPage);
}

}  // namespace twinprint
