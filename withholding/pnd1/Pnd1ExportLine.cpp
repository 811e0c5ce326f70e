/*
 * Turns one slot of an attachment page into one line of the online filing file. readExportSlot
 * gathers the slot's columns as text, exportFields puts them in file order, and FormatExportSlot
 * checks and joins them. A slot with neither card id nor tax id yields an empty line, and
 * ExportNotes goes over the same pages to report such slots when they carry a line number.
 * ExportReturn gives both functions to the shared exporter.
 */
#include "withholding/pnd1/Pnd1ExportLine.h"

#include "core/returns/ExportSlot.h"
#include "core/returns/ExportTextRules.h"
#include "core/text/ThaiDate.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"
#include "withholding/pnd1/Pnd1Pages.h"

#include <algorithm>

namespace pnd1 {

namespace {

QString withSatang(const QString& baht, const QString& satang)
{
    // "1500" with "25" gives "1500.25"; with no satang the baht stands alone, without a point.
    return satang.isEmpty() ? baht : baht + QLatin1Char('.') + satang;
}

QStringList exportFields(const ExportSlot& s)
{
    const returns::PersonName name = returns::splitPersonName(s.name);
    // The order here is the order of the fields in the file. The tax id is taken only when it has
    // 13 characters; at any other length the card id takes its place.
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

QString text(const ado::Recordset& page, const QString& column, int slot)
{
    return vb::TextOf(page.value(column + QString::number(slot)));
}

}  // namespace

QString GetNameTitle(const QString& name)
{
    return returns::nameTitle(name);
}

ExportSlot readExportSlot(ado::Recordset& page, int slot)
{
    ExportSlot s;
    // The type column has no slot number: one page holds lines of one type.
    s.type = vb::TextOf(page.value(QStringLiteral("Gtype")));
    s.number = text(page, QStringLiteral("gid"), slot);
    s.cardId = text(page, QStringLiteral("cardid"), slot);
    s.vatId = text(page, QStringLiteral("vatid"), slot);
    s.name = text(page, QStringLiteral("name"), slot);
    s.payDate = text(page, QStringLiteral("date"), slot);
    s.incomeBaht = text(page, QStringLiteral("salary"), slot);
    // The slot number stands inside the satang column's name, "salary3c" for slot 3, so text(),
    // which appends it, cannot be used.
    s.incomeSatang = vb::TextOf(page.value(QStringLiteral("salary%1c").arg(slot)));
    s.taxBaht = text(page, QStringLiteral("employee"), slot);
    s.taxSatang = vb::TextOf(page.value(QStringLiteral("employee%1c").arg(slot)));
    s.condition = text(page, QStringLiteral("case"), slot);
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
    // Unlike FormatExportLine, this names the payee in whatever it raises, so the user can find
    // the line.
    const ExportSlot s = readExportSlot(page, slot);
    if (s.cardId.isEmpty() && s.vatId.isEmpty())
        return {};
    QStringList fields;
    try {
        fields = exportFields(s);
    } catch (const vb::Error& e) {
        // Number and source are kept; only the description gains the line's name in front.
        vb::Raise(e.number(), lineText(s) + QStringLiteral(": ") + e.description(), e.source());
    }
    const auto uncarriable = [](const QString& field) { return !returns::uncarriableCharacter(field).isNull(); };
    // Checked field by field before joining, while it is still known which fields hold the
    // character.
    if (std::any_of(fields.cbegin(), fields.cend(), uncarriable))
        returns::refuseUncarriable(fields, lineText(s));
    return returns::joinExportFields(fields);
}

QStringList ExportNotes(ado::Recordset& pages)
{
    QStringList notes;
    // BOF and EOF together mean an empty recordset, on which MoveFirst would raise an error.
    if (pages.IsBOF() && pages.IsEOF())
        return notes;
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        for (int slot = 1; slot <= LinesPerPage; ++slot) {
            const ExportSlot s = readExportSlot(pages, slot);
            // A slot without a number is an unfilled place on the page and earns no note.
            if (!s.number.isEmpty() && s.cardId.isEmpty() && s.vatId.isEmpty()) {
                notes << lineText(s)
                             + QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
            }
        }
    }
    return notes;
}

returns::OnlineFilingExportResult ExportReturn(forms::CommonDialog& dialog, const LineTable& lines,
                                               const lineentry::BoxReader& boxes)
{
    returns::OnlineFilingExport exporter(dialog, LinesPerPage, FormatExportSlot);
    return exporter.run([&lines, &boxes] { return createRecordset(lines, boxes).rs; },
                        returns::ExportNotes(ExportNotes));
}

}  // namespace pnd1
