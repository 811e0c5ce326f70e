/*
 * Lays out the header page and the rows of the totals page as plain data. The header is put
 * together from frames, boxes, period lists and signer, and a return may then append the approval
 * letter and pieces of its own. Frames are placed on the page but boxes within their frame, so
 * only the frames take account of officeRows. Totals rows point to header boxes by number, with -1
 * where a cell has none.
 */
#include "withholding/returns/LineEntryLayoutPieces.h"

#include "withholding/returns/WithholdingAlignments.h"

namespace lineentry {

namespace {

std::vector<HeaderFrame> familyFrames(HeaderKind kind, int officeRows)
{
    const QString period = kind == HeaderKind::Monthly ? QStringLiteral("ภาษีประจำเดือน/ปี")
                                                       : QStringLiteral("ภาษีประจำปี");
    // Rows of frames stand 90 apart: the withholder's ends at 480 + 1800 = 2280 and the next
    // begins at 2370. officeRows is added to that one height and to every top below it, so with
    // 400 the figures are 2680 and 2770 and the gap stays.
    return {
        {WithholderFrame, QStringLiteral("ผู้มีหน้าที่หักภาษี ณ ที่จ่าย"), {120, 480, 9615, 1800 + officeRows}},
        {FilingFrame, QStringLiteral("แบบการยื่นภาษี"), {120, 2370 + officeRows, 4000, 1000}},
        {MediaFrame, QStringLiteral("นำส่งภาษีตาม"), {4240, 2370 + officeRows, 5495, 1000}},
        {FiledFrame, QStringLiteral("วันที่ยื่นใบภาษี"), {120, 3460 + officeRows, 4000, 760}},
        {PeriodFrame, period, {4240, 3460 + officeRows, 5495, 760}},
        {PayerFrame, QStringLiteral("ผู้จ่ายเงิน"), {120, 4310 + officeRows, 9615, 760}},
    };
}

std::vector<HeaderBox> familyBoxes()
{
    HeaderBox name{BoxWithholder, WithholderFrame, QStringLiteral("* ผู้มีหน้าที่หักภาษี"), {120, 330, 4300, 0}, 1700};
    name.locked = true;
    HeaderBox address{BoxAddress, WithholderFrame, QStringLiteral("ที่อยู่ตามทะเบียน"), {120, 1090, 7700, 600}, 1700};
    // The address ends at 1090 + 600 = 1690, inside the withholder frame's basic height of 1800.
    address.multiLine = true;
    HeaderBox date{BoxPrintDate, FiledFrame, QString(), {160, 330, 2200, 0}, 0};
    date.picker = true;
    date.alignment = whalign::BoxCentre;
    // The additional number has no caption because the option to its left names it, and the date
    // has none because its frame does.
    return {
        name,
        {BoxVatId, WithholderFrame, QStringLiteral("* เลขผู้เสียภาษี"), {6240, 330, 1900, 0}, 1300},
        {BoxBranch, WithholderFrame, QStringLiteral("สาขาที่"), {120, 710, 900, 0}, 1700},
        address,
        {BoxAdditionalNumber, FilingFrame, QString(), {2760, 620, 900, 0}, 0},
        {BoxMediaQuantity, MediaFrame, QStringLiteral(" จำนวน"), {2900, 290, 1200, 0}, 1250},
        {BoxMediaReceipt, MediaFrame, QStringLiteral("ทะเบียนรับเลขที่"), {2900, 640, 1200, 0}, 1250},
        date,
        {BoxPayPosition, PayerFrame, QStringLiteral("ตำแหน่ง"), {4900, 320, 3200, 0}, 900},
    };
}

void familyPeriodLists(HeaderLayout& l, HeaderKind kind)
{
    l.periodFrame = PeriodFrame;
    l.periodLabelWidth = 1000;
    l.yearLabel = QStringLiteral("ปีภาษี");
    if (kind == HeaderKind::Annual) {
        // The year alone, in the month's place.
        l.yearPlace = {160, 320, 1200, 0};
        // Leaving here keeps the month's label and place at their defaults.
        return;
    }
    l.monthLabel = QStringLiteral("ประจำเดือน");
    l.monthPlace = {160, 320, 1800, 0};
    l.yearPlace = {3100, 320, 1200, 0};
}

void familySigner(HeaderLayout& l)
{
    l.signerFrame = PayerFrame;
    l.signerLabel = QStringLiteral("ชื่อผู้จ่าย");
    // Even with its label the signer reaches no further than 160 + 1000 + 3500 = 4660, clear of
    // the position box at 4900 in the same frame.
    l.signerPlace = {160, 320, 3500, 0};
    l.signerLabelWidth = 1000;
}

}  // namespace

HeaderLayout headerLayout(HeaderKind kind, int officeRows)
{
    HeaderLayout l;
    l.windowHeight = 9000;
    l.frames = familyFrames(kind, officeRows);
    l.boxes = familyBoxes();
    familyPeriodLists(l, kind);
    familySigner(l);
    return l;
}

void addApprovalLetter(HeaderLayout& l, int officeRows)
{
    // Pass the same officeRows as to headerLayout: the payer's frame ends at 5070 + officeRows,
    // and this one keeps the gap of 90 only if both moved alike.
    l.frames.push_back({ApprovalFrame, QStringLiteral("หนังสืออนุมัติจากกรมสรรพกรให้หักอัตราร้อยละ 3"),
                        {120, 5160 + officeRows, 9615, 760}});
    l.boxes.push_back({BoxBookNumber, ApprovalFrame, QStringLiteral("ตามหนังสือเลขที่"), {160, 320, 3000, 0}, 1450});
    l.boxes.push_back({BoxBookDate, ApprovalFrame, QStringLiteral("ลงวันที่"), {4900, 320, 1800, 0}, 900});
}

std::array<QString, 3> totalsHeads(const QString& incomeHead)
{
    // The heads follow the order of a TotalsRow's boxes: count, income, tax.
    return {QStringLiteral("จำนวนรายการ"), incomeHead, QStringLiteral("ภาษีที่นำส่งทั้งสิ้น")};
}

std::vector<TotalsRow> typeTotalsRows(const QStringList& captions, int firstType)
{
    std::vector<TotalsRow> rows;
    for (int i = 0; i < captions.size(); ++i) {
        // Each type owns three boxes in a row. With firstType 2 the first caption gets
        // BoxFirstTypeTotal + 3 for the count, + 4 for the income and + 5 for the tax.
        // familyTotals starts from the same box, so the two must stay in step.
        const int first = BoxFirstTypeTotal + 3 * (firstType - 1 + i);
        rows.push_back({captions[i], first, first + 1, first + 2});
    }
    return rows;
}

TotalsRow allTypesRow(const QString& caption)
{
    return {caption, BoxAllCount, BoxAllIncome, BoxAllTax};
}

TotalsRow surchargeRow(const QString& caption)
{
    return {caption, -1, -1, BoxSurcharge};
}

TotalsRow grandTotalRow()
{
    // The caption cites rows 6 and 7, so the captions a return gives its all-types and surcharge
    // rows have to carry those numbers.
    return {QStringLiteral("8. รวมยอดภาษีที่นำส่งทั้งสิ้น และเงินเพิ่ม (6. +7.)"), -1, -1, BoxGrandTotal};
}

}  // namespace lineentry
