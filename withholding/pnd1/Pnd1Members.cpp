#include "withholding/pnd1/Pnd1Members.h"

#include "platform/forms/Constants.h"
#include "withholding/pnd1/Pnd1Cover.h"
#include "withholding/pnd1/Pnd1ExportLine.h"
#include "withholding/pnd1/Pnd1Lines.h"
#include "withholding/returns/LineEntryFamily.h"
#include "withholding/returns/LineEntryReturnEditor.h"
#include "withholding/returns/LineReturnHeader.h"

namespace {

using F = lineentry::ReturnBox;
using lineentry::HeaderBox;
using lineentry::HeaderFrame;
using lineentry::Place;

QString pnd1RecordSource()
{
    return lineentry::headerSelect(lineentry::HeaderKind::Monthly, QStringLiteral("PND1"))
           + QStringLiteral("  ORDER BY (PND_YEAR), int(PND_MONTH),") + lineentry::filingDayOrder() + QLatin1Char(' ');
}

lineentry::HeaderBoxes pnd1Boxes()
{
    lineentry::HeaderBoxes b;
    b.month = F::BoxMonth;
    b.year = F::BoxYear;
    b.payName = F::BoxPayName;
    b.payPosition = F::BoxPayPosition;
    b.printDate = F::BoxPrintDate;
    b.additionalNumber = F::BoxAdditionalNumber;
    b.surcharge = F::BoxSurcharge;
    b.grandTotal = F::BoxGrandTotal;
    b.id = F::BoxId;
    b.branch = F::BoxBranch;
    return b;
}

lineentry::HeaderLayout pnd1Layout()
{
    lineentry::HeaderLayout l;
    l.windowWidth = 10200;
    l.windowHeight = 9000;
    const QString withholder = QStringLiteral("Frame2");
    const QString filing = QStringLiteral("Frame6");
    const QString media = QStringLiteral("Frame5");
    const QString filed = QStringLiteral("Frame7");
    const QString period = QStringLiteral("Frame8");
    const QString payer = QStringLiteral("Frame4");
    const QString approval = QStringLiteral("Frame9");
    l.frames = {
        {withholder, QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย"), {120, 480, 9615, 1800}},
        {filing, QStringLiteral("แบบการยื่นภาษี"), {120, 2370, 4000, 1000}},
        {media, QStringLiteral("นำส่งภาษีตาม"), {4240, 2370, 5495, 1000}},
        {filed, QStringLiteral("วันที่ยื่นใบภาษี"), {120, 3460, 4000, 760}},
        {period, QStringLiteral("ภาษีประจำเดือน/ปี"), {4240, 3460, 5495, 760}},
        {payer, QStringLiteral("ผู้จ่ายเงิน"), {120, 4310, 9615, 760}},
        {approval, QStringLiteral("หนังสืออนุมัติจากกรมสรรพกรให้หักอัตราร้อยละ 3"), {120, 5160, 9615, 760}},
    };
    HeaderBox name{F::BoxWithholder, withholder, QStringLiteral("* ผู้มีหน้าที่หักภาษี"), {120, 330, 4300, 0}, 1700};
    name.locked = true;
    HeaderBox address{F::BoxAddress, withholder, QStringLiteral("ที่อยู่ตามทะเบียน"), {120, 1090, 7700, 600}, 1700};
    address.multiLine = true;
    HeaderBox date{F::BoxPrintDate, filed, QString(), {160, 330, 2200, 0}, 0};
    date.picker = true;
    date.alignment = forms::vbCenter;
    l.boxes = {
        name,
        {F::BoxVatId, withholder, QStringLiteral("* เลขผู้เสียภาษี"), {6240, 330, 1900, 0}, 1300},
        {F::BoxBranch, withholder, QStringLiteral("สาขาที่"), {120, 710, 900, 0}, 1700},
        address,
        {F::BoxAdditionalNumber, filing, QString(), {2760, 620, 900, 0}, 0},
        {F::BoxMediaQuantity, media, QStringLiteral(" จำนวน"), {2900, 290, 1200, 0}, 1250},
        {F::BoxMediaReceipt, media, QStringLiteral("ทะเบียนรับเลขที่"), {2900, 640, 1200, 0}, 1250},
        date,
        {F::BoxPayPosition, payer, QStringLiteral("ตำแหน่ง"), {4900, 320, 3200, 0}, 900},
        {F::BoxBookNumber, approval, QStringLiteral("ตามหนังสือเลขที่"), {160, 320, 3000, 0}, 1450},
        {F::BoxBookDate, approval, QStringLiteral("ลงวันที่"), {4900, 320, 1800, 0}, 900},
    };
    l.options = {lineentry::filingTypeOption(),
                 lineentry::paperOption(QStringLiteral("ในแบบ ภ.ง.ด.1"), QStringLiteral("Picture1"))};
    l.periodFrame = period;
    l.monthLabel = QStringLiteral("ประจำเดือน");
    l.yearLabel = QStringLiteral("ปีภาษี");
    l.monthPlace = {160, 320, 1800, 0};
    l.yearPlace = {3100, 320, 1200, 0};
    l.periodLabelWidth = 1000;
    l.signerFrame = payer;
    l.signerLabel = QStringLiteral("ชื่อผู้จ่าย");
    l.signerPlace = {160, 320, 3500, 0};
    l.signerLabelWidth = 1000;
    l.totalsHeads = {QStringLiteral("จำนวนรายการ"), QStringLiteral("เงินได้ทั้งสิ้น"),
                     QStringLiteral("ภาษีที่นำส่งทั้งสิ้น")};
    const QStringList captions = {
        QStringLiteral("1. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีทั่วไป"),
        QStringLiteral("2. เงินได้ตามมาตรา 40(1) เงินเดือน ค่าจ้าง ฯลฯ กรณีได้รับอนุมัติจาก     "
                       "กรมสรรพกรใหัหักอัตราร้อยละ 3"),
        QStringLiteral("3. เงินได้ตามมาตรา 40(1)(2) กรณีนายจ้างจ่ายให้ครั้งเดียวเพราะเหตุ           ออกจากงาน"),
        QStringLiteral("4. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้เป็นผู้อยู่ในประเทศไทย"),
        QStringLiteral("5. เงินได้ตามมาตรา 40(2) กรณีผู้รับเงินได้มิได้เป็นผู้อยู่ในประเทศไทย"),
    };
    for (int type = 0; type < 5; ++type) {
        const int first = F::BoxFirstTypeTotal + 3 * type;
        l.totalsRows.push_back({captions[type], first, first + 1, first + 2});
    }
    l.totalsRows.push_back({QStringLiteral("6. รวม"), F::BoxAllCount, F::BoxAllIncome, F::BoxAllTax});
    l.totalsRows.push_back({QStringLiteral("7. เงินเพิ่ม (ถ้ามี)"), -1, -1, F::BoxSurcharge});
    l.totalsRows.push_back(
        {QStringLiteral("8. รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม (6. +7.)"), -1, -1, F::BoxGrandTotal});
    for (const QString& caption : pnd1lines::LegendCaptions())
        l.legend << caption;
    return l;
}

}  // namespace

LineEntryReturnMembers pnd1::Members()
{
    LineEntryReturnMembers m;
    m.windowName = QStringLiteral("frmPND1");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.1");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.1");
    m.recordSource = pnd1RecordSource();
    m.boxCount = F::BoxCount;
    // Twelve years from four before this one. A pick while adding or
    // editing changes the period only; the lines stay.
    m.period = {returns::PeriodKind::MonthAndYear, -4, 7, returns::PeriodReload::Never,
                returns::PeriodCopy::OnPickUnlessBrowsing, false};
    m.boxes = pnd1Boxes();
    m.withholder = {F::BoxWithholder, F::BoxBranch,  F::BoxVatId,       F::BoxFirstAddressPart,
                    F::BoxAddress,    F::BoxPayName, F::BoxPayPosition, F::BoxId};
    m.companyColumns = returns::CompanyWithholderColumns();
    m.companyColumns.phoneWord = QStringLiteral("โทร");
    // The approval letter for the 3 percent rate, where the company has one.
    m.companyExtras = {{QStringLiteral("PND_BOOK_NUMBER"), F::BoxBookNumber},
                       {QStringLiteral("PND_BOOK_DATE"), F::BoxBookDate}};
    m.layout = pnd1Layout();
    m.lineData = &pnd1lines::Data();
    m.cellEditors = {{pnd1lines::ColType, QStringLiteral("CboType")},
                     {pnd1lines::ColIncome, QStringLiteral("TextSalary")},
                     {pnd1lines::ColTax, QStringLiteral("TextPase")},
                     {pnd1lines::ColCondition, QStringLiteral("CboCase")}};
    // The count of lines first, then the signer, the filing number and
    // the surcharge.
    m.saveRules = {lineentry::signerRule(), lineentry::filingNumberRule(), lineentry::surchargeRule()};
    m.duplicateMessage = QStringLiteral("11054");
    m.noLinesMessage = QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");
    m.printPlan = pnd1::printPlan();
    m.printSource = &pnd1::printSource();
    m.formName = QStringLiteral("ภ.ง.ด.1");
    m.printFill = [](LineEntryReturnEditor& w) {
        const lineentry::BoxReader boxes = [&w](int box) { return w.text(box); };
        return lineentry::printFill(pnd1::printSource(), {w.lines().table(), boxes, w.CboMonth().ListIndex()});
    };
    m.exportFile = [](LineEntryReturnEditor& w) {
        pnd1::ExportReturn(w.CommonDialog1, w.lines().table(), [&w](int box) { return w.text(box); });
    };
    return m;
}
