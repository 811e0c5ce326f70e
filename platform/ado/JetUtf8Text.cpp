/*
 * Measures and cuts the text of a SQLite value in UTF-16 units by stepping over its UTF-8 bytes
 * from one lead byte to the next. A text value is read in place, so the object must not outlive
 * the value; anything else is converted into a buffer the object owns. A slice is found as two
 * byte offsets and handed to SQLite as a result.
 */
#include "platform/ado/JetUtf8Text.h"

#include "platform/ado/JetValue.h"

#include <sqlite3.h>

namespace ado {

namespace {

// Bytes and UTF-16 units of the character whose first byte this is.
void measure(unsigned char lead, int* bytes, int* units)
{
    *units = 1;
    // Characters beyond U+FFFF take four bytes in UTF-8 and a surrogate pair in UTF-16, hence two
    // units.
    if (lead < 0x80) {
        *bytes = 1;
    } else if (lead < 0xE0) {
        *bytes = 2;
    } else if (lead < 0xF0) {
        *bytes = 3;
    } else {
        *bytes = 4;
        *units = 2;
    }
}

}  // namespace

JetUtf8Text::JetUtf8Text(sqlite3_value* value)
{
    if (sqlite3_value_type(value) == SQLITE_TEXT) {
        m_data = reinterpret_cast<const char*>(sqlite3_value_text(value));
        m_size = sqlite3_value_bytes(value);
    } else {
        m_own = JetValue::text(value).toUtf8();
        m_data = m_own.constData();
        m_size = int(m_own.size());
    }
}

int JetUtf8Text::offsetOf(qint64 units, int from) const
{
    int at = from;
    while (at < m_size && units > 0) {
        int bytes = 0;
        int width = 0;
        measure(static_cast<unsigned char>(m_data[at]), &bytes, &width);
        // A pair is not split: 2 units into the text a, U+1F600, b stop at offset 1, before the
        // pair.
        if (width > units)
            break;
        units -= width;
        at += bytes;
    }
    return at < m_size ? at : m_size;
}

qint64 JetUtf8Text::length() const
{
    qint64 units = 0;
    for (int at = 0; at < m_size;) {
        int bytes = 0;
        int width = 0;
        measure(static_cast<unsigned char>(m_data[at]), &bytes, &width);
        units += width;
        at += bytes;
    }
    return units;
}

void JetUtf8Text::setSlice(sqlite3_context* context, qint64 start, qint64 count, bool asNumber) const
{
    const int from = offsetOf(start);
    const int to = count >= 0 ? offsetOf(count, from) : m_size;
    JetValue::Number number;
    // The reader that needs no QString goes first. SQLITE_TRANSIENT below has SQLite copy the
    // bytes, which may belong to this object.
    if (asNumber
        && (JetValue::readPlainNumber(m_data + from, to - from, &number)
            || JetValue::parseNumber(QString::fromUtf8(m_data + from, to - from), &number)))
        JetValue::setNumber(context, number);
    else
        sqlite3_result_text(context, m_data + from, to - from, SQLITE_TRANSIENT);
}

}  // namespace ado
