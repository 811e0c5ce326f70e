/*
 * Builds its SQL from the column names of IncomeRows(), so a load and an update address the
 * withheld taxes in one and the same row order. A load turns each stored value into the text its
 * box shows, a save binds Money values back by position, and the count compares the numbers in
 * code after fetching the book's rows. The functions share the open connection gConnection and
 * find a certificate by the book and number passed in.
 */
#include "withholding/certificates/WithheldTaxStore.h"

#include "core/globals/sysGlobal.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"

#include <QStringList>

namespace certificate {

namespace {

// Element i is the column of tax i in the vectors below, both read and written.
QStringList taxColumns()
{
    QStringList columns;
    for (const IncomeRow& row : IncomeRows())
        columns << row.column("_HARKWI");
    return columns;
}

// A stored tax as its box shows it; one beyond what an amount holds as
// stored, for the save's and the print's checks to refuse by its row.
QString storedTaxText(const vb::Variant& value)
{
    try {
        return ToMoney(value).format();
    } catch (const vb::Error& e) {
        // Only an overflow falls back to the raw text; another conversion error goes on to the
        // caller.
        if (e.number() != vb::ErrNo::Overflow)
            throw;
        return vb::TextOf(value);
    }
}

}  // namespace

std::optional<std::vector<QString>> LoadWithheldTax(const QString& book, const QString& number)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT ") + taxColumns().join(QStringLiteral(", "))
                + QStringLiteral(" FROM BIHARKNATIJAI WHERE [NUMBER] = ? AND BOOK_NUMBER = ?"),
            *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText,
            {vb::Variant(number), vb::Variant(book)});
    if (rs.IsEOF())
        return std::nullopt;
    std::vector<QString> taxes;
    for (int i = 0; i < kRows; ++i)
        taxes.push_back(storedTaxText(rs.value(i)));
    return taxes;
}

void SaveWithheldTax(const QString& book, const QString& number, const std::vector<Money>& taxes)
{
    // Checked before the loop indexes taxes by row, since a shorter vector would be read past its
    // end.
    if (taxes.size() != size_t(kRows))
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("Nineteen taxes are written, not %1").arg(taxes.size()));
    QStringList assignments;
    std::vector<vb::Variant> values;
    const QStringList columns = taxColumns();
    for (int i = 0; i < kRows; ++i) {
        assignments << columns[i] + QStringLiteral(" = ?");
        values.emplace_back(taxes[size_t(i)].toCurrency());
    }
    // Parameters bind by position: the taxes first, then number before book, as the WHERE clause
    // asks for them.
    values.emplace_back(number);
    values.emplace_back(book);
    gConnection->Execute(QStringLiteral("UPDATE BIHARKNATIJAI SET ") + assignments.join(QStringLiteral(", "))
                             + QStringLiteral(" WHERE [NUMBER] = ? AND BOOK_NUMBER = ?"),
                         values);
}

qint16 CountSameNumber(const QString& book, const QString& number)
{
    const std::optional<qint16> wanted = KeyNumber(number);
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT [NUMBER] FROM BIHARKNATIJAI WHERE BOOK_NUMBER = ?"), *gConnection,
            ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(book)});
    qint16 count = 0;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString stored = vb::TextOf(rs.value(0));
        // A typed number that KeyNumber cannot read is compared as exact text. When it can be
        // read, a stored number that cannot gives none, which equals no whole number and is not
        // counted.
        if (wanted ? KeyNumber(stored) == wanted : stored == number)
            ++count;
    }
    return count;
}

}  // namespace certificate
