#pragma once

#include "core/printing/CompanyPrintTexts.h"
#include "platform/forms/Form.h"
#include "platform/reportview/ReportViewer.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>

namespace ado {
class Recordset;
}
namespace reports {
class Report;
}

// What one print-preview window states: its name and caption, its layout,
// and the report objects it writes the company's texts into.
struct PrintPreviewMembers {
    QString windowName;  // "frmPrintInvoice"
    QString caption;     // "พิมพ์ใบแจ้งหนี้"
    QString layoutFile;  // in the program folder's Report folder: "ReportInvoice.rpt"
    QStringList companyNameObjects;  // every object that shows the company's name
    QString addressObject = QStringLiteral("txtCompanyAddress");
    QString telephoneObject = QStringLiteral("txtCompanyTel");
    QString branchObject = QStringLiteral("txtBranch");  // empty: the branch is not set
    QString logoFileObject = QStringLiteral("txtLogoFile");
    QString logoPictureObject = QStringLiteral("picLogo");
    QString logoSection = QStringLiteral("Section6");
    bool maximized = false;
    // The certificate's window sets none of the company's texts (its data
    // carries the payer), shows its report at a zoom of its own, centres
    // itself on the screen at its load, and opens its report afresh for
    // each print data, so that no mark of an earlier print stays on it.
    bool companyTexts = true;
    int zoom = 100;
    bool centred = false;
    bool freshReportEachBinding = false;
};

// A child window that shows a printed document in the report viewer over
// the print data a print start left in gReportRecordset, with the
// company's texts and logo filled in. The report object is made on first
// use (the print start writes its own texts into it before it shows the
// window) and released when the window closes. The window keeps its own
// reference to the print data, so two previews open at once never show
// each other's data; a print start while it is open binds the new data,
// fills the company's texts again and shows the first page.
class PrintPreviewWindow : public forms::Form {
public:
    ~PrintPreviewWindow() override;

    reports::ReportViewer CRViewer1{*this, QStringLiteral("CRViewer1")};
    // The print data shown.
    std::shared_ptr<ado::Recordset> rs;

    // The window's report, made from its layout when first asked for.
    reports::Report& Report();
    // Shows the print data that gReportRecordset holds: the load binds
    // it, or, with the window open, it is bound now.
    void showPrintData();

protected:
    explicit PrintPreviewWindow(PrintPreviewMembers members);
    // A member's own objects, after the company's texts were set.
    virtual void setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>& company);
    // Each time the logo's section is formatted, after the logo: a
    // member's texts taken from the row being printed.
    virtual void formatLogoSection(reports::Report& report);
    const PrintPreviewMembers& members() const { return m_members; }

private:
    void Form_Load();
    void Form_Resize();
    void Form_Unload(int& Cancel);
    void bindPrintData();
    void setCompanyTexts(reports::Report& report);
    void showLogo(reports::Report& report);

    PrintPreviewMembers m_members;
    std::unique_ptr<reports::Report> m_report;
    std::shared_ptr<void> m_escapeCloses;
};
