/*
 * Puts one ReportView behind the report viewer control: page moves, zoom and page counts pass
 * straight through, and the report on show is read back from the view rather than stored here.
 * Printing and saving run the other way: the view's two buttons call back into PrintReport and
 * ExportReport, which ask the user and then hand the report on to be printed or written as PDF.
 * Both end quietly when the view has no report or the user cancels. ViewReport and the printing
 * itself run under the hourglass.
 */
#include "platform/reportview/ReportViewer.h"

#include "platform/forms/ActivationReturn.h"
#include "platform/forms/FileDialog.h"
#include "platform/reports/Report.h"
#include "platform/reportview/ReportPrinting.h"
#include "platform/reportview/ReportView.h"
#include "platform/reportview/ScriptedPrintDialog.h"
#include "platform/vb/Runtime.h"

#include <QPrintDialog>
#include <QPrinter>

namespace reports {

namespace {

// The hourglass for as long as it lives, then the pointer as it was.
class Hourglass {
public:
    // The pointer found here is the one put back, so hourglasses can nest, and an exception on the
    // way out restores it too.
    Hourglass() : m_before(vb::MousePointer()) { vb::SetMousePointer(vb::vbHourglass); }
    ~Hourglass() { vb::SetMousePointer(m_before); }
    Hourglass(const Hourglass&) = delete;
    Hourglass& operator=(const Hourglass&) = delete;

private:
    int m_before;
};

}  // namespace

ReportViewer::ReportViewer(forms::Container& container, const QString& name)
    : Control(container, name), m_view(new ReportView(parentWidget()))
{
    // The buttons run the same methods that program code calls, so a click on print also raises
    // PrintButtonClicked.
    m_view->printRequested = [this] { PrintReport(); };
    m_view->exportRequested = [this] { ExportReport(); };
    attach(m_view);
}

ReportViewer::~ReportViewer() = default;

ReportView& ReportViewer::view() const
{
    return *m_view;
}

Report* ReportViewer::ReportSource() const
{
    return m_view->report();
}

void ReportViewer::setReportSource(Report* report)
{
    m_view->setReport(report);
}

void ReportViewer::ViewReport()
{
    Hourglass busy;
    m_view->view();
}

void ReportViewer::CloseView()
{
    m_view->setReport(nullptr);
}

void ReportViewer::Zoom(int percent)
{
    m_view->setZoom(percent);
}

int ReportViewer::zoomLevel() const
{
    return m_view->zoom();
}

void ReportViewer::ShowFirstPage()
{
    m_view->firstPage();
}

void ReportViewer::ShowPreviousPage()
{
    m_view->previousPage();
}

void ReportViewer::ShowNextPage()
{
    m_view->nextPage();
}

void ReportViewer::ShowLastPage()
{
    m_view->lastPage();
}

void ReportViewer::ShowNthPage(int page)
{
    m_view->showPage(page);
}

int ReportViewer::CurrentPageNumber() const
{
    return m_view->currentPage();
}

int ReportViewer::pagesLaidOut() const
{
    return m_view->pagesLaidOut();
}

bool ReportViewer::allPagesLaidOut() const
{
    return m_view->allPagesLaidOut();
}

void ReportViewer::PrintReport()
{
    Report* report = ReportSource();
    if (!report)
        return;
    bool useDefault = true;
    PrintButtonClicked(useDefault);
    if (!useDefault)
        return;
    QPrinter printer(QPrinter::HighResolution);
    // The printer is set up from the report before either dialog gets it, so what the user or a
    // script chooses there comes last.
    configurePrinter(*report, printer);
    bool accepted = false;
    if (!ScriptedPrintDialog::take(printer, accepted)) {
        QPrintDialog dialog(&printer, m_view);
        dialog.setOption(QAbstractPrintDialog::PrintPageRange);
        dialog.setMinMax(1, report->pageCount());
        const forms::ActivationReturn giveBack;
        accepted = dialog.exec() == QDialog::Accepted;
    }
    if (!accepted)
        return;
    // Starts after the dialog has closed, so the user answers it under the ordinary pointer.
    Hourglass busy;
    printReport(*report, printer);
}

void ReportViewer::ExportReport()
{
    if (!ReportSource())
        return;
    forms::FileRequest request;
    request.parent = m_view;
    request.title = QStringLiteral("บันทึกเป็นไฟล์ PDF");
    request.save = true;
    request.nameFilters = {QStringLiteral("PDF (*.pdf)")};
    request.defaultSuffix = QStringLiteral("pdf");
    request.confirmReplace = true;
    const QString path = forms::ChooseFile(request);
    if (!path.isEmpty())
        exportToPdf(path);
}

void ReportViewer::exportToPdf(const QString& path)
{
    Report* report = ReportSource();
    if (report)
        report->exportPdf(path);
}

}  // namespace reports
