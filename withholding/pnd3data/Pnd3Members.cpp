/*
 * Fills in the description from which the shared return editor works: texts and query, period and
 * save rules, print plan, and the functions for pages, cover and export. Members() builds a new
 * object on each call. The plain values are fixed at that moment, while the functions stored in it
 * run only when they are called through the object.
 */
#include "withholding/pnd3data/Pnd3Members.h"

#include "withholding/pnd3data/Pnd3ExportLine.h"
#include "withholding/pnd3data/Pnd3Pages.h"
#include "withholding/pnd3data/Pnd3PayeeNames.h"
#include "withholding/returns/CertificateHolders.h"
#include "withholding/returns/CertificateReturnBoxes.h"
#include "withholding/returns/CertificateReturnSaveChecks.h"

namespace pnd3 {

CertificateReturnMembers Members()
{
    CertificateReturnMembers m;
    m.windowName = QStringLiteral("frmPND3");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.3");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.3");
    m.formName = QStringLiteral("ภ.ง.ด.3");
    // The query is joined from pieces, so the blanks at their ends keep words apart. int() sorts
    // the month as a number; sorted as text, "10" would come before "2".
    m.recordSource = QStringLiteral("SELECT PND_MONTH, PND_YEAR, PUHARK, TYPE1, TYPE2, TYPE2_DETAIL  , ")
                     + QStringLiteral(" MT3, MT48, MT50 , ") + QStringLiteral(" PAY_NAME, PAY_POSITION , ")
                     + QStringLiteral(" PRINT_DATE, INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, VAT_OTHER_TOTAL, ID, ")
                     + QStringLiteral(" PUHARK_ADDR1,PUHARK_ADDR2,PUHARK_ADDR3,PUHARK_ADDR4,PUHARK_ADDR5,PUHARK_ADDR6, ")
                     + QStringLiteral(" PUHARK_ADDR7, PUHARK_ADDR8, PUHARK_ADDR9, PUHARK_ADDR10, PUHARK_ADDR11, "
                                      "PUHARK_ADDR12, ")
                     + QStringLiteral(" PUHARK_VATID, PUHARK_BRANCH, NORMAL, DOTRAN , PUHARK_ADDRESS  ")
                     + QStringLiteral(" FROM PND3 ") + QStringLiteral(" ORDER BY (PND_YEAR), int(PND_MONTH)");
    m.headerTable = QStringLiteral("PND3");
    // Its links and flag are those by which a certificate it holds is kept.
    const certholders::Kind& kind = certholders::KindOf(QStringLiteral("PND3"));
    m.returnType = kind.linkType;
    m.flagColumn = kind.flagColumn;
    m.sectionCaptions = {QStringLiteral("(1) มาตรา 3 เตรส "), QStringLiteral("(2) มาตรา 48 ทวิ"),
                         QStringLiteral("(3) มาตรา 50 (3) (4) (5)")};
    m.condition = ConditionRule::WithheldBorneOnceBorneAlways;
    m.markColumnWidth = 500;
    m.gridHeight = 2895;
    // Twelve years from four before this one; a stored year outside them
    // joins the list. A pick reloads the grid except while search criteria
    // are typed.
    m.period = {returns::PeriodKind::MonthAndYear, -4, 7, returns::PeriodReload::UnlessSearching,
                returns::PeriodCopy::AtToolbar, true};
    m.saveRules = CertificateReturnSaveRules();
    m.printPlan = {{ReportViewerMember::frmPrintPND3Head, returns::PrintPart::Cover},
                   {ReportViewerMember::frmPrintPND3Detail, returns::PrintPart::Pages}};
    // The written return type matters: without it the lambda would return a copy of the table
    // instead of a reference to the shared one.
    m.coverTable = [] () -> const returns::CoverTable& { return pnd3CoverTable(); };
    // These are the same two names that pnd3CoverTable passes to attachmentCounts, so the counts
    // and the cover rows that show them meet under one name.
    m.payeeCountSource = Pnd3PayeeCount;
    m.pageCountSource = Pnd3PageCount;
    m.pageShape = [] () -> const returns::AttachmentPageShape& { return pnd3PageShape(); };
    m.preparePages = showPayeeNames;
    m.payeeIds = Pnd3PayeeIds;
    // Gives the values that are the same on each page, read from the window's boxes by number
    // through `box`.
    m.everyPage = [](const std::function<QString(int)>& box) {
        using E = CertificateReturnBoxes;
        returns::ColumnValues values;
        values[QStringLiteral("vat_id")] = box(E::BoxVatId);
        // The test must be isNull(), not isEmpty(): an empty branch is still written as empty
        // text, while a branch over five characters leaves the key out. A box holding "12" puts
        // "00012" on the pages.
        const QString branch = Pnd3BranchId(box(E::BoxBranch));
        if (!branch.isNull())
            values[QStringLiteral("branch_id")] = branch;
        returns::putFilingDate(values, box(E::BoxPrintDate));
        values[QStringLiteral("pay_name")] = box(E::BoxPayName);
        values[QStringLiteral("pay_position")] = box(E::BoxPayPosition);
        return values;
    };
    m.exportLine = FormatPnd3ExportSlot;
    m.exportNotes = Pnd3ExportNotes;
    return m;
}

}  // namespace pnd3
