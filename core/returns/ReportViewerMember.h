#pragma once

// The official-form viewers of the returns and the social-security forms:
// one window, every member a row of data.
enum class ReportViewerMember {
    frmPrintPND3Head,
    frmPrintPND3Detail,
    frmPrintPND54,
    frmPrintPND53,
    frmPrintPND1Head,
    frmPrintPND1Detail,
    frmPrintPND1KHead,
    frmPrintPND1KDetail,
    frmPrintPND2Head,
    frmPrintPND2Detail,
    frmPrintPND2KHead,
    frmPrintPND2KDetail,
    frmPrintSPS110Head,
    frmPrintSPS110Detail,
    frmPrintSPS1031,
    frmPrintSPS609,
    frmPrintPP30,
};
