/*
 * Turns a payee's slot on a PND53 page row into one export line and lists the payees that need a
 * note. Both formatters build their fields through exportFields, so the order is the same whether
 * the values come loose or from a page row. ExportNotes applies the same id test and the same name
 * cleaning, so its notes agree with what the line holds.
 */
#include "withholding/pnd53/Pnd53ExportLine.h"

#include "core/returns/ExportTextRules.h"
#include "platform/ado/Recordset.h"
#include "withholding/pnd53/Pnd53Pages.h"

namespace pnd53 {

namespace {

// The 27 fields of a payee's line.
QStringList exportFields(const QString& cardId, const QString& vatId, const QString& name, const QString& address,
                         const ExportIncome& line1, const ExportIncome& line2, const ExportIncome& line3)
{
    // Three fields here, six from the address and six from each income line make 27.
    QStringList fields{cardId, vatId, ExportName(name)};
    fields += PackExportAddress(address);
    // The first income line is formatted with the flag off and the second and third with it on,
    // which is why it is set at the end of the loop body.
    bool zeroRule = false;
    for (const ExportIncome* line : {&line1, &line2, &line3}) {
        for (const QString& field : returns::exportIncomeFields(*line, zeroRule))
            fields << field;
        zeroRule = true;
    }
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
        // Works on its own copy of the shared list. The two steps must be added at the end,
        // because they match text that the earlier steps have already changed.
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
    // Without either id the payee gets no line at all, not a line with two empty fields.
    if (cardId.isEmpty() && vatId.isEmpty())
        return {};
    return returns::joinExportFields(exportFields(cardId, vatId, name, address, line1, line2, line3));
}

QString FormatExportSlot(ado::Recordset& page, int slot)
{
    return returns::formatExportSlot(page, slot, [](const returns::ExportSlot& t) {
        return exportFields(t.cardId, t.vatId, t.name, t.address, t.lines[0], t.lines[1], t.lines[2]);
    });
}

QStringList ExportNotes(ado::Recordset& pages)
{
    QStringList notes;
    // BOF and EOF together mean no rows; in ADO, MoveFirst on an empty recordset raises an error,
    // so this return has to come first.
    if (pages.IsBOF() && pages.IsEOF())
        return notes;
    const int slotCount = pnd53PageShape().slotsPerPage;
    // The walk moves the caller's own recordset and leaves it at EOF, so a caller that needs a
    // current row must reposition it.
    for (pages.MoveFirst(); !pages.IsEOF(); pages.MoveNext()) {
        for (int slot = 1; slot <= slotCount; ++slot) {
            const returns::ExportSlot t = returns::readExportSlot(pages, slot);
            if (!returns::slotHasEntry(t))
                continue;
            // The ids are tested before the name, so a payee lacking both gets one note, that it
            // was left out, and none about its name.
            if (t.cardId.isEmpty() && t.vatId.isEmpty())
                notes << returns::slotPayeeText(t)
                             + QStringLiteral(": ไม่ได้ส่งออก เพราะไม่มีเลขประจำตัวประชาชนและเลขประจำตัวผู้เสียภาษี");
            else if (ExportName(t.name).isEmpty())
                notes << returns::slotPayeeText(t) + QStringLiteral(": ส่งออกโดยไม่มีชื่อ");
        }
    }
    return notes;
}

}  // namespace pnd53
