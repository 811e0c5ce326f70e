// A PND53 attachment page's first slot, its texts taken from the input (one
// a line, in the order of the page's columns; missing lines are Null; "\n"
// written as two characters in a line is a line break), is written as an
// online-filing line, or refused with the run time's error naming the
// payee; nothing else may happen. A line written holds 27 double-quoted
// fields, no line break and no character code page 874 lacks, is the line
// the same texts give straight to the line's formatter, carries the ids as
// they stand, keeps the address parts to the file's width, and its amounts
// read back as the baht and satang they were made of.

#include "withholding/pnd53data/Pnd53ExportLine.h"
#include "core/returns/ExportTextRules.h"
#include "fuzzers/PageRowFuzz.h"
#include "platform/vb/Error.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

constexpr int kPnd53Slots = 7;
constexpr int kPnd53Fields = 27;

// An amount field made of digit texts reads back as those baht and satang
// (lines 2 and 3 write a baht of "0" without it).
void checkPnd53Amount(const QString& field, const QString& baht, const QString& satang, bool zeroRule,
                      const QString& line)
{
    if (zeroRule && baht == QLatin1String("0"))
        return;
    fuzzpage::checkAmount(field, baht, satang, line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList columns = fuzzpage::certificateSlotColumns(1);
    static ado::Recordset* const row = fuzzpage::pageRow({}, kPnd53Slots, fuzzpage::certificateSlotColumns);
    ado::Recordset& page = *row;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList values = text.split(QLatin1Char('\n'));
    for (QString& value : values)
        value.replace(QLatin1String("\\n"), QLatin1String("\n"));

    // Slot 1 holds the input (missing lines Null); slots 2 to 7 stay empty.
    // The texts the slot holds, as the page gives them back.
    const QStringList held = fuzzpage::fill(page, columns, values);

    QString line;
    bool refused = false;
    try {
        line = pnd53::FormatExportSlot(page, 1);
    } catch (const vb::Error& e) {
        // The refusal names the payee.
        if (!e.description().startsWith(QStringLiteral("รายการที่")))
            fuzzpage::fault("a refusal that names no payee", e.description());
        refused = true;
    }
    const QString& cardId = held[1];
    const QString& vatId = held[2];
    if (!refused && line.isEmpty() != (cardId.isEmpty() && vatId.isEmpty()))
        fuzzpage::fault("a line written or left out against its ids", line);
    if (!line.isEmpty()) {
        // Its fields hold no quote, separator or line break.
        if (!line.startsWith(QLatin1String("|\"")) || !line.endsWith(QLatin1Char('"'))
            || line.count(QLatin1Char('|')) != kPnd53Fields || line.count(QLatin1Char('"')) != 2 * kPnd53Fields
            || line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            fuzzpage::fault("a line that is not 27 quoted fields", line);
        // Nor a character code page 874 lacks.
        if (!returns::uncarriableCharacter(line, QStringView()).isNull())
            fuzzpage::fault("a line the file cannot carry", line);
        const QStringList fields = line.mid(2, line.size() - 3).split(QLatin1String("\"|\""));
        if (fields.size() != kPnd53Fields || fields[0] != cardId || fields[1] != vatId)
            fuzzpage::fault("a line whose ids are not the slot's", line);
        // The address's five parts keep to the file's width.
        for (int part = 3; part < 8; ++part) {
            if (fields[part].size() > 30)
                fuzzpage::fault("an address part wider than the file's", line);
        }
        for (int m = 0; m < 3; ++m) {
            const qsizetype b = 5 + 8 * m;
            const qsizetype f = 9 + 6 * m;
            checkPnd53Amount(fields[f + 3], held[b + 3], held[b + 4], m > 0, line);
            checkPnd53Amount(fields[f + 4], held[b + 5], held[b + 6], m > 0, line);
        }
    }
    try {
        pnd53::ExportNotes(page);
    } catch (const vb::Error&) {
    }

    // The same texts straight into the line's formatter give the same line.
    pnd53::ExportIncome incomes[3];
    for (int m = 0; m < 3; ++m) {
        const qsizetype b = 5 + 8 * m;
        incomes[m] = pnd53::ExportIncome{held[b],     held[b + 1], held[b + 2], held[b + 3],
                                         held[b + 4], held[b + 5], held[b + 6], held[b + 7]};
    }
    QString straight;
    bool straightRaised = false;
    try {
        straight = pnd53::FormatExportLine(cardId, vatId, held[3], held[4], incomes[0], incomes[1], incomes[2]);
    } catch (const vb::Error&) {
        straightRaised = true;
    }
    if (!refused && (straightRaised || straight != line))
        fuzzpage::fault("the slot's line differs from the formatter's", line + QStringLiteral(" / ") + straight);
    return 0;
}
