/*
 * Reads, compares and rewrites the PND_DETAIL rows of one return, found by the type held in the
 * object and the ID passed in. Reading turns rows into Link values, and both the ID list and the
 * save are built on it. A save first sets the stored links against the wanted ones, then deletes
 * or updates rows, and only then inserts what is lacking. It issues several statements and opens
 * no transaction itself, so they stand or fall together only if the caller holds one.
 */
#include "withholding/returns/ReturnLinks.h"

#include "core/data/LinesAsRead.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/vb/Convert.h"
#include "withholding/returns/LineEntryValues.h"

#include <algorithm>
#include <map>
#include <variant>

ReturnLinks::ReturnLinks(QString returnType)
    : m_type(std::move(returnType)),
      m_insert(std::make_shared<ado::PreparedCommand>(
          QStringLiteral("insert into PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID, LINKED_INCOME, LINKED_TAX) "
                         "values (?, ?, ?, ?, ?)")))
{
}

std::optional<qint32> ReturnLinks::ReturnId(const QString& text)
{
    bool ok = false;
    const qint32 id = text.trimmed().toInt(&ok);
    // toInt fails on an empty text and outside 32 bits: " 12 " gives 12, "2147483648" gives
    // nothing.
    if (!ok)
        return std::nullopt;
    return id;
}

QString ReturnLinks::linksQuery()
{
    return QStringLiteral("select * from PND_DETAIL where PND_TYPE = ? and PND_ID = ?");
}

std::vector<ReturnLinks::Link> ReturnLinks::read(const std::optional<qint32>& returnId, LinesAsRead* asRead) const
{
    std::vector<Link> links;
    if (!returnId)
        return links;
    ado::ForwardRead read(*gConnection, linksQuery(), {vb::Variant(m_type), vb::Variant(*returnId)});
    const int certificate = read.indexOf(QStringLiteral("BIHARKNATIJAI_ID"));
    const int income = read.indexOf(QStringLiteral("LINKED_INCOME"));
    const int tax = read.indexOf(QStringLiteral("LINKED_TAX"));
    while (read.next()) {
        // Added before the certificate is looked at, so a row skipped below still counts among the
        // rows read.
        if (asRead)
            asRead->add(read);
        const vb::Variant v = read.value(certificate);
        if (v.isNull())
            continue;
        // A whole number as the column holds it is the ID; any other value
        // counts when its text is one.
        Link link;
        if (const qint32* whole = std::get_if<qint32>(&v.storage())) {
            link.certificate = *whole;
        } else {
            bool ok = false;
            link.certificate = vb::TextOf(v).trimmed().toInt(&ok);
            if (!ok)
                continue;
        }
        link.income = lineentry::AmountOf(read.value(income));
        link.tax = lineentry::AmountOf(read.value(tax));
        links.push_back(link);
    }
    return links;
}

std::vector<qint32> ReturnLinks::linked(const std::optional<qint32>& returnId, LinesAsRead* asRead) const
{
    std::vector<qint32> ids;
    for (const Link& link : read(returnId, asRead))
        ids.push_back(link.certificate);
    return ids;
}

void ReturnLinks::save(qint32 returnId, const std::vector<Linking>& certificates) const
{
    // emplace keeps the first entry of a repeated certificate: 7 given with income 100 and then
    // 200 is linked with 100. The pointers lead into `certificates`, which must stay unchanged
    // while the map is used.
    std::map<qint32, const Linking*> wanted;
    for (const Linking& certificate : certificates)
        wanted.emplace(certificate.certificate, &certificate);
    struct Stored {
        int count = 0;
        Link first;
    };
    // Stored links by certificate: with rows 5, 7, 7 and 9, certificate 7 has a count of 2 and
    // keeps the amounts of the row read first.
    std::map<qint32, Stored> stored;
    for (const Link& link : read(returnId)) {
        Stored& s = stored[link.certificate];
        if (s.count++ == 0)
            s.first = link;
    }
    ado::Connection& connection = *gConnection;
    const vb::Variant type(m_type);
    const vb::Variant id(returnId);
    // Links to certificates no longer wanted, and second links, go first;
    // a single link kept takes the amounts of now when it holds others.
    for (const auto& [certificate, s] : stored) {
        const auto it = wanted.find(certificate);
        // With 5, 7, 7, 9 stored and 5, 7, 8 wanted, 5 is kept, while both rows of 7 and the row
        // of 9 are deleted.
        if (it != wanted.end() && s.count == 1) {
            const Linking& now = *it->second;
            // An amount that is missing differs from every Money, zero included, so a link stored
            // without amounts is filled in here.
            if (s.first.income != now.income || s.first.tax != now.tax) {
                connection.Execute(QStringLiteral("update PND_DETAIL set LINKED_INCOME = ?, LINKED_TAX = ? "
                                                  "where PND_TYPE = ? and PND_ID = ? and BIHARKNATIJAI_ID = ?"),
                                   {vb::Variant(now.income.toCurrency()), vb::Variant(now.tax.toCurrency()), type, id,
                                    vb::Variant(certificate)});
            }
            continue;
        }
        connection.Execute(
            QStringLiteral("delete from PND_DETAIL where PND_TYPE = ? and PND_ID = ? and BIHARKNATIJAI_ID = ?"),
            {type, id, vb::Variant(certificate)});
    }
    // The new links go in one by one on the INSERT kept prepared from one
    // save to the next.
    for (const auto& [certificate, linking] : wanted) {
        // The counts are still those from before the deletes, so this test must match the one
        // above: in the same example 5 is passed over, and 7 and 8 get one new row each.
        const auto it = stored.find(certificate);
        if (it != stored.end() && it->second.count == 1)
            continue;
        const vb::Variant linkedId(certificate);
        const vb::Variant income(linking->income.toCurrency());
        const vb::Variant tax(linking->tax.toCurrency());
        // The values follow the order of the INSERT's columns, since its marks are filled by
        // position.
        const ado::PreparedCommand::Value values[] = {
            ado::PreparedCommand::Value::of(type),     ado::PreparedCommand::Value::of(id),
            ado::PreparedCommand::Value::of(linkedId), ado::PreparedCommand::Value::of(income),
            ado::PreparedCommand::Value::of(tax)};
        m_insert->Execute(connection, values);
    }
}

void ReturnLinks::remove(qint32 returnId) const
{
    gConnection->Execute(QStringLiteral("delete from PND_DETAIL where PND_TYPE = ? and PND_ID = ?"),
                         {vb::Variant(m_type), vb::Variant(returnId)});
}
