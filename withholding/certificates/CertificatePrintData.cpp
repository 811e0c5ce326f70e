/*
 * Turns the text boxes of a certificate into ADO records for printing. One table of names, kinds
 * and sizes shapes the recordset and also tells how far to cut long texts; a second list pairs
 * those names with the values read from the boxes. The values are parsed and totalled once and
 * then written into each copy. Bad input leaves as a raised type mismatch, so a caller gets a
 * complete recordset or none.
 */
#include "withholding/certificates/CertificatePrintData.h"

#include "core/data/CompanyRow.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "core/text/Thai_baht.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/certificates/CertificateAmounts.h"
#include "withholding/certificates/CertificateRows.h"

#include <QRegularExpression>

#include <vector>

namespace {

using certificate::IncomeRows;

using Boxes = CertificatePrintData::Boxes;

// Must not return: amountOf reads its optional right after the call, relying on a value being
// there.
[[noreturn]] void refuse(const QString& what, const QString& text)
{
    vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("%1: \"%2\"").arg(what, text));
}

// An amount of the print: empty is 0, anything else must be a number.
Money amountOf(const QString& text, const QString& field)
{
    // Blanks alone count as empty here, while dateOf takes only a text of no characters as empty.
    if (text.trimmed().isEmpty())
        return Money();
    const std::optional<Money> amount = certificate::ReadAmount(text);
    if (!amount)
        refuse(QStringLiteral("%1 ไม่ใช่ตัวเลข").arg(field), text);
    return *amount;
}

// A stored date "dd/mm/yyyy" (or with "-") in the given mode; empty stays
// empty. A year of two digits is of the 2500s. A text that is no day of the
// calendar ("31/02/2567") is refused as one that is no date at all.
QString dateOf(const QString& text, qint16 mode, const QString& field)
{
    if (text.isEmpty())
        return QString();
    static const QRegularExpression form(QStringLiteral("^(\\d{1,2}[/-]\\d{1,2}[/-])(\\d{2}|\\d{4})$"));
    const QRegularExpressionMatch match = form.match(text);
    const QString year = match.captured(2);
    // The century is added for the calendar check only: "15/9/67" is tested as 15/9/2567, but the
    // text formatted below is the one typed.
    const QString century = year.size() == 2 ? QStringLiteral("25") : QString();
    if (!match.hasMatch() || !StoredThaiDate(match.captured(1) + century + year))
        refuse(QStringLiteral("%1 ไม่ใช่วันที่").arg(field), text);
    QString date = text;
    return FormatDateText(date, mode);
}

// `sum` plus `amount`; a sum beyond what an amount holds is refused by
// the name of the total.
Money added(Money sum, Money amount, const QString& total)
{
    try {
        return sum + amount;
    } catch (const vb::Error& e) {
        if (e.number() != vb::ErrNo::Overflow)
            throw;
        // Overflow is raised again under the number that refuse uses, so a total that is too large
        // reaches the caller like other bad input. Other errors pass through unchanged.
        vb::Raise(vb::ErrNo::TypeMismatch,
                  QStringLiteral("%1 เกินกว่าที่คำนวณได้ กรุณาตรวจสอบจำนวนเงินของแต่ละรายการ").arg(total));
    }
}

// The form gives each address one dotted line: an address typed on several
// lines prints its lines one after another, a blank between them.
QString oneLine(const QString& text)
{
    // A run of breaks with the blanks around it is one match, so empty lines between two address
    // lines still give a single blank.
    static const QRegularExpression breaks(QStringLiteral("[ \\t]*[\\r\\n]+[ \\t]*"));
    QString line = text;
    return line.replace(breaks, QStringLiteral(" "));
}

// The column types used here; NewRecordset maps each to its ADO type.
enum class Kind { Integer, Text, Double };

// One column of the recordset. The size matters for Text only, as both the column's length and the
// cutting length in Build; the other kinds carry 0.
struct Field {
    QString name;
    Kind kind;
    int size;
};

