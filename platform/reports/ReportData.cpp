/*
 * Reads fields by name through the index a subclass gives, and folds names for comparison.
 */
#include "platform/reports/ReportData.h"

namespace reports {

vb::Variant ReportData::value(const QString& name) const
{
    const int index = fieldIndex(name);
    return index < 0 ? vb::Variant(vb::Null) : value(index);
}

QString ReportData::matchKey(const QString& fieldName)
{
    qsizetype end = fieldName.size();
    // Only blanks at the end go; leading and inner ones still tell names apart.
    while (end > 0 && fieldName.at(end - 1) == QLatin1Char(' '))
        --end;
    return fieldName.left(end).toCaseFolded();
}

}  // namespace reports
