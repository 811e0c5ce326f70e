/*
 * Builds the data that sets up the line grid for each of the two forms: columns, click actions,
 * sizes, notes and the mapping to the line table. Small helpers make the column kinds, one
 * function per form puts them together, and two accessors hand out the finished layouts, which
 * stay unchanged afterwards. Column positions are plain numbers that index the columns list, so
 * the order of that list, the click list and the position fields must change together.
 */
#include "socialsecurity/twins/TwinLineLayout.h"

#include "socialsecurity/members/GridAlignment.h"
#include "socialsecurity/twins/TwinWorkplaceFit.h"

namespace twinlines {

namespace {

using ssgrid::AlignCentre;
using ssgrid::AlignLeft;

// Sets the four properties shared by the columns here; the editor, fonts and refusal keep the
// defaults of LineColumn unless a caller sets them.
LineColumn column(const QString& caption, int width, int alignment, bool hidden = false)
{
    LineColumn c;
    c.caption = caption;
    c.width = width;
    c.alignment = alignment;
    c.hidden = hidden;
    return c;
}

// The cell font matters: the empty box is stored as the letter q and looks like a box only in
// Wingdings.
LineColumn markColumn(const QString& caption, int width, bool hidden)
{
    LineColumn c = column(caption, width, AlignCentre, hidden);
    c.cellFontName = MarkFont;
    c.cellFontSize = MarkFontSize;
    return c;
}

LineColumn calendarColumn(const QString& caption, int width)
{
    LineColumn c = column(caption, width, AlignCentre);
    c.editor = LineEditorKind::Calendar;
    c.dateMode = 4;
    return c;
}

// Nine columns, 0 to 8. The tick, card number and name positions are not set because the defaults
// 0, 1 and 2 fit.
TwinLineLayout makeRegistration()
{
    TwinLineLayout l;
    LineColumn name = column(QStringLiteral("ชื่อพนักงาน"), 2530, AlignLeft);
    // The same widths appear again below as wideName and narrowName; change both places together.
    name.narrowWidth = 2300;
    LineColumn last = column(QStringLiteral("ชื่อสถานประกอบการสุดท้าย"), 2300, AlignLeft);
    last.editor = LineEditorKind::Text;
    // A workplace the printed form's cell cannot hold is refused as typed.
    last.textRefusal = [caption = last.caption](const QString& text) {
        // The lambda holds its own copy of the caption, since the local column it came from is
        // gone when the layout is used. The first argument names the printed field whose room
        // decides.
        return workplaceRefusal(QStringLiteral("lastcompanyname1"), caption, text);
    };
    LineColumn other = column(QStringLiteral("ชื่อสถานประกอบการอื่น"), 1920, AlignLeft);
    other.editor = LineEditorKind::Text;
    other.textRefusal = [caption = other.caption](const QString& text) {
        return workplaceRefusal(QStringLiteral("othercompanyname1"), caption, text);
    };
    l.columns = {
        markColumn(QStringLiteral("เลือก"), 0, true),
        column(QStringLiteral("เลขประจำตัว"), 1300, AlignLeft),
        name,
        last,
        calendarColumn(QStringLiteral("วันเข้าทำงานใหม่"), 1500),
        column(QStringLiteral("รหัสแบบ"), 0, AlignLeft, true),
        column(QStringLiteral("รหัสพนักงาน"), 0, AlignLeft, true),
        other,
        column(QString(), 0, AlignLeft, true),
    };
    // One entry per column, in the same order. Columns 3 and 7 open different editors, and the
    // hidden columns do nothing.
    l.clicks = {CellClick::None,     CellClick::Grey, CellClick::Grey, CellClick::LastCompanyEditor,
                CellClick::Calendar, CellClick::None, CellClick::None, CellClick::OtherCompanyEditor,
                CellClick::None};
    l.gridWidth = 9615;
    l.gridHeight = 2700;
    // Leaves out column 8, the blank hidden one where the current cell is parked.
    l.lastAlignedColumn = 7;
    l.date = 4;
    l.recordId = 5;
    l.employeeNo = 6;
    l.parkColumn = 8;
    l.wideName = 2530;
    l.narrowName = 2300;
    l.gridNote = QStringLiteral("หมายเหตุ : ใช้ mouse click ลงในช่องที่ต้องการแก้ไขข้อมูล");
    // Put into the SQL as it stands after "order by", so it must be a valid column list.
    l.allEmployeesOrder = QStringLiteral("EMPLOYEE_NO, NAME");
    l.lineTable = QStringLiteral("SPS1031_DETAIL");
    l.order = QStringLiteral("id, employee_name");
    // Each pair serves both reading and writing. The date is absent because it has its own field
    // and is stored as Null when empty.
    l.texts = {{QStringLiteral("EMPLOYEE_NO"), 6},      {QStringLiteral("Employee_CARDID"), 1},
               {QStringLiteral("employee_name"), 2},    {QStringLiteral("lastcompanyname"), 3},
               {QStringLiteral("othercompanyname"), 7}};
    l.dateColumn = QStringLiteral("indate");
    return l;
}

// SPS6-09: an end date and six reasons, no workplace editors, the
// reasons' legend beside the grid; all employees are taken as read.
TwinLineLayout makeTermination()
{
    // Thirteen columns: four fixed ones, six reasons, then three hidden ones.
    TwinLineLayout l;
    LineColumn name = column(QStringLiteral("ชื่อพนักงาน"), 2290, AlignLeft);
    name.narrowWidth = 2050;
    l.columns = {
        markColumn(QStringLiteral("เลือก"), 0, true),
        column(QStringLiteral("เลขประจำตัว"), 1500, AlignLeft),
        name,
        calendarColumn(QStringLiteral("วัน เดือน ปี ที่สิ้นสุด"), 1700),
    };
    l.clicks = {CellClick::None, CellClick::Grey, CellClick::Grey, CellClick::Calendar};
    // Reason k lands in column 3 + k, so 1 is column 4 and 6 is column 9. The click entry is added
    // in the same pass to keep both lists in step.
    for (int k = 1; k <= ReasonCount; ++k) {
        LineColumn reason = markColumn(QString::number(k), 720, false);
        reason.editor = LineEditorKind::Tick;
        l.columns.push_back(reason);
        l.clicks.push_back(CellClick::Reason);
    }
    // These follow the reasons as columns 10, 11 and 12; another ReasonCount would shift them, and
    // recordId, employeeNo, parkColumn and the EMPLOYEE_NO mapping would have to follow.
    l.columns.push_back(column(QStringLiteral("รหัสแบบ"), 0, AlignLeft, true));
    l.columns.push_back(column(QStringLiteral("รหัสพนักงาน"), 0, AlignLeft, true));
    l.columns.push_back(column(QString(), 0, AlignLeft, true));
    l.clicks.insert(l.clicks.end(), {CellClick::None, CellClick::None, CellClick::None});
    l.gridWidth = 9870;
    l.gridHeight = 2715;
    l.lastAlignedColumn = 11;
    l.date = 3;
    // The store adds k - 1 to this to find the column of reason k.
    l.firstReason = 4;
    l.recordId = 10;
    l.employeeNo = 11;
    l.parkColumn = 11;
    l.wideName = 2290;
    l.narrowName = 2050;
    l.gridNote = QStringLiteral("หมายเหตุ : ใช้ mouse click ลงในช่อง  เพื่อแก้ไขข้อมูล");
    l.legendTitle = QStringLiteral("สาเหตุของการสิ้นสุดความเป็นผู้ประกันตน");
    // The leading numbers match the headings of the reason columns. The line counts add up to 10
    // text lines in the strip.
    l.legend = {
        {QStringLiteral("1. ลาออก"), 1},
        {QStringLiteral("2. สิ้นสุดระบะเวลาการจ้าง"), 2},
        {QStringLiteral("3. เลิกจ้าง"), 1},
        {QStringLiteral("4. เกษียณอายุ"), 1},
        {QStringLiteral("5. ไล่ออก/ปลดออก/ให้ออกเนื่องจากกระทำควมผิด"), 4},
        {QStringLiteral("6. ตาย"), 1},
    };
    l.lineTable = QStringLiteral("SPS609_DETAIL");
    l.order = QStringLiteral("id");
    l.texts = {{QStringLiteral("EMPLOYEE_NO"), 11},
               {QStringLiteral("Employee_CARDID"), 1},
               {QStringLiteral("employee_name"), 2}};
    l.dateColumn = QStringLiteral("outdate");
    // A name here is what makes the store read and write a reason; the other layout leaves it
    // empty.
    l.reasonColumn = QStringLiteral("stype");
    return l;
}

}  // namespace

// Built on the first call and kept until the program ends, so callers may hold the reference.
const TwinLineLayout& registrationLayout()
{
    static const TwinLineLayout layout = makeRegistration();
    return layout;
}

const TwinLineLayout& terminationLayout()
{
    static const TwinLineLayout layout = makeTermination();
    return layout;
}

}  // namespace twinlines
