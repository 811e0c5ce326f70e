/*
 * Loads a cheque template from the Bank table, checks it, and draws the cheque's elements at the
 * template's positions shifted by the margins for its size. Loading reports a bad template through
 * a message and an empty result, whereas a drawing failure is raised as an error that stops the
 * remaining elements. Width measuring and drawing share the same font setup and the same stars, so
 * a measured amount matches the printed one. The logo path comes from the company row and is also
 * kept in a global.
 */
#include "cheques/ChequePrinting.h"

#include "core/data/CompanyRow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/os/Files.h"
#include "platform/printer/Printer.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <QImage>

namespace {

const QString kPrintingErrorTitle = QStringLiteral("พบข้อผิดพลาด");
// What stands either side of the amount, in figures and in words.
const QString kAmountStars = QStringLiteral("**");

// Null and Empty both become an empty string, so the checks on a template see an unset column as
// blank.
QString textOf(ado::Recordset& rs, const QString& column)
{
    const vb::Variant v = rs.value(column);
    return v.isNull() || v.isEmpty() ? QString() : vb::TextOf(v);
}

// The name a message gives a template: its name and key, or the key alone.
QString templateLabel(const QString& bankId, const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("\"%1\"").arg(bankId);
    return QStringLiteral("\"%1\" (รหัส %2)").arg(name, bankId);
}

// Runs one drawing step; a failure is raised again naming the element, so
// the cheque is abandoned with a message that says what could not be drawn.
template <class Step>
void drawStep(const QString& element, Step&& step)
{
    // Only vb::Error is reworded, and its number is kept for callers that test it; other
    // exceptions pass through unchanged.
    try {
        step();
    } catch (const vb::Error& e) {
        vb::Raise(e.number(), QStringLiteral("พิมพ์เช็คไม่ได้: พิมพ์%1ไม่ได้ (%2) จึงยกเลิกการพิมพ์เช็คนี้")
                                  .arg(element, e.description()));
    }
}

// Any nonzero FontType means bold. Measuring and printing both go through here, so a change
// affects the width check and the cheque alike.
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

// Size 0 takes the small margins and size 1 the large ones; any other size is not shifted at all.
qint32 PrinterMargins::xFor(qint16 size) const
{
    return size == 0 ? SMarginX : size == 1 ? LMarginX : 0;
}

qint32 PrinterMargins::yFor(qint16 size) const
{
    return size == 0 ? SMarginY : size == 1 ? LMarginY : 0;
}

// Returns a template only when its row exists, its layout reads completely and its size is chosen.
// Otherwise the result is empty and `error`, which may be null, receives the message to show.
// gConnection must already be set, as it is dereferenced here.
std::optional<ChequeTemplate> loadChequeTemplate(const QString& bankId, QString* error)
{
    const auto fail = [error](const QString& message) -> std::optional<ChequeTemplate> {
        if (error)
            *error = message;
        return std::nullopt;
    };
    ado::Recordset rs;
    rs.Open(QStringLiteral("select * from Bank where BankID=?"), *gConnection, ado::adOpenStatic,
            ado::adLockReadOnly, ado::adCmdText, {vb::Variant(bankId)});
    if (rs.IsEOF()) {
        return fail(QStringLiteral("ไม่พบแบบเช็ค %1 ในระบบ จึงพิมพ์เช็คไม่ได้ กรุณาเลือกแบบเช็คใหม่")
                        .arg(templateLabel(bankId, QString())));
    }
    ChequeTemplate t;
    t.bankId = textOf(rs, QStringLiteral("BankID"));
    t.name = textOf(rs, QStringLiteral("BankName"));
    const QString label = templateLabel(t.bankId, t.name);
    // Receives the column that readChequeLayout could not read, so the message can tell the user
    // which value to correct.
    QString badColumn;
    const std::optional<ChequeLayout> layout =
        readChequeLayout([&rs](const QString& column) { return textOf(rs, column); }, &badColumn);
    if (!layout) {
        return fail(QStringLiteral("แบบเช็ค %1 มีค่า %2 ว่างหรือไม่ใช่ตัวเลข จึงพิมพ์เช็คไม่ได้ กรุณาแก้ไขแบบเช็คก่อนพิมพ์")
                        .arg(label, badColumn));
    }
    const QString size = textOf(rs, QStringLiteral("ChequeSize")).trimmed();
    // Compared as text before the conversion, because toShort() turns a blank into 0 and an unset
    // size would pass for a small cheque.
    if (size != QLatin1String("0") && size != QLatin1String("1")) {
        return fail(QStringLiteral("แบบเช็ค %1 ยังไม่ได้เลือกขนาดเช็ค (เล็กหรือใหญ่) จึงพิมพ์เช็คไม่ได้ "
                                   "กรุณาแก้ไขแบบเช็คก่อนพิมพ์")
                        .arg(label));
    }
    t.layout = *layout;
    t.size = qint16(size.toShort());
    // The width is optional, unlike the layout: a blank, unreadable, zero or negative AmtWidth
    // leaves it unset and the template still loads. OversizedAmountRefusal then refuses no amount
    // on that template.
    const std::optional<double> amountWidth = chequeNumber(textOf(rs, QStringLiteral("AmtWidth")));
    if (amountWidth && *amountWidth > 0)
        t.amountWidth = amountWidth;
    t.logoType = textOf(rs, QStringLiteral("LogoType"));
    t.companyStatus = textOf(rs, QStringLiteral("companyStatus"));
    return t;
}

// The result is in millimetres, or empty when the font cannot be set, which callers must tell
// apart from a width.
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
    // The stars take up room in the box too: "1,234.00" is measured as "**1,234.00**", just as
    // printChequeFields prints it.
    return measure.TextWidth(kAmountStars + amountText + kAmountStars);
}

