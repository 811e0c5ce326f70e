/*
 * Looks up a column type name in a fixed table and builds the SQLite declaration for it, with
 * flags for text and auto-numbers. The row found decides through its kind whether a size is taken
 * and which flags are set. Names and sizes that do not fit give an empty optional, so a caller has
 * to test the result before using it.
 */
#include "platform/ado/JetTypeName.h"

#include <array>

namespace ado {

namespace {

// Sized takes a size and counts as text, Memo is text without a size, AutoNumber sets its own
// flag, and Other sets neither flag.
enum class Kind { Sized, Memo, Other, AutoNumber };

struct Rule {
    const char* name;
    const char* declaration;  // "%1" takes the size of a sized text
    Kind kind;
};

// Names are compared whole, so INTEGER and INTEGER4 do not clash, and as no name occurs twice the
// order of the rows does not matter. A Sized row needs the %1 marker, which the lookup fills.
constexpr std::array rules{
    Rule{"TEXT", "VARCHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"VARCHAR", "VARCHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"NVARCHAR", "VARCHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"STRING", "VARCHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"ALPHANUMERIC", "VARCHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"CHAR", "CHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"CHARACTER", "CHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"NCHAR", "CHAR(%1) COLLATE NOCASE", Kind::Sized},
    Rule{"MEMO", "LONGTEXT COLLATE NOCASE", Kind::Memo},
    Rule{"LONGTEXT", "LONGTEXT COLLATE NOCASE", Kind::Memo},
    Rule{"LONGCHAR", "LONGTEXT COLLATE NOCASE", Kind::Memo},
    Rule{"NOTE", "LONGTEXT COLLATE NOCASE", Kind::Memo},
    Rule{"NTEXT", "LONGTEXT COLLATE NOCASE", Kind::Memo},
    Rule{"CURRENCY", "CURRENCY", Kind::Other},
    Rule{"MONEY", "CURRENCY", Kind::Other},
    Rule{"LONG", "LONG", Kind::Other},
    Rule{"INT", "LONG", Kind::Other},
    Rule{"INTEGER", "LONG", Kind::Other},
    Rule{"INTEGER4", "LONG", Kind::Other},
    Rule{"SHORT", "SMALLINT", Kind::Other},
    Rule{"SMALLINT", "SMALLINT", Kind::Other},
    Rule{"INTEGER2", "SMALLINT", Kind::Other},
    Rule{"BYTE", "SMALLINT", Kind::Other},
    Rule{"TINYINT", "SMALLINT", Kind::Other},
    Rule{"INTEGER1", "SMALLINT", Kind::Other},
    Rule{"DOUBLE", "DOUBLE", Kind::Other},
    Rule{"FLOAT", "DOUBLE", Kind::Other},
    Rule{"FLOAT8", "DOUBLE", Kind::Other},
    Rule{"IEEEDOUBLE", "DOUBLE", Kind::Other},
    Rule{"NUMBER", "DOUBLE", Kind::Other},
    Rule{"NUMERIC", "DOUBLE", Kind::Other},
    Rule{"DECIMAL", "DOUBLE", Kind::Other},
    Rule{"REAL", "DOUBLE", Kind::Other},
    Rule{"SINGLE", "DOUBLE", Kind::Other},
    Rule{"FLOAT4", "DOUBLE", Kind::Other},
    Rule{"IEEESINGLE", "DOUBLE", Kind::Other},
    Rule{"DATETIME", "DATE", Kind::Other},
    Rule{"DATE", "DATE", Kind::Other},
    Rule{"TIME", "DATE", Kind::Other},
    Rule{"TIMESTAMP", "DATE", Kind::Other},
    Rule{"BIT", "BOOLEAN", Kind::Other},
    Rule{"YESNO", "BOOLEAN", Kind::Other},
    Rule{"LOGICAL", "BOOLEAN", Kind::Other},
    Rule{"LOGICAL1", "BOOLEAN", Kind::Other},
    Rule{"BOOLEAN", "BOOLEAN", Kind::Other},
    Rule{"COUNTER", "INTEGER PRIMARY KEY AUTOINCREMENT", Kind::AutoNumber},
    Rule{"AUTOINCREMENT", "INTEGER PRIMARY KEY AUTOINCREMENT", Kind::AutoNumber},
    Rule{"IDENTITY", "INTEGER PRIMARY KEY AUTOINCREMENT", Kind::AutoNumber},
};

// The old engine's text holds at most 255 characters.
constexpr int LongestText = 255;

}  // namespace

std::optional<JetTypeName::Declaration> JetTypeName::sqliteDeclaration(QStringView jetTypeName, int size)
{
    for (const Rule& rule : rules) {
        if (jetTypeName.compare(QLatin1String(rule.name), Qt::CaseInsensitive) != 0)
            continue;
        Declaration declaration;
        declaration.sql = QString::fromLatin1(rule.declaration);
        if (rule.kind != Kind::Sized) {
            // A negative size means that none was written, so even 0 counts as one here: MEMO with
            // 0 or LONG with 4 gives nothing.
            if (size >= 0)
                return std::nullopt;
            declaration.text = rule.kind == Kind::Memo;
            declaration.autoNumber = rule.kind == Kind::AutoNumber;
            return declaration;
        }
        // A missing size, being negative, passes this test and becomes 255 below, while 0 and 256
        // are refused. VARCHAR with 50 ends as VARCHAR(50) COLLATE NOCASE with size 50.
        if (size == 0 || size > LongestText)
            return std::nullopt;
        declaration.text = true;
        declaration.size = size < 0 ? LongestText : size;
        declaration.sql = declaration.sql.arg(declaration.size);
        return declaration;
    }
    return std::nullopt;
}

}  // namespace ado
