/*
 * Finds the tax returns that already include a withholding certificate and tells which of them it
 * would no longer belong to. Holders() turns the book and number into the certificate's ID,
 * collects the linked returns of each kind and reads their month and year. HoldersLeft() compares
 * those with the certificate's new flags and date, and Describe() turns the result into text for
 * the user. Each Holder points to an entry of the static list in Kinds(), so that list must stay
 * unchanged while the program runs.
 */
#include "withholding/returns/CertificateHolders.h"

#include "core/data/sysQueries.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QStringList>

#include <optional>
#include <set>

namespace certholders {

namespace {

// Both kinds keep their links in the same table, so the link type is what tells them apart. The
// column names not set here keep the initial values Kind gives them.
Kind kind(const char* form, const char* flag, const char* header, const char* type)
{
    Kind k;
    k.form = QString::fromUtf8(form);
    k.flagColumn = QString::fromLatin1(flag);
    k.headerTable = QString::fromLatin1(header);
    k.linkTable = QStringLiteral("PND_DETAIL");
    k.linkType = QString::fromLatin1(type);
    return k;
}

std::optional<qint32> certificateId(const QString& book, const QString& number)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("select ID from BIHARKNATIJAI where BOOK_NUMBER = ? and [NUMBER] = ?"), *gConnection,
            ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(book), vb::Variant(number)});
    // No matching certificate and one with a null ID are treated alike: there is nothing to look
    // links up by.
    if (rs.IsEOF() || rs.value(0).isNull())
        return std::nullopt;
    return vb::CLng(rs.value(0));
}

// The IDs of the returns of this kind that link the certificate.
std::set<QString> linkedReturns(const Kind& k, qint32 certificate)
{
    // Table and column names cannot be bound as parameters and are joined into the SQL text, so
    // each is checked first; the values are bound.
    for (const QString& name : {k.linkTable, k.returnColumn, k.certificateColumn, k.typeColumn})
        RequirePlainName(name);
    QString sql = QStringLiteral("select ") + k.returnColumn + QStringLiteral(" from ") + k.linkTable
                  + QStringLiteral(" where ") + k.certificateColumn + QStringLiteral(" = ?");
    std::vector<vb::Variant> values{vb::Variant(certificate)};
    // A kind without a link type is searched by certificate alone. The values must stay in the
    // order of their question marks, certificate first.
    if (!k.linkType.isEmpty()) {
        sql += QStringLiteral(" and ") + k.typeColumn + QStringLiteral(" = ?");
        values.emplace_back(k.linkType);
    }
    ado::Recordset rs;
    rs.Open(sql, *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, values);
    // A set, so a return that links the certificate in several rows is listed once; the IDs sort
    // as text, "10" before "9".
    std::set<QString> ids;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        const QString id = vb::TextOf(rs.value(0)).trimmed();
        if (!id.isEmpty())
            ids.insert(id);
    }
    return ids;
}

}  // namespace

const std::vector<Kind>& Kinds()
{
    static const std::vector<Kind> kinds = {
        kind("ภ.ง.ด.3", "P3", "PND3", "PND3"),
        kind("ภ.ง.ด.53", "P53", "PND53", "PND53"),
    };
    return kinds;
}

// Raises an error for a link type that is not in the list, so a caller does not have to test the
// result.
const Kind& KindOf(const QString& linkType)
{
    for (const Kind& k : Kinds()) {
        if (k.linkType == linkType)
            return k;
    }
    vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("ไม่มีแบบภาษีชนิด ") + linkType);
}

QString Holder::describe() const
{
    bool numeric = false;
    const int m = month.trimmed().toInt(&numeric);
    // The month is padded to two digits before the lookup, "3" becoming "03". A month that is not
    // a number, or has no name, is shown as stored.
    const QString monthName =
        numeric ? GetThaiMonthName(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'))) : QString();
    return QStringLiteral("%1 เดือน%2 ปี %3 เลขที่ %4")
        .arg(kind->form, monthName.isEmpty() ? month : monthName, year, number);
}

// Gives an empty list when the certificate does not exist or no return links it.
std::vector<Holder> Holders(const QString& book, const QString& number)
{
    std::vector<Holder> holders;
    const std::optional<qint32> certificate = certificateId(book, number);
    if (!certificate)
        return holders;
    for (const Kind& k : Kinds()) {
        RequirePlainName(k.headerTable);
        for (const QString& id : linkedReturns(k, *certificate)) {
            ado::Recordset rs;
            rs.Open(QStringLiteral("select PND_MONTH, PND_YEAR from ") + k.headerTable + QStringLiteral(" where ID = ?"),
                    *gConnection, ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(id)});
            // A link whose return no longer has a header row is passed over.
            if (rs.IsEOF())
                continue;
            holders.push_back({&k, id, vb::TextOf(rs.value(0)).trimmed(), vb::TextOf(rs.value(1)).trimmed()});
        }
    }
    return holders;
}

// Keeps the holders the certificate would leave: those whose flag is not "1", or whose month and
// year differ from the new withholding date. Without a readable date it leaves them all.
std::vector<Holder> HoldersLeft(const std::vector<Holder>& holders, const Placing& placing)
{
    const std::optional<QString> date = StoredThaiDate(placing.withholdingDate);
    std::vector<Holder> left;
    for (const Holder& h : holders) {
        bool stays = placing.flag(h.kind->flagColumn) == QLatin1String("1") && date.has_value();
        if (stays) {
            // "dd/mm/yyyy": the month and year the returns list it by.
            bool numeric = false;
            const int month = h.month.toInt(&numeric);
            // For "15/03/2567" the month part "03" is compared as a number, so a return stored
            // with "3" or "03" matches; the year "2567" is compared as text.
            stays = numeric && date->mid(3, 2).toInt() == month && date->mid(6, 4) == h.year;
        }
        if (!stays)
            left.push_back(h);
    }
    return left;
}

QString Describe(const std::vector<Holder>& holders)
{
    // One line per holder; an empty list gives an empty string.
    QStringList lines;
    for (const Holder& h : holders)
        lines << h.describe();
    return lines.join(QLatin1Char('\n'));
}

}  // namespace certholders
