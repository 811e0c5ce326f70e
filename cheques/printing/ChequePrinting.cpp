#include "cheques/printing/ChequePrinting.h"

#include "platform/printer/Printer.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QImage>

namespace {

const QString kPrintingErrorTitle = QStringLiteral("พบข้อผิดพลาด");
// What stands either side of the amount, in figures and in words.
const QString kAmountStars = QStringLiteral("**");

// Runs one drawing step; a failure is raised again naming the element, so
// the cheque is abandoned with a message that says what could not be drawn.
template <class Step>
void drawStep(const QString& element, Step&& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        vb::Raise(e.number(), QStringLiteral("พิมพ์เช็คไม่ได้: พิมพ์%1ไม่ได้ (%2) จึงยกเลิกการพิมพ์เช็คนี้")
                                  .arg(element, e.description()));
    }
}

void setFont(printer::Printer& p, const ChequeTextItem& item)
{
    p.setFontBold(item.FontType != 0);
    p.setFontSize(item.FontSize);
    p.setFontName(item.Font);
}

void printAt(printer::Printer& p, const ChequeTextItem& item, double mX, double mY, const QString& text)
{
    setFont(p, item);
    p.setCurrentX(item.PosX + mX);
    p.setCurrentY(item.PosY + mY);
    p.Print(text);
}

}  // namespace

std::optional<double> printedAmountWidth(const ChequeTextItem& amountItem, const QString& amountText)
{
    // Measured as the cheque's printer measures: the same fonts, on the
    // same measuring device, before any document begins.
    printer::Printer measure;
    measure.setScaleMode(printer::Printer::vbMillimeters);
    try {
        setFont(measure, amountItem);
    } catch (const vb::Error&) {
        return std::nullopt;
    }
    return measure.TextWidth(kAmountStars + amountText + kAmountStars);
}

void DoPrintReal(printer::Printer& printer, const PrinterMargins& margins, float dateFormatType,
                 const ChequePrintRequest& request)
{
    printChequeFields(printer, gChequeLayout, chequeTextsOf(request, dateFormatType), gChequeSize, margins,
                      chequeElementsOf(request));
}

void printChequeFields(printer::Printer& p, const ChequeLayout& layout, const ChequeTexts& texts, qint16 size,
                       const PrinterMargins& margins, const ChequeElements& elements)
{
    const double mX = margins.xFor(size);
    const double mY = margins.yFor(size);
    const QString& stars = kAmountStars;

    drawStep(QStringLiteral("วันที่"), [&] { printAt(p, layout.DateItem, mX, mY, texts.dateText); });
    if (elements.company)
        drawStep(QStringLiteral("ชื่อบริษัท"), [&] { printAt(p, layout.CompanyItem, mX, mY, texts.companyText); });
    if (elements.logo) {
        // The logo is the one element a cheque may go without: no file, or
        // a file that is no picture, leaves its box empty.
        const QImage picture = texts.logoPath.isEmpty() ? QImage() : QImage(texts.logoPath);
        if (!picture.isNull()) {
            p.setCurrentX(layout.LogoX + mX);
            p.setCurrentY(layout.LogoY + mY);
            drawStep(QStringLiteral("โลโก้"), [&] {
                p.PaintPicture(picture, p.CurrentX(), p.CurrentY(), vb::Round(layout.LogoWidth),
                               vb::Round(layout.LogoHeight));
            });
        }
    }
    drawStep(QStringLiteral("ชื่อผู้รับเงิน"), [&] { printAt(p, layout.PayItem, mX, mY, texts.payText); });
    drawStep(QStringLiteral("จำนวนเงินตัวอักษร"),
             [&] { printAt(p, layout.AmtTextItem, mX, mY, stars + texts.wordsText + stars); });
    drawStep(QStringLiteral("จำนวนเงิน"), [&] { printAt(p, layout.AmtItem, mX, mY, stars + texts.amountText + stars); });
    if (elements.marks.bearerStruck)
        drawStep(QStringLiteral("เครื่องหมายขีดฆ่าผู้ถือ"),
                 [&] { printAt(p, layout.BearerItem, mX, mY, texts.bearerText); });
    if (elements.marks.payeeOnly)
        drawStep(QStringLiteral("A/C Payee Only"), [&] { printAt(p, layout.CrossItem, mX, mY, texts.payeeOnlyText); });
    if (elements.marks.payeeOnly || elements.marks.crossed) {
        drawStep(QStringLiteral("เส้นขีดคร่อม"), [&] {
            // Always measured in the cross element's font, whatever was
            // printed last.
            setFont(p, layout.CrossItem);
            const double x0 = vb::Round(layout.CrossItem.PosX + mX);
            const double y0 = vb::Round(layout.CrossItem.PosY + mY);
            const double w = p.TextWidth(texts.payeeOnlyText);
            const double h = p.TextHeight(texts.payeeOnlyText);
            p.Line(x0 - 1, y0 - 1, x0 + 1 + w, y0 - 1, Qt::black);
            p.Line(x0 - 1, y0 + 1 + h, x0 + 1 + w, y0 + 1 + h, Qt::black);
        });
    }
}
