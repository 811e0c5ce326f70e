#pragma once

#include <QString>

#include <optional>

// A date typed into a box, as the database stores it: "dd/mm/yyyy" with the
// Buddhist-era year, as the calendar writes it (a year of 2500 or less is a
// Christian one and gets 543 added). Day and month take one or two digits,
// the year four, "-" stands for "/", blanks around are dropped. Nothing when
// the text is no date of the calendar: "5/1/2567" gives "05/01/2567",
// "31/02/2567" and "29/02/2566" none.
std::optional<QString> StoredDateText(const QString& typed);
