#include "withholding/pnd1data/Pnd1ExportLine.h"

#include "core/returns/ExportSlot.h"
#include "core/returns/ExportTextRules.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/pnd1data/Pnd1Pages.h"

#include <algorithm>
#include <array>
#include <vector>

namespace pnd1 {

namespace {

constexpr qsizetype kFields = 10;

// A field of the line: up to three texts laid end to end.
using FieldPieces = std::array<QStringView, 3>;
using LineFields = std::array<FieldPieces, kFields>;

// The texts a slot's fields are made of besides the slot's own.
struct MadeTexts {
    QString name;  // the name with its blanks collapsed, when they had to be
    QString date;  // a pay date of another shape than the usual, expanded
};

// The ten fields of a slot (see the header), as pieces of the slot's texts
// and of `made`: nothing is copied for the usual slot.
LineFields lineFields(const ExportSlot& s, MadeTexts& made)
{
    const returns::PersonNameParts name = returns::personNameParts(s.name, made.name);
    FieldPieces date{};
    if (IsShortBuddhistDate(s.payDate)) {
        const QStringView d(s.payDate);
        date = {d.first(6), QStringView(u"25"), d.sliced(6)};
    } else {
        made.date = ExpandBuddhistYear(s.payDate);
        date[0] = made.date;
    }
    const auto amount = [](const QString& baht, const QString& satang) {
        return satang.isEmpty() ? FieldPieces{baht, {}, {}} : FieldPieces{baht, QStringView(u"."), satang};
    };
    const auto one = [](QStringView text) { return FieldPieces{text, {}, {}}; };
    return {one(s.type),
            one(s.number),
            one(s.vatId.size() == 13 ? s.vatId : s.cardId),
            one(name.title),
            one(name.firstName),
            one(name.lastName),
            date,
            amount(s.incomeBaht, s.incomeSatang),
            amount(s.taxBaht, s.taxSatang),
            one(s.condition)};
}

// The line of the fields, as returns::joinExportFields writes it, made in
// place at its final size.
QString joinedLine(const LineFields& fields)
{
    qsizetype size = 0;
    for (const FieldPieces& field : fields) {
        size += 3;
        for (const QStringView piece : field)
            size += piece.size();
    }
    QString line(size, Qt::Uninitialized);
    QChar* to = line.data();
    for (const FieldPieces& field : fields) {
        *to++ = QLatin1Char('|');
        *to++ = QLatin1Char('"');
        for (const QStringView piece : field)
            to = std::copy(piece.cbegin(), piece.cend(), to);
        *to++ = QLatin1Char('"');
    }
    return line;
}

// Whether the joined line of `fieldCount` fields can be written as it
// stands: its separators and quotes are the join's own (no field holds
// one), and nothing else in it is a line break or a character code page
// 874 lacks. One pass over the line in place of one check a field.
bool carriesWhole(const QString& line, qsizetype fieldCount)
{
    qsizetype pipes = 0;
    qsizetype quotes = 0;
    for (const QChar c : line) {
        pipes += c == QLatin1Char('|') ? 1 : 0;
        quotes += c == QLatin1Char('"') ? 1 : 0;
    }
    return pipes == fieldCount && quotes == 2 * fieldCount
           && returns::uncarriableCharacter(line, QStringView()).isNull();
}

// The fields each as a text of its own, to be named one by one.
QStringList exportFields(const ExportSlot& s)
{
    MadeTexts made;
    QStringList fields;
    fields.reserve(kFields);
    for (const FieldPieces& field : lineFields(s, made)) {
        QString text;
        for (const QStringView piece : field)
            text += piece;
        fields << text;
    }
    return fields;
}

// "รายการที่ 7 นายทดสอบ ระบบ": the line as the messages name it.
QString lineText(const ExportSlot& s)
{
    returns::ExportSlot named;
    named.entry = s.number;
    named.name = s.name;
    return returns::slotPayeeText(named);
}

// The columns a slot reads, in ExportSlot's order after the page's type.
enum SlotColumn { Type, Number, CardId, VatId, Name, PayDate, IncomeBaht, IncomeSatang, TaxBaht, TaxSatang, Condition };
constexpr int kSlotColumns = Condition + 1;

QStringList slotColumnNames(int slot)
{
    const QString n = QString::number(slot);
    return {QStringLiteral("Gtype"),         QStringLiteral("gid") + n,      QStringLiteral("cardid") + n,
            QStringLiteral("vatid") + n,     QStringLiteral("name") + n,     QStringLiteral("date") + n,
            QStringLiteral("salary") + n,    QStringLiteral("salary%1c").arg(n), QStringLiteral("employee") + n,
            QStringLiteral("employee%1c").arg(n), QStringLiteral("case") + n};
}

// A slot's column positions in the page rows read last (on this thread),
// looked up by name once; a position that no longer holds its name
// (other page rows) is looked up again, and a missing one raises as a
// read by name does.
struct SlotPositions {
    QStringList names;
    std::array<int, kSlotColumns> at{};
    std::array<QString, kSlotColumns> found{};
};

const SlotPositions& slotPositions(const ado::Recordset& page, int slot)
{
    thread_local std::vector<SlotPositions> cache;
    if (slot < 1)
        vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("There is no slot %1").arg(slot));
    if (size_t(slot) > cache.size())
        cache.resize(size_t(slot));
    SlotPositions& p = cache[size_t(slot) - 1];
    if (p.names.isEmpty()) {
        p.names = slotColumnNames(slot);
        p.at.fill(-1);
    }
    const int count = page.fieldCount();
    for (int c = 0; c < kSlotColumns; ++c) {
        int& at = p.at[size_t(c)];
        if (at >= 0 && at < count) {
            // `found` shares the text of the field's own name where it was
            // last seen: the same text while it is shared, read no further.
            const QString& name = page.fieldInfo(at).name;
            QString& found = p.found[size_t(c)];
            if (!found.isNull() && name.constData() == found.constData() && name.size() == found.size())
                continue;
            if (name == p.names[c]) {
                found = name;
                continue;
            }
        }
        at = page.fieldIndex(p.names[c]);
        if (at < 0)
            (void)page.value(p.names[c]);  // raises: there is no such field
        p.found[size_t(c)] = QString();
    }
    return p;
}

}  // namespace

