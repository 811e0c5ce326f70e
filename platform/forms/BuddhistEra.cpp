#include "platform/forms/BuddhistEra.h"

#include <QDate>

namespace forms {

// An invalid date gives an empty text; 5 March 2024 gives "05/03/2567", day and month padded to
// two digits.
QString buddhistDateText(const QDate& date)
{
    if (!date.isValid())
        return {};
    return QStringLiteral("%1/%2/%3")
        .arg(date.day(), 2, 10, QLatin1Char('0'))
        .arg(date.month(), 2, 10, QLatin1Char('0'))
        .arg(date.year() + kBuddhistEraOffset, 4, 10, QLatin1Char('0'));
}

}  // namespace forms
