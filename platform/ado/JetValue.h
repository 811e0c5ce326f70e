#pragma once

#include "platform/vb/Variant.h"

#include <QString>

struct sqlite3_value;
struct sqlite3_context;

namespace ado {

// SQLite values as the dialect's functions read and answer them: numbers
// from texts read the way the old engine reads them ("1,234.50", " 03 "),
// texts of numbers written the way the run time writes them.
class JetValue {
public:
    struct Number {
        bool whole = true;
        qint64 integer = 0;
        double real = 0;

        double toDouble() const { return whole ? double(integer) : real; }
        static Number of(double value);
    };

    enum class Read { Number, Null, Blank, NotNumber };

    // Reads a number from a value: numbers as they are, texts that read as
    // numbers, Null; a text of blanks only is Blank.
    static Read readNumber(sqlite3_value* value, Number* number);
    // A text read as a number, if it reads as one.
    static bool parseNumber(const QString& text, Number* number);
    // A text value written as a plain number ("12", "-3.25": digits, one
    // point, a leading sign, nothing else), read without a QString; false
    // for any other text, which readNumber then reads the long way.
    static bool readPlainNumber(sqlite3_value* value, Number* number);
    static bool readPlainNumber(const char* text, int size, Number* number);

    static bool isNull(sqlite3_value* value);
    // The value as the run time's Variant (Null, Long or Double, String).
    static vb::Variant toVariant(sqlite3_value* value);
    // The value as text: numbers written as the run time writes them.
    static QString text(sqlite3_value* value);
    // The value for a message: 'text', 12 or Null.
    static QString describe(sqlite3_value* value);

    static void setNumber(sqlite3_context* context, const Number& number);
    static void setText(sqlite3_context* context, const QString& text);
    static void setVariant(sqlite3_context* context, const vb::Variant& value);
};

}  // namespace ado
