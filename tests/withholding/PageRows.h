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

// A page row's columns in their order: the page's number, the withholder's
// tax id and branch and the page's income type; `slotCount` groups of the
// slot's columns (a "#" in a name stands for the slot's number, which
// otherwise ends the name); the page's sums; the filing date and the
// signer.
inline std::vector<PageColumn> pageColumnsOf(int slotCount, const std::vector<PageColumn>& slot, int positionSize)
{
    std::vector<PageColumn> c = {{"id", ado::adInteger},
                                 {"vat_id", ado::adVarChar, 20},
                                 {"branch_id", ado::adVarChar, 4},
                                 {"Gtype", ado::adVarChar, 100}};
    for (int n = 1; n <= slotCount; ++n) {
        const QString s = QString::number(n);
        for (const PageColumn& column : slot) {
            QString name = column.name;
            c.push_back({name.contains(u'#') ? name.replace(u'#', s) : name + s, column.type, column.size});
        }
    }
    c.insert(c.end(), {{"salarysum", ado::adCurrency},
                       {"salarysumc", ado::adVarChar, 2},
                       {"employeesum", ado::adCurrency},
                       {"employeesumc", ado::adVarChar, 2}});
    for (const PageColumn& signer : signerColumns(positionSize))
        c.push_back(signer);
    return c;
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
