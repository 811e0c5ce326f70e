#include "withholding/pnd2/Pnd2Members.h"

#include "withholding/pnd2data/Pnd2Cover.h"
#include "withholding/pnd2data/Pnd2Lines.h"
#include "withholding/pnd2/Pnd2Look.h"
#include "withholding/returns/LineEntryFamily.h"
#include "withholding/returns/LineEntryLayoutPieces.h"
#include "withholding/returnwindows/LineEntryReturnEditor.h"

namespace pnd2 {

namespace {

QString monthlyRecordSource()
{
    return lineentry::headerSelect(lineentry::HeaderKind::Monthly, QStringLiteral("PND2"))
           + QStringLiteral(" ORDER BY (PND_YEAR), int(PND_MONTH) ,") + lineentry::filingDayOrder();
}

// The monthly header without the approval letter, the media options over
// their frame, all five income types with the surcharge and the grand
// total, no legend under the grid and a hint in its place.
lineentry::HeaderLayout monthlyLayout()
{
    lineentry::HeaderLayout l = lineentry::headerLayout(lineentry::HeaderKind::Monthly);
    l.windowWidth = WindowWidth;
    l.options = {lineentry::filingTypeOption(),
                 lineentry::paperOption(QStringLiteral("ในแบบ ภ.ง.ด.2"), QStringLiteral("Picture2"))};
    l.totalsHeads = lineentry::totalsHeads(TotalsIncomeHead);
    l.totalsRows = lineentry::typeTotalsRows({
        QStringLiteral("1. เงินได้ตามมาตรา 40(3) ค่าแห่งลิขสิทธิ์ ค่าแห่งกู๊ดวิลล์ ฯลฯ"),
        QStringLiteral("2. เงินได้ตามมาตรา 40(4)(ก) ดอกเบี้ยเงินฝาก ดอกเบี้ยพันธบัตร           ดอกเบี้ยตั๋วเงิน ฯลฯ"),
        QStringLiteral("3. เงินได้ตามมาตรา 40(4)(ข) เงินปันผล ฯลฯ"),
        QStringLiteral("4. เงินได้ตามมาตรา 40(4)(ช) ผลประโยชน์ที่ได้จากการโอนหุ้น ฯลฯ"),
        QStringLiteral("5. เงินได้ตามมาตรา 40(4) อื่นๆ   "),
    });
    l.totalsRows.push_back(lineentry::allTypesRow(QStringLiteral("6. รวม            ")));
    l.totalsRows.push_back(lineentry::surchargeRow(QStringLiteral("7. เงินเพิ่ม (ถ้ามี)          ")));
    l.totalsRows.push_back(lineentry::grandTotalRow());
    l.payeeLabel = QStringLiteral("เลือกผู้ถูกหักภาษี");
    l.payeeLabelWidth = PayeeLabelWidth;
    l.gridWidth = GridWidth;
    l.linesHint = QStringLiteral("หมายเหตุ: ใช้ mouse click ในช่องที่ต้องการจะทำการแก้ไขข้อมูล");
    return l;
}

}  // namespace

LineEntryReturnMembers MonthlyMembers()
{
    LineEntryReturnMembers m = lineentry::familyMembers(lineentry::HeaderKind::Monthly, pnd2lines::MonthlyData());
    m.windowName = QStringLiteral("frmPND2");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.2");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.2");
    m.recordSource = monthlyRecordSource();
    m.layout = monthlyLayout();
    // The rate and the bank account are typed in their cells too.
    m.cellEditors[pnd2lines::ColRate] = QStringLiteral("TextRate");
    m.cellEditors[pnd2lines::ColBank] = QStringLiteral("TextBank");
    // The signer is asked for before the lines are counted.
    m.saveRulesBeforeLineCount = {lineentry::signerRule()};
    m.saveRules = {lineentry::filingNumberRule(), lineentry::surchargeRule()};
    // The cover and the attachment pages of the return; no online-filing file.
    m.printPlan = printPlan(Pnd2Form::PND2);
    m.printSource = &printSource(Pnd2Form::PND2);
    m.formName = QStringLiteral("ภ.ง.ด.2");
    m.printFill = [](LineEntryReturnEditor& w) {
        const lineentry::BoxReader boxes = [&w](int box) { return w.text(box); };
        return lineentry::printFill(printSource(Pnd2Form::PND2), {w.lines().table(), boxes, w.CboMonth().ListIndex()});
    };
    return m;
}

}  // namespace pnd2
