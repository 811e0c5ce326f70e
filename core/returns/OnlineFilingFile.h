#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

namespace ado {
class Recordset;
}

namespace returns {

// A return's line formatter: the line of one slot of one page row (its
// columns are read by the formatter), or an empty text when the slot
// gives no line. A value the file cannot carry raises vb::Error with a
// description naming the payee; the export stops on it and writes nothing.
using ExportLineFormatter = std::function<QString(ado::Recordset& page, int slot)>;

// Builds the page rows of the export.
using ExportPagesBuilder = std::function<std::shared_ptr<ado::Recordset>()>;
// The completion notes of an export, given the page rows just written.
using ExportNotes = std::function<QStringList(ado::Recordset& pages)>;

// The file of a return's online filing: one line per slot and page (slots
// 1..slotsPerPage, pages in order), formatted before the file is touched,
// in code page 874, each ended by CR LF, written to a temporary file
// beside the chosen one and renamed over the chosen name only when every
// line was written.
class OnlineFilingFile {
public:
    OnlineFilingFile(int slotsPerPage, ExportLineFormatter formatter);

    // Writes `path`. Raises vb::Error on a failure, leaving no file of that
    // name changed. Returns the number of lines written.
    int write(const QString& path, ado::Recordset& pages) const;

private:
    int m_slotsPerPage;
    ExportLineFormatter m_formatter;
};

}  // namespace returns
