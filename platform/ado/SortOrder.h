#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"

#include <QString>

#include <vector>

namespace ado {

class RecordCache;

// A recordset's client-side sort: field names, each with ASC or DESC, joined
// by "," (" idint asc", "Name DESC, Code"). Null sorts first; text compares
// ignoring letter case, numbers as numbers, dates by date.
class SortOrder {
public:
    SortOrder() = default;
    // Raises a vb::Error when a name is no field or a direction is unknown.
    SortOrder(const QString& text, const std::vector<FieldInfo>& fields);

    bool isEmpty() const { return m_keys.empty(); }
    // Puts the rows of the cache in this order; rows that compare equal
    // keep the order they had.
    void sort(std::vector<int>& rows, const RecordCache& cache) const;

private:
    struct Key {
        int field = 0;
        int type = 0;
        bool descending = false;
    };
    static int compare(const SqlValue& a, const SqlValue& b, int type);

    std::vector<Key> m_keys;
};

}  // namespace ado
