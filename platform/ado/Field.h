#pragma once

#include "platform/vb/Variant.h"

#include <QString>

namespace ado {

class Recordset;

// One entry of a field's provider properties.
struct FieldProperty {
    QString Name;
    vb::Variant Value;
};

// A field of a recordset's current row. A light handle: it reads and writes
// through its recordset, so it follows the recordset's moves.
class Field {
public:
    Field(Recordset& recordset, int index) : m_recordset(&recordset), m_index(index) {}

    int index() const { return m_index; }
    QString Name() const;
    int Type() const;
    int DefinedSize() const;
    int Attributes() const;

    // The current row's value: Null for a missing value, else a value of
    // the field's type. Raises when there is no current row.
    vb::Variant Value() const;
    // Assigns a value to the current row (see Recordset::setValue).
    void setValue(const vb::Variant& value) const;
    // The value as read from the database, before any change not yet written.
    vb::Variant OriginalValue() const;

    // The provider properties by position: 0 BASECOLUMNNAME, 1 BASETABLENAME,
    // 2 ISAUTOINCREMENT (True for an auto-number column), 3 KEYCOLUMN.
    // Raises for any other position.
    FieldProperty Properties(int position) const;
    int PropertyCount() const { return 4; }

private:
    Recordset* m_recordset;
    int m_index;
};

}  // namespace ado
