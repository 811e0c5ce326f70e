// A certificate return against its certificates changed since its save:
// the notice while it is shown, the certificates read again before a print
// or an export (on this machine or another, a certificate may have changed
// since the window read them) and the refusal while the stored totals
// disagree with them, and Edit working the totals from them at once.
#include "withholding/returnwindows/CertificateReturnEditor.h"

#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"
#include "platform/vb/ScopedFlag.h"

std::optional<certreturn::ChangedReturn> CertificateReturnEditor::changesSinceSave() const
{
    // The links of the return shown were read with the grid, which lists
    // the return's own period.
    if (!m_shownLinks || !PrimaryCLS || mode() == RecordMode::SearchCriteria)
        return std::nullopt;
    if (text(BoxMonth).trimmed().toInt() != periodLists().month() || text(BoxYear).trimmed() != periodLists().year())
        return std::nullopt;
    return certreturn::ChangesSinceSave(text(BoxIncomeTotal), text(BoxTaxTotal), m_grid.lines(), m_grid.ticks(),
                                        *m_shownLinks, certreturn::StoredCertificateName);
}

void CertificateReturnEditor::showChangedNotice()
{
    // Only over a stored return as it is stored: open for change, the
    // totals follow the ticks. A line the totals cannot read shows no
    // notice: the save and the print name it themselves.
    std::optional<certreturn::ChangedReturn> changed;
    if (mode() == RecordMode::Browse)
        vb::TryStep([&] { changed = changesSinceSave(); });
    lblChanged.setCaption(changed ? certreturn::ChangedNotice(*changed) : QString());
    lblChanged.setToolTipText(changed ? certreturn::ChangedList(*changed) : QString());
    lblChanged.setVisible(changed.has_value());
}

void CertificateReturnEditor::readCertificatesAgain()
{
    if (!PrimaryCLS || isEditing() || isSearchMode())
        return;
    {
        const vb::ScopedFlag showing(m_showingPeriod);
        ShowPeriod();
    }
    reloadGrid(LineTableView::LoadedPlace::SameCell);
}

bool CertificateReturnEditor::refusedAsChanged(certreturn::Refused refused)
{
    const std::optional<certreturn::ChangedReturn> changed = changesSinceSave();
    showChangedNotice();
    if (!changed)
        return false;
    vb::MsgBox(certreturn::ChangedRefusal(*changed, m_members.formName, refused), vb::vbOKOnly + vb::vbExclamation,
               QStringLiteral("พบข้อผิดพลาด"));
    return true;
}

void CertificateReturnEditor::workTotalsAgain()
{
    // Read as the window is now open for change: the lines and links of
    // now are those the save writes over.
    {
        const vb::ScopedFlag showing(m_showingPeriod);
        ShowPeriod();
    }
    reloadGrid(LineTableView::LoadedPlace::SameCell);
    ComputeTotals();
}
