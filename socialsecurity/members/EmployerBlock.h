#pragma once

#include <QString>
#include <QStringList>

#include <functional>

namespace ado {
class Recordset;
}

namespace socialsecurity {

// The boxes of a social-security form that keep the employer's copy of the
// company profile; -1 for a box the form does not have.
struct EmployerBoxes {
    int employer = -1;         // PUHARK
    int branch = -1;           // PUHARK_BRANCH, the branch's name
    int postcode = -1;         // PUHARK_POSTCODE
    int phone = -1;            // PUHARK_TEL
    int fax = -1;              // PUHARK_FAX
    int account = -1;          // PUHARK_BOOKBANK
    int accountBranch = -1;    // PUHARK_BOOKBRANCH
    int rate = -1;             // PUHARK_PSP_RATE
    int insuredRate = -1;      // PUHARK_PSP_RATE2
    int employerRate = -1;     // PUHARK_PSP_RATE_COMPANY
    int firstAddressPart = -1; // PUHARK_ADD1, the nine others following
    int address = -1;          // PUHARK_ADDR, the parts joined
};

// The address parts on one line: each part that holds text after one
// blank, as stored (nothing trimmed, no labels); empty without parts.
QString JoinEmployerAddress(const QStringList& parts);

// The head office: a branch number of zeros ("00000"), or a branch name
// that says so ("สาขาสำนักงานใหญ่", "สำนักงานใหญ่").
bool IsHeadOffice(const QString& branchNumber, const QString& branchName);

// The branch as the forms name it ("ชื่อสาขา"): the company's branch name,
// empty for the head office.
QString EmployerBranchName(const QString& branchNumber, const QString& branchName);

// The branch name a form prints: empty for the head office, which a form
// stored before it held the name may hold as its number ("00000").
QString PrintedBranchName(const QString& stored);

// Copies the company row's employer details into the boxes, in the form's
// order: name, branch name (from BRANCH, empty for the head office),
// postcode, phone, fax, account and its branch, the rates, the address
// parts, last the joined address. A Null column gives empty text; a number
// its plain text.
void CopyEmployer(const ado::Recordset& company, const EmployerBoxes& boxes,
                  const std::function<void(int box, const QString& text)>& setBox);

}  // namespace socialsecurity
