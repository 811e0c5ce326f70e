/*
 * Gathers what printing a cheque needs as plain data: the template row, the company's name and
 * logo path, and the texts and switches of one request. loadChequeTemplate checks the row before
 * handing it out, so a returned template has a converted layout and a size of 0 or 1.
 * chequeTextsOf and chequeElementsOf split a ChequePrintRequest into what is printed and which
 * optional parts are drawn. The template query runs on gConnection, and loadCompanyChequeLogo also
 * leaves its path in gChequeLogoPath.
 */
#include "cheques/chequedata/ChequePrintData.h"

#include "core/data/CompanyRow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/os/Files.h"
#include "platform/vb/Convert.h"

namespace {

QString chequeColumnText(ado::Recordset& rs, const QString& column)
{
    const vb::Variant v = rs.value(column);
    // Null and Empty both become an empty text, so the checks further on treat a missing value
    // like a blank one.
    return v.isNull() || v.isEmpty() ? QString() : vb::TextOf(v);
}

// The name a message gives a template: its name and key, or the key alone.
QString templateLabel(const QString& bankId, const QString& name)
{
    if (name.trimmed().isEmpty())
        return QStringLiteral("\"%1\"").arg(bankId);
    return QStringLiteral("\"%1\" (รหัส %2)").arg(name, bankId);
}

}  // namespace

qint32 PrinterMargins::xFor(qint16 size) const
{
    return size == 0 ? SMarginX : size == 1 ? LMarginX : 0;
}

qint32 PrinterMargins::yFor(qint16 size) const
{
    return size == 0 ? SMarginY : size == 1 ? LMarginY : 0;
}

std::optional<ChequeTemplate> loadChequeTemplate(const QString& bankId, QString* error)
{
    const auto fail = [error](const QString& message) -> std::optional<ChequeTemplate> {
        // The message is written only when the caller gave a place for it; on success that text is
        // left as it was.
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
    t.bankId = chequeColumnText(rs, QStringLiteral("BankID"));
    t.name = chequeColumnText(rs, QStringLiteral("BankName"));
    const QString label = templateLabel(t.bankId, t.name);
    QString badColumn;
    // The layout reader asks for columns by name through the lambda, and badColumn brings back the
    // one to name in the message.
    const std::optional<ChequeLayout> layout =
        readChequeLayout([&rs](const QString& column) { return chequeColumnText(rs, column); }, &badColumn);
    if (!layout) {
        return fail(QStringLiteral("แบบเช็ค %1 มีค่า %2 ว่างหรือไม่ใช่ตัวเลข จึงพิมพ์เช็คไม่ได้ กรุณาแก้ไขแบบเช็คก่อนพิมพ์")
                        .arg(label, badColumn));
    }
    const QString size = chequeColumnText(rs, QStringLiteral("ChequeSize")).trimmed();
    // Compared as text, so "01" or "1.0" is refused and toShort below meets nothing but 0 or 1.
    if (size != QLatin1String("0") && size != QLatin1String("1")) {
        return fail(QStringLiteral("แบบเช็ค %1 ยังไม่ได้เลือกขนาดเช็ค (เล็กหรือใหญ่) จึงพิมพ์เช็คไม่ได้ "
                                   "กรุณาแก้ไขแบบเช็คก่อนพิมพ์")
                        .arg(label));
    }
    t.layout = *layout;
    t.size = qint16(size.toShort());
    const std::optional<double> amountWidth = chequeNumber(chequeColumnText(rs, QStringLiteral("AmtWidth")));
    // An unusable width does not fail the load. It stays unset, and OversizedAmountRefusal then
    // applies its ceiling alone.
    if (amountWidth && *amountWidth > 0)
        t.amountWidth = amountWidth;
    t.logoType = chequeColumnText(rs, QStringLiteral("LogoType"));
    t.companyStatus = chequeColumnText(rs, QStringLiteral("companyStatus"));
    return t;
}

QString chequeDateText(const QString& dateText, float dateFormatType)
{
    if (dateFormatType != 1)
        return dateText;
    QString digits = dateText;
    digits.remove(QLatin1Char('/'));
    QString out;
    // "05/01/2567" becomes "05012567" and then "0 5 0 1 2 5 6 7 ". Past the end of a shorter text
    // mid gives nothing, so only the blank is added.
    for (int i = 0; i < 8; ++i)
        out += digits.mid(i, 1) + QLatin1Char(' ');
    return out;
}

ChequeTexts chequeTextsOf(const ChequePrintRequest& request, float dateFormatType)
{
    // payeeOnlyText and bearerText keep the defaults of ChequeTexts; whether they are wanted
    // travels separately, in the marks of chequeElementsOf.
    ChequeTexts texts;
    texts.payText = request.payText;
    texts.dateText = chequeDateText(request.dateText, dateFormatType);
    texts.amountText = request.amountText;
    texts.wordsText = request.wordsText;
    texts.companyText = request.companyName;
    texts.logoPath = request.logoPath;
    return texts;
}

ChequeElements chequeElementsOf(const ChequePrintRequest& request)
{
    ChequeElements elements;
    elements.company = chequeSwitchOn(request.templateCompanyStatus);
    elements.logo = chequeSwitchOn(request.templateLogoType);
    elements.marks = request.marks;
    return elements;
}

bool chequeSwitchOn(const QString& text)
{
    const std::optional<double> value = chequeNumber(text);
    // A text that chequeNumber rejects counts as off, as does any number other than 1.
    return value && *value == 1;
}

CompanyChequeLogo loadCompanyChequeLogo()
{
    CompanyChequeLogo out;
    const std::optional<vb::Variant> logo = CompanyRow::readColumn(QStringLiteral("Cheque_LOGO"));
    // The logo column decides: when its read gives nothing, the name is not read either and both
    // texts stay empty.
    if (logo) {
        out.companyName = vb::TextOf(CompanyRow::readColumn(QStringLiteral("company_name")).value_or(vb::Variant()));
        out.chequeLogoFile = vb::TextOf(*logo);
    }
    out.logoPath = chequeImagePath(out.chequeLogoFile);
    // Set on every call, even to an empty path, so a logo from an earlier call does not linger.
    gChequeLogoPath = out.logoPath;
    return out;
}

bool isBareImageName(const QString& fileName)
{
    if (fileName.trimmed().isEmpty() || fileName == QLatin1String(".") || fileName == QLatin1String(".."))
        return false;
    for (QChar c : fileName) {
        // Separators, colons and control characters are refused, so a name like "..\logo.png"
        // cannot lead out of the images folder.
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QString chequeImagePath(const QString& fileName)
{
    if (!isBareImageName(fileName))
        return {};
    return os::ProgramFile(QStringLiteral("images/") + fileName);
}
