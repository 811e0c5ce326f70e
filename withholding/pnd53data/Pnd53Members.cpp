/*
 * Assembles everything that sets the PND53 return apart into one value: its texts, query, period,
 * save rules, print plan and callbacks. The link type and flag column come from the certificate
 * holders' entry for PND53, the page and cover parts from the pages module, the export parts from
 * the export-line module. The cover table, page shape, page values and export lines are stored as
 * functions, so they are evaluated when the holder of the value calls them, not while it is being
 * filled.
 */
#include "withholding/pnd53data/Pnd53Members.h"

#include "withholding/pnd53data/Pnd53ExportLine.h"
#include "withholding/pnd53data/Pnd53Pages.h"
#include "withholding/returns/CertificateHolders.h"
#include "withholding/returns/CertificateReturnBoxes.h"
#include "withholding/returns/CertificateReturnSaveChecks.h"

namespace pnd53 {

// Builds a new value on each call, so a caller can change its own without touching another's.
CertificateReturnMembers Members()
{
    CertificateReturnMembers m;
    m.windowName = QStringLiteral("frmPND53");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.53");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.53");
    m.formName = QStringLiteral("ภ.ง.ด.53");
    // int() orders the months by number, so month 10 follows month 9 within a year even where the
    // column holds text.
    m.recordSource = QStringLiteral("SELECT PND_MONTH, PND_YEAR, PUHARK, TYPE1, TYPE2, TYPE2_DETAIL  , ")
                     + QStringLiteral(" MT3, MT65, MT69 , ") + QStringLiteral(" PAY_NAME, PAY_POSITION , ")
                     + QStringLiteral(" PRINT_DATE, INCOME_TOTAL, VAT_TOTAL, MONEY_OTHER, VAT_OTHER_TOTAL, ID, ")
                     + QStringLiteral(" PUHARK_ADDR1,PUHARK_ADDR2,PUHARK_ADDR3,PUHARK_ADDR4,PUHARK_ADDR5,PUHARK_ADDR6, ")
                     + QStringLiteral(" PUHARK_ADDR7, PUHARK_ADDR8, PUHARK_ADDR9, PUHARK_ADDR10, PUHARK_ADDR11, "
                                      "PUHARK_ADDR12, ")
                     + QStringLiteral(" PUHARK_VATID, PUHARK_BRANCH , NORMAL, DOTRAN , PUHARK_ADDRESS   ")
                     + QStringLiteral(" FROM PND53 ") + QStringLiteral(" ORDER BY (PND_YEAR), int(PND_MONTH)");
    m.headerTable = QStringLiteral("PND53");
    // Its links and flag are those by which a certificate it holds is kept.
    const certholders::Kind& kind = certholders::KindOf(QStringLiteral("PND53"));
    m.returnType = kind.linkType;
    m.flagColumn = kind.flagColumn;
    // The captions stand in the same order as the flags MT3, MT65 and MT69 that the query selects.
    m.sectionCaptions = {QStringLiteral("(1) มาตรา 3 เตรส "), QStringLiteral("(2) มาตรา 65 จัตวา"),
                         QStringLiteral("(3) มาตรา 69 ทวิ")};
    m.condition = ConditionRule::WithheldOrBorne;
    m.markColumnWidth = 700;
    m.gridHeight = 3135;
    // Twelve years from four before this one; a stored year outside them
    // joins the list. A pick reloads the grid only while the return is
    // added, edited or found by a search.
    m.period = {returns::PeriodKind::MonthAndYear, -4, 7, returns::PeriodReload::WhileAddingOrEditing,
                returns::PeriodCopy::AtToolbar, true};
    m.saveRules = CertificateReturnSaveRules();
    m.printPlan = {{ReportViewerMember::frmPrintPND53, returns::PrintPart::CoverAndPages}};
    // The spelled-out return type passes on the reference to the function's static table; a
    // deduced one would return a copy.
    m.coverTable = [] () -> const returns::CoverTable& { return pnd53CoverTable(); };
    m.payeeCountSource = Pnd53PayeeCount;
    m.pageCountSource = Pnd53PageCount;
    m.pageShape = [] () -> const returns::AttachmentPageShape& { return pnd53PageShape(); };
    m.payeeIds = Pnd53PayeeIds;
    // Pnd53PageBoxes is filled by position, so the five texts must keep its member order. Two of
    // them swapped would still compile and put each text in the other's column.
    m.everyPage = [](const std::function<QString(int)>& box) {
        using E = CertificateReturnBoxes;
        return Pnd53PageValues(
            {box(E::BoxVatId), box(E::BoxBranch), box(E::BoxPrintDate), box(E::BoxPayName), box(E::BoxPayPosition)});
    };
    m.exportLine = pnd53::FormatExportSlot;
    m.exportNotes = pnd53::ExportNotes;
    return m;
}

}  // namespace pnd53
