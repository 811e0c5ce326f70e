/*
 * Ties the steps of the shared header window to the lines panel, which holds the lines and does
 * the work. Loading and saving both pass the record id from the header's id box, so lines are read
 * and written under the record shown. Toolbar steps reset the panel beforehand and set the name
 * column's width afterwards.
 */
#include "socialsecurity/twinwindows/TwinLinesForm.h"

#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

TwinLinesForm::TwinLinesForm(SocialSecurityMembers members, const twinlines::TwinLineLayout& layout)
    : SocialSecurityForm(std::move(members), 5000), m_panel(Frame1, layout)
{
    Frame1.Move(120, 480, 11760, SSTab1.Height() - 600);
    Activate = [this] { m_panel.layOutHeadings(); };
    SSTab1.Click = [this](int) { m_panel.hideEditors(); };
}

void TwinLinesForm::showOwnLoad()
{
    LoadDetail();
    m_panel.FillPayeeCombo();
}

void TwinLinesForm::LoadDetail()
{
    if (isLoadingRecord())
        return;
    // Without a record there are no lines to show.
    if (!PrimaryCLS || PrimaryCLS->RecordCount() == 0) {
        m_panel.clearGrid();
        return;
    }
    // The lines as the grid reads them are what a save compares with.
    m_panel.LoadDetail(boxText(members().id), linesAsReadOfLoad());
}

void TwinLinesForm::beforeOwnAction(RecordAction)
{
    m_panel.resetForToolbar();
}

void TwinLinesForm::writeLines()
{
    m_panel.save(boxText(members().id));
}

void TwinLinesForm::afterToolbarAction(RecordAction action, bool done)
{
    // The base class goes first, so that the width is worked out from the lines the table holds
    // once its part is done.
    SocialSecurityForm::afterToolbarAction(action, done);
    m_panel.applyWidthRule();
}

void TwinLinesForm::showPrint(const std::function<ReportViewerWindow*()>& open)
{
    ReportViewerWindow* viewer = nullptr;
    try {
        viewer = open();
    } catch (const vb::Error& e) {
        // Only a vb::Error is told to the user; other exceptions pass through. The return is
        // needed because viewer is still null here.
        vb::MsgBox(QStringLiteral("พิมพ์แบบไม่ได้: ") + e.description(), vb::vbOKOnly + vb::vbExclamation,
                   QStringLiteral("พบข้อผิดพลาด"));
        return;
    }
    viewer->Show();
}
