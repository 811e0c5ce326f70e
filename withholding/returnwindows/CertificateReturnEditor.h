#pragma once

#include "core/data/LinesAsRead.h"
#include "core/returnwindow/ReturnWindow.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/SSTab.h"
#include "withholding/returns/CertificateReturnBoxes.h"
#include "withholding/returns/ChangedCertificates.h"
#include "withholding/returnwindows/CertificateGrid.h"
#include "withholding/returns/CertificateReturnMembers.h"
#include "withholding/returns/ReturnFormFit.h"
#include "withholding/returns/ReturnLinks.h"

#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ado {
class Recordset;
}

// A monthly withholding-tax return assembled from issued certificates:
// the return's header (period, withholder, filing kind, section, signer,
// filing date, the four totals) bound to txtFieldData(0..33), and the
// certificate grid listing every income line of the period's certificates
// of the withholder, in which the user ticks the certificates the return
// files. The PND3 and PND53 returns are this window with their
// CertificateReturnMembers.
//
// The ticks are the return's links (PND_DETAIL): a save writes the header
// and makes its links exactly the ticked certificates in one transaction;
// a delete removes both together. The ticks change, and the totals follow
// them, while the return is open for change (added, edited, or found by a
// search, which Save writes back), and a save writes them as the ticks give
// them; of the four, only the surcharge is typed. Print fills the viewers
// of the members' print plan (the cover by name, the attachment pages from
// the ticks); the export writes the online-filing file from the same pages.
//
// A certificate the return holds may change after the save (its tax typed
// over, here or on another machine): the stored totals then disagree with
// the certificates' lines. A return shown so carries a notice naming the
// certificates that moved; its print and its export read the certificates
// again and are refused while they disagree (the cover and the attachment
// pages, the file and the stored return, would differ); Edit reads them
// again and works the totals from them at once, for Save to keep.
class CertificateReturnEditor : public ReturnWindow, public CertificateReturnBoxes {
public:
    forms::Adodc Adodc2{*this, QStringLiteral("Adodc2")};  // the signers (EMPLOYEE)
    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 1};
    forms::Frame FrameWithholderKind{SSTab1.Page(0), QStringLiteral("FrameWithholderKind")};
    forms::Frame FrameWithholder{SSTab1.Page(0), QStringLiteral("FrameWithholder")};
    forms::Label Label2{SSTab1.Page(0), QStringLiteral("Label2")};
    forms::Frame FrameFiling{SSTab1.Page(0), QStringLiteral("FrameFiling")};
    forms::Frame FrameSection{SSTab1.Page(0), QStringLiteral("FrameSection")};
    forms::Frame FramePeriod{SSTab1.Page(0), QStringLiteral("FramePeriod")};
    forms::Label lblMonth{FramePeriod, QStringLiteral("lblMonth")};
    forms::Label lblYear{FramePeriod, QStringLiteral("lblYear")};
    forms::ControlArray<forms::ComboBox> CboField{FramePeriod, QStringLiteral("CboField")};
    forms::Frame FrameDate{SSTab1.Page(0), QStringLiteral("FrameDate")};
    forms::Frame FramePayer{SSTab1.Page(0), QStringLiteral("FramePayer")};
    forms::Label lblPayPerson{FramePayer, QStringLiteral("lblPayPerson")};
    forms::DataCombo DcboPayPerson{FramePayer, QStringLiteral("DcboPayPerson")};
    forms::ControlArray<forms::CommandButton> CmdField{SSTab1.Page(0), QStringLiteral("CmdField")};
    forms::ControlArray<forms::OptionButton> radioField{SSTab1.Page(0), QStringLiteral("radioField")};
    forms::Frame Frame1{SSTab1.Page(0), QStringLiteral("Frame1")};
    forms::Label Label1{Frame1, QStringLiteral("Label1")};
    forms::Label SelectAll{Frame1, QStringLiteral("SelectAll")};
    forms::Label ClearAll{Frame1, QStringLiteral("ClearAll")};
    forms::FlexGrid MSHFlexGrid1{Frame1, QStringLiteral("MSHFlexGrid1")};
    forms::CommandButton CommandExport{SSTab1.Page(0), QStringLiteral("CommandExport")};
    // The notice of a return whose certificates changed since its save.
    forms::Label lblChanged{SSTab1.Page(0), QStringLiteral("lblChanged")};
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
    // The stored values the options, the period and the withholder show.
    forms::Frame fraHidden{*this, QStringLiteral("fraHidden")};

    const CertificateReturnMembers& members() const { return m_members; }

    // Window state. True while the window loads, and while code puts a
    // record's period into the lists: the grid is not reloaded and the
    // totals are not recomputed meanwhile.
    bool isLoading() const { return m_showingPeriod || loadUnderWay(); }
    qint16 tickedCount = 0;
    // The rest of the window's state is the controller's mode, read here:
    // search criteria are being typed (a pick in the period lists keeps the
    // grid);
    bool isSearchMode() const;
    // the return is open for change (added, edited, or found by a search):
    // the totals follow the ticks;
    bool isEditing() const;
    // the return shown is being edited rather than added: Save keeps its ID.
    bool isEditPressed() const;

    void setEnableControl(bool enabled) override;

    // The period.
    void PrepareData();
    void ShowPeriod();
    // The withholder.
    void LoadCompanyAsWithholder();
    void LoadAgentAsWithholder(const QString& code);
    // The grid.
    void LoadCertificates();
    void clearGrid();
    // The grid filled; lines read again (`place` SameCell) keep the cell
    // they were on.
    void setGridOperation(LineTableView::LoadedPlace place = LineTableView::LoadedPlace::LastCell);
    // Ticks or unticks the row's certificate; only while the return is open
    // for change (added, edited, or found by a search).
    void ToggleTick(int row);
    qint16 CountTickedRows() const;
    // The listed certificates' lines and ticks.
    const CertificateGrid& certificateGrid() const { return m_grid; }
    // The totals.
    void ClearTotals();
    void ComputeTotals();
    void CountTickedPayees();
    // The links of the return shown, as its ticks give them.
    void SaveDetailLinks();
    // Printing and the export.
    std::shared_ptr<ado::Recordset> createRecordset();
    void printReturn() override;
    void ExportReturn();
    // The return shown against its certificates as the grid holds them:
    // nothing when its totals agree with the ticks (or no return's links
    // are shown: search criteria, the lists on another period). Open for
    // change, the totals follow the ticks and agree once worked.
    std::optional<certreturn::ChangedReturn> changesSinceSave() const;

