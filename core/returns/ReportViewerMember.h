#pragma once

#include <QString>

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

// What the viewer of a member opens and how it shows: its window name,
// caption and layout file, and its place.
struct ReportViewerRow {
    QString windowName;  // "frmPrintPND3Head"
    QString caption;
    QString layoutFile;  // in the program folder's Report folder
    bool pages;          // bound to `rs`; a cover shows only what its opener wrote
    int zoom;
    bool maximized;
    // PP30 takes its pages from gReportRecordset when it loads.
    bool takesReportRecordset = false;
    // Where the window opens, in twips (its restored place when maximized).
    int left = 0;
    int top = 0;
    int width = 11595;
    int height = 7080;
};

const ReportViewerRow& reportViewerRow(ReportViewerMember member);
