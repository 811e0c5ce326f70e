/*
 * Judges a typed VAT rate and words the messages for a date or rate that cannot be accepted.
 */
#include "documents/editor/DocumentEntryChecks.h"

#include "documents/editor/DocumentAmounts.h"

namespace docentry {

namespace {

// In the same scaled units as Currency::scaled(), so the limit is compared as whole numbers.
constexpr qint64 kWholePercent = 100 * vb::Currency::Scale;

}  // namespace

bool isVatRate(const QString& text, bool vatCharged)
{
    // A blank rate passes only where no VAT is charged; other text must read as 0 to 100, both
    // included, even without VAT.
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

}  // namespace docentry
