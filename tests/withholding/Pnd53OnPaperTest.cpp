// The PND53 return of a real company, printed through its window on the
// shipped layout: every value of the cover and of the attachment page
// prints whole, at 7 points or more, off the form's own print, but what
// the blank has no room for.

#include "Pnd3RealCompany.h"

#include "platform/reports/Report.h"
#include "withholding/pnd53/frmPND53.h"

namespace {

struct Pnd53OnPaper : pnd3test::RealCompanyFixture {
    frmPND53& pnd53() { return shownWindow<frmPND53>(); }
};

}  // namespace

TEST_F(Pnd53OnPaper, TheRealCompanysReturnPrintsWholeAndClear)
{
    useShippedLayout(QStringLiteral("reportpnd53.rpt"));
    storeRealPayees("P53", 7);
    const std::vector<ReportViewerWindow*> shown = printNewReturn(pnd53());
    ASSERT_EQ(shown.size(), 1u);
    ASSERT_EQ(shown[0]->Report().pageCount(), 2);
    // The room number prints drawn narrower; the whole address needs 97.5 mm
    // at 7 points and 60 %, a seventh of the attachment's body one line of
    // 92 mm under the payee's id and name, ended by its column's rule (the
    // payee window refuses it there, taking the address from the house
    // number on).
    pnd3test::expectWholeAndClearBut(shown[0]->Report(), "PND53", {realcompany::oneLineAddress()});
}

// The agent that files for the company, holding the real company's values
// with an office tower's building, fills the cover: its name and every
// address part print whole there too.
TEST_F(Pnd53OnPaper, TheCoverOfAnAgentWithTheRealCompanysValuesPrintsWholeAndClear)
{
    useShippedLayout(QStringLiteral("reportpnd53.rpt"));
    storeRealPayees("P53", 2, true);
    const std::vector<ReportViewerWindow*> shown = printNewReturn(pnd53(), true);
    ASSERT_EQ(shown.size(), 1u);
    reports::Report& form = shown[0]->Report();
    pnd3test::expectAgentOnCover(form);
    // The attachment page's payee address is the one the blank has no room for.
    pnd3test::expectWholeAndClearBut(form, "PND53", {realcompany::oneLineAddress()});
}
