#include "withholding/returns/LineReturnCover.h"

#include "withholding/returns/LineEntryPrint.h"

using returns::CoverRule;
using returns::CoverTable;
using returns::numberedObjects;

namespace lineentry {

CoverTable lineReturnCoverTable(const CoverShape& shape)
{
    CoverTable t;
    const auto add = [&t](const QString& object, const QString& source, CoverRule rule = CoverRule::Text) {
        t.push_back({object, source, rule});
    };
    const auto amount = [&add](const QString& object, const QString& satang, const QString& source) {
        add(object, source, CoverRule::Baht);
        add(satang, source, CoverRule::Satang);
    };

    const auto column = [](int box) { return headerColumn(box); };
    const QString areaOffice = headerColumn(BoxAreaOffice, HeaderKind::Annual);
    const QString provinceOffice = headerColumn(BoxProvinceOffice, HeaderKind::Annual);

    add(QStringLiteral("TextPuharkName"), column(BoxWithholder));
    for (int part = 1; part <= 10; ++part)
        add(QStringLiteral("TextAddr%1").arg(part), column(BoxFirstAddressPart + part - 1), CoverRule::TextIfNotEmpty);
    t.push_back({QString(), column(BoxFirstAddressPart + 10), CoverRule::Characters,
                 numberedObjects(QStringLiteral("TextP"), 1, 5)});
    add(QStringLiteral("TextAddr12"), column(BoxFirstAddressPart + 11), CoverRule::TextIfNotEmpty);
    add(QStringLiteral("TextBranch"), column(BoxBranch));

    for (int type = shape.firstType; type <= 5; ++type) {
        const QString object = QStringLiteral("TextAmount%1").arg(type);
        const int first = BoxFirstTypeTotal + 3 * (type - 1);
        add(object + QLatin1Char('1'), column(first));
        amount(object + QLatin1Char('2'), object + QStringLiteral("2c"), column(first + 1));
        amount(object + QLatin1Char('3'), object + QStringLiteral("3c"), column(first + 2));
    }
    add(QStringLiteral("TextGAmount1"), column(BoxAllCount));
    amount(QStringLiteral("TextGAmount2"), QStringLiteral("TextGAmount2c"), column(BoxAllIncome));
    amount(QStringLiteral("TextGAmount3"), QStringLiteral("TextGAmount3c"), column(BoxAllTax));
    if (shape.surchargeAndTotal) {
        add(QStringLiteral("TextOther"), column(BoxSurcharge), CoverRule::TypedBaht);
        add(QStringLiteral("TextOther2"), column(BoxSurcharge), CoverRule::TypedSatang);
        amount(QStringLiteral("TextTotal"), QStringLiteral("TextTotal2"), column(BoxGrandTotal));
    }
    add(QStringLiteral("TextTotalThai"), column(shape.totalInWords), CoverRule::ThaiWordsStarred);

    add(QStringLiteral("TextYear"), column(BoxYear));
    add(QStringLiteral("TextPayDay"), column(BoxPrintDate), CoverRule::DateDay);
    add(QStringLiteral("TextPayMonth"), column(BoxPrintDate), CoverRule::DateMonthName);
    add(QStringLiteral("TextPayYear"), column(BoxPrintDate), CoverRule::DateBuddhistYear);
    add(QStringLiteral("TextPayName"), column(BoxPayName));
    add(QStringLiteral("TextPosition"), column(BoxPayPosition));

    t.push_back({QString(), column(BoxVatId), CoverRule::Characters, numberedObjects(QStringLiteral("Text"), 15, 24),
                 10});
    t.push_back({QString(), column(BoxVatId), CoverRule::Characters,
                 numberedObjects(QStringLiteral("TextVatId"), 1301, 1313), 13});

    if (shape.revenueOffices) {
        add(QStringLiteral("PT1"), areaOffice, CoverRule::PictureIfNotEmpty);
        add(QStringLiteral("PT2"), provinceOffice, CoverRule::PictureIfNotEmpty);
    }
    add(QStringLiteral("PicMT1"), column(BoxPaper), CoverRule::PictureIfFlag);
    add(QStringLiteral("PicMT2"), column(BoxMedia), CoverRule::PictureIfFlag);
    add(QStringLiteral("PicNormal"), column(BoxNormalFiling), CoverRule::PictureIfFlag);
    add(QStringLiteral("PicAddi"), column(BoxAdditionalFiling), CoverRule::PictureIfFlag);
    if (shape.monthTick) {
        t.push_back({QString(), MonthTickSource, CoverRule::PictureByNumber,
                     numberedObjects(QStringLiteral("PicM"), 1, 12)});
    }

    add(QStringLiteral("TextAdditional"), column(BoxAdditionalNumber));
    add(QStringLiteral("TextMT2Detail"), column(BoxMediaQuantity));
    add(QStringLiteral("TextMT2Detail2"), column(BoxMediaReceipt));
    if (shape.revenueOffices) {
        add(QStringLiteral("TextPT1"), areaOffice);
        add(QStringLiteral("TextPT2"), provinceOffice);
    }
    if (shape.approvalLetter) {
        add(QStringLiteral("TextBookNumber"), column(BoxBookNumber));
        add(QStringLiteral("TextBookDate"), column(BoxBookDate));
    }
    add(QStringLiteral("TextPages"), PageCountSource);
    return t;
}

}  // namespace lineentry
