#include "withholding/pnd2/Pnd2kMembers.h"

#include "withholding/pnd2data/Pnd2Cover.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2/Pnd2Look.h"
#include "withholding/pnd2data/Pnd2kImport.h"
#include "withholding/returns/LineEntryFamily.h"
#include "withholding/returns/LineEntryLayoutPieces.h"
#include "withholding/returnwindows/LineEntryReturnEditor.h"

namespace pnd2 {

namespace {

// The withholder frame grows by the two revenue offices and their note;
// the frames below it stand as much lower.
constexpr int kPnd2kOfficeRows = 760;

QString annualRecordSource()
{
    return lineentry::headerSelect(lineentry::HeaderKind::Annual, QStringLiteral("PND2K"))
           + QStringLiteral(" ORDER BY (PND_YEAR),") + lineentry::filingDayOrder();
}

// The year's header with the revenue offices beside each other under the
// address, no approval letter, the media options over their frame, the
// income types 2 to 5 and their sum, and no legend or hint under the grid.
lineentry::HeaderLayout annualLayout()
{
    lineentry::HeaderLayout l = lineentry::headerLayout(lineentry::HeaderKind::Annual, kPnd2kOfficeRows);
    l.windowWidth = WindowWidth;
    lineentry::HeaderBox area{lineentry::BoxAreaOffice, lineentry::WithholderFrame, QStringLiteral("สรรพากรพื้นที่"),
                              {120, 1790, 3000, 0}, 1700};
    area.locked = true;
    lineentry::HeaderBox province{lineentry::BoxProvinceOffice, lineentry::WithholderFrame,
                                  QStringLiteral("สรรพากรจังหวัด"), {4900, 1790, 3000, 0}, 1300};
    province.locked = true;
    l.boxes.push_back(area);
    l.boxes.push_back(province);
    l.notes.push_back(
        {lineentry::WithholderFrame, QStringLiteral("(กรณีต่างจังหวัดที่ไม่มีสรรพากรพื้นที่)"), {6200, 2150, 3300, 0}});
    l.options = {lineentry::filingTypeOption(), lineentry::paperOption(QStringLiteral("ในแบบ ภ.ง.ด.2ก"),
                                                                       QStringLiteral("Picture1"), kPnd2kOfficeRows)};
    l.totalsHeads = lineentry::totalsHeads(TotalsIncomeHead);
    l.totalsRows = lineentry::typeTotalsRows(
        {
            QStringLiteral("1. เงินได้ตามมาตรา 40(4)(ก) ดอกเบี้ยเงินฝาก ดอกเบี้ยพันธบัตร            ดอกเบี้ยตั๋วเงิน ฯลฯ"),
            QStringLiteral("2. เงินได้ตามมาตรา 40(4)(ข) เงินปันผล ฯลฯ"),
            QStringLiteral("3. เงินได้ตามมาตรา 40(4)(ช) ผลประโยชน์ที่ได้จากการโอนหุ้น ฯลฯ"),
            QStringLiteral("4. เงินได้ตามมาตรา 40(4) อื่นๆ       "),
        },
        2);
    l.totalsRows.push_back(lineentry::allTypesRow(QStringLiteral("5. รวม            ")));
    l.payeeLabel = QStringLiteral("เลือกผู้มีเงินได้");
    l.payeeLabelWidth = PayeeLabelWidth;
    l.gridWidth = GridWidth;
    return l;
}

}  // namespace

LineEntryReturnMembers AnnualMembers()
{
    LineEntryReturnMembers m = lineentry::familyMembers(lineentry::HeaderKind::Annual, pnd2lines::AnnualData());
    m.windowName = QStringLiteral("frmPND2K");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.2ก");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.2ก");
    m.recordSource = annualRecordSource();
    m.companyExtras = lineentry::revenueOfficeExtras();
    m.layout = annualLayout();
    // The rate and the bank account are typed in their cells too.
    m.cellEditors[pnd2lines::KColRate] = QStringLiteral("TextRate");
    m.cellEditors[pnd2lines::KColBank] = QStringLiteral("TextBank");
    // The signer is asked for before the lines are counted; no surcharge
    // to check.
    m.saveRulesBeforeLineCount = {lineentry::signerRule()};
    m.saveRules = {lineentry::filingNumberRule()};
    // The cover and the attachment pages, with no month to tick; no
    // online-filing file.
    m.printPlan = printPlan(Pnd2Form::PND2K);
    m.printSource = &printSource(Pnd2Form::PND2K);
    m.formName = QStringLiteral("ภ.ง.ด.2ก");
    m.printFill = [](LineEntryReturnEditor& w) {
        const lineentry::BoxReader boxes = [&w](int box) { return w.text(box); };
        return lineentry::printFill(printSource(Pnd2Form::PND2K), {w.lines().table(), boxes, -1});
    };
    // The year's monthly lines, summed per payee.
    m.lineImport.caption = QStringLiteral("นำเข้าข้อมูล ภ.ง.ด.2");
    m.lineImport.label = QStringLiteral("กรณีต้องการนำเข้าข้อมูล จากรายการ ภ.ง.ด.2 ในรอบปี =>");
    m.lineImport.read = YearLines;
    return m;
}

}  // namespace pnd2
