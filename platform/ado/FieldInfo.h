#pragma once

#include "platform/ado/AdoConstants.h"

#include <QString>

namespace ado {

// What a recordset knows of one of its fields: the name and type code the
// windows read, and, for a column of a table, where its values are written
// back.
struct FieldInfo {
    QString name;
    int type = adVarWChar;
    int definedSize = 0;
    int attributes = 0;
    QString baseTable;   // empty for an expression or an in-memory field
    QString baseColumn;
    bool autoIncrement = false;
    bool isRowid = false;  // the table's INTEGER PRIMARY KEY: its value is the rowid

    // A field of a table column, typed from the column's declared type as
    // the schema writes it ("VARCHAR(50)", "CURRENCY", "LONG", "DATETIME").
    // An empty declared type gives a text field until the values say more.
    static FieldInfo fromDeclaredType(const QString& name, const QString& declaredType,
                                      bool notNull);
    // A field appended to an in-memory recordset; a size of 0 takes the
    // type's own size and attributes of -1 the default ones.
    static FieldInfo appended(const QString& name, int type, int definedSize, int attributes);

    // The size a type has when none is declared.
    static int naturalSize(int type);

    bool isText() const;
    bool isWhole() const;  // 16-, 32- and 64-bit integers
    bool isDate() const;
    bool isNumber() const;  // whole numbers, currency, floating point
};

}  // namespace ado
