#pragma once

#include <QString>

namespace ado {

// A column as a catalogue describes it: what a field of it reports (type
// code, defined size) and what it takes to make the same column in another
// database (the declaration, text comparison, auto-number, Null, default).
struct CatalogColumn {
    QString name;
    QString declaredType;  // as the database keeps it: "VARCHAR(50)", "CURRENCY"
    QString collation;     // "NOCASE" for text compared ignoring letter case; empty for the default
    int type = 0;          // the type code a field of the column reports
    int definedSize = 0;
    bool autoIncrement = false;
    bool nullable = true;
    QString defaultValue;  // the default as SQL text ("0", "''"); empty when none
};

}  // namespace ado
