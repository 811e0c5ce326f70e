/*
 * Builds the description shared by the two twin forms, which differ only in window name, title and
 * header table. The header query, the box numbers and the name of the line table all follow from
 * these three values.
 */
#include "socialsecurity/members/TwinFormMembers.h"

namespace twinform {

SocialSecurityMembers Members(const QString& windowName, const QString& title, const QString& table)
{
    SocialSecurityMembers m;
    m.windowName = windowName;
    m.title = title;
    // The columns must stand in the order of the Box enum, as a column's position is its box
    // number: PUHARK_ADDR comes sixth and is box 5, PUHARK_ADD1 comes thirteenth and is box 12.
    m.recordSource = QStringLiteral("SELECT PUHARK, PAY_NAME,PAY_POSITION ,PRINT_DATE, ID, "
                                    "PUHARK_ADDR,PUHARK_POSTCODE,      ")
                     + QStringLiteral(" PUHARK_TEL,PUHARK_FAX,PUHARK_BRANCH, PUHARK_BOOKBANK,")
                     + QStringLiteral(" PUHARK_BOOKBRANCH, ")
                     + QStringLiteral(" PUHARK_ADD1, PUHARK_ADD2, PUHARK_ADD3,PUHARK_ADD4,PUHARK_ADD5,PUHARK_ADD6,"
                                      "PUHARK_ADD7,PUHARK_ADD8,PUHARK_ADD9,PUHARK_ADD10  ")
                     + QStringLiteral(" FROM %1 ").arg(table);
    m.headerTable = table;
    m.boxCount = BoxCount;
    // The three rate boxes are not set and stay -1, so CopyEmployer passes over them.
    m.employer.employer = BoxEmployer;
    m.employer.branch = BoxBranch;
    m.employer.postcode = BoxPostcode;
    m.employer.phone = BoxPhone;
    m.employer.fax = BoxFax;
    m.employer.account = BoxAccount;
    m.employer.accountBranch = BoxAccountBranch;
    m.employer.firstAddressPart = BoxFirstAddressPart;
    m.employer.address = BoxAddress;
    m.payName = BoxPayName;
    m.payPosition = BoxPayPosition;
    m.printDate = BoxPrintDate;
    m.id = BoxId;
    // The line table's name is derived from the header's: "SPS609" gives "SPS609_DETAIL".
    m.lineTable = table + QStringLiteral("_DETAIL");
    for (int label : {0, 2, 6, 45})
        m.labelCodes[label] = QStringLiteral("10035");
    m.labelCodes[19] = m.labelCodes[47] = QStringLiteral("10036");
    m.labelCodes[13] = QStringLiteral("10037");
    return m;
}

}  // namespace twinform
