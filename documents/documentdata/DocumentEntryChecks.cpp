#include "documents/documentdata/DocumentEntryChecks.h"

#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentTotals.h"
#include "platform/vb/Error.h"

namespace docentry {

namespace {

constexpr qint64 kWholePercent = 100 * vb::Currency::Scale;

bool fitsLineColumn(Money figure)
{
    return docamounts::format(figure).size() <= doctotals::kAmountWidth;
}

// The figure of the most nines (9.99, 99.99, ...) whose grid form, with
// `sign` 1 or -1, fits the column.
Money widestNines(int sign)
{
    Money widest;
    qint64 whole = 1;
    // 10^14 baht is already wider than any column takes.
    for (int digits = 1; digits <= 14; ++digits) {
        whole *= 10;
        const Money nines = Money::fromScaled(sign * (whole * Money::Scale - 100));
        if (!fitsLineColumn(nines))
            break;
        widest = nines;
    }
    return widest;
}

// What a line must meet to be taken.
struct LineTerms {
    const std::function<bool(const Money&)>& totalsTake;

    // The amount in its column, and the totals with it.
    bool amountTaken(const Money& amount) const { return fitsLineColumn(amount) && totalsTake(amount); }

    // The line's amount when the figures fit their columns and the amount
    // is taken.
    std::optional<Money> lineTaken(const QString& quantity, const QString& unitPrice) const
    {
        if (lineFigure(quantity) != LineFigure::Fits || lineFigure(unitPrice) != LineFigure::Fits)
            return std::nullopt;
        try {
            const std::optional<Money> amount = docamounts::lineAmount(quantity, unitPrice);
            if (amount && amountTaken(*amount))
                return amount;
        } catch (const vb::Error& e) {
            if (e.number() != vb::ErrNo::Overflow)
                throw;
        }
        return std::nullopt;
    }
};

// The last figure from 0 on, satang by satang, up to the largest figure
// (AboveLargest) or down to the smallest (BelowSmallest), that `takes`
// accepts, where it accepts every figure from 0 to that one and none after
// it: found by halves. Nothing when 0 itself is refused.
std::optional<Money> reach(LineFigure direction, const std::function<bool(const Money&)>& takes)
{
    if (!takes(Money()))
        return std::nullopt;
    constexpr qint64 satang = Money::Scale / 100;
    const Money end = direction == LineFigure::BelowSmallest ? smallestLineFigure() : largestLineFigure();
    qint64 taken = 0;
    qint64 refused = end.scaled() / satang + (direction == LineFigure::BelowSmallest ? -1 : 1);
    while (refused - taken > 1 || taken - refused > 1) {
        const qint64 middle = taken + (refused - taken) / 2;
        if (takes(Money::fromScaled(middle * satang)))
            taken = middle;
        else
            refused = middle;
    }
    return Money::fromScaled(taken * satang);
}

// The refusal of a figure captioned `caption` beyond what the document
// holds, naming `bound` (the column's own bound when there is none).
QString figureRefusal(const QString& caption, LineFigure figure, const std::optional<Money>& bound)
{
    if (figure == LineFigure::BelowSmallest)
        return caption + QStringLiteral(" ติดลบเกินกว่าที่เอกสารเก็บได้ (ไม่ต่ำกว่า %1) กรุณาแก้ไขก่อนเพิ่มรายการ")
                             .arg(docamounts::format(bound.value_or(smallestLineFigure())));
    return caption + QStringLiteral(" มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน %1) กรุณาแก้ไขก่อนเพิ่มรายการ")
                         .arg(docamounts::format(bound.value_or(largestLineFigure())));
}

}  // namespace

bool isVatRate(const QString& text, bool vatCharged)
{
    if (text.trimmed().isEmpty())
        return !vatCharged;
    const std::optional<vb::Currency> rate = docamounts::readFactor(text);
    return rate && rate->scaled() >= 0 && rate->scaled() <= kWholePercent;
}

QString notADate(const QString& caption)
{
    return caption + QStringLiteral(" ไม่ใช่วันที่ที่มีอยู่จริง กรุณาใส่วันที่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567");
}

QString notAVatRate()
{
    return QStringLiteral("อัตราภาษีมูลค่าเพิ่ม ต้องเป็นตัวเลขตั้งแต่ 0 ถึง 100 โดยไม่ต้องใส่เครื่องหมาย %");
}

std::optional<QString> totalsRefusal(const std::vector<std::pair<QString, QString>>& totals)
{
    for (const auto& [caption, text] : totals) {
        if (text.size() <= doctotals::kAmountWidth)
            continue;
        return caption
               + (text.trimmed().startsWith(QLatin1Char('-'))
                      ? QStringLiteral(" ติดลบเกินกว่าที่เอกสารเก็บได้ (ไม่ต่ำกว่า %1)").arg(docamounts::format(smallestLineFigure()))
                      : QStringLiteral(" เกินกว่าที่เอกสารเก็บได้ (ไม่เกิน %1)").arg(docamounts::format(largestLineFigure())))
               + QStringLiteral(" กรุณาแก้ไขส่วนลดหรือภาษีก่อนบันทึก");
    }
    return std::nullopt;
}

LineFigure lineFigure(const QString& text)
{
    const bool negative = text.trimmed().startsWith(QLatin1Char('-'));
    try {
        const Money figure = Money::parse(text);
        if (fitsLineColumn(figure))
            return LineFigure::Fits;
    } catch (const vb::Error& e) {
        if (e.number() == vb::ErrNo::TypeMismatch)
            return LineFigure::NotANumber;
        if (e.number() != vb::ErrNo::Overflow)
            throw;
    }
    return negative ? LineFigure::BelowSmallest : LineFigure::AboveLargest;
}

Money largestLineFigure()
{
    static const Money largest = widestNines(1);
    return largest;
}

Money smallestLineFigure()
{
    static const Money smallest = widestNines(-1);
    return smallest;
}

LineVerdict judgeLine(const QString& quantity, const QString& unitPrice,
                      const std::function<bool(const Money& amount)>& totalsTake)
{
    const LineFigure quantityFigure = lineFigure(quantity);
    const LineFigure priceFigure = lineFigure(unitPrice);
    if (quantityFigure == LineFigure::NotANumber)
        return {std::nullopt, QStringLiteral("กรุณาใส่จำนวนเป็นตัวเลข"), LineVerdict::Box::Quantity};
    if (priceFigure == LineFigure::NotANumber)
        return {std::nullopt, QStringLiteral("กรุณาใส่ราคาต่อหน่วยเป็นตัวเลข"), LineVerdict::Box::UnitPrice};
    const LineTerms terms{totalsTake};
    if (const std::optional<Money> amount = terms.lineTaken(quantity, unitPrice))
        return {amount, {}, LineVerdict::Box::Quantity};

    // A figure beyond its column: the bound it may reach with the other
    // figure as typed.
    if (quantityFigure != LineFigure::Fits || priceFigure != LineFigure::Fits) {
        const bool quantityAtFault = quantityFigure != LineFigure::Fits;
        const LineFigure figure = quantityAtFault ? quantityFigure : priceFigure;
        const auto takes = [&](const Money& tried) {
            const QString text = docamounts::format(tried);
            return terms.lineTaken(quantityAtFault ? text : quantity, quantityAtFault ? unitPrice : text).has_value();
        };
        const QString caption = quantityAtFault ? QStringLiteral("จำนวน") : QStringLiteral("ราคาต่อหน่วย");
        return {std::nullopt, figureRefusal(caption, figure, reach(figure, takes)),
                quantityAtFault ? LineVerdict::Box::Quantity : LineVerdict::Box::UnitPrice};
    }

    // Both figures fit: their amount, or the totals with it, do not.
    std::optional<Money> amount;
    try {
        amount = docamounts::lineAmount(quantity, unitPrice);
    } catch (const vb::Error& e) {
        if (e.number() != vb::ErrNo::Overflow)
            throw;
    }
    const bool below = amount ? amount->isNegative() : (Money::parse(quantity).isNegative() != Money::parse(unitPrice).isNegative());
    const LineFigure direction = below ? LineFigure::BelowSmallest : LineFigure::AboveLargest;
    const std::optional<Money> bound = reach(direction, [&](const Money& tried) { return terms.amountTaken(tried); });
    if (!amount || !fitsLineColumn(*amount))
        return {std::nullopt,
                figureRefusal(QStringLiteral("จำนวนเงินของรายการ (จำนวน x ราคาต่อหน่วย)"), direction, bound),
                LineVerdict::Box::Quantity};
    QString refusal = below ? QStringLiteral("ยอดรวมของเอกสารจะติดลบเกินกว่าที่เอกสารเก็บได้ (ไม่ต่ำกว่า %1)")
                                  .arg(docamounts::format(smallestLineFigure()))
                            : QStringLiteral("ยอดรวมของเอกสารจะเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน %1)")
                                  .arg(docamounts::format(largestLineFigure()));
    if (bound)
        refusal += (below ? QStringLiteral(" จำนวนเงินของรายการนี้จึงต้องไม่ต่ำกว่า %1")
                          : QStringLiteral(" จำนวนเงินของรายการนี้จึงต้องไม่เกิน %1"))
                       .arg(docamounts::format(*bound));
    refusal += QStringLiteral(" จึงไม่สามารถเพิ่มหรือแก้ไขรายการนี้ได้");
    return {std::nullopt, refusal, LineVerdict::Box::Quantity};
}

}  // namespace docentry
