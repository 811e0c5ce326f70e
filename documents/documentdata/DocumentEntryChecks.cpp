#include "documents/documentdata/DocumentEntryChecks.h"

#include "documents/documentdata/DocumentAmounts.h"
#include "documents/documentdata/DocumentTotals.h"

namespace docentry {

namespace {

constexpr qint64 kWholePercent = 100 * vb::Currency::Scale;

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

}  // namespace docentry
