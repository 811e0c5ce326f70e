/*
 * Turns a document as its window holds it into an in-memory recordset for printing. build appends
 * one text column per PrintField, then adds a row for each line under each copy number it is
 * given; copies works out those numbers. For each cell isSet decides whether there is a value, and
 * valueOf fetches it from the line, the copy number, the title or an entry box reached through
 * boxText. printdata::isOfDocument tells which values are the same on every row, so that build
 * works them out once. A value that cannot be printed raises an error out of build, and no
 * recordset is returned.
 */
#include "documents/documentdata/DocumentPrintData.h"

#include "core/text/Thai_baht.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "platform/ado/AdoConstants.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <optional>
#include <vector>

namespace {

// Only the space character counts as a blank: a tab or line break at the end stays, which
// QString::trimmed would remove.
QString withoutTrailingBlanks(QString text)
{
    qsizetype end = text.size();
    while (end > 0 && text.at(end - 1) == QLatin1Char(' '))
        --end;
    text.truncate(end);
    return text;
}

QString withoutBlanks(const QString& text)
{
    qsizetype start = 0;
    while (start < text.size() && text.at(start) == QLatin1Char(' '))
        ++start;
    return withoutTrailingBlanks(text.mid(start));
}

// The sign is tested on the amount rounded to two places: -0.004 rounds to zero and gets through,
// while -0.005 rounds away from zero to -0.01 and raises.
QString amountInWords(const QString& text)
{
    const std::optional<Money> amount = docamounts::read(text);
    if (!amount)
        vb::Raise(vb::ErrNo::TypeMismatch, QStringLiteral("The net total \"%1\" is no amount").arg(text));
    // Words are of an amount at or above zero: a document below zero, as
    // older rows may hold, is not printed.
    if (amount->rounded(2, Money::Rounding::HalfAwayFromZero).isNegative())
        vb::Raise(vb::ErrNo::InvalidProcedureCall,
                  QStringLiteral("จำนวนเงินรวมทั้งสิ้น %1 ต่ำกว่าศูนย์ พิมพ์เอกสารไม่ได้ "
                                 "กรุณาแก้ไขส่วนลดหรือรายการของเอกสารให้ยอดไม่ติดลบก่อนพิมพ์")
                      .arg(docamounts::format(*amount)));
    return QStringLiteral("***") + ThaiBahtText(*amount) + QStringLiteral("***");
}

// Does not look at the flag of a BoxWhenFlagged field, so isSet has to be asked first. The sources
// that isOfDocument accepts must not read `line` or `copy` here, as build keeps their value from
// the first row.
QString valueOf(const PrintField& field, const QString& copy, const QString& title, const DocumentLine& line,
                const std::function<QString(int)>& boxText)
{
    switch (field.source) {
    case PrintSource::Title:
        return title;
    case PrintSource::Copy:
        return copy;
    case PrintSource::LineNumber:
        return line.itemNo;
    case PrintSource::LineName:
        return line.name;
    case PrintSource::LineDescription:
        // The line break counts towards the field's size: a description of 50 characters needs a
        // field of 52. It is written for an empty description too.
        return QStringLiteral("\r\n") + withoutTrailingBlanks(line.description);
    case PrintSource::LineQuantity:
        return docamounts::formatText(line.quantity);
    case PrintSource::LineUom:
        return line.uom;
    case PrintSource::LineUnitPrice:
        return docamounts::formatText(line.unitPrice);
    case PrintSource::LineAmount:
        return docamounts::formatText(line.amount);
    case PrintSource::Box:
        return boxText(field.box);
    case PrintSource::BoxTrimmed:
        return withoutBlanks(boxText(field.box));
    case PrintSource::BoxWhenFlagged:
        return boxText(field.box);
    case PrintSource::AmountInWords:
        return amountInWords(boxText(field.box));
    case PrintSource::Nothing:
        break;
    }
    return QString();
}

// Whether the field gets a value: a flagged box only while its flag box
// holds the number 1.
bool isSet(const PrintField& field, const std::function<QString(int)>& boxText)
{
    if (field.source == PrintSource::Nothing)
        return false;
    if (field.source != PrintSource::BoxWhenFlagged)
        return true;
    // Compared as an amount, not as text, so "1" and "1.00" both set the field; a flag box that
    // holds no number leaves it unset.
    const std::optional<Money> flag = docamounts::read(boxText(field.flagBox));
    return flag && *flag == Money::fromWhole(1);
}

}  // namespace

