#pragma once

#include "platform/vb/Variant.h"

#include <QString>

#include <array>
#include <optional>

// The company's row as the windows read it: one reader, and the address
// joined by the rule each form prints it by.
struct CompanyRow {
    QString id;            // COMPANY_ID
    QString name;          // COMPANY_NAME
    QString vatId;         // COMPANY_VATID
    QString branchNumber;  // COMPANY_BRANCH
    QString branchName;    // BRANCH
    QString phone;         // COMPANY_PHONE
    QString fax;           // COMPANY_FAX
    QString logoFile;      // COMPANY_LOGO
    bool phoneInAddress = false;  // IS_APPEND_ADDSTEL is "1"
    // COMPANY_ADDR1 .. COMPANY_ADDR10, COMPANY_POSTCODE, COMPANY_PHONE;
    // none for a Null column. Every other column above reads Null as "".
    std::array<std::optional<QString>, 12> addressParts;

    static constexpr size_t PostcodePart = 10;
    static constexpr size_t PhonePart = 11;

    // The part as text, "" for Null.
    QString part(size_t index) const { return addressParts[index].value_or(QString()); }

    // The first company row (by COMPANY_ID); nothing without one.
    static std::optional<CompanyRow> read();

    // One column of the first company row (by COMPANY_ID) as stored (Null kept); nothing
    // without a row. A name that is not a column of the table raises 5
    // before any statement is made.
    static std::optional<vb::Variant> readColumn(const QString& column);
};

// One column of the company row as text; raises 5 without a row. The
// column name is checked against the table before it goes into the
// statement.
QString GetCompanyField(const QString& column);

// How a form joins the company's address parts.
enum class CompanyAddressJoin {
    // A printed document's heading: the ten parts and the postcode, an
    // empty or Null part left out, one blank between, then "   โทร " phone
    // and ", โทรสาร " fax where the company asks for them in the address;
    // no leading blank.
    Heading,
    // The withholding certificate and the PP30 return: every part that is
    // not Null (an empty one too) after one blank, the phone after " โทร ";
    // the text begins with its separator.
    Certificate,
    // The sales VAT register: as Certificate, without the leading blanks.
    SalesRegister,
    // The purchase VAT register: as Certificate, the first part without its
    // blank.
    PurchaseRegister,
};

QString joinCompanyAddress(const CompanyRow& row, CompanyAddressJoin join);
