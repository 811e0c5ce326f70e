#pragma once

#include "platform/forms/Control.h"
#include "platform/forms/Event.h"

#include <QString>

namespace reports {

class Report;
class ReportView;

// The report viewer control of the print windows (CRViewer1): shows its
// report source a page at a time at a zoom, moves between pages, prints
// through the system's print dialog and saves as PDF. The window keeps the
// report; the viewer only shows it.
class ReportViewer : public forms::Control {
public:
    ReportViewer(forms::Container& container, const QString& name);
    ~ReportViewer() override;
    QString TypeName() const override { return QStringLiteral("CRViewer"); }

    Report* ReportSource() const;
    void setReportSource(Report* report);
    // Shows the first page as soon as it is laid out, with the hourglass
    // while that takes; the other pages are laid out afterwards.
    void ViewReport();
    // Closes the report: the viewer shows nothing.
    void CloseView();

    // A percentage (100, 95, 86 and 85 in the windows), 1 for the page's
    // width, 2 for the whole page.
    void Zoom(int percent);
    int zoomLevel() const;

    void ShowFirstPage();
    void ShowPreviousPage();
    void ShowNextPage();
    void ShowLastPage();
    void ShowNthPage(int page);
    int CurrentPageNumber() const;
    // Pages laid out so far, and whether that is all of them.
    int pagesLaidOut() const;
    bool allPagesLaidOut() const;

    // The print button: PrintButtonClicked first (a handler that sets
    // UseDefault to false prints nothing), then the print dialog and the
    // pages it asks for.
    void PrintReport();
    // The save button: the program's file dialog for the PDF file (it
    // opens outside the program folder, takes the name as typed, refuses
    // the program's own files and asks before a file is replaced), then
    // the file. A write that fails raises the error of the file
    // (os::WriteFailureOf), the file and any old one of its name left as
    // they were.
    void ExportReport();
    void exportToPdf(const QString& path);

    forms::Event<bool&> PrintButtonClicked;  // UseDefault

    ReportView& view() const;

private:
    ReportView* m_view;
};

}  // namespace reports
