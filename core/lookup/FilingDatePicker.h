#pragma once

#include <QString>

#include <optional>

// The filing dates of the returns and registers: "dd/mm/yyyy" with the
// Buddhist-era year.
// Today's date in that form.
QString TodayFilingDate();
// Opens the calendar at today; the date picked in that form, or nothing
// when the calendar was closed without a pick.
std::optional<QString> PickFilingDate();
