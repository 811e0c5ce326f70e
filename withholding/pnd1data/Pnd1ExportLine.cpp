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

QString withSatang(const QString& baht, const QString& satang)
{
    return satang.isEmpty() ? baht : baht + QLatin1Char('.') + satang;
}

QStringList exportFields(const ExportSlot& s)
{
    const returns::PersonName name = returns::splitPersonName(s.name);
    return {s.type,
            s.number,
            s.vatId.size() == 13 ? s.vatId : s.cardId,
            name.title,
            name.firstName,
            name.lastName,
            ExpandBuddhistYear(s.payDate),
            withSatang(s.incomeBaht, s.incomeSatang),
            withSatang(s.taxBaht, s.taxSatang),
            s.condition};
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
        if (at >= 0 && at < count && page.fieldInfo(at).name == p.names[c])
            continue;
        at = page.fieldIndex(p.names[c]);
        if (at < 0)
            (void)page.value(p.names[c]);  // raises: there is no such field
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
    return returns::joinExportFields(exportFields(slot));
}

QString FormatExportSlot(ado::Recordset& page, int slot)
{
    const ExportSlot s = readExportSlot(page, slot);
    if (s.cardId.isEmpty() && s.vatId.isEmpty())
        return {};
    QStringList fields;
    try {
        fields = exportFields(s);
    } catch (const vb::Error& e) {
        vb::Raise(e.number(), lineText(s) + QStringLiteral(": ") + e.description(), e.source());
    }
    const auto uncarriable = [](const QString& field) { return !returns::uncarriableCharacter(field).isNull(); };
    if (std::any_of(fields.cbegin(), fields.cend(), uncarriable))
        returns::refuseUncarriable(fields, lineText(s));
    return returns::joinExportFields(fields);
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
