#include "core/printing/ReportViewerWindow.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QDir>

#include <array>

namespace {

constexpr int kObjectNotSet = 91;

using M = ReportViewerMember;

ReportViewerRow row(const char* name, const char* caption, const char* file, bool pages, int zoom = 100,
                    bool maximized = false, bool takesReportRecordset = false)
{
    return {QString::fromLatin1(name), QString::fromUtf8(caption), QString::fromLatin1(file), pages, zoom, maximized,
            takesReportRecordset};
}

// A social-security viewer opens at its own place and size.
ReportViewerRow placed(ReportViewerRow r, int left, int top, int width, int height)
{
    r.left = left;
    r.top = top;
    r.width = width;
    r.height = height;
    return r;
}

constexpr bool kCover = false;
constexpr bool kPages = true;

const std::array<ReportViewerRow, 17>& rows()
{
    // In the order of ReportViewerMember.
    static const std::array<ReportViewerRow, 17> table = {
        row("frmPrintPND3Head", "พิมพ์ใบ ภ.ง.ด 3 ส่วนใบประหน้า : รายเดือน", "reportpnd3head.rpt", kCover),
        row("frmPrintPND3Detail", "พิมพ์ใบ ภ.ง.ด 3 ส่วนใบรายละเอียด : รายเดือน", "reportpnd3detail.rpt", kPages),
        row("frmPrintPND54", "พิมพ์ใบ ภ.ง.ด 54", "reportpnd54.rpt", kCover),
        row("frmPrintPND53", "พิมพ์ใบ ภ.ง.ด 53 รายเดือน", "reportpnd53.rpt", kPages),
        row("frmPrintPND1Head", "พิมพ์ใบ ภ.ง.ด 1 ส่วนใบประหน้า : รายเดือน", "reportpnd1head.rpt", kCover),
        row("frmPrintPND1Detail", "พิมพ์ใบ ภ.ง.ด 1 ส่วนใบรายละเอียด : รายเดือน", "reportpnd1detail.rpt", kPages),
        row("frmPrintPND1KHead", "พิมพ์ใบ ภ.ง.ด 1ก ส่วนใบประหน้า : รายปี", "reportpnd1khead.rpt", kCover),
        row("frmPrintPND1KDetail", "พิมพ์ใบ ภ.ง.ด 1ก ส่วนใบรายละเอียด : รายปี", "reportpnd1kdetail.rpt", kPages),
        placed(row("frmPrintPND2Head", "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบประหน้า : รายเดือน", "reportpnd2head.rpt", kCover),
               60, 345, 11595, 7080),
        placed(row("frmPrintPND2Detail", "พิมพ์ใบ ภ.ง.ด 2 ส่วนใบรายละเอียด : รายเดือน", "reportpnd2detail.rpt", kPages),
               60, 345, 11595, 7080),
        placed(row("frmPrintPND2KHead", "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบประหน้า : รายปี", "reportpnd2khead.rpt", kCover),
               60, 345, 11595, 7080),
        placed(row("frmPrintPND2KDetail", "พิมพ์ใบ ภ.ง.ด 2ก ส่วนใบรายละเอียด : รายปี", "reportpnd2kdetail.rpt",
                      kPages),
               60, 345, 11595, 7080),
        placed(row("frmPrintSPS110Head", "พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 1",
                   "reportsps110head.rpt", kCover, 86),
               60, 345, 11595, 7080),
        placed(row("frmPrintSPS110Detail", "พิมพ์แบบรายการแสดงการส่งเงินสมทบ : สปส.1-10 ส่วนที่ 2",
                   "reportsps110detail.rpt", kPages, 86),
               60, 345, 11595, 7080),
        placed(row("frmPrintSPS1031",
                   "พิมพ์แบบขึ้นทะเบียนผู้ประกันตนสำหรับผู้เคยยื่นแบบขึ้นทะเบียนผู้ประกันตน : สปส. 1-03/1",
                   "reportsps1031.rpt", kPages, 85, true),
               60, 375, 4680, 3165),
        placed(row("frmPrintSPS609", "พิมพ์หนังสือแจ้งการลาออกของผู้ประกันตน : สปส. 6-09", "reportsps609.rpt",
                   kPages, 85, true),
               60, 375, 4680, 3165),
        row("frmPrintPP30", "พิมพ์ใบรายงานภาษีขาย", "reportpp30.rpt", kPages, 100, true, true),
    };
    return table;
}

// The hourglass while the viewer prepares its first view, the normal
// pointer again however that ends.
struct Hourglass {
    Hourglass() { vb::SetMousePointer(vb::vbHourglass); }
    ~Hourglass() { vb::SetMousePointer(vb::vbDefault); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;
};

// No rows, with the columns the layout binds: the report prints its
// layout with every field empty.
std::shared_ptr<ado::Recordset> emptyRecordset(const reports::Report& report)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    QStringList columns = report.missingFields();
    if (columns.isEmpty())
        columns << QStringLiteral("id");
    for (const QString& column : columns)
        rs->Fields().Append(column, ado::adVarWChar, 255);
    rs->Open();
    return rs;
}

}  // namespace

const ReportViewerRow& reportViewerRow(ReportViewerMember member)
{
    return rows().at(size_t(member));
}

ReportViewerWindow::ReportViewerWindow(ReportViewerMember member)
    : Form(reportViewerRow(member).windowName), m_row(reportViewerRow(member))
{
    setMDIChild(true);
    setCaption(m_row.caption);
    Move(m_row.left, m_row.top, m_row.width, m_row.height);
    if (m_row.maximized)
        setWindowState(forms::vbMaximized);
    // The layout opens now: a missing or unreadable file stops the print
    // before anything is filled or shown.
    m_report = reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/") + m_row.layoutFile));
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int& Cancel) { Form_Unload(Cancel); };
}

ReportViewerWindow::~ReportViewerWindow()
{
    CRViewer1.setReportSource(nullptr);
}

reports::Report& ReportViewerWindow::Report()
{
    if (!m_report)
        vb::Raise(kObjectNotSet, QStringLiteral("The report of %1 was released when it closed").arg(m_row.windowName));
    return *m_report;
}

void ReportViewerWindow::Form_Load()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    reports::Report& report = Report();
    if (m_row.pages) {
        if (m_row.takesReportRecordset)
            rs = gReportRecordset;
        if (!rs)
            rs = emptyRecordset(report);
        report.SetDataSource(rs);
    }
    {
        const Hourglass busy;
        CRViewer1.setReportSource(&report);
        CRViewer1.ViewReport();
    }
    CRViewer1.Zoom(m_row.zoom);
}

void ReportViewerWindow::Form_Resize()
{
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void ReportViewerWindow::Form_Unload(int&)
{
    CRViewer1.setReportSource(nullptr);
    m_report.reset();
}
