/*
 * Answers schema questions by running a small query on the column inside vb::TryStep, so that a
 * raised error becomes an answer instead of reaching the caller.
 */
#include "core/data/modADOControl.h"

#include "core/globals/sysGlobal.h"
#include "core/data/sysQueries.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

bool ColumnExists(const QString& table, const QString& column)
{
    return vb::TryStep([&] {
        // Raising is what makes the step fail: a plain return from the lambda would count as
        // success, and ColumnExists would answer true.
        if (!CatalogueHasColumn(table, column))
            vb::Raise(vb::ErrNo::InvalidProcedureCall);
        gConnection->Execute(QStringLiteral("select  count(") + column + QStringLiteral(") from ") + table);
    });
}

qint16 GetColumnSize(const QString& table, const QString& column)
{
    qint16 size = -1;
    vb::TryStep([&] {
        if (!CatalogueHasColumn(table, column))
            vb::Raise(vb::ErrNo::InvalidProcedureCall);
        ado::Recordset rs;
        rs.Open(QStringLiteral("select  top 1 ") + column + QStringLiteral(" from ") + table, *gConnection);
        size = qint16(rs.Fields(0).DefinedSize());
        rs.Close();
    });
    return size;
}
