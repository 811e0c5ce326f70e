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

// The columns of an attachment's page row: the page's number, the
// withholder's tax id and branch and the page's income type; `slotCount` line
// slots of the fields `slot` (a "#" in a name stands for the slot's
// number, a name without one takes it at its end); the page's sums; the
// filing date and the signer.
inline std::vector<PageColumn> slottedPageColumns(int slotCount, const std::vector<PageColumn>& slot)
{
    std::vector<PageColumn> c = {{"id", ado::adInteger},
                                 {"vat_id", ado::adVarChar, 20},
                                 {"branch_id", ado::adVarChar, 5},
                                 {"Gtype", ado::adVarChar, 100}};
    for (int n = 1; n <= slotCount; ++n) {
        const QString s = QString::number(n);
        for (const PageColumn& field : slot) {
            QString name = field.name;
            c.push_back({name.contains(u'#') ? name.replace(u'#', s) : name + s, field.type, field.size});
        }
    }
    c.insert(c.end(), {{"salarysum", ado::adCurrency},
                       {"salarysumc", ado::adVarChar, 2},
                       {"employeesum", ado::adCurrency},
                       {"employeesumc", ado::adVarChar, 2}});
    for (const PageColumn& signer : signerColumns(100))
        c.push_back(signer);
    return c;
}
