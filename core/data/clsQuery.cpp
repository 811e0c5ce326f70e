/*
 * Wraps one recordset, created in the constructor and reused for each query, and reads cells from
 * its current row. AssignSQL or AssignSQL2 has to open it first; the getters, filter, sort and
 * moves then all work on that same recordset and share its position.
 */
#include "core/data/clsQuery.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

namespace {
const QString kNone = QStringLiteral("none");
}

clsQuery::clsQuery() : adoLOVRS(std::make_shared<ado::Recordset>()) {}

clsQuery::~clsQuery() = default;

void clsQuery::AssignSQL(const QString& sSql, const std::vector<vb::Variant>& parameters)
{
    adoLOVRS->Open(sSql, *gConnection, ado::adOpenKeyset, ado::adLockOptimistic, ado::adCmdUnspecified,
                   parameters);
    if (hasRows())
        adoLOVRS->MoveFirst();
}

void clsQuery::AssignSQL2(const QString& sql, const std::vector<vb::Variant>& parameters)
{
    adoLOVRS->Open(sql, *gConnection, ado::adOpenKeyset, ado::adLockUnspecified, ado::adCmdUnspecified,
                   parameters);
}

void clsQuery::filter(const QString& sFilter) { adoLOVRS->setFilter(sFilter); }
void clsQuery::sort(const QString& sSort) { adoLOVRS->setSort(sSort); }

bool clsQuery::hasRows() const
{
    return adoLOVRS->RecordCount() > 0;
}

vb::Variant clsQuery::GetFieldFromIndex(qint16 index) const
{
    // A Null cell comes back as Null here, while the two lookups by name turn it into an empty
    // string.
    if (!hasRows())
        return kNone;
    return adoLOVRS->value(index);
}

vb::Variant clsQuery::GetFieldFromName(const QString& name) const
{
    if (!hasRows())
        return kNone;
    const vb::Variant v = adoLOVRS->value(name);
    return v.isNull() ? vb::Variant(QString()) : v;
}

vb::Variant clsQuery::GetFieldFromNameWithEmpty(const QString& name) const
{
    try {
        if (!hasRows())
            return QString();
        const vb::Variant v = adoLOVRS->value(name);
        return v.isNull() ? vb::Variant(QString()) : v;
    } catch (...) {
        // The error is swallowed, so the shared error state is cleared too; otherwise later code
        // that looks at it would find a failure that was already dealt with.
        vb::Err().Clear();
        return QString();
    }
}

bool clsQuery::nextRec()
{
    // With 3 rows, positions 1 and 2 move on, while position 3 returns false without moving, so
    // the last row stays current.
    if (!hasRows() || adoLOVRS->AbsolutePosition() >= adoLOVRS->RecordCount())
        return false;
    adoLOVRS->MoveNext();
    return true;
}

bool clsQuery::preRec()
{
    // The first row stays current, and a position below 1 is refused as well.
    if (adoLOVRS->AbsolutePosition() <= 1)
        return false;
    adoLOVRS->MovePrevious();
    return true;
}

qint16 clsQuery::RecCount() const
{
    return vb::CInt(qint32(adoLOVRS->RecordCount()));
}

bool clsQuery::closeRS()
{
    adoLOVRS->Close();
    return false;
}

void clsQuery::MoveFirst()
{
    if (hasRows())
        adoLOVRS->MoveFirst();
}

void clsQuery::MoveNext()
{
    if (hasRows())
        adoLOVRS->MoveNext();
}
