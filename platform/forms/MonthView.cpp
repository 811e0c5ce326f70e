#include "platform/forms/MonthView.h"

#include "platform/forms/CalendarYearHeading.h"
#include "platform/forms/EntryGuard.h"
#include "platform/forms/QtBridge.h"

#include <QCalendarWidget>
#include <QLocale>
#include <QTableView>

namespace forms {

MonthView::MonthView(Container& container, const QString& name) : Control(container, name)
{
    auto* calendar = new QCalendarWidget(parentWidget());
    calendar->setGridVisible(false);
    calendar->setVerticalHeaderFormat(QCalendarWidget::NoVerticalHeader);
    // Thai month and day names, as on a Thai desktop; their short day names
    // ("จ.", "พฤ.") also fit the small calendar where English ones are cut.
    calendar->setLocale(QLocale(QLocale::Thai, QLocale::Thailand));
    calendar->setFirstDayOfWeek(Qt::Sunday);
    // Beside the Thai month name, the year in the Buddhist era.
    new CalendarYearHeading(*calendar);
    QObject::connect(calendar, &QCalendarWidget::clicked, calendar,
                     [this](QDate date) {
                         guardEntry({*this, "DateClick"}, [this, date] { DateClick(vb::Date::fromDate(date)); });
                     });
    attach(calendar);
    // Keys and double clicks land on the calendar's day table.
    if (auto* days = calendar->findChild<QTableView*>()) {
        watch(days);
        watch(days->viewport());
    }
    const QSize size = calendar->sizeHint();
    Move(0, 0, pixelsToTwips(size.width()), pixelsToTwips(size.height()));
}

vb::Date MonthView::Value() const
{
    return vb::Date::fromDate(static_cast<QCalendarWidget*>(widget())->selectedDate());
}

void MonthView::setValue(const vb::Date& date)
{
    static_cast<QCalendarWidget*>(widget())->setSelectedDate(date.date());
}

}  // namespace forms
