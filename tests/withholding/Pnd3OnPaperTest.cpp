// The PND3 return of a real company, printed through its window on the
// shipped layouts: every value of the cover and of the attachment page
// prints whole, at 7 points or more, off the form's own print, but what
// the blank has no room for.

#include "Pnd3RealCompany.h"

#include "platform/reports/Report.h"

namespace {

struct Pnd3OnPaper : pnd3test::RealCompanyFixture {};

}  // namespace

TEST_F(Pnd3OnPaper, TheRealCompanysReturnPrintsWholeAndClear)
{
    useShippedLayout(QStringLiteral("reportpnd3head.rpt"));
    useShippedLayout(QStringLiteral("reportpnd3detail.rpt"));
    storeRealPayees("P3", 6);
    const std::vector<ReportViewerWindow*> shown = printNewReturn(pnd3());
    ASSERT_EQ(shown.size(), 2u);
    ASSERT_EQ(shown[1]->Report().pageCount(), 1);
    // The room number takes 8.7 mm at 7 points, the cover's room between
    // "ห้องเลขที่" and "ชั้นที่" 7.7 mm; the address 162 mm, a payee's row
    // one line of 114 mm, its dots under it and its rule close below.
    pnd3test::expectWholeAndClearBut(shown[0]->Report(), "PND3 cover", {realcompany::kRoom});
    pnd3test::expectWholeAndClearBut(shown[1]->Report(), "PND3 attachment", {realcompany::oneLineAddress()});
}
