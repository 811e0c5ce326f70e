// A return's print plan as the steps it runs: which viewer opens, and
// which gets the cover and which the pages, in what order.
#include "core/returns/ReturnPrintPlan.h"

#include <gtest/gtest.h>

using returns::PrintPart;
using returns::PrintStep;
using returns::PrintStepOf;

// Steps come in plan order, viewer by viewer: each is opened before it is filled, and its cover
// comes before its pages.
TEST(ReturnPrintPlan, EachViewerIsOpenedAndFilledByItsPart)
{
    struct Case {
        const char* name;
        returns::PrintPlan plan;
        // The number in each step is the viewer's place in the plan: with PND3, 0 is the cover
        // viewer and 1 the pages viewer.
        std::vector<PrintStepOf> steps;
    } cases[] = {
        {"a cover viewer and a pages viewer (PND3)",
         {{ReportViewerMember::frmPrintPND3Head, PrintPart::Cover},
          {ReportViewerMember::frmPrintPND3Detail, PrintPart::Pages}},
         {{0, PrintStep::Open}, {0, PrintStep::FillCover}, {1, PrintStep::Open}, {1, PrintStep::BindPages},
          {1, PrintStep::PreparePages}}},
        {"one viewer with the cover and the pages",
         {{ReportViewerMember::frmPrintPND53, PrintPart::CoverAndPages}},
         {{0, PrintStep::Open}, {0, PrintStep::FillCover}, {0, PrintStep::BindPages},
          {0, PrintStep::PreparePages}}},
        {"a cover alone", {{ReportViewerMember::frmPrintPND54, PrintPart::Cover}},
         {{0, PrintStep::Open}, {0, PrintStep::FillCover}}},
        {"nothing to print", {}, {}},
    };
    // The whole lists are compared, so a missing, extra or misplaced step fails, and an empty plan
    // must give no steps.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(returns::PrintSteps(c.plan), c.steps);
    }
}
