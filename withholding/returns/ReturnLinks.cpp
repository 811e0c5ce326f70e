#include "withholding/returns/ReturnLinks.h"

#include "core/data/LinesAsRead.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/ForwardRead.h"
#include "platform/ado/PreparedCommand.h"
#include "platform/vb/Convert.h"

#include <algorithm>
#include <map>
#include <set>
#include <variant>

ReturnLinks::ReturnLinks(QString returnType)
    : m_type(std::move(returnType)),
      m_insert(std::make_shared<ado::PreparedCommand>(
          QStringLiteral("insert into PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) values (?, ?, ?)")))
{
}

std::optional<qint32> ReturnLinks::ReturnId(const QString& text)
{
    bool ok = false;
    const qint32 id = text.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return id;
}

QString ReturnLinks::linksQuery()
{
    return QStringLiteral("select * from PND_DETAIL where PND_TYPE = ? and PND_ID = ?");
}

std::vector<qint32> ReturnLinks::linked(const std::optional<qint32>& returnId, LinesAsRead* asRead) const
{
    std::vector<qint32> ids;
    if (!returnId)
        return ids;
    ado::ForwardRead read(*gConnection, linksQuery(), {vb::Variant(m_type), vb::Variant(*returnId)});
    const int certificate = read.indexOf(QStringLiteral("BIHARKNATIJAI_ID"));
    while (read.next()) {
        if (asRead)
            asRead->add(read);
        const vb::Variant v = read.value(certificate);
        if (v.isNull())
            continue;
        // A whole number as the column holds it is the ID; any other value
        // counts when its text is one.
        if (const qint32* whole = std::get_if<qint32>(&v.storage())) {
            ids.push_back(*whole);
            continue;
        }
        bool ok = false;
        const qint32 id = vb::TextOf(v).trimmed().toInt(&ok);
        if (ok)
            ids.push_back(id);
    }
    return ids;
}

void ReturnLinks::save(qint32 returnId, const std::vector<qint32>& certificates) const
{
    const std::set<qint32> wanted(certificates.begin(), certificates.end());
    std::map<qint32, int> stored;
    for (qint32 id : linked(returnId))
        ++stored[id];
    ado::Connection& connection = *gConnection;
    // Links to certificates no longer wanted, and second links, go first.
    for (const auto& [certificate, count] : stored) {
        if (wanted.count(certificate) && count == 1)
            continue;
        connection.Execute(
            QStringLiteral("delete from PND_DETAIL where PND_TYPE = ? and PND_ID = ? and BIHARKNATIJAI_ID = ?"),
            {vb::Variant(m_type), vb::Variant(returnId), vb::Variant(certificate)});
    }
    // The new links go in one by one on the INSERT kept prepared from one
    // save to the next.
    const vb::Variant type(m_type);
    const vb::Variant id(returnId);
    for (qint32 certificate : wanted) {
        const auto it = stored.find(certificate);
        if (it != stored.end() && it->second == 1)
            continue;
        const vb::Variant linkedId(certificate);
        const ado::PreparedCommand::Value values[] = {ado::PreparedCommand::Value::of(type),
                                                      ado::PreparedCommand::Value::of(id),
                                                      ado::PreparedCommand::Value::of(linkedId)};
        m_insert->Execute(connection, values);
    }
}

void ReturnLinks::remove(qint32 returnId) const
{
    gConnection->Execute(QStringLiteral("delete from PND_DETAIL where PND_TYPE = ? and PND_ID = ?"),
                         {vb::Variant(m_type), vb::Variant(returnId)});
}
