#pragma once

#include <QString>

#include <optional>

// The company's texts at the head of a printed document, from the company
// row: its name, one address line, a telephone line and its branch. A
// value counts only when it is neither Null nor empty.
struct CompanyPrintTexts {
    QString name;
    QString address;    // building, room, floor, house number, ... province, postcode
    QString telephone;  // "โทร ..., โทรสาร ...", unless appended to the address
    QString branch;
    QString logoFile;   // COMPANY_LOGO, a file name in the images folder

    // The texts of the first company row; nothing without a company row.
    static std::optional<CompanyPrintTexts> read();
};
