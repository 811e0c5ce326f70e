#pragma once

#include "vat/registerdata/VatRegisterVariants.h"

#include <QString>

#include <array>
#include <optional>

// The company's particulars as a new register keeps them: name, tax id,
// branch number and name, the twelve address parts (ten parts, postcode,
// phone) and the address joined from them by the register's rule.
struct VatCompanySnapshot {
    QString name;
    QString vatId;
    QString branchNumber;
    QString branchName;
    QString address;
    std::array<QString, 12> addressParts;  // Addr1..Addr12

    // From the first company row; nothing without one. A Null part is
    // empty and adds nothing to the address; any other part (an empty
    // text too) adds its separator: one blank before each part and the
    // postcode, " โทร " before the phone. Sales leaves out the leading
    // blanks; purchase joins the first part without a blank and keeps
    // the text as joined.
    static std::optional<VatCompanySnapshot> read(VatAddressJoin join);
};
