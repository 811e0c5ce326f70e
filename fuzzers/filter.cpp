// Any text given as a recordset's filter either filters the rows or raises
// the run time's error and leaves the filter as it was; nothing else may
// happen. The rows have a field of each kind the windows filter on.

#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include <QString>

#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

// Builds five rows in memory for the fuzz entry to keep for the life of the process; nothing here
// frees them.
ado::Recordset* sampleRows()
{
    auto* rs = new ado::Recordset;
    rs->setCursorLocation(ado::adUseClient);
    // The columns are appended before Open because no connection or query supplies them.
    rs->Fields().Append(QStringLiteral("InvoiceNO"), ado::adVarWChar, 20, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("ItemNo"), ado::adInteger, 0, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Amount"), ado::adCurrency, 0, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Rate"), ado::adDouble, 0, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Day"), ado::adDate, 0, ado::adFldIsNullable);
    rs->Fields().Append(QStringLiteral("Note"), ado::adVarWChar, 50, ado::adFldIsNullable);
    rs->Open();
    // The null entry leaves the last row's InvoiceNO unset, so filters also meet a row without a
    // value.
    const char* const texts[] = {"A-1", "a-2", "ข-3", "50%", nullptr};
    for (int row = 0; row < 5; ++row) {
        rs->AddNew();
        if (texts[row])
            rs->Fields(QStringLiteral("InvoiceNO")).setValue(QString::fromUtf8(texts[row]));
        // Gives -3, 4, 11, 18 and 25, so comparisons meet both signs.
        rs->Fields(QStringLiteral("ItemNo")).setValue(row * 7 - 3);
        rs->Fields(QStringLiteral("Amount")).setValue(QStringLiteral("1,234.5%1").arg(row));
        rs->Fields(QStringLiteral("Rate")).setValue(row * 1.5);
        rs->Fields(QStringLiteral("Day")).setValue(QStringLiteral("0%1/03/2566").arg(row + 1));
        // Only rows 1 and 3 get a note, whose quote, brackets and star also have meaning in filter
        // syntax.
        if (row % 2)
            rs->Fields(QStringLiteral("Note")).setValue(QStringLiteral("x'y [z] *"));
        rs->Update();
    }
    return rs;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    // Built on the first input and shared by later ones, so each run must end with the filter
    // empty.
    static ado::Recordset* const rs = sampleRows();
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
    try {
        rs->setFilter(text);
    } catch (const vb::Error&) {
        // The filter was empty before this input, so a refusal must leave it empty.
        if (!rs->Filter().isEmpty()) {
            std::fprintf(stderr, "a refused filter was kept\n");
            std::abort();
        }
        return 0;
    }
    const int count = rs->RecordCount();
    // A filter can hide rows but not add any.
    if (count < 0 || count > 5)
        std::abort();
    while (!rs->IsEOF())
        rs->MoveNext();
    // Clearing must bring back all five rows, and it readies the recordset for the next input.
    rs->setFilter(QString());
    if (rs->RecordCount() != 5)
        std::abort();
    return 0;
}
