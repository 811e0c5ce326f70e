#include "platform/ado/SqlValue.h"

#include "platform/vb/Decimal.h"

#include <sqlite3.h>

namespace ado {

SqlValue SqlValue::fromColumn(sqlite3_stmt* statement, int column)
{
    switch (sqlite3_column_type(statement, column)) {
    case SQLITE_INTEGER:
        return integer(sqlite3_column_int64(statement, column));
    case SQLITE_FLOAT:
        return real(sqlite3_column_double(statement, column));
    case SQLITE_NULL:
        return SqlValue();
    default: {
        // Text, and blobs read as the text they hold.
        const auto* bytes = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
        return text(QString::fromUtf8(bytes, sqlite3_column_bytes(statement, column)));
    }
    }
}

void SqlValue::bind(sqlite3_stmt* statement, int index) const
{
    switch (kind()) {
    case Kind::Null:
        sqlite3_bind_null(statement, index);
        break;
    case Kind::Integer:
        sqlite3_bind_int64(statement, index, integer());
        break;
    case Kind::Real:
        sqlite3_bind_double(statement, index, real());
        break;
    case Kind::Text:
        sqlite3_bind_text16(statement, index, text().utf16(), int(text().size() * 2),
                            SQLITE_TRANSIENT);
        break;
    }
}

QString SqlValue::toText() const
{
    switch (kind()) {
    case Kind::Null: return QString();
    case Kind::Integer: return QString::number(integer());
    case Kind::Real: return vb::doubleToText(real());
    case Kind::Text: return text();
    }
    return QString();
}

}  // namespace ado