QString GetNameTitle(const QString& name)
{
    return returns::nameTitle(name);
}

ExportSlot readExportSlot(ado::Recordset& page, int slot)
{
    const SlotPositions& p = slotPositions(page, slot);
    const auto text = [&page, &p](SlotColumn c) { return vb::TextOf(page.value(p.at[size_t(c)])); };
    ExportSlot s;
    s.type = text(Type);
    s.number = text(Number);
    s.cardId = text(CardId);
    s.vatId = text(VatId);
    s.name = text(Name);
    s.payDate = text(PayDate);
    s.incomeBaht = text(IncomeBaht);
    s.incomeSatang = text(IncomeSatang);
    s.taxBaht = text(TaxBaht);
    s.taxSatang = text(TaxSatang);
    s.condition = text(Condition);
    return s;
}

QString FormatExportLine(const ExportSlot& slot)
{
    if (slot.cardId.isEmpty() && slot.vatId.isEmpty())
        return {};
    MadeTexts made;
    return joinedLine(lineFields(slot, made));
}

QString FormatExportSlot(ado::Recordset& page, int slot)
{
    const ExportSlot s = readExportSlot(page, slot);
    if (s.cardId.isEmpty() && s.vatId.isEmpty())
        return {};
    QString line;
    try {
        MadeTexts made;
        line = joinedLine(lineFields(s, made));
    } catch (const vb::Error& e) {
        vb::Raise(e.number(), lineText(s) + QStringLiteral(": ") + e.description(), e.source());
    }
    if (carriesWhole(line, kFields))
        return line;
    // Some field cannot be carried: found field by field, to be named.
    returns::refuseUncarriable(exportFields(s), lineText(s));
    return line;
}

QStringList ExportNotes(ado::Recordset& pages)
{
    QStringList notes;
    if (pages.IsBOF() && pages.IsEOF())
        return notes;
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        for (int slot = 1; slot <= LinesPerPage; ++slot) {
            const ExportSlot s = readExportSlot(pages, slot);
            if (!s.number.isEmpty() && s.cardId.isEmpty() && s.vatId.isEmpty()) {
                notes << lineText(s)
                             + QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
            }
        }
    }
    return notes;
}

}  // namespace pnd1
