/*
 * Shows a report in the viewer over the recordset found in gReportRecordset. A window not yet
 * loaded gets there through Show and Form_Load, an open one directly, and both paths meet in
 * bindPrintData, which takes the recordset, gets the report, fills its texts and hands it to the
 * viewer. The logo comes later, from a hook run as its section is formatted. The viewer is given
 * only the report's address, so it is detached before the report is released.
 */
#include "core/printing/PrintPreviewWindow.h"

#include "core/globals/sysGlobal.h"
#include "core/printing/EscapeCloses.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/MDIForm.h"
#include "platform/os/Screen.h"
#include "platform/reports/Report.h"
#include "platform/vb/Error.h"
#include "platform/vb/Runtime.h"

#include <QDir>

// The base takes windowName before the move empties it, because a base is initialised ahead of the
// members.
PrintPreviewWindow::PrintPreviewWindow(PrintPreviewMembers members)
    : Form(members.windowName), m_members(std::move(members))
{
    setMDIChild(true);
    setCaption(m_members.caption);
    Move(0, 0, 12000, 9000);
    if (m_members.maximized)
        setWindowState(forms::vbMaximized);
    Load = [this] { Form_Load(); };
    Resize = [this] { Form_Resize(); };
    Unload = [this](int& Cancel) { Form_Unload(Cancel); };
    m_escapeCloses = EscapeCloses(*this);
}

PrintPreviewWindow::~PrintPreviewWindow()
{
    // m_report is declared after CRViewer1 and so is destroyed before it; without this the viewer
    // would still point at a released report.
    CRViewer1.setReportSource(nullptr);
}

void PrintPreviewWindow::setOwnTexts(reports::Report&, const std::optional<CompanyPrintTexts>&) {}
void PrintPreviewWindow::formatLogoSection(reports::Report&) {}

reports::Report& PrintPreviewWindow::Report()
{
    if (!m_report) {
        m_report = reports::Report::open(QDir(gAppPath).filePath(QStringLiteral("Report/") + m_members.layoutFile));
        // The logo is one of the company's texts.
        if (m_members.companyTexts) {
            // Set once for each report object, so a report opened again gets its own hook. The
            // logo goes first, which lets formatLogoSection work on the section with the logo in
            // place.
            m_report->setFormatHook(m_members.logoSection, [this](reports::Report& report) {
                showLogo(report);
                formatLogoSection(report);
            });
        }
    }
    return *m_report;
}

void PrintPreviewWindow::showPrintData()
{
    if (!IsLoaded()) {
        Show();
        return;
    }
    // Open already: the new print data, never the old under its caption.
    bindPrintData();
    Show();
    ZOrder(0);
}

void PrintPreviewWindow::Form_Load()
{
    if (const forms::MDIForm* main = forms::FormRegistry::instance().mdiForm())
        setIcon(main->Icon());
    bindPrintData();
    // Half of the space left over on each side: a window 12000 wide on a screen 28800 wide gets a
    // left of 8400.
    if (m_members.centred)
        Move((os::Screen::Width() - Width()) / 2, (os::Screen::Height() - Height()) / 2);
}

void PrintPreviewWindow::bindPrintData()
{
    rs = gReportRecordset;
    // Report() below then opens the layout again. Texts written into the earlier report are lost
    // with it, so in such a window they have to come from setOwnTexts.
    if (m_members.freshReportEachBinding && m_report) {
        CRViewer1.setReportSource(nullptr);
        m_report.reset();
    }
    reports::Report& report = Report();
    vb::SetMousePointer(vb::vbHourglass);
    report.SetDataSource(rs);
    setCompanyTexts(report);
    CRViewer1.setReportSource(&report);
    // The zoom first: the viewer shows no page yet, so the first page is
    // drawn once, at the window's zoom.
    CRViewer1.Zoom(m_members.zoom);
    CRViewer1.ViewReport();
    vb::SetMousePointer(vb::vbDefault);
}

void PrintPreviewWindow::setCompanyTexts(reports::Report& report)
{
    if (!m_members.companyTexts) {
        setOwnTexts(report, std::nullopt);
        return;
    }
    const std::optional<CompanyPrintTexts> company = CompanyPrintTexts::read();
    // With no company read, these objects keep what they hold, and setOwnTexts still runs, with an
    // empty optional.
    if (company) {
        if (!m_members.branchObject.isEmpty())
            report.SetText(m_members.branchObject, company->branch);
        for (const QString& object : m_members.companyNameObjects)
            report.SetText(object, company->name);
        report.SetText(m_members.addressObject, company->address);
        report.SetText(m_members.telephoneObject, company->telephone);
        report.SetText(m_members.logoFileObject, company->logoFile);
    }
    setOwnTexts(report, company);
}

void PrintPreviewWindow::showLogo(reports::Report& report)
{
    // The name is read back from the report object, so a text written there by setOwnTexts takes
    // effect too.
    const QString file = report.text(m_members.logoFileObject);
    // A bare file name in the images folder, nothing else.
    if (file.isEmpty() || file.contains(QLatin1Char('/')) || file.contains(QLatin1Char('\\'))
        || file == QLatin1String("..") || file == QLatin1String("."))
        return;
    try {
        report.setPicture(m_members.logoPictureObject, QDir(gAppPath).filePath(QStringLiteral("images/") + file));
    } catch (const vb::Error&) {
        // A missing or unreadable logo prints the layout's own picture.
    }
}

void PrintPreviewWindow::Form_Resize()
{
    CRViewer1.Move(0, 0, ScaleWidth(), ScaleHeight());
}

void PrintPreviewWindow::Form_Unload(int&)
{
    CRViewer1.setReportSource(nullptr);
    // The next call of Report() opens the layout anew, without the texts written into this one.
    m_report.reset();
}
