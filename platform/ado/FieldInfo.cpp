#include "platform/ado/FieldInfo.h"

#include <QHash>
#include <QRegularExpression>

namespace ado {

namespace {

constexpr int kMemoSize = 536870910;
constexpr qsizetype kKnownTypesLimit = 256;

struct TypeName {
    const char* name;
    int type;
};

// Declared type names, matched on the words before any "(size)".
constexpr TypeName kTypes[] = {
    {"VARCHAR", adVarWChar},        {"NVARCHAR", adVarWChar},     {"TEXT", adVarWChar},
    {"CHARACTER VARYING", adVarWChar}, {"CHAR", adChar},          {"NCHAR", adChar},
    {"CHARACTER", adChar},          {"LONGTEXT", adLongVarWChar}, {"MEMO", adLongVarWChar},
    {"CLOB", adLongVarWChar},       {"CURRENCY", adCurrency},     {"MONEY", adCurrency},
    {"LONG", adInteger},            {"INTEGER", adInteger},       {"INT", adInteger},
    {"COUNTER", adInteger},         {"AUTOINCREMENT", adInteger}, {"BIGINT", adBigInt},
    {"SMALLINT", adSmallInt},       {"SHORT", adSmallInt},        {"TINYINT", adSmallInt},
    {"BYTE", adSmallInt},           {"DOUBLE", adDouble},         {"DOUBLE PRECISION", adDouble},
    {"FLOAT", adDouble},            {"REAL", adDouble},           {"NUMERIC", adDouble},
    {"DECIMAL", adDouble},          {"SINGLE", adSingle},         {"DATETIME", adDBTimeStamp},
    {"TIMESTAMP", adDBTimeStamp},   {"TIME", adDBTimeStamp},      {"DATE", adDate},
    {"BOOLEAN", adBoolean},         {"BIT", adBoolean},           {"YESNO", adBoolean},
    {"LOGICAL", adBoolean},         {"BLOB", adLongVarBinary},    {"LONGBINARY", adLongVarBinary},
};

int defaultAttributes(int type)
{
    int attributes = adFldUpdatable | adFldMayBeNull | adFldIsNullable;
    if (type == adLongVarWChar || type == adLongVarBinary)
        attributes |= adFldLong;
    else if (type != adVarWChar && type != adVarChar)
        attributes |= adFldFixed;
    return attributes;
}

}  // namespace

int FieldInfo::naturalSize(int type)
{
    switch (type) {
    case adSmallInt:
    case adBoolean: return 2;
    case adInteger:
    case adSingle: return 4;
    case adDouble:
    case adCurrency:
    case adDate:
    case adDBTimeStamp:
    case adBigInt: return 8;
    case adLongVarWChar:
    case adLongVarBinary: return kMemoSize;
    default: return 255;
    }
}

FieldInfo FieldInfo::fromDeclaredType(const QString& name, const QString& declaredType,
                                      bool notNull)
{
    // Every row a statement writes and every recordset opened asks again for
    // the same few declared types: each is read once per thread.
    struct Declared {
        int type;
        int size;
    };
    static thread_local QHash<QString, Declared> known;
    auto found = known.constFind(declaredType);
    if (found == known.constEnd()) {
        static const QRegularExpression shape(
            QStringLiteral("^\\s*([A-Za-z][A-Za-z ]*?)\\s*(?:\\(\\s*(\\d+)\\s*(?:,\\s*\\d+\\s*)?\\))?\\s*$"));
        Declared d{adVarWChar, 0};
        const auto m = shape.match(declaredType);
        if (m.hasMatch()) {
            const QString typeName = m.captured(1).simplified().toUpper();
            for (const TypeName& t : kTypes) {
                if (typeName == QLatin1String(t.name)) {
                    d.type = t.type;
                    break;
                }
            }
            const bool sized = d.type == adVarWChar || d.type == adVarChar || d.type == adChar;
            if (sized && !m.captured(2).isEmpty())
                d.size = m.captured(2).toInt();
        }
        if (known.size() >= kKnownTypesLimit)
            known.clear();
        found = known.insert(declaredType, d);
    }
    FieldInfo f;
    f.name = name;
    f.type = found->type;
    f.definedSize = found->size > 0 ? found->size : naturalSize(f.type);
    f.attributes = defaultAttributes(f.type);
    if (notNull)
        f.attributes &= ~(adFldMayBeNull | adFldIsNullable);
    return f;
}

FieldInfo FieldInfo::appended(const QString& name, int type, int definedSize, int attributes)
{
    FieldInfo f;
    f.name = name;
    f.type = type;
    f.definedSize = definedSize > 0 ? definedSize : naturalSize(type);
    f.attributes = attributes == adFldUnspecified ? defaultAttributes(type)
                                                  : attributes | adFldUpdatable;
    return f;
}

bool FieldInfo::isText() const
{
    return type == adVarWChar || type == adVarChar || type == adChar || type == adLongVarWChar;
}

bool FieldInfo::isWhole() const
{
    return type == adSmallInt || type == adInteger || type == adBigInt;
}

bool FieldInfo::isDate() const
{
    return type == adDate || type == adDBTimeStamp;
}

bool FieldInfo::isNumber() const
{
    return isWhole() || type == adCurrency || type == adDouble || type == adSingle;
}

}  // namespace ado