// Format type 1 spreads the digits out, each followed by a space: "05/03/2569" becomes "0 5 0 3 2
// 5 6 9 ". Any other type leaves the date as it was given.
QString chequeDateText(const QString& dateText, float dateFormatType)
{
    if (dateFormatType != 1)
        return dateText;
    QString digits = dateText;
    digits.remove(QLatin1Char('/'));
    QString out;
    // Always eight places: mid() past the end gives an empty string, so a shorter date ends in
    // extra spaces, and digits after the eighth are dropped.
    for (int i = 0; i < 8; ++i)
        out += digits.mid(i, 1) + QLatin1Char(' ');
    return out;
}

// The layout and size come from the globals gChequeLayout and gChequeSize, not from the request,
// so both must hold the chosen template before this is called.
void DoPrintReal(printer::Printer& printer, const PrinterMargins& margins, float dateFormatType,
                 const ChequePrintRequest& request)
{
    ChequeTexts texts;
    texts.payText = request.payText;
    texts.dateText = chequeDateText(request.dateText, dateFormatType);
    texts.amountText = request.amountText;
    texts.wordsText = request.wordsText;
    texts.companyText = request.companyName;
    texts.logoPath = request.logoPath;
    ChequeElements elements;
    elements.company = chequeSwitchOn(request.templateCompanyStatus);
    elements.logo = chequeSwitchOn(request.templateLogoType);
    elements.marks = request.marks;
    printChequeFields(printer, gChequeLayout, texts, gChequeSize, margins, elements);
}

// Draws on a printer the caller has set up, and neither begins nor ends the document. A step that
// fails leaves the earlier elements already drawn, so the caller has to abandon the document when
// an error comes out.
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
                // The width and height are rounded, but the position keeps its fractions.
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
    // A cheque that is crossed but not payee-only gets the two lines without the words between
    // them. The lines are still measured on those words, so they have the same length in both
    // cases.
    if (elements.marks.payeeOnly || elements.marks.crossed) {
        drawStep(QStringLiteral("เส้นขีดคร่อม"), [&] {
            // Always measured in the cross element's font, whatever was
            // printed last.
            setFont(p, layout.CrossItem);
            const double x0 = vb::Round(layout.CrossItem.PosX + mX);
            const double y0 = vb::Round(layout.CrossItem.PosY + mY);
            const double w = p.TextWidth(texts.payeeOnlyText);
            const double h = p.TextHeight(texts.payeeOnlyText);
            // The lines stand 1 unit clear of the text on every side: with x0 = 10, y0 = 20, w =
            // 30 and h = 4 they run from 9 to 41, at heights 19 and 25.
            p.Line(x0 - 1, y0 - 1, x0 + 1 + w, y0 - 1, Qt::black);
            p.Line(x0 - 1, y0 + 1 + h, x0 + 1 + w, y0 + 1 + h, Qt::black);
        });
    }
}

// On only for the number 1; a blank, an unreadable text or any other number is off.
bool chequeSwitchOn(const QString& text)
{
    const std::optional<double> value = chequeNumber(text);
    return value && *value == 1;
}

// Besides returning the logo, this replaces gChequeLogoPath on every call, with an empty path when
// there is no usable file name, so a previous logo does not linger.
CompanyChequeLogo loadCompanyChequeLogo()
{
    CompanyChequeLogo out;
    const std::optional<vb::Variant> logo = CompanyRow::readColumn(QStringLiteral("Cheque_LOGO"));
    // Without a logo column value the company name is not read either, and both stay as
    // CompanyChequeLogo starts them.
    if (logo) {
        out.companyName = vb::TextOf(CompanyRow::readColumn(QStringLiteral("company_name")).value_or(vb::Variant()));
        out.chequeLogoFile = vb::TextOf(*logo);
    }
    out.logoPath = chequeImagePath(out.chequeLogoFile);
    gChequeLogoPath = out.logoPath;
    return out;
}

// Accepts a plain name such as "logo.png" and refuses whatever could lead out of the images folder
// or name a drive: "..", "a/b.png", "C:x.png". Blank names and control characters are refused too.
bool isBareImageName(const QString& fileName)
{
    if (fileName.trimmed().isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (QChar c : fileName) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

// An empty result means the name was refused, and printChequeFields then leaves the logo out.
// Whether the file exists is not checked here.
QString chequeImagePath(const QString& fileName)
{
    if (!isBareImageName(fileName))
        return {};
    return os::ProgramFile(QStringLiteral("images/") + fileName);
}