namespace printdata {

// Whether a print field's value depends only on the document (its boxes
// and title), not on the line or the copy of the row.
bool isOfDocument(PrintSource source)
{
    // A new source has to be placed in one of the two groups. One that reads the line or the copy,
    // put among the first, would print the first row's value on every row.
    switch (source) {
    case PrintSource::Title:
    case PrintSource::Box:
    case PrintSource::BoxTrimmed:
    case PrintSource::BoxWhenFlagged:
    case PrintSource::AmountInWords:
    case PrintSource::Nothing:
        return true;
    case PrintSource::Copy:
    case PrintSource::LineNumber:
    case PrintSource::LineName:
    case PrintSource::LineDescription:
    case PrintSource::LineQuantity:
    case PrintSource::LineUom:
    case PrintSource::LineUnitPrice:
    case PrintSource::LineAmount:
        break;
    }
    return false;
}

}  // namespace printdata

std::vector<QString> DocumentPrintData::copies(int paper, int numbered)
{
    if (paper != 0)
        return {QStringLiteral("0")};
    std::vector<QString> copies;
    // A count of 0 gives an empty list, and build then returns a recordset without rows.
    for (int copy = 1; copy <= numbered; ++copy)
        copies.push_back(QString::number(copy));
    return copies;
}

std::shared_ptr<ado::Recordset> DocumentPrintData::build(const std::vector<PrintField>& fields,
                                                         const std::vector<QString>& copyNumbers,
                                                         const QString& title, const std::vector<DocumentLine>& lines,
                                                         const std::function<QString(int)>& boxText)
{
    auto rs = std::make_shared<ado::Recordset>();
    rs->setCursorLocation(ado::adUseClient);
    for (const PrintField& field : fields)
        rs->Fields().Append(field.name, ado::adVarChar, field.size);
    // The columns have to be appended before this: ADO takes no new field once a recordset is
    // open.
    rs->Open();
    // A field of the document, not of its line or copy, is the same on
    // every row: worked out at the first row, in the fields' order, and kept.
    const int count = int(fields.size());
    // An empty optional means not worked out yet, while a held false means the field was looked at
    // and stays unset. That way the flag box is read once per field, not once per row.
    std::vector<std::optional<bool>> documentSet(count);
    std::vector<std::optional<QString>> documentValue(count);
    for (const QString& copy : copyNumbers) {
        for (const DocumentLine& line : lines) {
            rs->AddNew();
            for (int i = 0; i < count; ++i) {
                const PrintField& field = fields[i];
                const bool ofDocument = printdata::isOfDocument(field.source);
                if (ofDocument && !documentSet[i])
                    documentSet[i] = isSet(field, boxText);
                // An unset field is skipped without a setValue, which leaves it as AddNew made it.
                if (!(ofDocument ? *documentSet[i] : isSet(field, boxText)))
                    continue;
                if (ofDocument && !documentValue[i])
                    documentValue[i] = valueOf(field, copy, title, line, boxText);
                const QString value = ofDocument ? *documentValue[i] : valueOf(field, copy, title, line, boxText);
                // Tested before the value is stored, so a text too long stops the build instead of
                // being cut. The message quotes its first 40 characters.
                if (value.size() > field.size)
                    vb::Raise(vb::ErrNo::InvalidProcedureCall,
                              QStringLiteral("%1 holds %2 characters at the most: \"%3\"")
                                  .arg(field.name)
                                  .arg(field.size)
                                  .arg(value.left(40)));
                rs->Fields(i).setValue(value);
            }
            rs->Update();
        }
    }
    return rs;
}