// The layout in column order: 20 fields up to order_in_bi, 8 form flags, 19 dates with 2 details,
// 38 row amounts and taxes, and 9 for totals, payment and issue date make 96. Names must agree
// with those in sharedValues, because Build writes by name.
std::vector<Field> fields()
{
    std::vector<Field> out;
    const auto text = [&out](const char* name, int size) { out.push_back({QString::fromLatin1(name), Kind::Text, size}); };
    const auto number = [&out](const QString& name) { out.push_back({name, Kind::Double, 0}); };
    out.push_back({QStringLiteral("id"), Kind::Integer, 0});
    text("header_copy", 100);
    text("book_number", 10);
    text("number", 10);
    text("puhark_name", 200);
    text("puhark_vatid", 20);
    text("puhark_address", 250);
    text("dotran_name", 250);
    text("dotran_vatid", 20);
    text("dotran_address", 250);
    text("slc_id", 100);
    text("slc_bank", 20);
    number(QStringLiteral("slc_amount"));
    text("psp_id", 20);
    number(QStringLiteral("psp_amount"));
    text("putukhark_name", 200);
    text("putukhark_vatid", 20);
    text("putukhark_cardid", 20);
    text("putukhark_address", 250);
    text("order_in_bi", 10);
    for (const char* flag : {"p1", "p1s", "p2", "p2s", "p3", "p3s", "p53", "p54"})
        text(flag, 1);
    // The rows are walked three times so that the dates, the amounts and the taxes each stand
    // together; the two detail texts follow the dates of rows 8 and 19.
    for (const IncomeRow& row : IncomeRows()) {
        out.push_back({row.column("_DATE"), Kind::Text, 20});
        if (row.k == 8)
            text("TYPE4_2_1_4_detail", 50);
        if (row.k == 19)
            text("TYPE6_detail", 50);
    }
    for (const IncomeRow& row : IncomeRows())
        number(row.column("_AMOUNT"));
    for (const IncomeRow& row : IncomeRows())
        number(row.column("_HARKVI"));
    number(QStringLiteral("TOTAL_AMOUNT"));
    number(QStringLiteral("TOTAL_HARKVI"));
    text("TOTAL_HARKVI_THAI", 200);
    for (const char* flag : {"PASETYPE1", "PASETYPE2", "PASETYPE3", "PASETYPE4"})
        text(flag, 1);
    text("PASETYPE4_detail", 50);
    text("CREATE_DATE", 20);
    return out;
}

// The values every copy shares, by field name; a field missing here stays
// empty.
std::vector<std::pair<QString, vb::Variant>> sharedValues(const Boxes& boxes)
{
    // Filled in the order of reading, so the first bad value met is the one the user is told
    // about.
    std::vector<std::pair<QString, vb::Variant>> values;
    const auto box = [&](const char* name, int index) {
        values.emplace_back(QString::fromLatin1(name), vb::Variant(boxes.field(index)));
    };
    box("book_number", 0);
    box("number", 1);
    box("puhark_name", 2);
    box("puhark_vatid", 3);
    values.emplace_back(QStringLiteral("puhark_address"), vb::Variant(oneLine(boxes.field(4))));
    box("dotran_name", 83);
    box("dotran_vatid", 84);
    box("dotran_address", 85);
    // The amount of a fund that is not ticked is not read at all: it stays empty in the record,
    // and a text in it that is no number stops nothing.
    if (boxes.field(certificate::UseSlcBox) == QLatin1String("1")) {
        box("slc_id", 89);
        values.emplace_back(QStringLiteral("slc_amount"),
                            amountOf(boxes.field(90), QStringLiteral("จำนวนเงินกองทุนสำรองเลี้ยงชีพ")).toDouble());
    }
    if (boxes.field(certificate::UsePspBox) == QLatin1String("1")) {
        box("slc_bank", 88);
        box("psp_id", 86);
        values.emplace_back(QStringLiteral("psp_amount"),
                            amountOf(boxes.field(87), QStringLiteral("จำนวนเงินกองทุนประกันสังคม")).toDouble());
    }
    box("putukhark_name", 5);
    box("putukhark_vatid", 6);
    box("putukhark_cardid", 7);
    values.emplace_back(QStringLiteral("putukhark_address"), vb::Variant(oneLine(boxes.field(8))));
    box("order_in_bi", 9);
    const char* flags[] = {"p1", "p1s", "p2", "p2s", "p3", "p3s", "p53", "p54"};
    for (size_t i = 0; i < certificate::kFormFlagBoxes.size(); ++i)
        box(flags[i], certificate::kFormFlagBoxes[i]);

    // One mode serves the dates of all rows, chosen by the first form flag; the date of issue
    // further down has its own.
    const qint16 dateMode = boxes.field(certificate::P1Box) == QLatin1String("1") ? 8 : 3;
    Money amounts;
    Money taxes;
    for (const IncomeRow& row : IncomeRows()) {
        const QString caption = row.captionText().simplified();
        values.emplace_back(row.column("_DATE"),
                            dateOf(boxes.field(row.dateBox), dateMode, QStringLiteral("วันที่ของ \"%1\"").arg(caption)));
        const Money amount = amountOf(boxes.field(row.amountBox), QStringLiteral("จำนวนเงินของ \"%1\"").arg(caption));
        const Money tax = amountOf(boxes.tax(row.k), QStringLiteral("ภาษีที่หักของ \"%1\"").arg(caption));
        // Added row by row, so a sum that grows too large is refused at the row that takes it over
        // the limit.
        amounts = added(amounts, amount, QStringLiteral("ยอดรวมจำนวนเงินที่จ่าย"));
        taxes = added(taxes, tax, QStringLiteral("ยอดรวมภาษีที่หักและนำส่ง"));
        values.emplace_back(row.column("_AMOUNT"), amount.toDouble());
        values.emplace_back(row.column("_HARKVI"), tax.toDouble());
        // Row 8's detail is printed only with an amount above zero; row 19's is passed on whatever
        // its amount.
        if (row.k == 8 && amount > Money())
            values.emplace_back(QStringLiteral("TYPE4_2_1_4_detail"), boxes.field(certificate::OtherRateDetailBox));
        if (row.k == 19)
            values.emplace_back(QStringLiteral("TYPE6_detail"), boxes.field(certificate::OtherIncomeDetailBox));
    }
    values.emplace_back(QStringLiteral("TOTAL_AMOUNT"), amounts.toDouble());
    values.emplace_back(QStringLiteral("TOTAL_HARKVI"), taxes.toDouble());
    // The words are made from the same Money total as TOTAL_HARKVI, so figures and words agree.
    values.emplace_back(QStringLiteral("TOTAL_HARKVI_THAI"),
                        QStringLiteral("***") + ThaiBahtText(taxes) + QStringLiteral("***"));
    const char* payTypes[] = {"PASETYPE1", "PASETYPE2", "PASETYPE3", "PASETYPE4"};
    for (size_t i = 0; i < certificate::kPayTypeBoxes.size(); ++i)
        box(payTypes[i], certificate::kPayTypeBoxes[i]);
    box("PASETYPE4_detail", certificate::PayType4DetailBox);
    values.emplace_back(QStringLiteral("CREATE_DATE"),
                        dateOf(boxes.field(certificate::CreateDateBox), 2, QStringLiteral("วันที่หักภาษี")));
    return values;
}

}  // namespace

