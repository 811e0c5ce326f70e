#pragma once

#include "core/returns/OnlineFilingFile.h"

#include <QString>
#include <QStringList>

#include <functional>

namespace ado {
class Recordset;
}
namespace forms {
class CommonDialog;
}

namespace returns {

struct OnlineFilingExportResult {
    enum class Outcome { Cancelled, Written, Failed };
    Outcome outcome = Outcome::Cancelled;
    QString path;   // the full path chosen (empty when cancelled)
    int lines = 0;  // lines written
    QString reason; // Failed: what was shown as the reason
};

// The online-filing export of a return: asks for the file (save dialog:
// filter "txt files (*.txt)|*.txt", default extension "txt", title
// "ระบุชื่อไฟล์ที่ต้องการ"; it opens outside the program folder and
// refuses the program's own files; an existing file is replaced only when
// the user agrees), builds the page rows and writes them as OnlineFilingFile
// does: a failure leaves no partial file and is reported with its reason,
// "สร้างเอกสารไม่สำเร็จ: " + a line's refusal or, for a file that could not
// be written, os::WriteFailureText (the system's words go to the trace). Success
// shows "สร้างเอกสารเรียบร้อย: " + the full path; `notes` (payees left out
// and the like) are added to that message, one a line. Afterwards the
// program folder is the current folder again.
class OnlineFilingExport {
public:
    OnlineFilingExport(forms::CommonDialog& dialog, int slotsPerPage, ExportLineFormatter formatter);

    // `pages` builds the page rows after the file was chosen; `notes`
    // gives the lines added to the completion message, read after the
    // lines were formatted.
    OnlineFilingExportResult run(const ExportPagesBuilder& pages, const std::function<QStringList()>& notes = {});
    // The same, with notes read from the page rows that were written.
    OnlineFilingExportResult run(const ExportPagesBuilder& pages, const ExportNotes& notes);

    // Without the dialog: writes `path` (tests, benchmarks). Raises
    // vb::Error on a failure, leaving no file of that name changed. Returns
    // the number of lines written.
    int writeFile(const QString& path, ado::Recordset& pages) const;

private:
    forms::CommonDialog& m_dialog;
    OnlineFilingFile m_file;
};

}  // namespace returns
