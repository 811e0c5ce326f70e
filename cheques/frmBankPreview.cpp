#include "cheques/frmBank.h"

#include "cheques/ChequeTemplateBoxes.h"
#include "cheques/PrintChequeUtil.h"

// The template editor's preview: each item's sample box where the template
// puts it over the cheque's picture, at the scale of the size chosen.

using namespace chequebox;

namespace {

// A sample box of the preview at the template's position and size, `scale`
// preview units a millimetre; a value that is no whole millimetre within
// the cheque leaves its side as it stands.
void placeInPreview(forms::Control& c, double scale, const QString& x, const QString& y, const QString& width,
                    const QString* height)
{
    const auto at = [scale](const QString& text, double limit) -> std::optional<int> {
        if (const std::optional<int> mm = chequeMillimetres(text, limit))
            return int(*mm * scale);
        return std::nullopt;
    };
    if (const auto v = at(x, ChequeWidthMm))
        c.setLeft(*v);
    if (const auto v = at(y, ChequeHeightMm))
        c.setTop(*v);
    if (const auto v = at(width, ChequeWidthMm))
        c.setWidth(*v);
    if (height) {
        if (const auto v = at(*height, ChequeHeightMm))
            c.setHeight(*v);
    }
}

}  // namespace

double frmBank::previewScale() const
{
    return getChequeScale(qint16(CboField(3).ListIndex()), Picture1.ScaleWidth());
}

forms::Control& frmBank::previewBox(ChequeItem item)
{
    switch (item) {
    case ChequeItem::Cross: return TextCross;
    case ChequeItem::Date: return TextDate;
    case ChequeItem::Pay: return TextPay;
    case ChequeItem::Bearer: return TextBearer;
    case ChequeItem::Amt: return TextAmt;
    case ChequeItem::AmtText: return TextAmtText;
    case ChequeItem::Company: return TextCompany;
    case ChequeItem::Logo: return ImgLogo;
    }
    return TextCross;
}

void frmBank::SetPosition()
{
    if (txtFieldData(0).Text().isEmpty())
        return;
    const double s = previewScale();
    const auto place = [s](forms::Control& c, const QString& x, const QString& y, const QString& w,
                           const QString* h) { placeInPreview(c, s, x, y, w, h); };
    for (int i = 0; i < int(kTextItems.size()); ++i) {
        const ItemBoxes& b = kTextItems[std::size_t(i)];
        place(previewBox(ChequeItem(i)), txtFieldData(b.x).Text(), txtFieldData(b.y).Text(),
              txtFieldData(b.width).Text(), nullptr);
    }
    const QString height = txtFieldData(kLogoHeight).Text();
    place(ImgLogo, txtFieldData(kLogoX).Text(), txtFieldData(kLogoY).Text(), txtFieldData(kLogoWidth).Text(),
          &height);
}

void frmBank::movetextControl()
{
    if (CboField(0).ListIndex() < 0)
        return;
    const ChequeItem item = selectedItem();
    const QString height = txtLevelData(kEditHeight).Text();
    placeInPreview(previewBox(item), previewScale(), txtLevelData(kEditX).Text(), txtLevelData(kEditY).Text(),
                   txtLevelData(kEditWidth).Text(), item == ChequeItem::Logo ? &height : nullptr);
}
