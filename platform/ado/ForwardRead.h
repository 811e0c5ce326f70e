#pragma once

#include "platform/ado/FieldInfo.h"
#include "platform/ado/Statement.h"
#include "platform/vb/Variant.h"

#include <QByteArrayView>
#include <QString>

#include <memory>
#include <vector>

namespace ado {

class Connection;
class SharedDatabase;

// A query's rows read once, front to back, straight off the engine's
// statement: no snapshot is kept and nothing is written back, so a long
// read costs no copy of its cells. A value comes as a forward-only,
// read-only Recordset's value of the same field; an expression's value
// takes its type from itself (a whole number, another number, text).
//
// The statement is on loan while the read lives; errors are the
// provider's vb::Error values, as Recordset::Open raises them.
class ForwardRead {
public:
    // `sql` is in the program's dialect; `parameters` are bound to its "?"
    // placeholders in order. Stands before the first row: call next().
    ForwardRead(Connection& connection, const QString& sql, const std::vector<vb::Variant>& parameters = {});

    // Before the first next(): the rows come from the engine as they are
    // stepped where it can hand them over so (a server, outside a
    // transaction), with no result of all of them held: a long read then
    // costs no memory of its length. Until the read is done, the
    // connection is the read's: any other use of it ends the read where
    // it stands, and the next next() raises.
    void streamRows();
    // Back before the first row with `parameters` bound anew; the
    // statement and its fields are kept, so a read made again and again (a
    // window's lines at every move) is prepared and described once.
    void rerun(const std::vector<vb::Variant>& parameters);
    // The database the read was prepared on.
    const SharedDatabase* database() const { return m_db.get(); }

    // Steps to the next row; false past the last (the statement is reset
    // there, so a read kept for later holds no rows of the engine).
    bool next();
    int fieldCount() const { return int(m_fields.size()); }
    // The index of the field named `name`, in any case (the first of
    // equal names); raises as a Recordset's value of a name it has not.
    int indexOf(const QString& name) const;
    // The current row's value of field `index`; with no current row
    // (before the first next(), after the last) every index raises.
    vb::Variant value(int index) const;
    // The same value as text: a text as read, Null as an empty text, any
    // other value as CStr gives it. A text field's text comes with no
    // value made on the way.
    QString text(int index) const;
    // The engine's UTF-8 bytes that text() would convert for a text cell
    // of a text field or an expression, valid until the next step; a null
    // view for any other cell (Null, a number, an index out of range; an
    // empty text may come as one too), whose text only text() gives.
    QByteArrayView textBytes(int index) const;
    // The current row's cell `index` as the engine gave it (its kind, its
    // number, or its text's UTF-8 bytes valid until the next step), with
    // no value made: for a reader that compares rows as stored. With no
    // current row, or an index out of range, raises as value() does.
    const EngineCell& storedCell(int index) const;

private:
    void bind(const std::vector<vb::Variant>& parameters);

    // Kept for as long as the statement lives: closing the connection
    // meanwhile must not free the database under it.
    std::shared_ptr<SharedDatabase> m_db;
    // Shared with the stream's end, which may come from another use of the
    // connection (streamRows).
    std::shared_ptr<Statement> m_statement;
    std::vector<EngineCell> m_cells;  // the current row as the engine holds it
    std::vector<FieldInfo> m_fields;
    std::vector<bool> m_expressions;  // columns of no table
    bool m_done = false;  // past the last row: the engine would start again
    // Set when another use of the connection ended a streamed read.
    std::shared_ptr<bool> m_cutShort;
};

}  // namespace ado
