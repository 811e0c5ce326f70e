#include "core/returns/ExportSlot.h"

#include "core/returns/ExportTextRules.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

namespace returns {

namespace {

QString columnText(ado::Recordset& page, const QString& column)
{
    return vb::TextOf(page.value(column));
}

// A rate, baht or tax baht of exactly "0" on lines 2 and 3 is written empty.
void clearZero(QString& text)
{
    if (text == QLatin1String("0"))
        text.clear();
}

QString withSatang(const QString& baht, const QString& satang)
{
    return satang.isEmpty() ? baht : baht + QLatin1Char('.') + satang;
}

}  // namespace

ExportSlot readExportSlot(ado::Recordset& page, int slot)
{
    const QString s = QString::number(slot);
    ExportSlot t;
    t.entry = columnText(page, QStringLiteral("gid") + s);
    t.cardId = columnText(page, QStringLiteral("pthcardid") + s);
    t.vatId = columnText(page, QStringLiteral("pthvatid") + s);
    t.name = columnText(page, QStringLiteral("pthname") + s);
    t.address = columnText(page, QStringLiteral("pthaddr") + s);
    for (size_t m = 0; m < t.lines.size(); ++m) {
        const QString sm = s + QString::number(m + 1);
        const QString amount = QStringLiteral("typeamount") + sm;
        const QString tax = QStringLiteral("typepase") + sm;
        ExportIncome& line = t.lines[m];
        line.date = columnText(page, QStringLiteral("typedate") + sm);
        line.detail = columnText(page, QStringLiteral("typedetail") + sm);
        line.rate = columnText(page, QStringLiteral("typerate") + sm);
        line.baht = columnText(page, amount);
        line.satang = columnText(page, amount + QLatin1Char('c'));
        line.taxBaht = columnText(page, tax);
        line.taxSatang = columnText(page, tax + QLatin1Char('c'));
        line.condition = columnText(page, QStringLiteral("typecase") + sm);
    }
    return t;
}

bool slotHasEntry(const ExportSlot& slot)
{
    return !slot.entry.isEmpty() || !slot.name.isEmpty() || !slot.cardId.isEmpty() || !slot.vatId.isEmpty();
}

QString slotPayeeText(const ExportSlot& slot)
{
    QString text = QStringLiteral("รายการที่ ") + slot.entry;
    if (!slot.name.isEmpty())
        text += QLatin1Char(' ') + slot.name;
    return trimBlanks(text);
}

QString formatExportSlot(ado::Recordset& page, int slot, const ExportFields& fieldsOf)
{
    const ExportSlot t = readExportSlot(page, slot);
    if (t.cardId.isEmpty() && t.vatId.isEmpty())
        return {};
    const QString payee = slotPayeeText(t);
    QStringList fields;
    try {
        fields = fieldsOf(t);
    } catch (const vb::Error& e) {
        vb::Raise(e.number(), payee + QStringLiteral(": ") + e.description(), e.source());
    }
    refuseUncarriable(fields, payee);
    return joinExportFields(fields);
}

QString formatExportPayee(const ExportSlot& payee, const ExportFields& fieldsOf)
{
    if (payee.cardId.isEmpty() && payee.vatId.isEmpty())
        return {};
    return joinExportFields(fieldsOf(payee));
}

std::array<QString, 6> exportIncomeFields(const ExportIncome& line, bool zeroRule)
{
    QString rate = line.rate;
    QString baht = line.baht;
    QString taxBaht = line.taxBaht;
    if (zeroRule) {
        clearZero(rate);
        clearZero(baht);
        clearZero(taxBaht);
    }
    if (!rate.isEmpty() && !rate.contains(QLatin1Char('.')))
        rate += QStringLiteral(".00");
    return {ExpandBuddhistYear(line.date), line.detail, rate, withSatang(baht, line.satang),
            withSatang(taxBaht, line.taxSatang), line.condition};
}

QStringList exportIncomeLinesFields(const std::array<ExportIncome, 3>& lines)
{
    QStringList fields;
    fields.reserve(18);
    bool zeroRule = false;
    for (const ExportIncome& line : lines) {
        for (const QString& field : exportIncomeFields(line, zeroRule))
            fields << field;
        zeroRule = true;
    }
    return fields;
}

QStringList exportSlotNotes(ado::Recordset& pages, int slotsPerPage,
                            const std::function<QString(const ExportSlot& slot)>& nameNote)
{
    QStringList notes;
    if (pages.IsBOF() && pages.IsEOF())
        return notes;
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        for (int slot = 1; slot <= slotsPerPage; ++slot) {
            const ExportSlot t = readExportSlot(pages, slot);
            if (!slotHasEntry(t))
                continue;
            if (t.cardId.isEmpty() && t.vatId.isEmpty()) {
                notes << slotPayeeText(t)
                             + QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
                continue;
            }
            if (const QString note = nameNote(t); !note.isEmpty())
                notes << slotPayeeText(t) + QStringLiteral(": ") + note;
        }
    }
    return notes;
}

QString joinExportFields(const QStringList& fields)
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

}  // namespace returns
