#pragma once

#include "platform/vb/PackedTexts.h"
#include "platform/vb/Variant.h"

#include <QString>

#include <vector>

namespace ado {

class Connection;

// The texts of a query's first column, each once, in the order that
// SELECT DISTINCT of that column with ORDER BY it gives on the
// connection's engine; the query's rows are read in one pass and put in
// order here, where the engine would sort them all with its Thai
// collation one pair at a time (a list of many thousand names):
//  - texts the engine's DISTINCT takes for one are one: on SQLite those
//    equal ignoring the case of ASCII letters (NOCASE), the first read
//    standing for them; on PostgreSQL those the collation jet_thai holds
//    equal (letter case in any script), the first read of them in order
//    standing for them;
//  - in Thai order (JetThaiCollation), texts it holds equal in the order
//    they were first read, as SQLite's sort keeps them.
// Null and an empty text read as `emptyAs` (an empty text unless given),
// as IIf(IsNull(x) Or x = '', emptyAs, x) would give them, without the
// engine working that out row by row. `sql` is in the program's dialect,
// its "?" placeholders taking `parameters` in order; errors are the
// provider's vb::Error values, as Recordset::Open raises them.
vb::PackedTexts distinctTexts(Connection& connection, const QString& sql,
                              const std::vector<vb::Variant>& parameters = {}, const QString& emptyAs = QString());

}  // namespace ado
