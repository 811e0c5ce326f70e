#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <optional>

namespace ado {
class Connection;
}

// Proposals of the key of a new record, read from what is stored. Only
// stored keys that are whole numbers count: a key typed by hand as "A12" is
// passed over, not the end of every proposal. The arithmetic is 32-bit, so
// keys go on past 32767. Nothing is reserved: two users adding at the same
// time get the same proposal, and the database's unique keys refuse the
// second write. Each raises on a database failure; the controller turns
// that into the proposal 1.
class RecordKeys {
public:
    // The largest whole number among the values of `field` in the rows of
    // `sql`, plus 1; 1 when there is none.
    static qint32 NextKey(ado::Connection& connection, const QString& sql, const QString& field);
    // The largest whole-number certificate number in the book, plus 1; 1
    // when the book has none.
    static qint32 NextCertificate(ado::Connection& connection, const QString& book);
    // The book number, as stored, of the certificate added last among those
    // whose book number is a whole number; 1 when there is none.
    static vb::Variant LatestBook(ado::Connection& connection);

    // A whole number that fits 32 bits: a whole-number value, or text of
    // digits with blanks around and an optional sign ("0012" is 12).
    static std::optional<qint32> WholeNumber(const vb::Variant& value);
};
