#pragma once

// The page rows an attachment layout binds, built as the returns build
// them: a client-side recordset of named, typed columns.
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Variant.h"

#include <QString>

#include <memory>
#include <vector>

struct PageColumn {
    QString name;
    ado::DataTypeEnum type;
    int size = 0;
};

// The filing date and the signer, which close every page row.
inline std::vector<PageColumn> signerColumns(int positionSize)
{
    return {{"pay_day", ado::adInteger},
            {"pay_month", ado::adVarChar, 20},
            {"pay_year", ado::adInteger},
            {"pay_name", ado::adVarChar, 100},
            {"pay_position", ado::adVarChar, positionSize}};
}

// An open recordset with the columns and no row.
inline std::shared_ptr<ado::Recordset> emptyPageRows(const std::vector<PageColumn>& columns)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (const PageColumn& c : columns)
        rs->Fields().Append(c.name, c.type, c.size);
    rs->Open();
    return rs;
}

// A whole number of baht as the rows keep it.
inline vb::Variant baht(qint64 whole)
{
    return vb::Variant(vb::Currency::fromScaled(whole * vb::Currency::Scale));
}
