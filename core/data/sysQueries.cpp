/*
 * Holds the small reads over gConnection that other code shares, and the name checks for SQL built
 * from text. GetDescription2 and GetDescription3 run through one helper and differ only in their
 * trace tag and fallback value. Failures take different paths: those two trace them and return the
 * fallback, GetCompanyVatId shows them, and the other functions let them reach the caller.
 */
#include "core/data/sysQueries.h"

#include "core/messages/DatabaseFailureBox.h"
#include "core/messages/modTrace.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Catalog.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QRegularExpression>

namespace {

// No row, a Null cell and a failure all give emptyValue, so the caller cannot tell them apart;
// only the failure leaves a trace line.
vb::Variant firstValueOr(const char* tag, const vb::Variant& emptyValue, const QString& sql,
                         const std::vector<vb::Variant>& parameters)
{
    try {
        ado::Recordset rs;
        rs.Open(sql, *gConnection, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdUnspecified, parameters);
        vb::Variant result = emptyValue;
        if (rs.RecordCount() > 0) {
            rs.MoveFirst();
            const vb::Variant v = rs.value(0);
            if (!v.isNull())
                result = v;
        }
        rs.Close();
        return result;
    } catch (...) {
        const vb::Error e = vb::toError(std::current_exception());
        WriteTrace(10, QString::fromLatin1(tag) + e.description() + QStringLiteral("Number: ")
                           + QString::number(e.number()));
        vb::Err().Clear();
        return emptyValue;
    }
}

}  // namespace

vb::Variant GetDescription3(const QString& sql, const std::vector<vb::Variant>& parameters)
{
    return firstValueOr("[GetDescription3]: ", QStringLiteral("0"), sql, parameters);
}

vb::Variant GetDescription2(const QString& sql, const std::vector<vb::Variant>& parameters)
{
    return firstValueOr("[GetDescription2]: ", QString(), sql, parameters);
}

QString GetHeaderTitle(const QString& formKind, const QString& itemKind)
{
    ado::Recordset rs;
    // The values follow the order of the marks, itemKind and then formKind, which is the reverse
    // of this function's own arguments.
    rs.Open(QStringLiteral("select HeaderTitle from Header where HeaderType = ? and HeaderFormType = ?"),
            *gConnection, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdUnspecified, {itemKind, formKind});
    if (rs.RecordCount() <= 0)
        return QStringLiteral(" No Header Found");
    rs.MoveFirst();
    const QString title = vb::CStr(rs.value(QStringLiteral("HeaderTitle")));
    rs.Close();
    return title;
}

std::shared_ptr<ado::Recordset> OpenCompanyRecordset()
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->Open(QStringLiteral("select * from Company"), *gConnection, ado::adOpenKeyset, ado::adLockOptimistic);
    return rs;
}

QString GetCompanyVatId()
{
    try {
        auto rs = OpenCompanyRecordset();
        const QString id = vb::CStr(rs->value(QStringLiteral("COMPANY_VATID")));
        rs->Close();
        return id;
    } catch (...) {
        ShowDatabaseFailure(vb::toError(std::current_exception()), DatabaseStep::Read);
        return {};
    }
}

void RequirePlainName(const QString& name)
{
    // PND_PT1 passes, while 2PT, PND PT and an empty name raise.
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z_][A-Za-z0-9_]*$"));
    if (!plain.match(name).hasMatch())
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("Not a table or column name: ") + name);
}

bool CatalogueHasColumn(const QString& table, const QString& column)
{
    // A name that is not plain raises here instead of answering false, so a caller that wants a
    // plain answer wraps the call, as ColumnExists does.
    RequirePlainName(table);
    RequirePlainName(column);
    const ado::Catalog catalog(*gConnection);
    // Asked first, so that the columns are looked up only for a table in the catalogue's list.
    if (!catalog.tableNames().contains(table, Qt::CaseInsensitive))
        return false;
    for (const ado::CatalogColumn& c : catalog.table(table).columns) {
        if (c.name.compare(column, Qt::CaseInsensitive) == 0)
            return true;
    }
    return false;
}

QString GetConnectionString()
{
    // The current folder belongs to the whole process, so relative paths used after this call are
    // resolved from the new one too.
    SetAppFolderCurrent();
    return gConnection->ConnectionString();
}
