#pragma once

#include "core/printing/PrintPreviewWindow.h"

// The print window of a VAT register: the preview family over the
// register's layout, with the company's name, address and telephone line
// and the logo's file name; the branch comes with the print data. The
// page's totals print on every page of a register longer than one page.
// The tax month prints by its name ("ธันวาคม"), taken from the print
// data's month number ("12") each time the page's head is formatted.
class VatPrintWindow : public PrintPreviewWindow {
protected:
    VatPrintWindow(const QString& windowName, const QString& caption, const QString& layoutFile,
                   const QString& monthField);
    void setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>& company) override;
    void formatLogoSection(reports::Report& report) override;

private:
    QString m_monthField;  // "VatSale_month"
};
