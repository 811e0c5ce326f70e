/*
 * Both functions write a day as "dd/mm/yyyy" text first and let FormatDateText, in mode 4, give it
 * its filing form.
 */
#include "core/lookup/FilingDatePicker.h"

#include "core/lookup/clsMonthView.h"
#include "core/text/ThaiDate.h"
#include "platform/vb/Date.h"
#include "platform/vb/Format.h"

#include <QDate>

QString TodayFilingDate()
{
    // Qt's pattern needs MM for the month, as mm means minutes there.
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    return FormatDateText(today, 4);
}

std::optional<QString> PickFilingDate()
{
    clsMonthView picker;
    picker.SetDate(vb::Variant(vb::Now()));
    const vb::Variant picked = picker.GetDate();
    if (!picked.isDate())
        return std::nullopt;
    QString date = vb::Format(picked, QStringLiteral("dd/mm/yyyy"));
    return FormatDateText(date, 4);
}
