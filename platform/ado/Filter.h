#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"

#include <QString>

#include <vector>

namespace ado {

class RecordCache;

// A recordset filter in the filter language of the data-access objects (not
// SQL): conditions "Field op value" joined by AND and OR, with parentheses.
//   InvoiceNO= 'A-1'  AND ItemNo = '2'      quoted text, '' for an apostrophe
//   BIHARKNATIJAI_ID = 12                   a number, also written '12'
//   Name LIKE '%som%'                       * or % for any run of characters
//   Rate LIKE '%50[%]%'                     [c] for the character c itself
//   (Day >= 05/03/2023 AND Day < 06/03/2023) dates as text or as #...#
//   Note = NULL                             Null test (= or <>)
// Operators are =, <>, <, >, <=, >=, LIKE; keywords and text comparisons
// ignore letter case. Values are read here, never pasted into SQL. Text that
// does not parse (a lone apostrophe inside a value, an unknown field, a value
// that does not fit its field) raises a vb::Error and changes nothing.
class Filter {
public:
    Filter() = default;
    Filter(const QString& text, const std::vector<FieldInfo>& fields);

    bool isEmpty() const { return m_nodes.empty(); }
    bool matches(const RecordCache& cache, int row) const;

    enum class Op { Equal, NotEqual, Less, Greater, LessEqual, GreaterEqual, Like, And, Or };
    enum class Kind { Text, Number, Date, Null };

    struct Node {
        Op op = Op::Equal;
        int left = -1;   // for And / Or: the nodes joined
        int right = -1;
        int field = -1;  // for a condition
        int fieldType = 0;
        Kind kind = Kind::Text;
        QString text;    // text to compare, or the LIKE pattern
        double number = 0;
    };

private:
    bool evaluate(int node, const RecordCache& cache, int row) const;
    bool compare(const Node& node, const SqlValue& cell) const;

    std::vector<Node> m_nodes;
    int m_root = -1;
};

}  // namespace ado
