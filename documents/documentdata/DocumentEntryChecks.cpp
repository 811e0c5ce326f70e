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

std::optional<QString> tooWideTotal(const std::vector<std::pair<QString, QString>>& totals)
{
    for (const auto& [caption, text] : totals) {
        if (text.size() > doctotals::kAmountWidth)
            return caption;
    }
    return std::nullopt;
}

QString totalTooWide(const QString& caption)
{
    return caption + QStringLiteral(" เกินกว่าที่เอกสารเก็บได้ (ไม่เกิน %1 ตัวอักษร) กรุณาแก้ไขส่วนลดหรือภาษีก่อนบันทึก")
                         .arg(doctotals::kAmountWidth);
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

QString lineFigureTooLarge(const QString& caption, LineFigure figure)
{
    if (figure == LineFigure::BelowSmallest)
        return caption + QStringLiteral(" ติดลบเกินกว่าที่เอกสารเก็บได้ (ไม่ต่ำกว่า %1) กรุณาแก้ไขก่อนเพิ่มรายการ")
                             .arg(docamounts::format(smallestLineFigure()));
    return caption + QStringLiteral(" มากเกินกว่าที่เอกสารเก็บได้ (ไม่เกิน %1) กรุณาแก้ไขก่อนเพิ่มรายการ")
                         .arg(docamounts::format(largestLineFigure()));
}

}  // namespace docentry
