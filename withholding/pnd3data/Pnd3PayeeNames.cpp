#include "withholding/pnd3data/Pnd3PayeeNames.h"

void showPayeeNames(reports::Report& pages)
{
    // The attachment page's one section: the whole page, one row a page.
    returns::showPayeeNames(pages, {QStringLiteral("Section3"), QStringLiteral("pthname"), 6, Pnd3NameObject,
                                    Pnd3SurnameObject});
}