QString CertificatePrintData::CopyCaption(int copy)
{
    // The caption's number is one behind the copy's: copy 1 has no caption, so copy 2 is headed as
    // the first and copy 3 as the second.
    if (copy == 2)
        return QStringLiteral("ฉบับที่ 1 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย ใช้แนบแบบแสดงรายการ) ");
    if (copy == 3)
        return QStringLiteral("ฉบับที่ 2 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย เก็บไว้เป็นหลักฐาน) ");
    return QString();
}

std::optional<qint16> CertificatePrintData::CompanyCopies()
{
    const std::optional<vb::Variant> stored = CompanyRow::readColumn(QStringLiteral("BiNaTiJai_Num"));
    if (!stored)
        return std::nullopt;
    const QString text = vb::TextOf(*stored).trimmed();
    bool whole = false;
    const int copies = text.toInt(&whole);
    // The range is checked before the cast to qint16, which would turn 40000 into another number.
    // An empty text fails toInt and is refused too; zero and negative counts pass.
    if (!whole || copies < -32768 || copies > 32767)
        refuse(QStringLiteral("จำนวนฉบับที่พิมพ์ของบริษัทไม่ใช่จำนวนเต็ม"), text);
    return qint16(copies);
}

std::shared_ptr<ado::Recordset> CertificatePrintData::NewRecordset()
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    // ADO takes new fields only while a recordset is closed, so all are appended before Open.
    for (const Field& field : fields()) {
        switch (field.kind) {
        case Kind::Integer:
            rs->Fields().Append(field.name, ado::adInteger);
            break;
        case Kind::Text:
            rs->Fields().Append(field.name, ado::adVarChar, field.size);
            break;
        case Kind::Double:
            rs->Fields().Append(field.name, ado::adDouble);
            break;
        }
    }
    rs->Open();
    return rs;
}

std::shared_ptr<ado::Recordset> CertificatePrintData::Build(int copies, const Boxes& boxes)
{
    const std::vector<Field> layout = fields();
    std::shared_ptr<ado::Recordset> rs = NewRecordset();
    // Returns before the boxes are read, so with no copies wanted the result is open and empty and
    // a bad value raises nothing.
    if (copies < 1)
        return rs;
    // Every value is read (and checked) before the first record is added.
    std::vector<std::pair<QString, vb::Variant>> values = sharedValues(boxes);
    for (auto& [name, value] : values) {
        for (const Field& field : layout) {
            // Only string values are cut: a PASETYPE4_detail of 60 characters keeps its first 50,
            // and numbers go through whole.
            if (field.kind == Kind::Text && field.name == name && value.isString())
                value = vb::Variant(value.string().left(field.size));
        }
    }
    for (int copy = 1; copy <= copies; ++copy) {
        rs->AddNew();
        rs->Fields(QStringLiteral("id")).setValue(vb::Variant(qint32(copy)));
        // The caption is written directly, without the cut above, so a new one must fit the 100
        // characters of header_copy.
        rs->Fields(QStringLiteral("header_copy")).setValue(vb::Variant(CopyCaption(copy)));
        for (const auto& [name, value] : values)
            rs->Fields(name).setValue(value);
        rs->Update();
    }
    return rs;
}
