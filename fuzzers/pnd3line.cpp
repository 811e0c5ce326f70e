// A PND3 attachment page's first slot, its texts taken from the input (one a
// line, in the order of the page's columns; missing lines are Null), is
// written as an online-filing line, or refused with the run time's error
// naming the payee; nothing else may happen. A line written holds 29
// double-quoted fields.

#include "withholding/pnd3/Pnd3ExportLine.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// The columns of one slot of a page row (1..6).
QStringList slotColumns(int slot)
{
    const QString n = QString::number(slot);
    QStringList columns{QStringLiteral("gid") + n, QStringLiteral("pthcardid") + n, QStringLiteral("pthvatid") + n,
                        QStringLiteral("pthname") + n, QStringLiteral("pthaddr") + n};
    for (int m = 1; m <= 3; ++m) {
        const QString s = n + QString::number(m);
        for (const char* prefix : {"typedate", "typedetail", "typerate", "typeamount"})
            columns << QLatin1String(prefix) + s;
        columns << QStringLiteral("typeamount") + s + QLatin1Char('c') << QStringLiteral("typepase") + s
                << QStringLiteral("typepase") + s + QLatin1Char('c') << QStringLiteral("typecase") + s;
    }
    return columns;
}

// One page row of the six slots' columns, made once and rewritten for each
// input.
ado::Recordset* pageRow()
{
    auto* page = new ado::Recordset;
    page->setCursorLocation(ado::adUseClient);
    for (int slot = 1; slot <= 6; ++slot) {
        for (const QString& column : slotColumns(slot))
            page->Fields().Append(column, ado::adVarWChar, 4000, ado::adFldIsNullable);
    }
    page->Open();
    page->AddNew();
    page->Update();
    return page;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const QStringList columns = slotColumns(1);
    static ado::Recordset* const row = pageRow();
    ado::Recordset& page = *row;
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    const QStringList values = text.split(QLatin1Char('\n'));

    // Slot 1 holds the input (missing lines Null); slots 2 to 6 stay empty.
    page.MoveFirst();
    for (qsizetype i = 0; i < columns.size(); ++i) {
        try {
            page.Fields(columns[i]).setValue(i < values.size() ? vb::Variant(values[i]) : vb::Variant(vb::Null));
        } catch (const vb::Error&) {
            page.Fields(columns[i]).setValue(vb::Variant(vb::Null));
        }
    }
    page.Update();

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
