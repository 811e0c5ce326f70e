/*
 * Turns a payee's slot on a PND3 page row into one export line. The shared functions are handed
 * exportFields to list the fields, so a line built from loose values and one read from a page row
 * have the same order. The notes use the same name split as the line.
 */
#include "withholding/pnd3data/Pnd3ExportLine.h"

#include "platform/ado/Recordset.h"
#include "withholding/pnd3data/Pnd3Pages.h"

namespace {

// The 29 fields of a payee's line: the ids, the name split with its title,
// the address and the three income lines.
QStringList exportFields(const returns::ExportSlot& payee)
{
    // Two ids and three name texts make 5 fields, the address gives 6 and the income lines the
    // remaining 18, 29 in all.
    const Pnd3PayeeName split = SplitPayeeName(payee.name);
    QStringList fields{payee.cardId, payee.vatId, split.title, split.firstName, split.lastName};
    fields += PackExportAddress(payee.address);
    fields += returns::exportIncomeLinesFields(payee.lines);
    return fields;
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
    return returns::packAddress(address, returns::addressAbbreviations());
}

QString FormatExportLine(const QString& cardId, const QString& vatId, const QString& name, const QString& address,
                         const Pnd3ExportIncome& line1, const Pnd3ExportIncome& line2, const Pnd3ExportIncome& line3)
{
    // The first member stays empty because exportFields reads only the ones after it.
    return returns::formatExportPayee({QString(), cardId, vatId, name, address, {line1, line2, line3}}, exportFields);
}

QString FormatPnd3ExportSlot(ado::Recordset& page, int slot)
{
    return returns::formatExportSlot(page, slot, exportFields);
}

QStringList Pnd3ExportNotes(ado::Recordset& pages)
{
    return returns::exportSlotNotes(pages, pnd3PageShape().slotsPerPage, [](const returns::ExportSlot& t) {
        const Pnd3PayeeName split = SplitPayeeName(t.name);
        // An empty text means no note. The title is looked at only once the first name is known to
        // be missing, to tell a bare title from no name.
        if (!split.firstName.isEmpty())
            return QString();
        if (split.title.isEmpty())
            return QStringLiteral("ส่งออกโดยไม่มีชื่อ");
        return QStringLiteral("ชื่อมีแต่คำนำหน้า ส่งออกโดยไม่มีชื่อ");
    });
}
