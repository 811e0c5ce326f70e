#pragma once

#include "core/printing/ReportViewerWindow.h"
#include "socialsecurity/window/SocialSecurityForm.h"
#include "socialsecurity/twinwindows/TwinLinesPanel.h"

// The SPS1-03/1 and SPS6-09 windows: the family's header with the lines
// tab of TwinLinesPanel, set up by the form's line layout. The lines load
// with the record shown, are cut to the blank row at Add, and are written
// in the header's transaction at Save.
class TwinLinesForm : public SocialSecurityForm {
public:
    TwinLinesPanel& linesPanel() { return m_panel; }
    const TwinLinesPanel& linesPanel() const { return m_panel; }

    qint16 CountTickedRows() const override { return m_panel.CountTickedRows(); }
    void LoadDetail();

protected:
    // Shows the viewer `open` makes; a print that cannot be made is told
    // with its reason and shows nothing.
    void showPrint(const std::function<ReportViewerWindow*()>& open);

    TwinLinesForm(SocialSecurityMembers members, const twinlines::TwinLineLayout& layout);

    void showOwnLoad() override;
    void reloadLines() override { LoadDetail(); }
    void beforeOwnAction(RecordAction action) override;
    void addOwnDefaults() override { m_panel.clearGrid(); }
    void writeLines() override;
    void afterToolbarAction(RecordAction action, bool done) override;

private:
    TwinLinesPanel m_panel;
};
