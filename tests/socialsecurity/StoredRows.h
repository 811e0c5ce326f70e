#pragma once

// The rows a query gives, for tests that compare what was stored.

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

#include <QStringList>

namespace sstest {

// Each row's columns joined by "|", a Null as "".
inline QStringList storedRows(const QString& sql)
{
    ado::Recordset rs;
    rs.Open(sql, *gConnection);
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.Fields().Count(); ++i)
            cells << (rs.value(i).isNull() ? QString() : vb::TextOf(rs.value(i)));
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

}  // namespace sstest
