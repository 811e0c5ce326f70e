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

#include "withholding/pnd1/Pnd1ExportLine.h"
#include "core/returns/ExportTextRules.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>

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

// One page row of the page's type and the eight slots' columns, made once
// and rewritten for each input.
ado::Recordset* pnd1PageRow()
{
    auto* page = new ado::Recordset;
    page->setCursorLocation(ado::adUseClient);
    page->Fields().Append(QStringLiteral("Gtype"), ado::adVarWChar, 4000, ado::adFldIsNullable);
    for (int slot = 1; slot <= kPnd1Slots; ++slot) {
        for (const QString& column : pnd1SlotColumns(slot))
            page->Fields().Append(column, ado::adVarWChar, 4000, ado::adFldIsNullable);
    }
    page->Open();
    page->AddNew();
    page->Update();
    return page;
}

[[noreturn]] void pnd1Fault(const char* what, const QString& line)
{
    std::fprintf(stderr, "%s: %s\n", what, qPrintable(line));
    std::abort();
}

bool pnd1Digits(const QString& text, qsizetype least, qsizetype most)
{
    if (text.size() < least || text.size() > most)
        return false;
    for (QChar c : text) {
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    }
    return true;
}

// An amount field made of digit texts reads back as those baht and satang.
void checkPnd1Amount(const QString& field, const QString& baht, const QString& satang, const QString& line)
{
    if (!pnd1Digits(baht, 1, 12) || !pnd1Digits(satang, 2, 2))
        return;
    const std::optional<Money> written = Money::tryParse(field);
    const std::optional<Money> given = Money::tryParse(baht + QLatin1Char('.') + satang);
    if (!written || !given || *written != *given)
        pnd1Fault("an amount that does not read back", line);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList columns = QStringList{QStringLiteral("Gtype")} + pnd1SlotColumns(1);
    static ado::Recordset* const row = pnd1PageRow();
    ado::Recordset& page = *row;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    QStringList values = text.split(QLatin1Char('\n'));
    for (QString& value : values)
        value.replace(QLatin1String("\\n"), QLatin1String("\n"));

    // The page's type and slot 1 hold the input (missing lines Null); slots
    // 2 to 8 stay empty.
    page.MoveFirst();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        try {
            page.Fields(columns[i]).setValue(i < values.size() ? vb::Variant(values[i]) : vb::Variant(vb::Null));
        } catch (const vb::Error&) {
            page.Fields(columns[i]).setValue(vb::Variant(vb::Null));
        }
    }
    page.Update();
    const pnd1::ExportSlot held = pnd1::readExportSlot(page, 1);

    QString line;
    bool refused = false;
    try {
        line = pnd1::FormatExportSlot(page, 1);
    } catch (const vb::Error& e) {
        // The refusal names the line.
        if (!e.description().startsWith(QStringLiteral("รายการที่")))
            pnd1Fault("a refusal that names no line", e.description());
        refused = true;
    }
    if (!refused && line.isEmpty() != (held.cardId.isEmpty() && held.vatId.isEmpty()))
        pnd1Fault("a line written or left out against its ids", line);
    if (!line.isEmpty()) {
        // Its fields hold no quote, separator or line break.
        if (!line.startsWith(QLatin1String("|\"")) || !line.endsWith(QLatin1Char('"'))
            || line.count(QLatin1Char('|')) != kPnd1Fields || line.count(QLatin1Char('"')) != 2 * kPnd1Fields
            || line.contains(QLatin1Char('\n')) || line.contains(QLatin1Char('\r')))
            pnd1Fault("a line that is not ten quoted fields", line);
        // Nor a character code page 874 lacks.
        if (!returns::uncarriableCharacter(line, QStringView()).isNull())
            pnd1Fault("a line the file cannot carry", line);
        const QStringList fields = line.mid(2, line.size() - 3).split(QLatin1String("\"|\""));
        if (fields.size() != kPnd1Fields || fields[0] != held.type || fields[1] != held.number
            || fields[2] != (held.vatId.size() == 13 ? held.vatId : held.cardId) || fields[9] != held.condition)
            pnd1Fault("a line whose type, number, id or condition is not the slot's", line);
        if (!fields[3].isEmpty() && !returns::personTitles().contains(fields[3]))
            pnd1Fault("a title the titles do not list", line);
        if (fields[4].contains(QLatin1Char(' ')) || fields[5].contains(QLatin1Char(' ')))
            pnd1Fault("a first or last name with a blank", line);
        checkPnd1Amount(fields[7], held.incomeBaht, held.incomeSatang, line);
        checkPnd1Amount(fields[8], held.taxBaht, held.taxSatang, line);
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
        pnd1Fault("the slot's line differs from the formatter's", line + QStringLiteral(" / ") + straight);
    return 0;
}
