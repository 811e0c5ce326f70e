/*
 * Turns a payee's slot on a PND53 page row into one export line. The shared functions take
 * exportFields as a callback, which gives both formatters the same field order. The line and the
 * notes both clean the name through ExportName.
 */
#include "withholding/pnd53data/Pnd53ExportLine.h"

#include "core/returns/ExportTextRules.h"
#include "platform/ado/Recordset.h"
#include "withholding/pnd53data/Pnd53Pages.h"

namespace pnd53 {

namespace {

// The 27 fields of a payee's line.
QStringList exportFields(const returns::ExportSlot& payee)
{
    // The ids and the whole name make 3 fields, for a juristic person's name is not split; 6 for
    // the address and 18 for income bring the line to 27.
    QStringList fields{payee.cardId, payee.vatId, ExportName(payee.name)};
    fields += PackExportAddress(payee.address);
    fields += returns::exportIncomeLinesFields(payee.lines);
    return fields;
}

}  // namespace

QString ExportName(const QString& name)
{
    return returns::trimBlanks(returns::collapseBlanks(name));
}

QStringList PackExportAddress(const QString& address)
{
    // The shared abbreviation steps, then the shopping centre: "อ. " has
    // become "อ." by then, so "อ.ศูนย์การค้า" catches both spellings.
    static const returns::TextReplacements replacements = [] {
        // Starts from a copy, so the shared list stays unchanged for other returns.
        returns::TextReplacements steps = returns::addressAbbreviations();
        steps.emplace_back(QStringLiteral("อาคารศูนย์การค้า"), QStringLiteral("ศูนย์การค้า"));
        steps.emplace_back(QStringLiteral("อ.ศูนย์การค้า"), QStringLiteral("ศูนย์การค้า"));
        return steps;
    }();
    return returns::packAddress(address, replacements);
}

QString FormatExportLine(const QString& cardId, const QString& vatId, const QString& name, const QString& address,
                         const ExportIncome& line1, const ExportIncome& line2, const ExportIncome& line3)
{
    return returns::formatExportPayee({QString(), cardId, vatId, name, address, {line1, line2, line3}}, exportFields);
}

QString FormatExportSlot(ado::Recordset& page, int slot)
{
    return returns::formatExportSlot(page, slot, exportFields);
}

QStringList ExportNotes(ado::Recordset& pages)
{
    return returns::exportSlotNotes(pages, pnd53PageShape().slotsPerPage, [](const returns::ExportSlot& t) {
        // Tests the cleaned name, as the line carries it, and not the stored one; an empty text
        // means no note.
        return ExportName(t.name).isEmpty() ? QStringLiteral("ส่งออกโดยไม่มีชื่อ") : QString();
    });
}

}  // namespace pnd53
