/*
 * Runs an export from the save dialog to the closing message. Both public run overloads end in the
 * one that takes ExportNotes: it sets up the dialog, asks before replacing a file, builds the page
 * rows, writes them through OnlineFilingFile and then reads the notes. A cancel or a refused
 * replacement returns the default Cancelled result, and an error while building or writing becomes
 * a Failed result with a message.
 */
#include "core/returnwindow/OnlineFilingExport.h"

#include "core/globals/sysGlobal.h"
#include "core/messages/modTrace.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/CommonDialog.h"
#include "platform/forms/SaveTarget.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/os/WriteFailure.h"
#include "platform/vb/Error.h"
#include "platform/vb/MsgBox.h"

#include <QFileInfo>

#include <utility>

namespace returns {

namespace {

const QString kFilter = QStringLiteral("txt files (*.txt)|*.txt");
const QString kDefaultExt = QStringLiteral("txt");
const QString kDialogTitle = QStringLiteral("ระบุชื่อไฟล์ที่ต้องการ");
const QString kDone = QStringLiteral("สร้างเอกสารเรียบร้อย: ");
const QString kFailed = QStringLiteral("สร้างเอกสารไม่สำเร็จ: ");

// Makes the program folder current again however the export ends.
struct AppFolderAgain {
    // Declaring the copy constructor suppresses the implicit default one, so it is stated here.
    AppFolderAgain() = default;
    AppFolderAgain(const AppFolderAgain&) = delete;
    AppFolderAgain& operator=(const AppFolderAgain&) = delete;
    // Runs on a return and during stack unwinding alike, so the paths out of run need no call of
    // their own.
    ~AppFolderAgain() { SetAppFolderCurrent(); }
};

}  // namespace

OnlineFilingExport::OnlineFilingExport(forms::CommonDialog& dialog, int slotsPerPage, ExportLineFormatter formatter)
    : m_dialog(dialog), m_file(slotsPerPage, std::move(formatter))
{
}

OnlineFilingExportResult OnlineFilingExport::run(const ExportPagesBuilder& pages,
                                                 const std::function<QStringList()>& notes)
{
    // The wrapper holds notes by reference, which is enough because it is used within this call.
    // It is non-empty even when notes is empty, and then yields no lines.
    return run(pages, ExportNotes([&notes](ado::Recordset&) { return notes ? notes() : QStringList(); }));
}

OnlineFilingExportResult OnlineFilingExport::run(const ExportPagesBuilder& pages, const ExportNotes& notes)
{
    OnlineFilingExportResult result;
    m_dialog.Filter = kFilter;
    m_dialog.DefaultExt = kDefaultExt;
    m_dialog.DialogTitle = kDialogTitle;
    // The export asks itself before it replaces a file, for the real
    // dialog and the scripted one alike.
    m_dialog.Flags &= ~forms::CommonDialog::cdlOFNOverwritePrompt;
    // Makes a cancelled dialog raise CancelError, which is caught below and turned into the
    // Cancelled result. Other errors go on to the caller.
    m_dialog.CancelError = true;
    try {
        m_dialog.ShowSave();
    } catch (const vb::Error& e) {
        if (e.number() == vb::ErrNo::CancelError)
            return result;
        throw;
    }
    // Must stay a named local: a temporary would be destroyed at the end of this statement, before
    // the file is written.
    const AppFolderAgain folderAgain;
    if (m_dialog.FileName.isEmpty())
        return result;
    // Made absolute here, so a later change of the current folder cannot send the file elsewhere.
    const QString path = QFileInfo(m_dialog.FileName).absoluteFilePath();
    const QString title = os::App::Title();
    // No is the default button, so pressing Enter at once keeps the existing file. The result's
    // path is set after this question, which leaves it empty when the user declines.
    if (QFileInfo(path).isFile()
        && vb::MsgBox(forms::ReplaceQuestion(path), vb::vbYesNo + vb::vbQuestion + vb::vbDefaultButton2, title)
               != vb::vbYes)
        return result;

    result.path = path;
    std::shared_ptr<ado::Recordset> rs;
    QStringList completion;
    try {
        rs = pages();
        // Raised inside the try, so a builder that returns no rows is reported like other
        // failures, before the file is touched.
        if (!rs)
            vb::Raise(vb::ErrNo::InvalidProcedureCall, QStringLiteral("ไม่มีข้อมูลหน้ารายละเอียด"));
        result.lines = writeFile(path, *rs);
        // Read after writeFile, because the notes may depend on what formatting the lines found,
        // such as payees left out.
        if (notes)
            completion = notes(*rs);
    } catch (...) {
        // Turns whatever was thrown into a vb::Error, so number and description can be read in one
        // way below.
        const vb::Error e = vb::toError(std::current_exception());
        result.outcome = OnlineFilingExportResult::Outcome::Failed;
        // A refusal of a line is its own Thai sentence; a file that could
        // not be written is told in Thai, the system's words to the trace.
        result.reason = os::WriteFailureText(e);
        // An empty text means the error is not told as a write failure; its own description is
        // shown then, or the standard one for its number when it has none.
        if (!result.reason.isEmpty())
            WriteTrace(10, QStringLiteral("OnlineFilingExport:%1=%2").arg(e.number()).arg(e.description()));
        else
            result.reason = e.description().isEmpty() ? vb::standardDescription(e.number()) : e.description();
        // Reading the notes can raise after the count was stored, and a Failed result reports zero
        // lines.
        result.lines = 0;
        vb::MsgBox(kFailed + result.reason, vb::vbOKOnly + vb::vbExclamation, title);
        return result;
    }
    result.outcome = OnlineFilingExportResult::Outcome::Written;
    QString message = kDone + path;
    // The const view keeps the loop from detaching the Qt list.
    for (const QString& note : std::as_const(completion))
        message += QStringLiteral("\r\n") + note;
    vb::MsgBox(message, vb::vbOKOnly, title);
    return result;
}

int OnlineFilingExport::writeFile(const QString& path, ado::Recordset& pages) const
{
    return m_file.write(path, pages);
}

}  // namespace returns
