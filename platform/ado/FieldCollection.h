#pragma once

#include "platform/ado/AdoConstants.h"
#include "platform/ado/Field.h"

#include <QString>

namespace ado {

class Recordset;

// The fields of a recordset, by position (from 0) or by name (letter case
// ignored). Fields are appended only to a closed recordset that will be
// opened in memory, with no source.
class FieldCollection {
public:
    explicit FieldCollection(Recordset& recordset) : m_recordset(recordset) {}

    int Count() const;
    // Raise error 3265 for a position or name that is no field.
    Field Item(int index) const;
    Field Item(const QString& name) const;
    Field operator[](int index) const { return Item(index); }
    Field operator[](const QString& name) const { return Item(name); }

    // A field of an in-memory recordset: name, type code, size (0: the
    // type's own) and attributes (-1: the usual ones).
    void Append(const QString& name, int type, int definedSize = 0,
                int attributes = adFldUnspecified);

private:
    Recordset& m_recordset;
};

}  // namespace ado
