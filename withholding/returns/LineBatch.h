#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/SqlValue.h"
#include "platform/vb/Variant.h"

#include <QByteArray>
#include <QString>

#include <optional>
#include <vector>

namespace ado {
class SharedDatabase;
}

// The new rows of a return's line table, written as a recordset's batch
// writes them: each value checked and converted for its column as it is
// set (toStored: a text's size, a number's range, Null as Null), every
// column of every row in the INSERT, the rows inside one group that is
// undone whole when one fails. Nothing reaches the database before
// write(), so a value refused on a later line leaves no line written.
namespace lineentrysave {

class LineBatch {
public:
    // True when `fields` (a recordset's description of the columns) are
    // all columns of one table that take the values given them: a plain
    // INSERT writes them as the recordset would. False for an auto-number
    // or the row's own number, a column of another table, an expression.
    static bool takes(const std::vector<ado::FieldInfo>& fields);

    // Room for `lineCount` lines.
    LineBatch(std::vector<ado::FieldInfo> fields, int lineCount);

    // A new row; every column of it is set before the next.
    void beginLine();
    // Column `column` of the row; raises as Recordset::setValue raises for
    // a value its field cannot take.
    void setValue(int column, const vb::Variant& value);
    // The rows into the table on `db`, one prepared INSERT, inside a group
    // of their own; nothing when there is no row. Raises the engine's
    // failure with every row of the batch undone.
    void write(ado::SharedDatabase& db) const;

private:
    static constexpr size_t kNoText = size_t(-1);
    // A value to bind: a text as its UTF-8 bytes in m_bytes (at, size),
    // anything else as stored.
    struct Cell {
        ado::SqlValue value;
        size_t at = kNoText;
        size_t size = 0;
    };

    std::vector<ado::FieldInfo> m_fields;
    std::vector<Cell> m_cells;  // row after row, a cell per field
    QByteArray m_bytes;  // the texts, each ending in a zero byte
    size_t m_lineStart = 0;
    // Column 0's text as last converted, bound again on lines that give
    // the same text.
    std::optional<Cell> m_number;
    QString m_numberText;
};

}  // namespace lineentrysave
