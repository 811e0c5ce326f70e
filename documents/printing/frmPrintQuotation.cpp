#include "documents/printing/frmPrintQuotation.h"

#include "core/data/sysQueries.h"
#include "core/values/modGen_Func.h"
#include "documents/printdata/ItemRows.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

namespace {

const QString kCustomerTaxCaption = QStringLiteral("TextCustomerTaxCaption");

// COMPANY_VATID of the company row; empty when Null.
QString companyTaxId()
{
    const std::shared_ptr<ado::Recordset> rs = OpenCompanyRecordset();
    const QString id = rs->IsEOF() ? QString() : NullToEmpty(rs->value(QStringLiteral("COMPANY_VATID")));
    rs->Close();
    return id;
}

// The caption as the layout has it, so a later print of a customer with a
// tax id shows it again.
QString layoutText(const reports::Report& report, const QString& objectName)
{
    const std::optional<reports::ObjectRef> ref = report.layout().find(objectName);
    return ref ? report.layout().object(*ref).text : QString();
}

}  // namespace

frmPrintQuotation::frmPrintQuotation()
    : PrintPreviewWindow({.windowName = QStringLiteral("frmPrintQuotation"),
                          .caption = QStringLiteral("พิมพ์ใบเสนอราคา"),
                          .layoutFile = QStringLiteral("ReportQuotation.rpt"),
                          .companyNameObjects = {QStringLiteral("TextCompanyName")},
                          .addressObject = QStringLiteral("TextCompanyAddress"),
                          .telephoneObject = QStringLiteral("TextCompanyPhone"),
                          .branchObject = QStringLiteral("TextCompanyBranch"),
                          .logoFileObject = QStringLiteral("TextLogoFile"),
                          .logoPictureObject = QStringLiteral("PictureLogo"),
                          .maximized = true})
{
}

void frmPrintQuotation::setOwnTexts(reports::Report& report, const std::optional<CompanyPrintTexts>& company)
{
    ShowItemRows(report);
    // Without a company row the layout's texts stay, the caption's too.
    if (!company)
        return;
    report.SetText(QStringLiteral("TextCompanyTaxID"), companyTaxId().trimmed());
    report.SetText(QStringLiteral("TextCompanyName"), company->name.trimmed());
    report.SetText(QStringLiteral("TextCompanyAddress"), company->address.trimmed());
    report.SetText(QStringLiteral("TextCompanyPhone"), company->telephone.trimmed());

    // Every row carries the same customer; the current one is read.
    QString caption = layoutText(report, kCustomerTaxCaption);
    if (rs && !rs->IsEOF() && !rs->IsBOF()) {
        const QString taxId = NullToEmpty(rs->value(QStringLiteral("QuotationCustTaxID")));
        const QString branch = NullToEmpty(rs->value(QStringLiteral("QuotationCustBranch")));
        if (taxId.isEmpty() && branch.isEmpty())
            caption.clear();
    }
    report.SetText(kCustomerTaxCaption, caption);
}
