#pragma once

#include <QByteArray>

struct sqlite3_value;
struct sqlite3_context;

namespace ado {

// A value's text as SQLite holds it (UTF-8), measured and cut in UTF-16
// units, as the run time counts characters (a character beyond U+FFFF
// counts two), without making a QString of it.
class JetUtf8Text {
public:
    // The value's text; a number gives the text the run time writes for it.
    explicit JetUtf8Text(sqlite3_value* value);

    qint64 length() const;
    // The part from unit `start` (0-based) of `count` units, or to the end
    // when count is negative, as the function's result. With asNumber, a
    // part that is a plain number is answered as that number (for a
    // comparison with a number: "03" = 3).
    void setSlice(sqlite3_context* context, qint64 start, qint64 count, bool asNumber = false) const;

private:
    // The byte offset `units` units after the offset `from` (the end when
    // the text is shorter).
    int offsetOf(qint64 units, int from = 0) const;

    QByteArray m_own;  // the text of a number
    const char* m_data = nullptr;
    int m_size = 0;
};

}  // namespace ado