protected:
    explicit CertificateReturnEditor(CertificateReturnMembers members);

    QString recordSource() const override;
    void beforeLoad() override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void recordShown() override;
    void editingChanged(bool editing) override;
    void writeRelatedRows() override;
    void deleteRelatedRows() override;

private:
    // Changes the marks by `change`, then the totals; totals that refuse
    // take the change back and raise their refusal.
    void changeMarks(const std::function<void()>& change);
    // Layout (CertificateReturnEditorLayout.cpp).
    void layOut();
    void layOutWithholder();
    void layOutFiling();
    void layOutPeriodAndSigner();
    void layOutCertificates();
    void wireEvents();

    QString text(int box) const { return boxText(box); }
    void setText(int box, const QString& value) { setBoxText(box, value); }
    WithholderKind withholderKind() const;
    RecordMode mode() const { return PrimaryCLS ? PrimaryCLS->mode() : RecordMode::Browse; }
    void copyPeriod();
    // The record's period shown in the lists, then its certificates and
    // links in the grid; its stored totals stay.
    void refreshPeriod();
    // The grid filled for the period, the withholder and the links shown,
    // its first line's date current; read again (SameCell), the grid keeps
    // its cell. The notice follows.
    void reloadGrid(LineTableView::LoadedPlace place = LineTableView::LoadedPlace::LastCell);
    // Changes since the save (CertificateReturnChanges.cpp). The stored
    // return's period and certificates read again into the grid, on its
    // cell; only while the return is not open for change.
    void readCertificatesAgain();
    // The notice shown, with the certificates that moved, or hidden.
    void showChangedNotice();
    // Before a print or an export (the certificates read again): a return
    // whose totals disagree with them is refused with the message naming
    // them. True when refused.
    bool refusedAsChanged(certreturn::Refused refused);
    // At Edit: the certificates read again and the totals worked from them.
    void workTotalsAgain();
    bool saveChecks();
    void defaultsOfNewReturn();
    // The entries of the attachment pages from the ticks: one a slot, a
    // certificate of more lines than a slot holds going on in the next.
    std::vector<returns::AttachmentEntry> pageEntries() const;
    // Their page rows, with what every page repeats from the boxes.
    std::shared_ptr<ado::Recordset> pagesOf(const std::vector<returns::AttachmentEntry>& entries) const;
    // The ticked certificates with the income and tax each gives the totals.
    std::vector<ReturnLinks::Linking> tickedLinkings() const;
    // The marks change, and the totals follow them, only while the return is
    // open for change; the grid and its two links are enabled just then.
    bool marksOpen() const { return PrimaryCLS && isEditing(); }
    void showMarksOpen();
    // A cover object's text: the count of entries and of pages, or the box
    // of `source`.
    QString coverValue(const QString& source, int entries, int pages) const;
    // The refusal of the first amount the return's forms cannot print
    // whole: each ticked certificate's lines and each page's sums on the
    // attachment pages, then the cover's totals as the boxes hold them;
    // empty when all fit. The cover `cover` alone for the amounts `textOf`
    // gives its boxes (nothing: that box is passed over).
    QString printedAmountRefusal() const;
    QString coverAmountRefusal(const ReturnFormFit& cover,
                               const std::function<std::optional<QString>(int box)>& textOf) const;
    // A surcharge typed that the cover cannot print is refused: the box
    // takes back the amount it held when it was entered.
    void refuseOversizedSurcharge();

    void Form_Activate();
    void CboField_Click(int Index);
    void CmdField_Click(int Index);
    void radioField_Click(int Index);
    void txtFieldData_Change(int Index);
    void txtFieldData_KeyPress(int Index, int& KeyAscii);
    void txtFieldData_LostFocus(int Index);
    void DcboPayPerson_Change();
    void SSTab1_Click(int PreviousTab);
    void SelectAll_Click();
    void ClearAll_Click();
    void MSHFlexGrid1_KeyPress(int& KeyAscii);
    void MSHFlexGrid1_MouseDown(int Button, int Shift, float X, float Y);

    const CertificateReturnMembers m_members;
    CertificateGrid m_grid;
    ReturnLinks m_links;
    // The links of the return shown, as read when it was shown: a save or
    // delete over links another machine changed since is refused.
    LinesAsRead m_linksAsRead;
    // The link rows of the return shown, as read with the grid; none until
    // a fill read them.
    std::optional<std::vector<ReturnLinks::Link>> m_shownLinks;
    // A save under way: the return's ID and the certificates ticked, for
    // the links written in the record's transaction.
    struct PendingLinks {
        qint32 returnId = 0;
    };
    // Raised while a record's period is put into the lists.
    bool m_showingPeriod = false;
    std::optional<PendingLinks> m_pendingLinks;
    bool m_wroteLinks = false;
    // The surcharge box's text when it was last entered.
    std::optional<QString> m_enteredSurcharge;
};
