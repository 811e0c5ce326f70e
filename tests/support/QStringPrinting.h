#pragma once

// Readable texts in failure messages: GoogleTest prints a QString through
// this, quoted, instead of its bytes. Include it before gtest sees QString.
#include <QString>

#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os)
{
    *os << '"' << s.toStdString() << '"';
}
