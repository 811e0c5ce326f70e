/*
 * Writes a stored value as text according to its kind; Null and empty text both come out empty.
 */
#include "platform/ado/SqlValue.h"

#include "platform/vb/Decimal.h"

namespace ado {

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
