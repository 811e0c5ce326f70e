#include "withholding/pnd2/Pnd2Members.h"

#include "withholding/pnd1/Pnd1Members.h"
#include "withholding/pnd2/Pnd2Boxes.h"
#include "withholding/pnd2/Pnd2Cover.h"
#include "withholding/pnd2/Pnd2Lines.h"
#include "withholding/pnd2/Pnd2kImport.h"
#include "withholding/returns/LineEntryFamily.h"
#include "withholding/returns/LineEntryReturnEditor.h"

#include <algorithm>

namespace pnd2 {

namespace {

using B = Pnd2Boxes;

// What tells the two returns apart.
struct Variant {
    Pnd2Form form;
    const char* windowName;
    const char* caption;
    const char* title;
    const char* table;
    const char* paperCaption;
    const char* payeeLabel;
    const char* formName;  // as the form's title reads
    const lineentry::LineEntryLineData* lines;
};

const Variant kMonthly{Pnd2Form::PND2,         "frmPND2",           "แบบภาษี ภ.ง.ด.2",
                       " แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.2", "PND2", "ในแบบ ภ.ง.ด.2",
                       "เลือกผู้ถูกหักภาษี",    "ภ.ง.ด.2",
                       &pnd2lines::MonthlyData()};
const Variant kAnnual{Pnd2Form::PND2K,         "frmPND2K",          "แบบภาษี ภ.ง.ด.2ก",
                      " แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.2ก", "PND2K", "ในแบบ ภ.ง.ด.2ก",
                      "เลือกผู้มีเงินได้",      "ภ.ง.ด.2ก",
                      &pnd2lines::AnnualData()};

bool isAnnual(const Variant& v)
{
    return v.form == Pnd2Form::PND2K;
}

QString recordSource(const Variant& v)
{
    const QString order = (isAnnual(v) ? QStringLiteral(" ORDER BY (PND_YEAR),")
                                       : QStringLiteral(" ORDER BY (PND_YEAR), int(PND_MONTH) ,"))
                          + lineentry::filingDayOrder();
    return lineentry::headerSelect(isAnnual(v) ? lineentry::HeaderKind::Annual : lineentry::HeaderKind::Monthly,
                                   QString::fromLatin1(v.table))
           + order;
}

void addTotalsRows(lineentry::HeaderLayout& l, const Variant& v)
{
    const QStringList captions = {
        QStringLiteral("เงินได้ตามมาตรา 40(3) ค่าแห่งลิขสิทธิ์ ค่าแห่งกู๊ดวิลล์ ฯลฯ"),
        QStringLiteral("เงินได้ตามมาตรา 40(4)(ก) ดอกเบี้ยเงินฝาก ดอกเบี้ยพันธบัตร           ดอกเบี้ยตั๋วเงิน ฯลฯ"),
        QStringLiteral("เงินได้ตามมาตรา 40(4)(ข) เงินปันผล ฯลฯ"),
        QStringLiteral("เงินได้ตามมาตรา 40(4)(ช) ผลประโยชน์ที่ได้จากการโอนหุ้น ฯลฯ"),
        QStringLiteral("เงินได้ตามมาตรา 40(4) อื่นๆ   "),
    };
    const QStringList annualCaptions = {
        QString(),
        QStringLiteral("เงินได้ตามมาตรา 40(4)(ก) ดอกเบี้ยเงินฝาก ดอกเบี้ยพันธบัตร            ดอกเบี้ยตั๋วเงิน ฯลฯ"),
        QStringLiteral("เงินได้ตามมาตรา 40(4)(ข) เงินปันผล ฯลฯ"),
        QStringLiteral("เงินได้ตามมาตรา 40(4)(ช) ผลประโยชน์ที่ได้จากการโอนหุ้น ฯลฯ"),
        QStringLiteral("เงินได้ตามมาตรา 40(4) อื่นๆ       "),
    };
    l.totalsRows.clear();
    int number = 0;
    for (int type = isAnnual(v) ? 1 : 0; type < 5; ++type) {
        const int first = B::BoxFirstTypeTotal + 3 * type;
        const QString caption = (isAnnual(v) ? annualCaptions : captions)[type];
        l.totalsRows.push_back({QStringLiteral("%1. ").arg(++number) + caption, first, first + 1, first + 2});
    }
    l.totalsRows.push_back(
        {QStringLiteral("%1. รวม            ").arg(++number), B::BoxAllCount, B::BoxAllIncome, B::BoxAllTax});
    if (isAnnual(v))
        return;
    l.totalsRows.push_back({QStringLiteral("7. เงินเพิ่ม (ถ้ามี)          "), -1, -1, B::BoxSurcharge});
    l.totalsRows.push_back(
        {QStringLiteral("8. รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม (6. +7.)"), -1, -1, B::BoxGrandTotal});
}

// The yearly return's withholder frame: taller by its two revenue offices,
// the frames below it moved down as much.
void addRevenueOffices(lineentry::HeaderLayout& l)
{
    constexpr int extra = 760;
    const QString withholder = QStringLiteral("Frame2");
    for (lineentry::HeaderFrame& f : l.frames) {
        if (f.name == withholder)
            f.place.height += extra;
        else
            f.place.top += extra;
        if (f.name == l.periodFrame)
            f.caption = QStringLiteral("ภาษีประจำปี");
    }
    for (lineentry::OptionPair& pair : l.options) {
        if (!pair.picture.isEmpty())
            pair.picturePlace.top += extra;
    }
    lineentry::HeaderBox area{B::BoxAreaOffice, withholder, QStringLiteral("สรรพากรพื้นที่"), {120, 1790, 3000, 0},
                              1700};
    area.locked = true;
    lineentry::HeaderBox province{B::BoxProvinceOffice, withholder, QStringLiteral("สรรพากรจังหวัด"),
                                  {4900, 1790, 3000, 0}, 1300};
    province.locked = true;
    l.boxes.push_back(area);
    l.boxes.push_back(province);
    l.notes.push_back({withholder, QStringLiteral("(กรณีต่างจังหวัดที่ไม่มีสรรพากรพื้นที่)"), {6200, 2150, 3300, 0}});
    l.yearPlace = l.monthPlace;
    l.yearPlace.width = 1200;
}

// PND1's header without the approval letter for the 3 percent rate, the
// media options over their frame, no legend under the grid and the
// grid as wide as its columns up to the bank account.
lineentry::HeaderLayout headerLayout(const Variant& v, lineentry::HeaderLayout l)
{
    const QString approval = QStringLiteral("Frame9");
    std::erase_if(l.frames, [&](const lineentry::HeaderFrame& f) { return f.name == approval; });
    std::erase_if(l.boxes, [&](const lineentry::HeaderBox& b) { return b.frame == approval; });
    l.windowWidth = 11700;
    l.options = {lineentry::filingTypeOption(),
                 lineentry::paperOption(QString::fromUtf8(v.paperCaption),
                                        isAnnual(v) ? QStringLiteral("Picture1") : QStringLiteral("Picture2"))};
    l.totalsHeads[1] = QStringLiteral("เงินได้ทั้งสิ้น  ");
    addTotalsRows(l, v);
    l.legend.clear();
    l.payeeLabel = QString::fromUtf8(v.payeeLabel);
    l.payeeLabelWidth = 1300;
    l.gridWidth = 10815;
    if (isAnnual(v))
        addRevenueOffices(l);
    else
        l.linesHint = QStringLiteral("หมายเหตุ: ใช้ mouse click ในช่องที่ต้องการจะทำการแก้ไขข้อมูล");
    return l;
}

LineEntryReturnMembers membersOf(const Variant& v)
{
    LineEntryReturnMembers m = pnd1::Members();
    m.windowName = QString::fromLatin1(v.windowName);
    m.caption = QString::fromUtf8(v.caption);
    m.title = QString::fromUtf8(v.title);
    m.recordSource = recordSource(v);
    m.layout = headerLayout(v, m.layout);
    // The approval letter is not this return's; the yearly one takes its
    // revenue offices.
    m.companyExtras.clear();
    if (isAnnual(v)) {
        m.boxCount = B::BoxAnnualCount;
        // Twelve years from four before this one, the year alone. The
        // lines are the year's sums: a pick while adding or editing
        // reloads the stored lines, and lines imported for the year left
        // are dropped.
        m.period.kind = returns::PeriodKind::YearOnly;
        m.period.reload = returns::PeriodReload::WhileAddingOrEditing;
        m.periodCaption = QStringLiteral("ข้อมูลภาษีของปี %1%2");  // no month: %1 is empty
        m.boxes.month = -1;
        // No surcharge to type: a change of its box recomputes nothing.
        m.boxes.surcharge = -1;
        m.companyExtras = {{QStringLiteral("PND_PT1"), B::BoxAreaOffice},
                           {QStringLiteral("PND_PT2"), B::BoxProvinceOffice}};
    }
    m.lineData = v.lines;
    const lineentry::LineEntryLineData& d = *v.lines;
    const int rate = isAnnual(v) ? int(pnd2lines::KColRate) : int(pnd2lines::ColRate);
    const int bank = isAnnual(v) ? int(pnd2lines::KColBank) : int(pnd2lines::ColBank);
    m.cellEditors = {{d.typeColumn, QStringLiteral("CboType")},   {rate, QStringLiteral("TextRate")},
                     {d.incomeColumn, QStringLiteral("TextSalary")}, {d.taxColumn, QStringLiteral("TextPase")},
                     {d.conditionColumn, QStringLiteral("CboCase")}, {bank, QStringLiteral("TextBank")}};
    // The signer is asked for before the lines are counted; the yearly
    // return has no surcharge to check.
    m.saveRulesBeforeLineCount = {lineentry::signerRule()};
    m.saveRules = {lineentry::filingNumberRule()};
    if (!isAnnual(v))
        m.saveRules.push_back(lineentry::surchargeRule());
    // The cover and the attachment pages of the return; a year's return
    // has no month to tick. No online-filing file.
    m.printPlan = printPlan(v.form);
    m.printSource = &printSource(v.form);
    m.formName = QString::fromUtf8(v.formName);
    m.printFill = [form = v.form](LineEntryReturnEditor& w) {
        const lineentry::BoxReader boxes = [&w](int box) { return w.text(box); };
        const int month = form == Pnd2Form::PND2 ? w.CboMonth().ListIndex() : -1;
        return lineentry::printFill(printSource(form), {w.lines().table(), boxes, month});
    };
    m.exportFile = {};
    return m;
}

}  // namespace

LineEntryReturnMembers MonthlyMembers()
{
    return membersOf(kMonthly);
}

LineEntryReturnMembers AnnualMembers()
{
    LineEntryReturnMembers m = membersOf(kAnnual);
    // The year's monthly lines, summed per payee; the monthly return has no import.
    m.lineImport.caption = QStringLiteral("นำเข้าข้อมูล ภ.ง.ด.2");
    m.lineImport.label = QStringLiteral("กรณีต้องการนำเข้าข้อมูล จากรายการ ภ.ง.ด.2 ในรอบปี =>");
    m.lineImport.read = YearLines;
    return m;
}

}  // namespace pnd2
