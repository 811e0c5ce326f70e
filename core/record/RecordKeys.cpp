/*
 * Works out proposals for new keys by scanning stored values through a read-only recordset opened
 * afresh in each call. NextKey and NextCertificate share one pattern: a row's value goes through
 * WholeNumber, the largest that parses is held in an optional, and following turns it into the
 * answer. LatestBook walks the rows from the highest ID down and stops at the first book that
 * parses. Nothing is kept between calls.
 */
#include "core/record/RecordKeys.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/Strings.h"

#include <QRegularExpression>

#include <limits>

namespace {

// Plus one, or the failure the caller turns into the proposal 1.
qint32 following(std::optional<qint32> largest)
{
    // Empty means no key parsed, which differs from a largest key of 0 or below: -5 is followed by
    // -4.
    if (!largest)
        return 1;
    // A plain + would be undefined behaviour at 2147483647, the largest qint32.
    return vb::AddLng(*largest, 1);
}

void openReadOnly(ado::Recordset& rs, ado::Connection& connection, const QString& sql,
                  const std::vector<vb::Variant>& parameters = {})
{
    rs.Open(sql, connection, ado::adOpenKeyset, ado::adLockReadOnly, ado::adCmdText, parameters);
}

int requireField(const ado::Recordset& rs, const QString& field)
{
    const int index = rs.fieldIndex(field);
    // Checked before any row is read, so a wrong field name raises even when the query returns no
    // rows.
    if (index < 0)
        ado::raiseAdo(ado::AdoErr::ItemNotFound,
                      QStringLiteral("There is no field named %1 in the records.").arg(field));
    return index;
}

}  // namespace

std::optional<qint32> RecordKeys::WholeNumber(const vb::Variant& value)
{
    if (value.isNull() || value.isEmpty())
        return std::nullopt;
    if (value.isString()) {
        // The whole text must match, so "A12", "12.0" and an empty string are passed over.
        static const QRegularExpression digits(QStringLiteral("^\\s*([+-]?\\d+)\\s*$"));
        const auto m = digits.match(value.string());
        if (!m.hasMatch())
            return std::nullopt;
        bool ok = false;
        const qlonglong n = m.captured(1).toLongLong(&ok);
        // Parsing in 64 bits first lets "3000000000" be read and then refused by range; longer
        // digit runs fail through ok.
        if (!ok || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
            return std::nullopt;
        return qint32(n);
    }
    if (!value.isNumeric())
        return std::nullopt;
    const double n = value.number();
    // 12.5 differs from its whole part 12 and is refused. The range is tested before the cast,
    // because casting an out-of-range double to an integer is undefined.
    if (n != vb::Int(n) || n < std::numeric_limits<qint32>::min() || n > std::numeric_limits<qint32>::max())
        return std::nullopt;
    return qint32(n);
}

qint32 RecordKeys::NextKey(ado::Connection& connection, const QString& sql, const QString& field)
{
    ado::Recordset rs;
    openReadOnly(rs, connection, sql);
    const int index = requireField(rs, field);
    std::optional<qint32> largest;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const auto n = WholeNumber(rs.value(index));
        // Compared as numbers, not text: stored "9", "10" and "A12" give 10 here and so the
        // proposal 11.
        if (n && (!largest || *n > *largest))
            largest = n;
    }
    return following(largest);
}

qint32 RecordKeys::NextCertificate(ado::Connection& connection, const QString& book)
{
    ado::Recordset rs;
    openReadOnly(rs, connection,
                 QStringLiteral("SELECT [NUMBER] FROM BIHARKNATIJAI WHERE BOOK_NUMBER = ?"),
                 {vb::Variant(book)});
    std::optional<qint32> largest;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const auto n = WholeNumber(rs.value(0));
        if (n && (!largest || *n > *largest))
            largest = n;
    }
    return following(largest);
}

vb::Variant RecordKeys::LatestBook(ado::Connection& connection)
{
    ado::Recordset rs;
    openReadOnly(rs, connection, QStringLiteral("SELECT BOOK_NUMBER FROM BIHARKNATIJAI ORDER BY ID DESC"));
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const vb::Variant book = rs.value(0);
        // WholeNumber only tests the value; the stored form is returned, so a book kept as "0012"
        // keeps its zeros.
        if (WholeNumber(book))
            return book;
    }
    return vb::Variant(qint32(1));
}
