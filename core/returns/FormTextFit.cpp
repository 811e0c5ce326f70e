#include "core/returns/FormTextFit.h"

#include "core/returns/FormAmountFit.h"

namespace returns {

QString FormTextRefusal(const std::vector<FormTextBox>& boxes, const QString& caption, const QString& text)
{
    if (text.isEmpty())
        return {};
    for (const FormTextBox& box : boxes) {
        const FormAmountFit form = FormAmountFit::shipped(box.layout);
        if (form.hasBox(box.object) && !form.printsWhole(box.object, text))
            return OversizedFormTextMessage(caption, box.formName);
    }
    return {};
}

QString OversizedFormTextMessage(const QString& caption, const QString& formName)
{
    return QStringLiteral("%1: ยาวเกินกว่าที่ช่องของแบบ %2 พิมพ์ได้ กรุณาย่อให้สั้นลง").arg(caption, formName);
}

}  // namespace returns
