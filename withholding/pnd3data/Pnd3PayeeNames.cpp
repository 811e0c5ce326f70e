#include "withholding/pnd3data/Pnd3PayeeNames.h"

namespace {

constexpr int kSlotsPerPage = 6;
// The attachment page's one section: the whole page, one row a page.
const QString kPageSection = QStringLiteral("Section3");

}  // namespace

Pnd3PrintedName SplitPrintedName(const QString& payee)
{
    return returns::splitPrintedName(payee);
}

void showPayeeNames(reports::Report& pages)
{
    returns::showPayeeNames(pages, {kPageSection, QStringLiteral("pthname"), kSlotsPerPage, Pnd3NameObject,
                                    Pnd3SurnameObject});
}
