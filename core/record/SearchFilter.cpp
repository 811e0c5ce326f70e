/*
 * Turns typed search values into one filter string. Build passes each non-empty criterion to
 * Condition, which picks the comparison from the field type code, and joins the results. Text is
 * escaped and then quoted; dates and numbers are parsed and written out anew. A value that does
 * not parse raises through refuse, so no partial filter is returned.
 */
#include "core/record/SearchFilter.h"

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Quoting.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Date.h"
#include "platform/vb/Decimal.h"
#include "platform/vb/Error.h"

namespace {

QString fieldName(const QString& column)
{
    return QLatin1Char('[') + column + QLatin1Char(']');
}

// A day as the filter reads it whatever the locale: #yyyy-mm-dd#.
QString dayText(const QDate& day)
{
    return QLatin1Char('#') + day.toString(QStringLiteral("yyyy-MM-dd")) + QLatin1Char('#');
}

[[noreturn]] void refuse(const SearchFilter::Criterion& c, const char* what)
{
    vb::Raise(vb::ErrNo::TypeMismatch,
              QStringLiteral("The search value \"%1\" for %2 is not %3.")
                  .arg(c.text, c.column, QString::fromUtf8(what)),
              QStringLiteral("Search"));
}

}  // namespace

QString SearchFilter::Condition(const Criterion& c)
{
    const QString field = fieldName(c.column);
    switch (c.type) {
    case ado::adVarWChar:
    case ado::adLongVarWChar:
        // The typed text is escaped before the outer % signs are added, so only those two act as
        // wildcards; quoting comes last, around the finished pattern.
        return field + QStringLiteral(" LIKE ")
            + ado::QuoteText(QLatin1Char('%') + ado::EscapeLike(c.text) + QLatin1Char('%'));
    case ado::adVarChar:
    case ado::adChar:
        return field + QStringLiteral(" LIKE ") + ado::QuoteText(ado::EscapeLike(c.text));
    case ado::adDate:
    case ado::adDBTimeStamp: {
        // Tested before converting, so that the error names the column and the typed text.
        if (!vb::IsDate(c.text))
            refuse(c, "a date");
        const QDate day = vb::CDate(vb::Variant(c.text)).date();
        // A half-open range takes in every time of the day: 2024-02-28 gives >= #2024-02-28# and <
        // #2024-02-29#. A typed time is dropped by date().
        return QStringLiteral("(") + field + QStringLiteral(" >= ") + dayText(day) + QStringLiteral(" AND ")
            + field + QStringLiteral(" < ") + dayText(day.addDays(1)) + QStringLiteral(")");
    }
    case ado::adSmallInt:
    case ado::adInteger:
    case ado::adSingle:
    case ado::adDouble:
    case ado::adCurrency:
    case ado::adBigInt: {
        const auto number = vb::Decimal::parse(c.text);
        if (!number)
            refuse(c, "a number");
        return field + QStringLiteral(" = ") + ado::QuoteText(number->toPlainString());
    }
    default:
        return field + QStringLiteral(" LIKE ") + ado::QuoteText(ado::EscapeLike(c.text));
    }
}

QString SearchFilter::Build(const std::vector<Criterion>& criteria)
{
    QString filter;
    for (const Criterion& c : criteria) {
        if (c.text.isEmpty())
            continue;
        // Testing the filter rather than the loop position avoids a leading AND when the first
        // criteria were skipped.
        if (!filter.isEmpty())
            filter += QStringLiteral(" AND ");
        filter += Condition(c);
    }
    return filter;
}
