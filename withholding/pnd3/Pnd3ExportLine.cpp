#include "withholding/pnd3/Pnd3ExportLine.h"

#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/CodePage874.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <array>
#include <utility>

namespace {

constexpr int kSlotsPerPage = 6;
constexpr int kAddressWordLength = 29;
constexpr int kAddressParts = 5;
const QChar kBlank = QLatin1Char(' ');

// Blanks only, as the file's rules count them (tabs and the like stay).
QString trimBlanks(const QString& text)
{
    qsizetype from = 0;
    qsizetype to = text.size();
    while (from < to && text.at(from) == kBlank)
        ++from;
    while (to > from && text.at(to - 1) == kBlank)
        --to;
    return text.mid(from, to - from);
}

// Three passes of "two blanks become one": runs of up to eight blanks
// become one.
QString reduceBlanks(QString text)
{
    for (int pass = 0; pass < 3; ++pass)
        text.replace(QStringLiteral("  "), QStringLiteral(" "));
    return text;
}

// The texts of one income line as written: date, type, rate, income, tax,
// condition. Lines 2 and 3 leave a rate or baht of exactly "0" empty.
std::array<QString, 6> incomeFields(const Pnd3ExportIncome& line, bool zeroRule)
{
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
    return !t.entry.isEmpty() || !t.name.isEmpty() || !t.cardId.isEmpty() || !t.vatId.isEmpty();
}

// "รายการที่ 7 นายสมชาย ใจดี": the payee as the messages name it.
QString payeeText(const SlotTexts& t)
{
    QString text = QStringLiteral("รายการที่ ") + t.entry;
    if (!t.name.isEmpty())
        text += kBlank + t.name;
    return trimBlanks(text);
}

// The first character a field of the file cannot carry: the field's
// quote, the separator, a line break, or one code page 874 lacks.
QChar forbiddenCharacter(const QString& field)
{
    const QByteArray bytes = vb::cp874::encode(field);
    for (qsizetype i = 0; i < field.size(); ++i) {
        const QChar c = field.at(i);
        if (c == QLatin1Char('"') || c == QLatin1Char('|') || c == QLatin1Char('\r') || c == QLatin1Char('\n'))
            return c;
        if (bytes.at(i) == '?' && c != QLatin1Char('?'))
            return c;
    }
    return {};
}

QString characterText(QChar c)
{
    const QString code = QStringLiteral("U+%1").arg(c.unicode(), 4, 16, QLatin1Char('0')).toUpper();
    if (c == QLatin1Char('\r') || c == QLatin1Char('\n'))
        return code;
    return QLatin1Char('"') + QString(c) + QStringLiteral("\" (") + code + QLatin1Char(')');
}

}  // namespace

QString GetNameTitle(const QString& name)
{
    static const std::array<QString, 8> titles{
        QStringLiteral("นางสาว"),          QStringLiteral("นาง"), QStringLiteral("นาย"),
        QStringLiteral("น.ส."),            QStringLiteral("คุณ"), QStringLiteral("ว่าที่ ร.ต.หญิง"),
        QStringLiteral("ดร."),             QStringLiteral("ว่าที่ ร.ต."),
    };
    for (const QString& title : titles) {
        if (name.startsWith(title))
            return title;
    }
    return {};
}

Pnd3PayeeName SplitPayeeName(const QString& name)
{
    const QString reduced = trimBlanks(reduceBlanks(name));
    Pnd3PayeeName out;
    out.title = GetNameTitle(reduced);
    const QString rest = trimBlanks(reduced.mid(out.title.size()));
    if (rest.isEmpty())
        return out;
    const QStringList pieces = rest.split(kBlank);
    out.firstName = pieces.value(0);
    out.lastName = pieces.value(1);
    return out;
}

QStringList PackExportAddress(const QString& address)
{
    static const std::array<std::pair<QString, QString>, 11> replacements{{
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
    }};
    QString text = address;
    for (const auto& [find, replaceBy] : replacements)
        text.replace(find, replaceBy);

    // Parts 1..5 and the rest (index 5).
    QStringList parts(kAddressParts + 1);
    if (text.isEmpty())
        return parts;
    int current = 0;
    const auto join = [&parts](int index, const QString& word) {
        parts[index] = trimBlanks(parts[index]) + kBlank + trimBlanks(word);
    };
    for (QString word : text.split(kBlank)) {
        word.truncate(kAddressWordLength);
        bool taken = false;
        for (int part = current; part < kAddressParts && !taken; ++part) {
            if (word.size() + parts[part].size() <= kAddressWordLength) {
                join(part, word);
                current = part;
                taken = true;
            }
        }
        if (!taken) {
            join(kAddressParts, word);
            current = kAddressParts;
        }
    }
    return parts;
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
    if (t.cardId.isEmpty() && t.vatId.isEmpty())
        return {};
    QStringList fields;
    try {
        fields = exportFields(t.cardId, t.vatId, t.name, t.address, t.lines[0], t.lines[1], t.lines[2]);
    } catch (const vb::Error& e) {
        vb::Raise(e.number(), payeeText(t) + QStringLiteral(": ") + e.description(), e.source());
    }
    for (const QString& field : std::as_const(fields)) {
        if (const QChar c = forbiddenCharacter(field); !c.isNull())
            vb::Raise(vb::ErrNo::InvalidProcedureCall,
                      payeeText(t) + QStringLiteral(": ข้อความ \"") + field + QStringLiteral("\" มีอักขระ ")
                          + characterText(c) + QStringLiteral(" ซึ่งใช้ในไฟล์นำส่งภาษีไม่ได้"));
    }
    return joinFields(fields);
}

QStringList Pnd3ExportNotes(ado::Recordset& pages)
{
    QStringList notes;
    if (pages.IsBOF() && pages.IsEOF())
        return notes;
    pages.MoveFirst();
    while (!pages.IsEOF()) {
        for (int slot = 1; slot <= kSlotsPerPage; ++slot) {
            const SlotTexts t = readSlot(pages, slot);
            if (!hasEntry(t))
                continue;
            if (t.cardId.isEmpty() && t.vatId.isEmpty()) {
                notes << payeeText(t) + QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
                continue;
            }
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
