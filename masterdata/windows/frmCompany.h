#pragma once

#include "core/record/DataEntryForm.h"
#include "masterdata/records/DocumentTitles.h"
#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Image.h"
#include "platform/forms/SSTab.h"
#include "platform/forms/UpDown.h"

// The company window: the one Company row (profile and the settings every
// other window reads), with the printed document titles, the running-number
// era, the two logos and the paper settings, all changed with one Edit and
// written with one Save. The row comes with the database; the window only
// edits it (no Add, Delete or Search).
//
// Box i shows column i of the record (see recordSource). Boxes 0, 25, 31,
// 38 to 42 carry their columns unseen: the key, the logo names, the unused
// purchase-request prefix, the two paper positions, the era and the
// address flag are set through the lists, the logo buttons and the check
// box.
class frmCompany : public DataEntryForm {
public:
    frmCompany();

    forms::SSTab SSTab1{*this, QStringLiteral("SSTab1"), 6};
    // Office address.
    forms::CheckBox ChkSameLineAddsTel{SSTab1.Page(0), QStringLiteral("ChkSameLineAddsTel")};
    // Tax.
    forms::Frame fraApproval{SSTab1.Page(2), QStringLiteral("fraApproval")};
    forms::ControlArray<forms::CommandButton> cmdListCompType{fraApproval, QStringLiteral("cmdListCompType")};
    forms::Frame fraTaxOffice{SSTab1.Page(2), QStringLiteral("fraTaxOffice")};
    forms::Frame fraVat{SSTab1.Page(2), QStringLiteral("fraVat")};
    forms::Frame fraCertificatePrint{SSTab1.Page(2), QStringLiteral("fraCertificatePrint")};
    forms::ComboBox Combo1{fraCertificatePrint, QStringLiteral("Combo1")};
    forms::UpDown UpDown1{fraCertificatePrint, QStringLiteral("UpDown1")};
    // Documents.
    forms::Frame fraNumbering{SSTab1.Page(3), QStringLiteral("fraNumbering")};
    forms::ComboBox Combo3{fraNumbering, QStringLiteral("Combo3")};
    forms::Frame fraDocumentPaper{SSTab1.Page(3), QStringLiteral("fraDocumentPaper")};
    forms::ComboBox Combo2{fraDocumentPaper, QStringLiteral("Combo2")};
    forms::SSTab SSTapLogo{SSTab1.Page(3), QStringLiteral("SSTapLogo"), 2};
    forms::Frame fraLogo{SSTapLogo.Page(0), QStringLiteral("fraLogo")};
    forms::Image imgLogo{fraLogo, QStringLiteral("imgLogo")};
    forms::Label Label1{fraLogo, QStringLiteral("Label1")};
    forms::CommandButton Command1{fraLogo, QStringLiteral("Command1")};
    forms::CommandButton btnClearImg{fraLogo, QStringLiteral("btnClearImg")};
    forms::Frame fraChequeLogo{SSTapLogo.Page(1), QStringLiteral("fraChequeLogo")};
    forms::Image ChequeLogo{fraChequeLogo, QStringLiteral("ChequeLogo")};
    forms::Label Label18{fraChequeLogo, QStringLiteral("Label18")};
    forms::CommandButton btnImgCheque{fraChequeLogo, QStringLiteral("btnImgCheque")};
    forms::CommandButton btnClearImgCheque{fraChequeLogo, QStringLiteral("btnClearImgCheque")};
    forms::CommonDialog cdlBrowse{*this, QStringLiteral("cdlBrowse")};
    forms::CommonDialog dialogCheque{*this, QStringLiteral("dialogCheque")};
    // Provident fund.
    forms::Frame fraProvidentFund{SSTab1.Page(4), QStringLiteral("fraProvidentFund")};
    // Document titles: txtHeader(40 + i - 1) English, txtHeader(6 - i) Thai
    // for HeaderID i.
    forms::Label Label19{SSTab1.Page(5), QStringLiteral("Label19")};
    forms::Label Label21{SSTab1.Page(5), QStringLiteral("Label21")};
    forms::ControlArray<forms::Label> lblHeaderRow{SSTab1.Page(5), QStringLiteral("lblHeaderRow")};
    forms::ControlArray<forms::TextBox> txtHeader{SSTab1.Page(5), QStringLiteral("txtHeader")};
    // Hints, units and notes beside the boxes.
    forms::ControlArray<forms::Label> lblNote{*this, QStringLiteral("lblNote")};

    // The title boxes of a HeaderID (1 to 6).
    forms::TextBox& EnglishTitleBox(int headerId) { return txtHeader(39 + headerId); }
    forms::TextBox& ThaiTitleBox(int headerId) { return txtHeader(6 - headerId); }

protected:
    QString recordSource() const override;
    std::vector<vb::Variant> recordSourceParameters() const override;
    void afterLoad() override;
    bool beforeToolbarAction(RecordAction action) override;
    void afterToolbarAction(RecordAction action, bool done) override;
    void writeRelatedRows() override;

private:
    // The controls of one logo.
    struct Logo {
        forms::Image& picture;
        forms::Label& size;
        forms::CommonDialog& dialog;
        int box;
        QString filter;
        // The stored name whose picture is shown.
        QString shownName;
    };

    void layOut();
    void layOutAddress();
    void layOutSocialSecurity();
    void layOutTax();
    void layOutDocuments();
    void layOutProvidentFund();
    void layOutTitles();
    // A labelled bound box: lblName(box) beside txtFieldData(box) (a note
    // for the branch name and the employer rate).
    forms::TextBox& field(forms::Container& in, int box, const QString& caption, int left, int top,
                          int labelWidth, int boxWidth);
    forms::Label& note(forms::Container& in, const QString& caption, int left, int top, int width);
    // A paper list: "A4" at position 0, continuous paper at 1.
    void paperList(forms::Frame& in, forms::ComboBox& list);

    void txtFieldData_Change(int Index);
    void cmdListCompType_Click(int Index);
    void SelectImage(Logo& logo);
    void ClearImage(Logo& logo);
    void LoadLogos();
    // Shows the picture the logo's box names (an error is told, and the
    // picture stays empty).
    void ShowStoredLogo(Logo& logo);
    void ApplyPaperType();
    void SelectStoredPaper();

    void LoadHeaderTitles();
    void SaveHeaderTitles();
    DocumentTitles::Titles TitlesShown();
    void ShowTitles(const DocumentTitles::Titles& titles);
    void SaveRunningNumber();

    void EnableImageButtons() { switchEditControls(true); }
    void DisableImageButtons() { switchEditControls(false); }
    void switchEditControls(bool enabled);
    void EnableHeaderBoxes() { switchHeaderBoxes(true); }
    void DisableHeaderBoxes() { switchHeaderBoxes(false); }
    void switchHeaderBoxes(bool enabled);
    // Back to browsing after Save or Cancel.
    void toBrowseControls();

    Logo m_letterhead;
    Logo m_cheque;
    // The number of certificate copies as loaded and as last saved.
    QString m_storedCopies;
    // The titles and the era as stored, for Cancel.
    DocumentTitles::Titles m_storedTitles;
    int m_storedEra = 0;
};
