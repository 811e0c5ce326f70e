#pragma once

#include "platform/vb/Variant.h"

#include <QString>

namespace reports {

// The data of a report's detail section, as the engine reads it: a number of
// rows, a current row, and values of the current row by field. The engine
// never writes through it. Field names match ignoring letter case and
// trailing blanks, as the windows' recordsets name them ("SalePercen ",
// "Copy" for "copy").
class ReportData {
public:
    virtual ~ReportData() = default;

    virtual int rowCount() const = 0;
    // Makes `row` (from 0) the current row.
    virtual void moveTo(int row) = 0;
    // The field's position, or -1 when the data has no such field.
    virtual int fieldIndex(const QString& name) const = 0;
    // The current row's value of the field at `index`.
    virtual vb::Variant value(int index) const = 0;

    // The current row's value of a field by name; Null when there is none.
    vb::Variant value(const QString& name) const;

    // The form under which field names are compared.
    static QString matchKey(const QString& fieldName);
};

}  // namespace reports
