#include "core/printing/CompanyPrintTexts.h"

#include "core/data/sysQueries.h"
#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"

#include <memory>

std::optional<CompanyPrintTexts> CompanyPrintTexts::read()
{
    const std::shared_ptr<ado::Recordset> rs = OpenCompanyRecordset();
    if (rs->IsEOF())
        return std::nullopt;
    const auto present = [&rs](const char* column) { return NullToEmpty(rs->value(QString::fromLatin1(column))); };

    CompanyPrintTexts texts;
    texts.name = present("Company_Name");
    QString address = present("COMPANY_ADDR1");
    for (const char* column : {"COMPANY_ADDR2", "COMPANY_ADDR3", "COMPANY_ADDR4", "COMPANY_ADDR5", "COMPANY_ADDR6",
                               "COMPANY_ADDR7", "COMPANY_ADDR8", "COMPANY_ADDR9", "COMPANY_ADDR10",
                               "company_postcode"}) {
        const QString part = present(column);
        if (!part.isEmpty())
            address += QLatin1Char(' ') + part;
    }
    const QString phone = present("COMPANY_PHONE");
    const QString fax = present("COMPANY_FAX");
    if (present("IS_APPEND_ADDSTEL") == QLatin1String("1")) {
        if (!phone.isEmpty())
            address += QStringLiteral("   โทร ") + phone;
        if (!fax.isEmpty())
            address += QStringLiteral(", โทรสาร ") + fax;
    } else {
        if (!phone.isEmpty())
            texts.telephone = QStringLiteral("โทร ") + phone;
        if (!fax.isEmpty())
            texts.telephone += QStringLiteral(", โทรสาร ") + fax;
    }
    texts.branch = present("branch");
    // Only the blanks at the start go: an empty first part leaves them.
    qsizetype start = 0;
    while (start < address.size() && address.at(start) == QLatin1Char(' '))
        ++start;
    texts.address = address.mid(start);
    texts.logoFile = present("COMPANY_LOGO");
    rs->Close();
    return texts;
}
