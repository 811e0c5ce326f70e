/*
 * Shows the customer list, the employee list and the calendar, and hands the choice back as text
 * without writing to any box. An empty optional means nothing was picked, which callers can tell
 * apart from a picked but empty text.
 */
#include "documents/editor/DocumentPickers.h"

#include "core/lookup/clsListView.h"
#include "core/lookup/clsMonthView.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/vb/Date.h"
#include "platform/vb/Format.h"

namespace docpick {

std::optional<std::array<QString, 6>> customer(const QString& sql)
{
    clsListView list;
    list.setTitle(QStringLiteral("ข้อมูลรายชื่อลูกค้า"));
    list.AssignCon(gConnectionString);
    list.Header_Name = QStringLiteral(
        "  รหัสลูกค้า:1100,ชื่อลูกค้า:4460,ที่อยู่:1,เบอร์โทร:1,โทรสาร:1,เลขประจำตัวผู้เสียภาษี:1,สาขา:1");
    list.setColumnID(QStringLiteral("CUSTOMER_NO"));
    list.setColumnName(QStringLiteral("NAME"));
    list.AssignSQL(sql);
    list.Initialize();
    if (list.GetCode().isEmpty())
        return std::nullopt;
    std::array<QString, 6> picked;
    // Column 0 is the code, so i = 0 reads column 1 (name) and i = 5 reads column 6 (branch). The
    // caller's statement must select its columns in that order.
    for (int i = 0; i < 6; ++i)
        picked[size_t(i)] = list.GetDescA(qint16(i + 1));
    return picked;
}

std::optional<QString> employeeName(const QString& title)
{
    clsListView list;
    list.setTitle(title);
    list.AssignCon(gConnectionString);
    list.Header_Name = QStringLiteral("  รหัสพนักงาน:1100,ชื่อพนักงาน:4460,ที่อยู่:1,เบอร์โทร:1");
    list.setColumnID(QStringLiteral("EMPLOYEE_NO"));
    list.setColumnName(QStringLiteral("NAME"));
    list.AssignSQL(QStringLiteral("SELECT EMPLOYEE_NO ,  NAME , ADDRESS,TELNO  FROM EMPLOYEE ORDER BY EMPLOYEE_NO"));
    list.Initialize();
    if (list.GetCode().isEmpty())
        return std::nullopt;
    // Only the name goes back; the employee code serves just to detect a pick.
    return list.GetDescA(1);
}

std::optional<QString> dateText()
{
    clsMonthView calendar;
    // The calendar is given the current date, not the one in the caller's box.
    calendar.SetDate(vb::Variant(vb::Now()));
    const vb::Variant picked = calendar.GetDate();
    // Closed without a pick: the box keeps its date.
    if (!picked.isDate())
        return std::nullopt;
    // The same two steps as todayText: 5 January 2024 is written as 05/01/2024, then becomes
    // 05/01/2567 in the Buddhist era.
    QString date = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
    return FormatDateText(date, 4);
}

}  // namespace docpick
