/*
 * Maps the template editor's single set of edit boxes and switches onto the bound boxes of the
 * chosen cheque item, and judges what is typed there. EditedBox and SwitchBox tell which bound box
 * is meant, or none where the item lacks that value. EditRefusal judges the text after
 * StoredEditText has trimmed it, so blanks around a value never cause a refusal.
 */
#include "cheques/chequedata/ChequeItemEditor.h"

#include <QRegularExpression>

namespace chequebox {

namespace {

QString itemCaption(ChequeItem item)
{
    return ItemCaptions().at(int(item));
}

// "<box>ของรายการ "<item>" ("<typed>") <what it takes>"
QString refusal(ChequeItem item, int editBox, const QString& typed, const QString& takes)
{
    // All four texts go into one arg call, so a "%1" inside the typed text is quoted as it stands;
    // chained calls would substitute into it.
    return QStringLiteral("%1ของรายการ \"%2\" (\"%3\") %4").arg(EditCaption(editBox), itemCaption(item), typed, takes);
}

bool isFontSize(const QString& text)
{
    // Points: up to two digits, and up to two decimals.
    static const QRegularExpression pattern(QStringLiteral("^[0-9]{1,2}(\\.[0-9]{1,2})?$"));
    // The pattern takes 10.25 but not .5 or 10.255; the range test then drops well-formed sizes
    // such as 0.5 and 72.01.
    if (!pattern.match(text).hasMatch())
        return false;
    const double points = text.toDouble();
    return points >= kMinFontSize && points <= kMaxFontSize;
}

}  // namespace

const QStringList& ItemCaptions()
{
    // itemCaption indexes this list by the enum's value, so a new or moved ChequeItem needs its
    // caption at the same position.
    static const QStringList captions{QStringLiteral("A/C Payee Only"),   QStringLiteral("วันที่ออกเช็ค"),
                                      QStringLiteral("จ่ายเช็คให้"),         QStringLiteral("///"),
                                      QStringLiteral("จำนวนเงิน"),         QStringLiteral("จำนวนเงินตัวอักษร"),
                                      QStringLiteral("ชื่อบริษัท"),         QStringLiteral("Logo ของเช็ค")};
    return captions;
}

QString EditCaption(int editBox)
{
    for (const EditBox& b : kEditBoxes) {
        if (b.box == editBox)
            return QString::fromUtf8(b.caption);
    }
    return QString();
}

std::optional<int> EditedBox(ChequeItem item, int editBox)
{
    // The logo's boxes are constants of their own, so it is answered before kTextItems is indexed
    // by the item.
    if (item == ChequeItem::Logo) {
        switch (editBox) {
        case kEditX: return kLogoX;
        case kEditY: return kLogoY;
        case kEditWidth: return kLogoWidth;
        case kEditHeight: return kLogoHeight;
        default: return std::nullopt;
        }
    }
    const ItemBoxes& b = kTextItems[std::size_t(item)];
    switch (editBox) {
    case kEditX: return b.x;
    case kEditY: return b.y;
    case kEditFont: return b.font;
    case kEditSize: return b.size;
    case kEditWidth: return b.width;
    default: return std::nullopt;
    }
}

std::optional<int> SwitchBox(ChequeItem item, ChequeSwitch which)
{
    switch (which) {
    case ChequeSwitch::Bold:
        if (item == ChequeItem::Logo)
            return std::nullopt;
        return kTextItems[std::size_t(item)].bold;
    case ChequeSwitch::Logo: return item == ChequeItem::Logo ? std::optional<int>(kLogoType) : std::nullopt;
    case ChequeSwitch::Company:
        return item == ChequeItem::Company ? std::optional<int>(kCompanyStatus) : std::nullopt;
    }
    return std::nullopt;
}

QString StoredEditText(const QString& typed)
{
    return typed.trimmed();
}

QString EditRefusal(ChequeItem item, int editBox, const QString& typed)
{
    const QString text = StoredEditText(typed);
    if (const std::optional<double> limit = positionLimit(editBox)) {
        // The optional is tested, not the number in it, so a position of 0 is accepted.
        if (chequeMillimetres(text, *limit))
            return QString();
        return refusal(item, editBox, typed,
                       QStringLiteral("ต้องเป็นจำนวนเต็มมิลลิเมตรตั้งแต่ 0 ถึง %1 ให้อยู่ภายในเช็ค").arg(*limit));
    }
    if (editBox == kEditFont) {
        // size() counts UTF-16 units, so a Thai vowel or tone mark above a letter uses up one of
        // the 50.
        if (!text.isEmpty() && text.size() <= kFontNameLength)
            return QString();
        return refusal(item, editBox, typed,
                       QStringLiteral("ต้องเป็นชื่อแบบตัวอักษรยาวไม่เกิน %1 ตัวอักษร กรุณาพิมพ์ชื่อแบบตัวอักษร "
                                      "หรือเลือกด้วยปุ่ม ...")
                           .arg(kFontNameLength));
    }
    if (editBox == kEditSize) {
        if (isFontSize(text))
            return QString();
        return refusal(item, editBox, typed,
                       QStringLiteral("ต้องเป็นตัวเลขตั้งแต่ %1 ถึง %2 พอยต์ ทศนิยมไม่เกิน 2 ตำแหน่ง")
                           .arg(kMinFontSize)
                           .arg(kMaxFontSize));
    }
    // An edit box with no rule above takes any text.
    return QString();
}

}  // namespace chequebox
