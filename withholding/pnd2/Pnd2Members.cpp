#include "withholding/pnd2/Pnd2Members.h"

#include "platform/forms/Constants.h"
#include "withholding/pnd2/Pnd2Boxes.h"
#include "withholding/pnd2/Pnd2Lines.h"
#include "withholding/pnd2/Pnd2kImport.h"

namespace pnd2 {

namespace {

using B = Pnd2Boxes;
using lineentry::HeaderBox;
using lineentry::OptionPair;

// What tells the two returns apart.
struct Variant {
    bool annual;
    const char* windowName;
    const char* caption;
    const char* title;
    const char* table;
    const char* paperCaption;
    const lineentry::LineEntryLineData* lines;
};

const Variant kMonthly{false,
                       "frmPND2",
                       "แบบภาษี ภ.ง.ด.2",
                       " แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.2",
                       "PND2",
                       "ในแบบ ภ.ง.ด.2",
                       &pnd2lines::MonthlyData()};
const Variant kAnnual{true,
                      "frmPND2K",
                      "แบบภาษี ภ.ง.ด.2ก",
                      " แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.2ก",
                      "PND2K",
                      "ในแบบ ภ.ง.ด.2ก",
                      &pnd2lines::AnnualData()};

QString recordSource(const Variant& v)
{
    QStringList columns = {v.annual ? QStringLiteral("PT1") : QStringLiteral("PND_MONTH"),
                           QStringLiteral("PND_YEAR"),    QStringLiteral("PUHARK"),
                           QStringLiteral("TYPE1"),       QStringLiteral("TYPE2"),
                           QStringLiteral("TYPE2_DETAIL"), QStringLiteral("M1"),
                           QStringLiteral("M2"),          QStringLiteral("M2_DETAIL"),
                           QStringLiteral("M2_DETAIL2"),  QStringLiteral("BOOK_NUMBER"),
                           QStringLiteral("BOOK_DATE"),   QStringLiteral("PAY_NAME"),
                           QStringLiteral("PAY_POSITION"), QStringLiteral("PRINT_DATE")};
    for (int type = 1; type <= 5; ++type) {
        for (int part = 1; part <= 3; ++part)
            columns << QStringLiteral("AMOUNT%1%2").arg(type).arg(part);
    }
    columns << QStringLiteral("GAMOUNT1") << QStringLiteral("GAMOUNT2") << QStringLiteral("GAMOUNT3")
            << QStringLiteral("OTHER_MONEY") << QStringLiteral("GRAND_TOTAL");
    for (int part = 1; part <= 12; ++part)
        columns << QStringLiteral("PUHARK_ADDR%1").arg(part);
    columns << QStringLiteral("PUHARK_VATID") << QStringLiteral("PUHARK_BRANCH") << QStringLiteral("ID")
            << QStringLiteral("PUHARK_ADDR");
    if (v.annual)
        columns << QStringLiteral("PT2");
    const QString order = v.annual ? QStringLiteral(" ORDER BY (PND_YEAR),day(cdate(print_date)) ")
                                   : QStringLiteral(" ORDER BY (PND_YEAR), int(PND_MONTH) ,day(cdate(print_date))");
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM ")
           + QString::fromLatin1(v.table) + order;
}

lineentry::HeaderBoxes headerBoxes(const Variant& v)
{
    lineentry::HeaderBoxes b;
    b.month = v.annual ? -1 : B::BoxMonth;
    b.year = B::BoxYear;
    b.payName = B::BoxPayName;
    b.payPosition = B::BoxPayPosition;
    b.printDate = B::BoxPrintDate;
    b.additionalNumber = B::BoxAdditionalNumber;
    // The yearly return has no surcharge to type: its change recomputes nothing.
    b.surcharge = v.annual ? -1 : B::BoxSurcharge;
    b.grandTotal = B::BoxGrandTotal;
    b.id = B::BoxId;
    b.branch = B::BoxBranch;
    b.branchLength = 4;
    return b;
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
    int number = 0;
    for (int type = v.annual ? 1 : 0; type < 5; ++type) {
        const int first = B::BoxFirstTypeTotal + 3 * type;
        const QString caption = (v.annual ? annualCaptions : captions)[type];
        l.totalsRows.push_back({QStringLiteral("%1. ").arg(++number) + caption, first, first + 1, first + 2});
    }
    l.totalsRows.push_back(
        {QStringLiteral("%1. รวม            ").arg(++number), B::BoxAllCount, B::BoxAllIncome, B::BoxAllTax});
    if (v.annual)
        return;
    l.totalsRows.push_back({QStringLiteral("7. เงินเพิ่ม (ถ้ามี)          "), -1, -1, B::BoxSurcharge});
    l.totalsRows.push_back(
        {QStringLiteral("8. รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม (6. +7.)"), -1, -1, B::BoxGrandTotal});
}

lineentry::HeaderLayout headerLayout(const Variant& v)
{
    lineentry::HeaderLayout l;
    l.windowWidth = 11400;
    l.windowHeight = 9000;
    // The yearly return's withholder frame is taller by its two offices.
    const int extra = v.annual ? 760 : 0;
    const QString withholder = QStringLiteral("Frame2");
    const QString filing = QStringLiteral("Frame6");
    const QString media = QStringLiteral("Frame5");
    const QString filed = QStringLiteral("Frame7");
    const QString period = QStringLiteral("Frame8");
    const QString payer = QStringLiteral("Frame4");
    l.frames = {
        {withholder, QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย"), {120, 480, 9615, 1800 + extra}},
        {filing, QStringLiteral("แบบการยื่นภาษี"), {120, 2370 + extra, 4000, 1000}},
        {media, QStringLiteral("นำส่งภาษีตาม"), {4240, 2370 + extra, 5495, 1000}},
        {filed, QStringLiteral("วันที่ยื่นใบภาษี"), {120, 3460 + extra, 4000, 760}},
        {period, v.annual ? QStringLiteral("ภาษีประจำปี") : QStringLiteral("ภาษีประจำเดือน/ปี"),
         {4240, 3460 + extra, 5495, 760}},
        {payer, QStringLiteral("ผู้จ่ายเงิน"), {120, 4310 + extra, 9615, 760}},
    };
    HeaderBox name{B::BoxWithholder, withholder, QStringLiteral("* ผู้มีหน้าที่หักภาษี"), {120, 330, 4300, 0}, 1700};
    name.locked = true;
    HeaderBox address{B::BoxAddress, withholder, QStringLiteral("ที่อยู่ตามทะเบียน"), {120, 1090, 7700, 600}, 1700};
    address.multiLine = true;
    HeaderBox date{B::BoxPrintDate, filed, QString(), {160, 330, 2200, 0}, 0};
    date.picker = true;
    date.alignment = forms::vbCenter;
    l.boxes = {
        name,
        {B::BoxVatId, withholder, QStringLiteral("* เลขผู้เสียภาษี"), {6240, 330, 1900, 0}, 1300},
        {B::BoxBranch, withholder, QStringLiteral("สาขาที่"), {120, 710, 900, 0}, 1700},
        address,
        {B::BoxAdditionalNumber, filing, QString(), {2760, 620, 900, 0}, 0},
        {B::BoxMediaQuantity, media, QStringLiteral(" จำนวน"), {2900, 290, 1200, 0}, 1250},
        {B::BoxMediaReceipt, media, QStringLiteral("ทะเบียนรับเลขที่"), {2900, 640, 1200, 0}, 1250},
        date,
        {B::BoxPayPosition, payer, QStringLiteral("ตำแหน่ง"), {4900, 320, 3200, 0}, 900},
    };
    if (v.annual) {
        HeaderBox area{B::BoxAreaOffice, withholder, QStringLiteral("สรรพากรพื้นที่"), {120, 1790, 3000, 0}, 1700};
        area.locked = true;
        HeaderBox province{B::BoxProvinceOffice, withholder, QStringLiteral("สรรพากรจังหวัด"),
                           {4900, 1790, 3000, 0}, 1300};
        province.locked = true;
        l.boxes.push_back(area);
        l.boxes.push_back(province);
    }
    OptionPair type;
    type.frame = filing;
    type.first = {QStringLiteral("Option8"), QStringLiteral("(1) ยื่นปกติ"), B::BoxNormalFiling, {160, 300, 3600, 285}};
    type.second = {QStringLiteral("Option9"), QStringLiteral("(2) ยื่นเพิ่มเติมครั้งที่..."), B::BoxAdditionalFiling,
                   {160, 640, 2550, 285}};
    type.firstClears = {B::BoxAdditionalNumber};
    OptionPair paper;
    paper.picture = v.annual ? QStringLiteral("Picture1") : QStringLiteral("Picture2");
    paper.picturePlace = {4340, 2650 + extra, 2500, 660};
    paper.first = {QStringLiteral("Option1"), QString::fromUtf8(v.paperCaption), B::BoxPaper, {0, 0, 2500, 285}};
    paper.second = {QStringLiteral("Option2"), QStringLiteral("สื่อบันทึกในระบบคอมพิวเตอร์"), B::BoxMedia,
                    {0, 350, 2500, 285}};
    paper.firstClears = {B::BoxMediaQuantity, B::BoxMediaReceipt};
    l.options = {type, paper};
    l.periodFrame = period;
    l.monthLabel = QStringLiteral("ประจำเดือน");
    l.yearLabel = QStringLiteral("ปีภาษี");
    l.monthPlace = {160, 320, 1800, 0};
    l.yearPlace = v.annual ? lineentry::Place{160, 320, 1200, 0} : lineentry::Place{3100, 320, 1200, 0};
    l.periodLabelWidth = 1000;
    l.signerFrame = payer;
    l.signerLabel = QStringLiteral("ชื่อผู้จ่าย");
    l.signerPlace = {160, 320, 3500, 0};
    l.signerLabelWidth = 1000;
    l.totalsHeads = {QStringLiteral("จำนวนรายการ"), QStringLiteral("เงินได้ทั้งสิ้น  "),
                     QStringLiteral("ภาษีที่นำส่งทั้งสิ้น")};
    addTotalsRows(l, v);
    return l;
}

LineEntryReturnMembers membersOf(const Variant& v)
{
    LineEntryReturnMembers m;
    m.windowName = QString::fromLatin1(v.windowName);
    m.caption = QString::fromUtf8(v.caption);
    m.title = QString::fromUtf8(v.title);
    m.recordSource = recordSource(v);
    m.boxCount = v.annual ? B::BoxProvinceOffice + 1 : B::BoxAddress + 1;
    // Twelve years from four before this one. A pick while adding or
    // editing changes the period only; the lines stay.
    m.period = {v.annual ? returns::PeriodKind::YearOnly : returns::PeriodKind::MonthAndYear,
                -4,
                7,
                returns::PeriodReload::Never,
                returns::PeriodCopy::OnPickUnlessBrowsing,
                false};
    if (v.annual)
        m.periodCaption = QStringLiteral("ข้อมูลภาษีของปี %1%2");  // no month: %1 is empty
    m.boxes = headerBoxes(v);
    m.withholder = {B::BoxWithholder, B::BoxBranch,  B::BoxVatId,       B::BoxFirstAddressPart,
                    B::BoxAddress,    B::BoxPayName, B::BoxPayPosition, B::BoxId};
    m.companyColumns = returns::CompanyWithholderColumns();
    m.companyColumns.phoneWord = QStringLiteral("โทร");
    // The approval letter is not this return's; the yearly one takes its
    // revenue offices.
    if (v.annual)
        m.companyExtras = {{QStringLiteral("PND_PT1"), B::BoxAreaOffice},
                           {QStringLiteral("PND_PT2"), B::BoxProvinceOffice}};
    m.layout = headerLayout(v);
    m.lineData = v.lines;
    const lineentry::LineEntryLineData& d = *v.lines;
    const int rate = v.annual ? int(pnd2lines::KColRate) : int(pnd2lines::ColRate);
    const int bank = v.annual ? int(pnd2lines::KColBank) : int(pnd2lines::ColBank);
    m.cellEditors = {{d.typeColumn, QStringLiteral("CboType")},   {rate, QStringLiteral("TextRate")},
                     {d.incomeColumn, QStringLiteral("TextSalary")}, {d.taxColumn, QStringLiteral("TextPase")},
                     {d.conditionColumn, QStringLiteral("CboCase")}, {bank, QStringLiteral("TextBank")}};
    namespace r = returns::saverules;
    m.saveRules = {
        r::Filled(B::BoxPayName, QStringLiteral("11026")),
        r::FilingNumber(B::BoxAdditionalNumber, B::BoxAdditionalFiling, QStringLiteral("11014"),
                        QStringLiteral("11013")),
    };
    if (!v.annual)
        m.saveRules.push_back(r::Amount(B::BoxSurcharge, QStringLiteral("11029"), QStringLiteral("11030"), 2));
    // The signer is asked for before the lines are counted.
    m.rulesBeforeLineCount = 1;
    m.duplicateMessage = QStringLiteral("11054");
    m.noLinesMessage = QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");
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
