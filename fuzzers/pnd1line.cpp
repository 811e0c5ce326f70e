// A PND1 attachment page's first line slot, its texts taken from the input
// (one a line: the page's income type, then the slot's line number, card
// id, tax id, name, pay date, income baht and satang, tax baht and satang,
// condition; missing lines are Null; "\n" written as two characters in a
// line is a line break), is written as an online-filing line, or refused
// with the run time's error naming the line; nothing else may happen. A
// line written holds ten double-quoted fields, no line break and no
// character code page 874 lacks, is the line the slot's texts give straight
// to the line's formatter, carries the tax id when it has 13 characters and
// else the card id, a title the titles list, and amounts that read back as
// the baht and satang they were made of.

#include "withholding/pnd1data/Pnd1ExportLine.h"
#include "core/returns/ExportTextRules.h"
#include "fuzzers/PageRowFuzz.h"
#include "platform/vb/Error.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

constexpr int kPnd1Slots = 8;
constexpr int kPnd1Fields = 10;

// The columns of one line slot of a page row (1..8).
QStringList pnd1SlotColumns(int slot)
{
    const QString n = QString::number(slot);
    return {QStringLiteral("gid") + n,      QStringLiteral("cardid") + n,          QStringLiteral("vatid") + n,
            QStringLiteral("name") + n,     QStringLiteral("date") + n,            QStringLiteral("salary") + n,
            QStringLiteral("salary%1c").arg(n), QStringLiteral("employee") + n, QStringLiteral("employee%1c").arg(n),
            QStringLiteral("case") + n};
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList columns = QStringList{QStringLiteral("Gtype")} + pnd1SlotColumns(1);
    static ado::Recordset* const row = fuzzpage::pageRow({QStringLiteral("Gtype")}, kPnd1Slots, pnd1SlotColumns);
    ado::Recordset& page = *row;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList values = text.split(QLatin1Char('\n'));
    for (QString& value : values)
        value.replace(QLatin1String("\\n"), QLatin1String("\n"));

    // The page's type and slot 1 hold the input (missing lines Null); slots
    // 2 to 8 stay empty.
    fuzzpage::fill(page, columns, values);
    const pnd1::ExportSlot held = pnd1::readExportSlot(page, 1);

    QString line;
    bool refused = false;
    try {
        line = pnd1::FormatExportSlot(page, 1);
    } catch (const vb::Error& e) {
        // The refusal names the line.
        if (!e.description().startsWith(QStringLiteral("รายการที่")))
            fuzzpage::fault("a refusal that names no line", e.description());
        refused = true;
    }
    if (!refused && line.isEmpty() != (held.cardId.isEmpty() && held.vatId.isEmpty()))
        fuzzpage::fault("a line written or left out against its ids", line);
    if (!line.isEmpty()) {
        // Its fields hold no quote, separator or line break.
        if (!line.startsWith(QLatin1String("|\"")) || !line.endsWith(QLatin1Char('"'))
            || line.count(QLatin1Char('|')) != kPnd1Fields || line.count(QLatin1Char('"')) != 2 * kPnd1Fields
            || line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            fuzzpage::fault("a line that is not ten quoted fields", line);
        // Nor a character code page 874 lacks.
        if (!returns::uncarriableCharacter(line, QStringView()).isNull())
            fuzzpage::fault("a line the file cannot carry", line);
        const QStringList fields = line.mid(2, line.size() - 3).split(QLatin1String("\"|\""));
        if (fields.size() != kPnd1Fields || fields[0] != held.type || fields[1] != held.number
            || fields[2] != (held.vatId.size() == 13 ? held.vatId : held.cardId) || fields[9] != held.condition)
            fuzzpage::fault("a line whose type, number, id or condition is not the slot's", line);
        if (!fields[3].isEmpty() && !returns::personTitles().contains(fields[3]))
            fuzzpage::fault("a title the titles do not list", line);
        if (fields[4].contains(QLatin1Char(' ')) || fields[5].contains(QLatin1Char(' ')))
            fuzzpage::fault("a first or last name with a blank", line);
        fuzzpage::checkAmount(fields[7], held.incomeBaht, held.incomeSatang, line);
        fuzzpage::checkAmount(fields[8], held.taxBaht, held.taxSatang, line);
    }
    try {
        pnd1::ExportNotes(page);
    } catch (const vb::Error&) {
    }

    // The slot's texts straight into the line's formatter give the same line.
    QString straight;
    bool straightRaised = false;
    try {
        straight = pnd1::FormatExportLine(held);
    } catch (const vb::Error&) {
        straightRaised = true;
    }
    if (!refused && (straightRaised || straight != line))
        fuzzpage::fault("the slot's line differs from the formatter's", line + QStringLiteral(" / ") + straight);
    return 0;
}
