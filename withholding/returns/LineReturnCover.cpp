/*
 * Lists, row by row, what goes onto the printed cover of a line-entry return; no record is read
 * and no form is touched while the list is built. Each row pairs a print object with a source
 * column and the rule for turning the column's value into print. The CoverShape passed in decides
 * which optional groups are added and which amount rules apply. Columns are looked up by box
 * number through headerColumn, and the rows other returns also use are appended from coverrows in
 * between.
 */
#include "withholding/returns/LineReturnCover.h"

#include "withholding/returns/LineEntryPrint.h"
#include "withholding/returns/ReturnCoverRows.h"

using returns::CoverRule;
using returns::CoverTable;

namespace lineentry {

CoverTable lineReturnCoverTable(const CoverShape& shape)
{
    CoverTable t;
    const auto add = [&t](const QString& object, const QString& source, CoverRule rule = CoverRule::Text) {
        t.push_back({object, source, rule});
    };
    // Both rules hang on the same flag, so the baht and satang halves of one amount cannot treat a
    // short text differently.
    const CoverRule baht = shape.shortAmountsEmpty ? CoverRule::BahtOrEmpty : CoverRule::Baht;
    const CoverRule satang = shape.shortAmountsEmpty ? CoverRule::SatangOrEmpty : CoverRule::Satang;
    const auto amount = [&add, baht, satang](const QString& object, const QString& satangObject,
                                             const QString& source) {
        add(object, source, baht);
        add(satangObject, source, satang);
    };

    // This looks names up in the monthly header, which agrees with the annual one except at boxes
    // 0 and 51. The two offices sit in exactly those boxes, so they name the annual header; box 51
    // would lie past the end of the monthly list.
    const auto column = [](int box) { return headerColumn(box); };
    const QString areaOffice = headerColumn(BoxAreaOffice, HeaderKind::Annual);
    const QString provinceOffice = headerColumn(BoxProvinceOffice, HeaderKind::Annual);

    coverrows::append(t, coverrows::withholder());
    add(QStringLiteral("TextBranch"), column(BoxBranch));

    // Each type owns three consecutive boxes: type 2 starts at 15 + 3 * 1 = 18, so its count,
    // income and tax come from AMOUNT21, AMOUNT22 and AMOUNT23, and its income goes to
    // TextAmount22 and TextAmount22c. firstType must be at least 1, since 0 would start at box 12,
    // the payer's name.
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
        // The surcharge keeps its typed rules whatever shortAmountsEmpty says; only the grand
        // total below follows that flag.
        add(QStringLiteral("TextOther"), column(BoxSurcharge), CoverRule::TypedBaht);
        add(QStringLiteral("TextOther2"), column(BoxSurcharge), CoverRule::TypedSatang);
        amount(QStringLiteral("TextTotal"), QStringLiteral("TextTotal2"), column(BoxGrandTotal));
    }
    add(QStringLiteral("TextTotalThai"), column(shape.totalInWords), CoverRule::ThaiWordsStarred);

    coverrows::append(t, coverrows::filingDateAndSigner());
    coverrows::append(t, coverrows::taxIdCells());

    if (shape.revenueOffices) {
        // PT1 and PT2 are names of picture objects here and also the names of the columns they
        // read.
        add(QStringLiteral("PT1"), areaOffice, CoverRule::PictureIfNotEmpty);
        add(QStringLiteral("PT2"), provinceOffice, CoverRule::PictureIfNotEmpty);
    }
    add(QStringLiteral("PicMT1"), column(BoxPaper), CoverRule::PictureIfFlag);
    add(QStringLiteral("PicMT2"), column(BoxMedia), CoverRule::PictureIfFlag);
    coverrows::append(t, coverrows::filingTicks());
    if (shape.monthTick)
        coverrows::append(t, coverrows::monthTicks(MonthTickSource));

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
