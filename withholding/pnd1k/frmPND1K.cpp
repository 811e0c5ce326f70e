#include "withholding/pnd1k/frmPND1K.h"

#include "platform/forms/Constants.h"
#include "withholding/pnd1/Pnd1Lines.h"
#include "withholding/pnd1k/Pnd1kImport.h"
#include "withholding/pnd1k/Pnd1kLines.h"

namespace {

using F = frmPND1K;
using lineentry::HeaderBox;
using lineentry::OptionPair;

QString recordSource()
{
    QStringList columns = {QStringLiteral("PT1"),        QStringLiteral("PND_YEAR"),    QStringLiteral("PUHARK"),
                           QStringLiteral("TYPE1"),      QStringLiteral("TYPE2"),       QStringLiteral("TYPE2_DETAIL"),
                           QStringLiteral("M1"),         QStringLiteral("M2"),          QStringLiteral("M2_DETAIL"),
                           QStringLiteral("M2_DETAIL2"), QStringLiteral("BOOK_NUMBER"), QStringLiteral("BOOK_DATE"),
                           QStringLiteral("PAY_NAME"),   QStringLiteral("PAY_POSITION"), QStringLiteral("PRINT_DATE")};
    for (int type = 1; type <= 5; ++type) {
        for (int part = 1; part <= 3; ++part)
            columns << QStringLiteral("AMOUNT%1%2").arg(type).arg(part);
    }
    columns << QStringLiteral("GAMOUNT1") << QStringLiteral("GAMOUNT2") << QStringLiteral("GAMOUNT3")
            << QStringLiteral("OTHER_MONEY") << QStringLiteral("GRAND_TOTAL");
    for (int part = 1; part <= 12; ++part)
        columns << QStringLiteral("PUHARK_ADDR%1").arg(part);
    columns << QStringLiteral("PUHARK_VATID") << QStringLiteral("PUHARK_BRANCH") << QStringLiteral("ID")
            << QStringLiteral("PUHARK_ADDR") << QStringLiteral("PT2");
    return QStringLiteral("SELECT ") + columns.join(QStringLiteral(", ")) + QStringLiteral(" FROM PND1K ")
           + QStringLiteral(" ORDER BY (PND_YEAR),day(cdate(print_date)) ,day(cdate(print_date))  ");
}

lineentry::HeaderBoxes pnd1kBoxes()
{
    lineentry::HeaderBoxes b;
    b.year = F::BoxYear;
    b.payName = F::BoxPayName;
    b.payPosition = F::BoxPayPosition;
    b.printDate = F::BoxPrintDate;
    b.additionalNumber = F::BoxAdditionalNumber;
    // The surcharge and the grand total stay in the record out of sight; a
    // change of the surcharge starts nothing.
    b.id = F::BoxId;
    b.branch = F::BoxBranch;
    b.branchLength = 4;
    return b;
}

lineentry::HeaderLayout pnd1kLayout()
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
        {withholder, QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย"), {120, 420, 9615, 2220}},
        {filing, QStringLiteral("แบบการยื่นภาษี"), {120, 2700, 4000, 1000}},
        {media, QStringLiteral("นำส่งภาษีตาม"), {4240, 2700, 5495, 1000}},
        {filed, QStringLiteral("วันที่ยื่นใบภาษี"), {120, 3760, 4000, 700}},
        {period, QStringLiteral("ภาษีประจำปี"), {4240, 3760, 5495, 700}},
        {payer, QStringLiteral("ผู้จ่ายเงิน"), {120, 4520, 9615, 700}},
        {approval, QStringLiteral("หนังสืออนุมัติจากกรมสรรพกรให้หักอัตราร้อยละ 3"), {120, 5280, 9615, 700}},
    };
    HeaderBox name{F::BoxWithholder, withholder, QStringLiteral("* ผู้มีหน้าที่หักภาษี"), {120, 300, 4300, 0}, 1700};
    name.locked = true;
    HeaderBox address{F::BoxAddress, withholder, QStringLiteral("ที่อยู่ตามทะเบียน"), {120, 1000, 7700, 500}, 1700};
    address.multiLine = true;
    HeaderBox date{F::BoxPrintDate, filed, QString(), {160, 300, 2200, 0}, 0};
    date.picker = true;
    date.alignment = forms::vbCenter;
    l.boxes = {
        name,
        {F::BoxVatId, withholder, QStringLiteral("* เลขผู้เสียภาษี"), {6240, 300, 1900, 0}, 1300},
        {F::BoxBranch, withholder, QStringLiteral("สาขาที่"), {120, 660, 900, 0}, 1700},
        address,
        {F::BoxAreaOffice, withholder, QStringLiteral("สรรพากรพื้นที่"), {120, 1560, 3000, 0}, 1700},
        {F::BoxProvinceOffice, withholder, QStringLiteral("สรรพากรจังหวัด"), {120, 1900, 3000, 0}, 1700},
        {F::BoxAdditionalNumber, filing, QString(), {2760, 620, 900, 0}, 0},
        {F::BoxMediaQuantity, media, QStringLiteral(" จำนวน"), {2900, 290, 1200, 0}, 1250},
        {F::BoxMediaReceipt, media, QStringLiteral("ทะเบียนรับเลขที่"), {2900, 640, 1200, 0}, 1250},
        date,
        {F::BoxPayPosition, payer, QStringLiteral("ตำแหน่ง"), {4900, 300, 3200, 0}, 900},
        {F::BoxBookNumber, approval, QStringLiteral("ตามหนังสือเลขที่"), {160, 300, 3000, 0}, 1450},
        {F::BoxBookDate, approval, QStringLiteral("ลงวันที่"), {4900, 300, 1800, 0}, 900},
    };
    // The filing type on a picture box of its own over Frame6; the media
    // inside Frame5. Both take clicks only while adding or editing.
    OptionPair type;
    type.picture = QStringLiteral("Picture2");
    type.picturePlace = {220, 2990, 2700, 660};
    type.first = {QStringLiteral("Option8"), QStringLiteral("(1) ยื่นปกติ"), F::BoxNormalFiling, {0, 0, 2600, 285}};
    type.second = {QStringLiteral("Option9"), QStringLiteral("(2) ยื่นเพิ่มเติมครั้งที่..."), F::BoxAdditionalFiling,
                   {0, 340, 2550, 285}};
    type.firstClears = {F::BoxAdditionalNumber};
    OptionPair paper;
    paper.frame = media;
    paper.first = {QStringLiteral("Option1"), QStringLiteral("ในแบบ ภ.ง.ด.1ก"), F::BoxPaper, {100, 290, 2500, 285}};
    paper.second = {QStringLiteral("Option2"), QStringLiteral("สื่อบันทึกในระบบคอมพิวเตอร์"), F::BoxMedia,
                    {100, 640, 2500, 285}};
    paper.firstClears = {F::BoxMediaQuantity, F::BoxMediaReceipt};
    l.options = {type, paper};
    l.periodFrame = period;
    l.yearLabel = QStringLiteral("ปีภาษี");
    l.yearPlace = {160, 300, 1200, 0};
    l.periodLabelWidth = 1000;
    l.signerFrame = payer;
    l.signerLabel = QStringLiteral("ชื่อผู้จ่าย");
    l.signerPlace = {160, 300, 3500, 0};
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
    for (int t = 0; t < 5; ++t) {
        const int first = F::BoxFirstTypeTotal + 3 * t;
        l.totalsRows.push_back({captions[t], first, first + 1, first + 2});
    }
    // No surcharge row and no grand-total row.
    l.totalsRows.push_back({QStringLiteral("6. รวม"), F::BoxAllCount, F::BoxAllIncome, F::BoxAllTax});
    for (const QString& caption : pnd1lines::LegendCaptions())
        l.legend << caption;
    return l;
}

