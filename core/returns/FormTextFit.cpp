#include "core/returns/FormTextFit.h"

#include "core/returns/FormAmountFit.h"

namespace returns {

namespace {

// The length of the longest start of `text` that the form's box `object`
// prints whole, `text` itself not printing whole. A search by halves over
// the starts: the first character to the last keeps the measures to a
// handful even for a long text. The start found prints whole and the one
// a character longer does not, whatever the measures of the others.
qsizetype longestPrintedStart(const FormAmountFit& form, const QString& object, const QString& text)
{
    qsizetype prints = 0;
    qsizetype cut = text.size();
    while (cut - prints > 1) {
        const qsizetype middle = prints + (cut - prints) / 2;
        if (form.printsWhole(object, text.left(middle)))
            prints = middle;
        else
            cut = middle;
    }
    return prints;
}

}  // namespace

QString FormTextRefusal(const std::vector<FormTextBox>& boxes, const QString& caption, const QString& text)
{
    if (text.isEmpty())
        return {};
    // The form whose box holds the least names the figure: a start that
    // short prints whole on every form.
    const FormTextBox* least = nullptr;
    qsizetype held = 0;
    for (const FormTextBox& box : boxes) {
        const FormAmountFit form = FormAmountFit::shipped(box.layout);
        if (!form.hasBox(box.object) || form.printsWhole(box.object, text))
            continue;
        const qsizetype start = longestPrintedStart(form, box.object, text);
        if (!least || start < held) {
            least = &box;
            held = start;
        }
    }
    return least ? OversizedFormTextMessage(caption, least->formName, held) : QString();
}

QString OversizedFormTextMessage(const QString& caption, const QString& formName, qsizetype printedLength)
{
    return QStringLiteral("%1: ยาวเกินกว่าที่ช่องของแบบ %2 พิมพ์ได้ แบบ %2 พิมพ์%1ได้ราว %3 ตัวอักษร กรุณาย่อให้สั้นลง")
        .arg(caption.trimmed(), formName)
        .arg(printedLength);
}

}  // namespace returns
