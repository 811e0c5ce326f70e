#include "withholding/returns/LineReturnCover.h"

#include "withholding/returns/LineEntryPrint.h"
#include "withholding/returns/ReturnCoverRows.h"

using returns::CoverRule;
using returns::CoverTable;
using returns::numberedObjects;

namespace lineentry {

QStringList lineReturnHeaderColumns(const QString& firstColumn, const QStringList& more)
{
    QStringList c = {firstColumn,  "PND_YEAR",  "PUHARK",      "TYPE1",     "TYPE2",
                     "TYPE2_DETAIL", "M1",      "M2",          "M2_DETAIL", "M2_DETAIL2",
                     "BOOK_NUMBER", "BOOK_DATE", "PAY_NAME",   "PAY_POSITION", "PRINT_DATE"};
    for (int type = 1; type <= 5; ++type)
        c << numberedObjects(QStringLiteral("AMOUNT%1").arg(type), 1, 3);
    c << numberedObjects(QStringLiteral("GAMOUNT"), 1, 3) << "OTHER_MONEY" << "GRAND_TOTAL";
    c << numberedObjects(QStringLiteral("PUHARK_ADDR"), 1, 12);
    c << "PUHARK_VATID" << "PUHARK_BRANCH" << "ID" << "PUHARK_ADDR";
    return c << more;
}

CoverTable lineReturnCoverTable(const CoverShape& shape)
{
    CoverTable t;
    const auto add = [&t](const QString& object, const QString& source, CoverRule rule = CoverRule::Text) {
        t.push_back({object, source, rule});
    };
    const CoverRule baht = shape.shortAmountsEmpty ? CoverRule::BahtOrEmpty : CoverRule::Baht;
    const CoverRule satang = shape.shortAmountsEmpty ? CoverRule::SatangOrEmpty : CoverRule::Satang;
    const auto amount = [&add, baht, satang](const QString& object, const QString& satangObject,
                                             const QString& source) {
        add(object, source, baht);
        add(satangObject, source, satang);
    };

    coverrows::append(t, coverrows::withholder());
    add(QStringLiteral("TextBranch"), QStringLiteral("PUHARK_BRANCH"));

    for (int type = shape.firstType; type <= 5; ++type) {
        const QString object = QStringLiteral("TextAmount%1").arg(type);
        const QString source = QStringLiteral("AMOUNT%1").arg(type);
        add(object + QLatin1Char('1'), source + QLatin1Char('1'));
        amount(object + QLatin1Char('2'), object + QStringLiteral("2c"), source + QLatin1Char('2'));
        amount(object + QLatin1Char('3'), object + QStringLiteral("3c"), source + QLatin1Char('3'));
    }
    add(QStringLiteral("TextGAmount1"), QStringLiteral("GAMOUNT1"));
    amount(QStringLiteral("TextGAmount2"), QStringLiteral("TextGAmount2c"), QStringLiteral("GAMOUNT2"));
    amount(QStringLiteral("TextGAmount3"), QStringLiteral("TextGAmount3c"), QStringLiteral("GAMOUNT3"));
    if (shape.surchargeAndTotal) {
        add(QStringLiteral("TextOther"), QStringLiteral("OTHER_MONEY"), CoverRule::TypedBaht);
        add(QStringLiteral("TextOther2"), QStringLiteral("OTHER_MONEY"), CoverRule::TypedSatang);
        amount(QStringLiteral("TextTotal"), QStringLiteral("TextTotal2"), QStringLiteral("GRAND_TOTAL"));
    }
    add(QStringLiteral("TextTotalThai"), shape.totalInWords, CoverRule::ThaiWordsStarred);

    coverrows::append(t, coverrows::filingDateAndSigner());
    coverrows::append(t, coverrows::taxIdCells());

    if (shape.revenueOffices) {
        add(QStringLiteral("PT1"), QStringLiteral("PT1"), CoverRule::PictureIfNotEmpty);
        add(QStringLiteral("PT2"), QStringLiteral("PT2"), CoverRule::PictureIfNotEmpty);
    }
    add(QStringLiteral("PicMT1"), QStringLiteral("M1"), CoverRule::PictureIfFlag);
    add(QStringLiteral("PicMT2"), QStringLiteral("M2"), CoverRule::PictureIfFlag);
    coverrows::append(t, coverrows::filingTicks());
    if (shape.monthTick)
        coverrows::append(t, coverrows::monthTicks(MonthTickSource));

    add(QStringLiteral("TextAdditional"), QStringLiteral("TYPE2_DETAIL"));
    add(QStringLiteral("TextMT2Detail"), QStringLiteral("M2_DETAIL"));
    add(QStringLiteral("TextMT2Detail2"), QStringLiteral("M2_DETAIL2"));
    if (shape.revenueOffices) {
        add(QStringLiteral("TextPT1"), QStringLiteral("PT1"));
        add(QStringLiteral("TextPT2"), QStringLiteral("PT2"));
    }
    if (shape.approvalLetter) {
        add(QStringLiteral("TextBookNumber"), QStringLiteral("BOOK_NUMBER"));
        add(QStringLiteral("TextBookDate"), QStringLiteral("BOOK_DATE"));
    }
    add(QStringLiteral("TextPages"), PageCountSource);
    return t;
}

}  // namespace lineentry
