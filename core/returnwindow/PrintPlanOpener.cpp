/*
 * Carries out the steps of a print plan, creating viewers and filling them through the callbacks
 * of PrintFill, and hands back the viewers unshown.
 */
#include "core/returnwindow/PrintPlanOpener.h"

#include "platform/forms/FormRegistry.h"
#include "platform/vb/Error.h"

namespace returns {

std::vector<ReportViewerWindow*> OpenPrintPlan(const PrintPlan& plan, const PrintFill& fill)
{
    std::vector<ReportViewerWindow*> viewers;
    try {
        for (const PrintStepOf& s : PrintSteps(plan)) {
            switch (s.step) {
            case PrintStep::Open:
                viewers.push_back(&forms::New<ReportViewerWindow>(plan[size_t(s.row)].viewer));
                break;
            case PrintStep::FillCover:
                // PrintSteps puts a row's Open before its other steps, so back() is that row's
                // viewer.
                fill.cover(viewers.back()->Report());
                break;
            case PrintStep::BindPages:
                // The callback runs once for each row with pages, and the viewer keeps the rows.
                viewers.back()->rs = fill.pages();
                break;
            case PrintStep::PreparePages:
                if (fill.preparePages)
                    fill.preparePages(viewers.back()->Report());
                break;
            }
        }
    } catch (const vb::Error&) {
        // Unloaded newest first, before the error goes on, so the caller gets no half-filled
        // viewer.
        for (auto it = viewers.rbegin(); it != viewers.rend(); ++it)
            forms::Unload(**it);
        throw;
    }
    return viewers;
}

}  // namespace returns
