#pragma once

#include "platform/forms/Control.h"
#include "platform/vb/Date.h"

namespace forms {

// A month calendar. Value is the picked day; DateClick runs when the user
// picks a day, DblClick on a double click; Enter and Esc come as KeyDown
// and KeyPress. The control has the calendar's own size.
class MonthView : public Control {
public:
    MonthView(Container& container, const QString& name);
    QString TypeName() const override { return QStringLiteral("MonthView"); }

    vb::Date Value() const;
    void setValue(const vb::Date& date);

    Event<const vb::Date&> DateClick;
};

}  // namespace forms
