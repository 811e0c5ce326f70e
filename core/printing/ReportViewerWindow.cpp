/*
 * Shows one form in the viewer, with its caption, place, zoom and use of data taken from the row
 * of its member. The constructor opens the report, the opener fills it through Report() and may
 * set rs, and Form_Load binds the rows and starts the view. Unloading releases the report, after
 * which Report() raises an error.
 */
#include "core/printing/ReportViewerWindow.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/EscapeCloses.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QDir>

namespace {

constexpr int kObjectNotSet = 91;

// The hourglass while the viewer prepares its first view, the normal
// pointer again however that ends.
struct Hourglass {
    Hourglass() { vb::SetMousePointer(vb::vbHourglass); }
    ~Hourglass() { vb::SetMousePointer(vb::vbDefault); }
    // A copy would set the normal pointer at its own end, while the first object is still busy.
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
    // The recordset gets at least one column, even when the report names no missing field.
    if (columns.isEmpty())
        columns << QStringLiteral("id");
    for (const QString& column : columns)
        rs->Fields().Append(column, ado::adVarWChar, 255);
    rs->Open();
    return rs;
}

}  // namespace

// m_row is a reference, so the row that reportViewerRow returns must outlive the window.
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
    m_escapeCloses = EscapeCloses(*this);
}

ReportViewerWindow::~ReportViewerWindow()
{
    // As members go in reverse order, m_report is destroyed before CRViewer1, which must not keep
    // its address.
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
        // Here gReportRecordset replaces whatever the opener put in rs; if it is null, the empty
        // recordset below steps in.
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
