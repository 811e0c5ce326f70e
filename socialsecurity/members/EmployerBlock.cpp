/*
 * Carries the employer's details from a company row into the boxes of a form, through a callback
 * that sets one box at a time. CopyEmployer skips boxes numbered -1, so forms with different sets
 * of boxes share it. The head office is recognised by its number or its name, and its branch name
 * is then left empty, both when a form is filled and when a stored name is printed.
 */
#include "socialsecurity/members/EmployerBlock.h"

#include "core/values/modGen_Func.h"
#include "platform/ado/Recordset.h"

namespace socialsecurity {

namespace {

constexpr int kAddressParts = 10;

QString addressColumn(int n)
{
    return QStringLiteral("COMPANY_ADDR%1").arg(n);
}

bool isZeros(const QString& text)
{
    // Blanks around the zeros do not matter: " 00000 " is zeros, while "00001" and an empty text
    // are not.
    const QString t = text.trimmed();
    return !t.isEmpty() && t.count(QLatin1Char('0')) == t.size();
}

bool namesHeadOffice(const QString& name)
{
    return name.contains(QStringLiteral("สำนักงานใหญ่"))
        || name.contains(QStringLiteral("head office"), Qt::CaseInsensitive);
}

}  // namespace

bool IsHeadOffice(const QString& branchNumber, const QString& branchName)
{
    return isZeros(branchNumber) || namesHeadOffice(branchName);
}

QString EmployerBranchName(const QString& branchNumber, const QString& branchName)
{
    return IsHeadOffice(branchNumber, branchName) ? QString() : branchName;
}

QString PrintedBranchName(const QString& stored)
{
    // A stored text may be a number or a name, so the one value is put to both tests.
    return isZeros(stored) || namesHeadOffice(stored) ? QString() : stored;
}

QString JoinEmployerAddress(const QStringList& parts)
{
    QString joined;
    for (const QString& part : parts) {
        // Empty parts add no blank, and the blank comes before each part, so "12", "" and "Road"
        // give " 12 Road" with a leading blank.
        if (!part.isEmpty())
            joined += QLatin1Char(' ') + part;
    }
    return joined;
}

void CopyEmployer(const ado::Recordset& company, const EmployerBoxes& boxes,
                  const std::function<void(int box, const QString& text)>& setBox)
{
    // The column is read only when the form has the box, so a row need not hold columns for boxes
    // the form lacks.
    const auto copy = [&](int box, const char* column) {
        if (box >= 0)
            setBox(box, NullToEmpty(company.value(QString::fromLatin1(column))));
    };
    copy(boxes.employer, "COMPANY_NAME");
    if (boxes.branch >= 0) {
        // The BRANCH column is looked up first because the row may lack it; the branch name is
        // then empty.
        const int name = company.fieldIndex(QStringLiteral("BRANCH"));
        setBox(boxes.branch, EmployerBranchName(NullToEmpty(company.value(QStringLiteral("COMPANY_BRANCH"))),
                                                name >= 0 ? NullToEmpty(company.value(name)) : QString()));
    }
    copy(boxes.postcode, "COMPANY_POSTCODE");
    copy(boxes.phone, "COMPANY_PHONE");
    copy(boxes.fax, "COMPANY_FAX");
    copy(boxes.account, "BOOKBANK");
    copy(boxes.accountBranch, "BOOKBRANCH");
    copy(boxes.rate, "PSP_RATE");
    copy(boxes.insuredRate, "PSP_RATE2");
    copy(boxes.employerRate, "PSP_RATE_COMPANY");
    QStringList parts;
    // The parts are read even when the form has no box for them, since the joined address needs
    // them. With the first box at 12, COMPANY_ADDR1 goes to box 12 and COMPANY_ADDR10 to box 21.
    for (int n = 1; n <= kAddressParts; ++n) {
        const QString part = NullToEmpty(company.value(addressColumn(n)));
        parts << part;
        if (boxes.firstAddressPart >= 0)
            setBox(boxes.firstAddressPart + n - 1, part);
    }
    if (boxes.address >= 0)
        setBox(boxes.address, JoinEmployerAddress(parts));
}

}  // namespace socialsecurity