LineEntryReturnMembers pnd1kMembers()
{
    LineEntryReturnMembers m;
    m.windowName = QStringLiteral("frmPND1K");
    m.caption = QStringLiteral("แบบภาษี ภ.ง.ด.1ก");
    m.title = QStringLiteral(" แบบยื่นรายการภาษีเงินได้ ภ.ง.ด.1ก");
    m.recordSource = recordSource();
    m.boxCount = F::BoxCount;
    // Twelve years from four before this one. A pick while adding or
    // editing changes the year only; the lines, imported ones too, stay.
    m.period = {returns::PeriodKind::YearOnly, -4, 7, returns::PeriodReload::Never,
                returns::PeriodCopy::OnPickUnlessBrowsing, false};
    // No month list: its place in the caption stays empty.
    m.periodCaption = QStringLiteral("ข้อมูลภาษีของปี %1%2");
    m.boxes = pnd1kBoxes();
    m.withholder = {F::BoxWithholder, F::BoxBranch,  F::BoxVatId,       F::BoxFirstAddressPart,
                    F::BoxAddress,    F::BoxPayName, F::BoxPayPosition, F::BoxId};
    m.companyColumns = returns::CompanyWithholderColumns();
    m.companyColumns.phoneWord = QStringLiteral("โทร");
    m.companyExtras = {{QStringLiteral("PND_BOOK_NUMBER"), F::BoxBookNumber},
                       {QStringLiteral("PND_BOOK_DATE"), F::BoxBookDate},
                       {QStringLiteral("PND_PT1"), F::BoxAreaOffice},
                       {QStringLiteral("PND_PT2"), F::BoxProvinceOffice}};
    m.layout = pnd1kLayout();
    m.lineData = &pnd1klines::Data();
    m.cellEditors = {{pnd1lines::ColType, QStringLiteral("CboType")},
                     {pnd1lines::ColIncome, QStringLiteral("TextSalary")},
                     {pnd1lines::ColTax, QStringLiteral("TextPase")},
                     {pnd1lines::ColCondition, QStringLiteral("CboCase")}};
    namespace r = returns::saverules;
    // The payer first, then the count of lines, then the filing number.
    m.saveRules = {
        r::Filled(F::BoxPayName, QStringLiteral("11026")),
        r::FilingNumber(F::BoxAdditionalNumber, F::BoxAdditionalFiling, QStringLiteral("11014"),
                        QStringLiteral("11013")),
    };
    m.rulesBeforeLineCount = 1;
    m.duplicateMessage = QStringLiteral("11054");
    m.noLinesMessage = QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");
    m.lineImport.caption = QStringLiteral("นำเข้าข้อมูล ภ.ง.ด.1");
    m.lineImport.label = QStringLiteral("กรณีต้องการนำเข้าข้อมูล จากรายการ ภ.ง.ด.1 ในรอบปี =>");
    m.lineImport.read = pnd1k::YearLines;
    return m;
}

}  // namespace

frmPND1K::frmPND1K() : LineEntryReturnEditor(pnd1kMembers()) {}
