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
    // The room between "ห้องเลขที่" and "ชั้นที่" and a payee's one line of
    // 114 mm take the room number and the whole address drawn narrower.
    pnd3test::expectWholeAndClearBut(shown[0]->Report(), "PND3 cover", {});
    pnd3test::expectWholeAndClearBut(shown[1]->Report(), "PND3 attachment", {});
}

// The agent that files for the company, holding the real company's values
// with an office tower's building, fills the cover: its name and every
// address part print whole there too.
TEST_F(Pnd3OnPaper, TheCoverOfAnAgentWithTheRealCompanysValuesPrintsWholeAndClear)
{
    useShippedLayout(QStringLiteral("reportpnd3head.rpt"));
    useShippedLayout(QStringLiteral("reportpnd3detail.rpt"));
    storeRealPayees("P3", 2, true);
    const std::vector<ReportViewerWindow*> shown = printNewReturn(pnd3(), true);
    ASSERT_EQ(shown.size(), 2u);
    reports::Report& cover = shown[0]->Report();
    pnd3test::expectAgentOnCover(cover);
    pnd3test::expectWholeAndClearBut(cover, "PND3 cover", {});
}
