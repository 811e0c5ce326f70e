/*
 * Turns payee slots of a PND3 page recordset into export lines of quoted fields, and lists the
 * payees exported without a name or not at all. FormatPnd3ExportSlot() reads one slot of the
 * current row, builds its fields, has them checked and joins them; FormatExportLine() builds a
 * line from values passed in. Pnd3ExportNotes() walks the rows and slots separately and applies
 * the same rule: a payee with neither card ID nor tax ID gets no line.
 */
#include "withholding/pnd3/Pnd3ExportLine.h"

#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <array>

namespace {

constexpr int kSlotsPerPage = 6;

// The texts of one income line as written: date, type, rate, income, tax,
// condition. Lines 2 and 3 leave a rate or baht of exactly "0" empty.
std::array<QString, 6> incomeFields(const Pnd3ExportIncome& line, bool zeroRule)
{
    // The decimal point goes in only when there is a satang part: 1500 and 25 give 1500.25, and
    // 1500 with an empty part stays 1500.
    const QString incomeSatang = line.satang.isEmpty() ? QString() : QLatin1Char('.') + line.satang;
    const QString taxSatang = line.taxSatang.isEmpty() ? QString() : QLatin1Char('.') + line.taxSatang;
    QString rate = line.rate;
    QString baht = line.baht;
    QString taxBaht = line.taxBaht;
    if (zeroRule) {
        const QString zero = QStringLiteral("0");
        if (rate == zero)
            rate.clear();
        if (baht == zero)
            baht.clear();
        if (taxBaht == zero)
            taxBaht.clear();
    }
    if (!rate.isEmpty() && !rate.contains(QLatin1Char('.')))
        rate += QStringLiteral(".00");
    return {ExpandBuddhistYear(line.date), line.detail, rate, baht + incomeSatang, taxBaht + taxSatang,
            line.condition};
}

// The 29 fields of a payee's line.
QStringList exportFields(const QString& cardId, const QString& vatId, const QString& name, const QString& address,
                         const Pnd3ExportIncome& line1, const Pnd3ExportIncome& line2,
                         const Pnd3ExportIncome& line3)
{
    // Five ID and name fields, six address fields and three times six income fields make the 29.
    const Pnd3PayeeName split = SplitPayeeName(name);
    QStringList fields{cardId, vatId, split.title, split.firstName, split.lastName};
    fields += PackExportAddress(address);
    bool zeroRule = false;
    for (const Pnd3ExportIncome* line : {&line1, &line2, &line3}) {
        for (const QString& field : incomeFields(*line, zeroRule))
            fields << field;
        zeroRule = true;
    }
    return fields;
}

// Each field is written with a bar before it and quotes round it, so a line starts with a bar and
// an empty field still shows as a pair of quotes: A and an empty text give |"A"|"".
QString joinFields(const QStringList& fields)
{
    qsizetype size = 0;
    for (const QString& field : fields)
        size += field.size() + 3;
    QString line;
    line.reserve(size);
    for (const QString& field : fields) {
        line += QLatin1String("|\"");
        line += field;
        line += QLatin1Char('"');
    }
    return line;
}

// The columns of one slot of a page row, as texts (Null reads as empty).
struct SlotTexts {
    QString entry;
    QString cardId;
    QString vatId;
    QString name;
    QString address;
    std::array<Pnd3ExportIncome, 3> lines;
};

QString columnText(ado::Recordset& page, const QString& column)
{
    return vb::TextOf(page.value(column));
}

SlotTexts readSlot(ado::Recordset& page, int slot)
{
    const QString s = QString::number(slot);
    SlotTexts t;
    t.entry = columnText(page, QStringLiteral("gid") + s);
    t.cardId = columnText(page, QStringLiteral("pthcardid") + s);
    t.vatId = columnText(page, QStringLiteral("pthvatid") + s);
    t.name = columnText(page, QStringLiteral("pthname") + s);
    t.address = columnText(page, QStringLiteral("pthaddr") + s);
    for (int m = 0; m < 3; ++m) {
        const QString sm = s + QString::number(m + 1);
        Pnd3ExportIncome& line = t.lines[size_t(m)];
        line.date = columnText(page, QStringLiteral("typedate") + sm);
        line.detail = columnText(page, QStringLiteral("typedetail") + sm);
        line.rate = columnText(page, QStringLiteral("typerate") + sm);
        line.baht = columnText(page, QStringLiteral("typeamount") + sm);
        line.satang = columnText(page, QStringLiteral("typeamount") + sm + QLatin1Char('c'));
        line.taxBaht = columnText(page, QStringLiteral("typepase") + sm);
        line.taxSatang = columnText(page, QStringLiteral("typepase") + sm + QLatin1Char('c'));
        line.condition = columnText(page, QStringLiteral("typecase") + sm);
    }
    return t;
}

bool hasEntry(const SlotTexts& t)
{
    // An address or income alone does not make an entry; such a slot is passed over without a
    // note.
    return !t.entry.isEmpty() || !t.name.isEmpty() || !t.cardId.isEmpty() || !t.vatId.isEmpty();
}

// "รายการที่ 7 นายสมชาย ใจดี": the payee as the messages name it.
QString payeeText(const SlotTexts& t)
{
    QString text = QStringLiteral("รายการที่ ") + t.entry;
    if (!t.name.isEmpty())
        text += QLatin1Char(' ') + t.name;
    return returns::trimBlanks(text);
}

}  // namespace

