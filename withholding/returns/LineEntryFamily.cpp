/*
 * Supplies the save rules, option pairs, company extras and common members from which a return
 * with typed lines is put together. Each function builds a new value and keeps no state, so a
 * return can change what it receives without touching another. The places of the options are tied
 * to the frames and boxes laid out by the header layout pieces, and have to move together with
 * them.
 */
#include "withholding/returns/LineEntryFamily.h"

#include "withholding/returns/LineEntryLayoutPieces.h"
#include "withholding/returns/LineReturnHeader.h"

namespace lineentry {

returns::SaveRule signerRule()
{
    return returns::saverules::Filled(BoxPayName, QStringLiteral("11026"));
}

returns::SaveRule filingNumberRule()
{
    // The rule reads the option box as well as the number box, because the number is required only
    // when the additional filing is picked.
    return returns::saverules::FilingNumber(BoxAdditionalNumber, BoxAdditionalFiling, QStringLiteral("11014"),
                                            QStringLiteral("11013"));
}

returns::SaveRule surchargeRule()
{
    return returns::saverules::Amount(BoxSurcharge, SurchargeName, QStringLiteral("11029"), QStringLiteral("11030"),
                                      2);
}

OptionPair filingTypeOption(const QString& frame, Place normal, Place additional)
{
    OptionPair type;
    type.frame = frame;
    type.first = {QStringLiteral("Option8"), QStringLiteral("(1) ยื่นปกติ"), BoxNormalFiling, normal};
    type.second = {QStringLiteral("Option9"), QStringLiteral("(2) ยื่นเพิ่มเติมครั้งที่..."), BoxAdditionalFiling,
                   additional};
    // Without this, a number typed for an additional filing would stay behind in a return switched
    // back to normal.
    type.firstClears = {BoxAdditionalNumber};
    return type;
}

OptionPair paperOption(const QString& frame, const QString& caption, Place paper, Place media)
{
    OptionPair pair;
    pair.frame = frame;
    pair.first = {QStringLiteral("Option1"), caption, BoxPaper, paper};
    pair.second = {QStringLiteral("Option2"), QStringLiteral("สื่อบันทึกในระบบคอมพิวเตอร์"), BoxMedia, media};
    pair.firstClears = {BoxMediaQuantity, BoxMediaReceipt};
    return pair;
}

OptionPair filingTypeOption()
{
    // The second option ends at 160 + 2550 = 2710, just short of the additional number's box,
    // which starts at 2760 in the same frame. A wider option would run into it.
    return filingTypeOption(FilingFrame, {160, 300, 3600, 285}, {160, 640, 2550, 285});
}

OptionPair paperOption(const QString& caption, const QString& picture, int officeRows)
{
    // The frame name is empty because these options lie on the picture, and their places count
    // from its corner. The second ends at 350 + 285 = 635, within the picture's height of 660.
    OptionPair pair = paperOption(QString(), caption, {0, 0, 2500, 285}, {0, 350, 2500, 285});
    pair.picture = picture;
    // The picture is placed on the page, not in the media frame, so it must add officeRows itself
    // to keep up with that frame. It stands 100 right of and 280 below the frame's corner at 4240,
    // 2370 + officeRows.
    pair.picturePlace = {4340, 2650 + officeRows, 2500, 660};
    return pair;
}

std::vector<CompanyExtra> approvalLetterExtras()
{
    return {{QStringLiteral("PND_BOOK_NUMBER"), BoxBookNumber}, {QStringLiteral("PND_BOOK_DATE"), BoxBookDate}};
}

std::vector<CompanyExtra> revenueOfficeExtras()
{
    return {{QStringLiteral("PND_PT1"), BoxAreaOffice}, {QStringLiteral("PND_PT2"), BoxProvinceOffice}};
}

LineEntryReturnMembers familyMembers(HeaderKind kind, const LineEntryLineData& lines)
{
    const bool annual = kind == HeaderKind::Annual;
    LineEntryReturnMembers m;
    m.boxCount = annual ? BoxAnnualCount : BoxCount;
    // The offsets -4 and 7 are both counted in, which makes twelve years: with 2567 as the current
    // year, 2563 to 2574.
    m.period = {annual ? returns::PeriodKind::YearOnly : returns::PeriodKind::MonthAndYear,
                -4,
                7,
                annual ? returns::PeriodReload::WhileAddingOrEditing : returns::PeriodReload::Never,
                returns::PeriodCopy::OnPickUnlessBrowsing,
                false};
    if (annual)
        m.periodCaption = QStringLiteral("ข้อมูลภาษีของปี %1%2");  // no month: %1 is empty
    // Here and for the surcharge, -1 says that the annual header has no such box.
    m.boxes.month = annual ? -1 : int(BoxMonth);
    m.boxes.year = BoxYear;
    m.boxes.payName = BoxPayName;
    m.boxes.payPosition = BoxPayPosition;
    m.boxes.printDate = BoxPrintDate;
    m.boxes.additionalNumber = BoxAdditionalNumber;
    m.boxes.surcharge = annual ? -1 : int(BoxSurcharge);
    m.boxes.grandTotal = BoxGrandTotal;
    m.boxes.id = BoxId;
    m.boxes.branch = BoxBranch;
    // The boxes are told apart by position alone, so a changed order would put company values into
    // the wrong boxes.
    m.withholder = {BoxWithholder, BoxBranch, BoxVatId, BoxFirstAddressPart, BoxAddress, BoxPayName, BoxPayPosition,
                    BoxId};
    m.companyColumns = returns::CompanyWithholderColumns();
    // Set after the standard columns are assigned, since that assignment would overwrite it.
    m.companyColumns.phoneWord = QStringLiteral("โทร");
    // Only the address is kept, so `lines` must outlive the returned members; a temporary would
    // leave the pointer dangling.
    m.lineData = &lines;
    // The editors follow the column numbers in `lines`, so each return may order its grid as it
    // likes.
    m.cellEditors = {{lines.typeColumn, QStringLiteral("CboType")},
                     {lines.incomeColumn, QStringLiteral("TextSalary")},
                     {lines.taxColumn, QStringLiteral("TextPase")},
                     {lines.conditionColumn, QStringLiteral("CboCase")}};
    m.duplicateMessage = QStringLiteral("11054");
    m.noLinesMessage = QStringLiteral("กรุณาเลือก รายการที่ต้องการนำส่ง ก่อนที่บันทึกข้อมูล");
    return m;
}

}  // namespace lineentry
