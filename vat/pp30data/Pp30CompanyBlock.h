#pragma once

#include <QString>

#include <array>

// The company block of a new PP30 return, from the one `Company` row.
struct Pp30CompanyBlock {
    bool found = false;     // no row: every text stays empty
    QString companyName;    // Company_Name
    QString locationName;   // Location_Name, the same text
    QString vatId;          // VatID
    QString branch;         // Branch, as stored
    // Addr: the parts present, each after a blank (the phone after
    // " โทร "), untrimmed, so it begins with a blank or with " โทร ".
    QString addr;
    // Addr1 to Addr10 from COMPANY_ADDR1..10, Addr11 the postcode, Addr12
    // the phone alone; a Null column gives an empty part and adds nothing
    // to `addr`, an empty text still adds its separator.
    std::array<QString, 12> parts;
};

namespace pp30company {

// Null name, branch or tax id columns give empty texts.
Pp30CompanyBlock getCompanyData();

}  // namespace pp30company
