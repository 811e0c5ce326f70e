/*
 * Puts together what sets the monthly PND1 return apart from the other line-entry returns.
 * Members() starts from the family's common members, made with the PND1 line data, and then sets
 * the window texts, record source, layout, save rules, printing and export. Print and export are
 * stored as functions that receive the editor when they run, so they work on its lines and boxes
 * as they stand at that moment.
 */
#include "withholding/pnd1/Pnd1Members.h"

#include "withholding/pnd1/Pnd1Export.h"
#include "withholding/pnd1data/Pnd1Cover.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/returns/EmployeeIncomeTypes.h"
#include "withholding/returns/LineEntryFamily.h"
#include "withholding/returns/LineEntryLayoutPieces.h"
#include "withholding/returnwindows/LineEntryReturnEditor.h"
#include "withholding/returns/LineReturnHeader.h"

namespace {

// int() sorts the months as numbers, with 2 before 10; as text, "10" would come before "2". The
// pieces are joined as they are, so the blank before ORDER BY is needed.
QString pnd1RecordSource()
{
    return lineentry::headerSelect(lineentry::HeaderKind::Monthly, QStringLiteral("PND1"))
           + QStringLiteral("  ORDER BY (PND_YEAR), int(PND_MONTH),") + lineentry::filingDayOrder() + QLatin1Char(' ');
}

lineentry::HeaderLayout pnd1Layout()
{
    lineentry::HeaderLayout l = lineentry::headerLayout(lineentry::HeaderKind::Monthly);
    lineentry::addApprovalLetter(l);
    l.options = {lineentry::filingTypeOption(),
                 lineentry::paperOption(QStringLiteral("ในแบบ ภ.ง.ด.1"), QStringLiteral("Picture1"))};
    l.totalsHeads = lineentry::totalsHeads();
    // The rows appear in the order they are added, and captions 6 and 7 have their numbers in the
    // text, so the type rows must come first and the grand total last.
    l.totalsRows = lineentry::typeTotalsRows(lineentry::EmployeeTotalsCaptions());
    l.totalsRows.push_back(lineentry::allTypesRow(QStringLiteral("6. รวม")));
    l.totalsRows.push_back(lineentry::surchargeRow(QStringLiteral("7. เงินเพิ่ม (ถ้ามี)")));
    l.totalsRows.push_back(lineentry::grandTotalRow());
    for (const QString& caption : pnd1lines::LegendCaptions())
        l.legend << caption;
    return l;
}

}  // namespace

LineEntryReturnMembers pnd1::Members()
{
    // Must come first: the lines below set their members on the object this returns.
    LineEntryReturnMembers m = lineentry::familyMembers(lineentry::HeaderKind::Monthly, pnd1lines::Data());
    m.windowName = QStringLiteral("frmPND1");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.1");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.1");
    m.recordSource = pnd1RecordSource();
    m.companyExtras = lineentry::approvalLetterExtras();
    m.layout = pnd1Layout();
    // The count of lines first, then the signer, the filing number and
    // the surcharge.
    m.saveRules = {lineentry::signerRule(), lineentry::filingNumberRule(), lineentry::surchargeRule()};
    m.printPlan = pnd1::printPlan();
    m.printSource = &pnd1::printSource();
    m.formName = QStringLiteral("ภ.ง.ด.1");
    m.printFill = [](LineEntryReturnEditor& w) {
        // The reader holds the editor by reference and is used only within this call.
        const lineentry::BoxReader boxes = [&w](int box) { return w.text(box); };
        return lineentry::printFill(pnd1::printSource(), {w.lines().table(), boxes, w.CboMonth().ListIndex()});
    };
    m.exportFile = [](LineEntryReturnEditor& w) {
        pnd1::ExportReturn(w.CommonDialog1, w.lines().table(), [&w](int box) { return w.text(box); });
    };
    return m;
}
