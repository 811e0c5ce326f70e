/*
 * Reads the company's name, tax id, branch and address from its record, keeping the address both
 * as separate parts and as one joined text.
 */
#include "vat/registers/VatCompanySnapshot.h"

#include "core/data/sysQueries.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"

#include <memory>

std::optional<VatCompanySnapshot> VatCompanySnapshot::read(VatAddressJoin join)
{
    const std::shared_ptr<ado::Recordset> rs = OpenCompanyRecordset();
    // No company record gives no snapshot, which differs from one with empty texts.
    if (rs->IsEOF())
        return std::nullopt;
    VatCompanySnapshot s;
    s.name = NullToEmpty(rs->value(QStringLiteral("COMPANY_NAME")));
    s.branchNumber = NullToEmpty(rs->value(QStringLiteral("COMPANY_BRANCH")));
    s.vatId = NullToEmpty(rs->value(QStringLiteral("COMPANY_VATID")));
    s.branchName = NullToEmpty(rs->value(QStringLiteral("BRANCH")));
    QString address;
    for (int i = 0; i < 12; ++i) {
        QString column;
        if (i < 10)
            column = QStringLiteral("COMPANY_ADDR%1").arg(i + 1);
        else
            column = i == 10 ? QStringLiteral("COMPANY_POSTCODE") : QStringLiteral("COMPANY_PHONE");
        const vb::Variant value = rs->value(column);
        // A Null part adds neither text nor blank, and a Null phone drops its label too; an empty
        // text that is not Null still adds its separator.
        if (value.isNull())
            continue;
        const QString part = NullToEmpty(value);
        s.addressParts[size_t(i)] = part;
        // "12", Null, "Main Road" joins as " 12 Main Road" for Sales, trimmed below, and as "12
        // Main Road" for Purchase. If the first part is Null, Purchase keeps the blank before the
        // second.
        if (i == 11)
            address += QStringLiteral(" โทร ");
        else if (!(i == 0 && join == VatAddressJoin::Purchase))
            address += QLatin1Char(' ');
        address += part;
    }
    if (join == VatAddressJoin::Sales) {
        qsizetype start = 0;
        while (start < address.size() && address.at(start) == QLatin1Char(' '))
            ++start;
        address = address.mid(start);
    }
    s.address = address;
    rs->Close();
    return s;
}