QString GetNameTitle(const QString& name)
{
    return returns::nameTitle(name);
}

Pnd3PayeeName SplitPayeeName(const QString& name)
{
    return returns::splitPersonName(name);
}

QStringList PackExportAddress(const QString& address)
{
    // The pair of line break characters stands before the single ones so that, taken in order, it
    // becomes one blank and not two.
    static const returns::TextReplacements replacements{
        {QStringLiteral("อ. "), QStringLiteral("อ.")},
        {QStringLiteral("ต. "), QStringLiteral("ต.")},
        {QStringLiteral("จ. "), QStringLiteral("จ.")},
        {QStringLiteral("ถ. "), QStringLiteral("ถนน")},
        {QStringLiteral("ถนน "), QStringLiteral("ถนน")},
        {QStringLiteral("ซ. "), QStringLiteral("ซอย")},
        {QStringLiteral("แขวง "), QStringLiteral("แขวง")},
        {QStringLiteral("ตำบล "), QStringLiteral("ตำบล")},
        {QStringLiteral("\r\n"), QStringLiteral(" ")},
        // A line break of one character counts as a blank too.
        {QStringLiteral("\r"), QStringLiteral(" ")},
        {QStringLiteral("\n"), QStringLiteral(" ")},
    };
    return returns::packAddress(address, replacements);
}

QString FormatExportLine(const QString& cardId, const QString& vatId, const QString& name, const QString& address,
                         const Pnd3ExportIncome& line1, const Pnd3ExportIncome& line2, const Pnd3ExportIncome& line3)
{
    if (cardId.isEmpty() && vatId.isEmpty())
        return {};
    return joinFields(exportFields(cardId, vatId, name, address, line1, line2, line3));
}

QString FormatPnd3ExportSlot(ado::Recordset& page, int slot)
{
    const SlotTexts t = readSlot(page, slot);
    // Leaves before any field is built, so a bad date or amount of a payee without either ID
    // raises nothing here.
    if (t.cardId.isEmpty() && t.vatId.isEmpty())
        return {};
    QStringList fields;
    try {
        fields = exportFields(t.cardId, t.vatId, t.name, t.address, t.lines[0], t.lines[1], t.lines[2]);
    } catch (const vb::Error& e) {
        // Keeps the error's number and source and puts the payee in front of the text, so the user
        // can find the entry.
        vb::Raise(e.number(), payeeText(t) + QStringLiteral(": ") + e.description(), e.source());
    }
    returns::refuseUncarriable(fields, payeeText(t));
    return joinFields(fields);
}

QStringList Pnd3ExportNotes(ado::Recordset& pages)
{
    QStringList notes;
    // MoveFirst raises an error on an empty recordset, so that case leaves early with no notes.
    if (pages.IsBOF() && pages.IsEOF())
        return notes;
    pages.MoveFirst();
    // The walk leaves the recordset past its last row, so a caller has to move it back before
    // reading rows again.
    while (!pages.IsEOF()) {
        for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
            const SlotTexts t = readSlot(pages, slot);
            if (!hasEntry(t))
                continue;
            if (t.cardId.isEmpty() && t.vatId.isEmpty()) {
                notes << payeeText(t) + QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
                continue;
            }
            // The name is split the way the export splits it, so the note matches what is written.
            const Pnd3PayeeName split = SplitPayeeName(t.name);
            if (!split.firstName.isEmpty())
                continue;
            if (split.title.isEmpty())
                notes << payeeText(t) + QStringLiteral(": ส่งออกโดยไม่มีชื่อ");
            else
                notes << payeeText(t) + QStringLiteral(": ชื่อมีแต่คำนำหน้า ส่งออกโดยไม่มีชื่อ");
        }
        pages.MoveNext();
    }
    return notes;
}
