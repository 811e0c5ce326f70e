#pragma once

// What the returns' export and page benchmarks share: the number of page
// rows, and the timing of the online-filing file written from page rows.

#include "core/returnwindow/OnlineFilingExport.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/Form.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace bench {

inline int rowCount(ado::Recordset& rs)
{
    int rows = 0;
    if (!(rs.IsBOF() && rs.IsEOF()))
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            ++rows;
    return rows;
}

// The export dialog's owner; writeFile asks nothing of it.
class ExportHost : public forms::Form {
public:
    ExportHost() : Form(QStringLiteral("frmBenchExport")) {}
    forms::CommonDialog CommonDialog1{*this, QStringLiteral("CommonDialog1")};
};

// Times `OnlineFilingExport::writeFile` of `pages` with `formatter`, and
// fails the measure unless it writes `lines` lines.
inline void measureExportFile(benchmark::State& state, ado::Recordset& pages, int slotsPerPage,
                              const returns::ExportLineFormatter& formatter, int lines)
{
    ExportHost host;
    const returns::OnlineFilingExport exporter(host.CommonDialog1, slotsPerPage, formatter);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    int written = 0;
    for (auto _ : state)
        written = exporter.writeFile(path, pages);
    state.counters["bytes"] = double(QFile(path).size());
    if (written != lines)
        state.SkipWithError("not a line per line of the return");
}

}  // namespace bench
