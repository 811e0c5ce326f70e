#pragma once

#include "core/printing/PrintPreviewWindow.h"

// The print window of a business document (invoice, receipt, delivery
// note): the preview family, with the document's title in two lines (the
// English and the Thai part of its "English::ไทย" title) and each copy's
// caption ("ต้นฉบับ / ORIGINAL" for copy 1, "สำเนา / COPY" for 2 and 3,
// nothing for the one set) at the head of every page, and its item rows
// as ShowItemRows lays them.
class DocumentPrintWindow : public PrintPreviewWindow {
protected:
    explicit DocumentPrintWindow(PrintPreviewMembers members);
    void formatLogoSection(reports::Report& report) override;
    void setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>& company) override;
};
