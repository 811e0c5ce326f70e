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
    return filingTypeOption(FilingFrame, {160, 300, 3600, 285}, {160, 640, 2550, 285});
}

OptionPair paperOption(const QString& caption, const QString& picture, int officeRows)
{
    OptionPair pair = paperOption(QString(), caption, {0, 0, 2500, 285}, {0, 350, 2500, 285});
    pair.picture = picture;
    pair.picturePlace = {4340, 2650 + officeRows, 2500, 660};
    return pair;
}

HeaderBoxes boxesByMeaning()
{
    HeaderBoxes b;
    b.month = BoxMonth;
    b.year = BoxYear;
    b.payName = BoxPayName;
    b.payPosition = BoxPayPosition;
    b.printDate = BoxPrintDate;
    b.additionalNumber = BoxAdditionalNumber;
    b.surcharge = BoxSurcharge;
    b.grandTotal = BoxGrandTotal;
    b.id = BoxId;
    b.branch = BoxBranch;
    return b;
}

returns::ReturnBoxes withholderBoxes()
{
    return {BoxWithholder, BoxBranch, BoxVatId, BoxFirstAddressPart, BoxAddress, BoxPayName, BoxPayPosition, BoxId};
}

returns::WithholderColumns companyColumns()
{
    returns::WithholderColumns columns = returns::CompanyWithholderColumns();
    columns.phoneWord = QStringLiteral("โทร");
    return columns;
}

std::vector<CompanyExtra> approvalLetterExtras()
{
    return {{QStringLiteral("PND_BOOK_NUMBER"), BoxBookNumber}, {QStringLiteral("PND_BOOK_DATE"), BoxBookDate}};
}

std::vector<CompanyExtra> revenueOfficeExtras()
{
    return {{QStringLiteral("PND_PT1"), BoxAreaOffice}, {QStringLiteral("PND_PT2"), BoxProvinceOffice}};
}

returns::PeriodRule periodRule(HeaderKind kind)
{
    if (kind == HeaderKind::Annual)
        return {returns::PeriodKind::YearOnly, -4, 7, returns::PeriodReload::WhileAddingOrEditing,
                returns::PeriodCopy::OnPickUnlessBrowsing, false};
    return {returns::PeriodKind::MonthAndYear, -4, 7, returns::PeriodReload::Never,
            returns::PeriodCopy::OnPickUnlessBrowsing, false};
}

std::map<int, QString> cellEditors(const LineEntryLineData& lines)
{
    return {{lines.typeColumn, QStringLiteral("CboType")},
            {lines.incomeColumn, QStringLiteral("TextSalary")},
            {lines.taxColumn, QStringLiteral("TextPase")},
            {lines.conditionColumn, QStringLiteral("CboCase")}};
}

}  // namespace lineentry
