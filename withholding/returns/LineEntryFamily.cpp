#include "withholding/returns/LineEntryFamily.h"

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
    return filingTypeOption(QStringLiteral("Frame6"), {160, 300, 3600, 285}, {160, 640, 2550, 285});
}

OptionPair paperOption(const QString& caption, const QString& picture)
{
    OptionPair pair = paperOption(QString(), caption, {0, 0, 2500, 285}, {0, 350, 2500, 285});
    pair.picture = picture;
    pair.picturePlace = {4340, 2650, 2500, 660};
    return pair;
}

}  // namespace lineentry
