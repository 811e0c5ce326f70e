// A PND3 attachment page's first slot, its texts taken from the input (one a
// line, in the order of the page's columns; missing lines are Null), is
// written as an online-filing line, or refused with the run time's error
// naming the payee; nothing else may happen. A line written holds 29
// double-quoted fields.

#include "withholding/pnd3data/Pnd3ExportLine.h"
#include "fuzzers/PageRowFuzz.h"
#include "platform/vb/Error.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList columns = fuzzpage::certificateSlotColumns(1);
    static ado::Recordset* const row = fuzzpage::pageRow({}, 6, fuzzpage::certificateSlotColumns);
    ado::Recordset& page = *row;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList values = text.split(QLatin1Char('\n'));

    // Slot 1 holds the input (missing lines Null); slots 2 to 6 stay empty.
    fuzzpage::fill(page, columns, values);

    QString line;
    try {
        line = FormatPnd3ExportSlot(page, 1);
    } catch (const vb::Error&) {
    }
    // Its fields hold no quote or separator: the line splits into 29.
    if (!line.isEmpty() && (!line.startsWith(QLatin1String("|\"")) || line.count(QLatin1Char('|')) != 29
                            || line.count(QLatin1Char('"')) != 58)) {
        std::fprintf(stderr, "a line that is not 29 quoted fields: %s\n", qPrintable(line));
        std::abort();
    }
    Pnd3ExportNotes(page);

    // The same texts straight into the line's formatter.
    auto v = [&](qsizetype i) { return values.value(i); };
    Pnd3ExportIncome incomes[3];
    for (int m = 0; m < 3; ++m) {
        const qsizetype b = 5 + 8 * m;
        incomes[m] = Pnd3ExportIncome{v(b), v(b + 1), v(b + 2), v(b + 3), v(b + 4), v(b + 5), v(b + 6), v(b + 7)};
    }
    try {
        FormatExportLine(v(1), v(2), v(3), v(4), incomes[0], incomes[1], incomes[2]);
    } catch (const vb::Error&) {
    }
    return 0;
}
