/*
 * Holds one fixed table of viewer settings and hands out its rows by enum value. Two small helpers
 * build the rows: the first fills in the texts and flags, the second overrides the window's place
 * on a row already built. The table is made at the first lookup and shared by all later ones, and
 * the enum value is itself the index, so the enum and the table must change together.
 */
#include "core/returns/ReportViewerMember.h"

#include <array>

namespace {

// The place is left out of the initializer, so a row not passed to placedViewer keeps the struct's
// defaults: 0, 0, 11595 by 7080. Captions are Thai and are decoded as UTF-8; window and file names
// are plain ASCII.
ReportViewerRow viewerRow(const char* name, const char* caption, const char* file, bool pages, int zoom = 100,
                    bool maximized = false, bool takesReportRecordset = false)
{
    return {QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(file), pages, zoom, maximized,
            takesReportRecordset};
}

// A social-security viewer opens at its own place and size.
ReportViewerRow placedViewer(ReportViewerRow r, int left, int top, int width, int height)
{
    // The PND2 and PND2K rows pass through here too. Units are twips, 15 to a pixel at 96 dpi, so
    // 11595 by 7080 is 773 by 472 pixels.
    r.left = left;
    r.top = top;
    r.width = width;
    r.height = height;
    return r;
}

// Names for the `pages` argument, so that a table row reads as a cover or as bound pages instead
// of a bare bool.
constexpr bool kViewerCover = false;
constexpr bool kViewerPages = true;

// The size is written out by hand: an extra row fails to compile, but a forgotten one leaves an
// empty last row and shifts each member after the gap onto its neighbour's layout. Add a member
// and its row at the same position and raise both 17s.
const std::array<ReportViewerRow, 17>& viewerRows()
{
    // In the order of ReportViewerMember.
    static const std::array<ReportViewerRow, 17> table = {
        viewerRow("frmPrintPND3Head", "พิมพ์ใบ ภ.ง.ด 3 ส่วนใบประหน้า : รายเดือน", "reportpnd3head.rpt", kViewerCover),
        viewerRow("frmPrintPND3Detail", "พิมพ์ใบ ภ.ง.ด 3 ส่วนใบรายละเอียด : รายเดือน", "reportpnd3detail.rpt", kViewerPages),
        viewerRow("frmPrintPND54", "พิมพ์ใบ ภ.ง.ด 54", "reportpnd54.rpt", kViewerCover),
        viewerRow("frmPrintPND53", "พิมพ์ใบ ภ.ง.ด 53 รายเดือน", "reportpnd53.rpt", kViewerPages),
        viewerRow("frmPrintPND1Head", "พิมพ์ใบ ภ.ง.ด 1 ส่วนใบประหน้า : รายเดือน", "reportpnd1head.rpt", kViewerCover),
        viewerRow("frmPrintPND1Detail", "พิมพ์ใบ ภ.ง.ด 1 ส่วนใบรายละเอียด : รายเดือน", "reportpnd1detail.rpt", kViewerPages),
        viewerRow("frmPrintPND1KHead", "พิมพ์ใบ ภ.ง.ด 1ก ส่วนใบประหน้า : รายปี", "reportpnd1khead.rpt", kViewerCover),
        viewerRow("frmPrintPND1KDetail", "พิมพ์ใบ ภ.ง.ด 1ก ส่วนใบรายละเอียด : รายปี", "reportpnd1kdetail.rpt", kViewerPages),
        placedViewer(viewerRow("frmPrintPND2Head", "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบประหน้า : รายเดือน", "reportpnd2head.rpt", kViewerCover),
               60, 345, 11595, 7080),
        placedViewer(viewerRow("frmPrintPND2Detail", "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบรายละเอียด : รายเดือน", "reportpnd2detail.rpt", kViewerPages),
               60, 345, 11595, 7080),
        placedViewer(viewerRow("frmPrintPND2KHead", "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบประหน้า : รายปี", "reportpnd2khead.rpt", kViewerCover),
               60, 345, 11595, 7080),
        placedViewer(viewerRow("frmPrintPND2KDetail", "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบรายละเอียด : รายปี", "reportpnd2kdetail.rpt",
                      kViewerPages),
               60, 345, 11595, 7080),
        placedViewer(viewerRow("frmPrintSPS110Head", "พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 1",
                   "reportsps110head.rpt", kViewerCover, 86),
               60, 345, 11595, 7080),
        placedViewer(viewerRow("frmPrintSPS110Detail", "พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 2",
                   "reportsps110detail.rpt", kViewerPages, 86),
               60, 345, 11595, 7080),
        placedViewer(viewerRow("frmPrintSPS1031",
                   "พิมพ์แบบขึ้นทะเบียนผู้ประกันตนสำหรับผู้เคยยื่นแบบขึ้นทะเบียนผู้ประกันตน : สปส. 1-03/1",
                   "reportsps1031.rpt", kViewerPages, 85, true),
               60, 375, 4680, 3165),
        placedViewer(viewerRow("frmPrintSPS609", "พิมพ์หนังสือแจ้งการลาออกของผู้ประกันตน : สปส. 6-09", "reportsps609.rpt",
                   kViewerPages, 85, true),
               60, 375, 4680, 3165),
        viewerRow("frmPrintPP30", "พิมพ์ใบรายงานภาษีขาย", "reportpp30.rpt", kViewerPages, 100, true, true),
    };
    return table;
}

}  // namespace

const ReportViewerRow& reportViewerRow(ReportViewerMember member)
{
    // frmPrintPND53 has the value 3 and so gets the fourth row, "reportpnd53.rpt". at() throws for
    // a value outside the table, and the reference returned stays valid while the program runs.
    return viewerRows().at(size_t(member));
}
