/*
 * Asks for one file to open or save and returns its full path, or an empty string when the choice
 * is cancelled or refused. A scripted answer takes the place of the dialog when there is one;
 * otherwise the dialog runs and accept() checks the typed name itself. Both ways share
 * pathOfName() and withSuffix(), so a name resolves alike in either, and a save is checked under
 * its final name.
 */
#include "platform/forms/FileDialog.h"

#include "platform/forms/ActivationReturn.h"
#include "platform/forms/DialogFolder.h"
#include "platform/forms/FileDialogSetup.h"
#include "platform/forms/SaveTarget.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"

#include <QDir>
#include <QFileInfo>
#include <QLineEdit>

#include <algorithm>
#include <optional>

namespace forms {

QString FileRequest::startFolder() const
{
    // The folder of a full path wins over the folder field; a bare or relative name leaves that
    // field to decide.
    if (!name.isEmpty() && QFileInfo(name).isAbsolute())
        return DialogStartFolder(QFileInfo(name).absolutePath());
    return DialogStartFolder(folder);
}

QString ChooseFile(const FileRequest& request)
{
    QString path;
    if (const std::optional<QString> scripted = ScriptedDialogs::takeFile(request.title)) {
        if (scripted->isEmpty())
            return {};
        path = FileDialog::pathOfName(*scripted, request.startFolder());
        if (request.save) {
            path = FileDialog::withSuffix(path, request.defaultSuffix);
            if (RefuseSaveTarget(path, request.title))
                return {};
        }
    } else {
        FileDialog dialog(request);
        const ActivationReturn giveBack;
        if (dialog.exec() != QDialog::Accepted)
            return {};
        path = dialog.chosenFile();
    }
    // Cancelled and refused choices have returned by now, so only a real choice is recorded.
    if (request.save)
        RememberSaveDialogFolder(path);
    else
        RememberDialogFolder(path);
    return path;
}

FileDialog::FileDialog(const FileRequest& request) : QFileDialog(request.parent, request.title), m_request(request)
{
    setAcceptMode(request.save ? AcceptSave : AcceptOpen);
    setFileMode(request.save ? AnyFile : ExistingFile);
    // The question before a file is replaced is asked here, of the name
    // the file is written under.
    setOption(DontConfirmOverwrite, true);
    prepareFileDialog(*this);
    if (!request.nameFilters.isEmpty()) {
        setNameFilters(request.nameFilters);
        // A negative index selects the first filter; one past the end yields an empty string from
        // value() rather than an invalid access.
        selectNameFilter(request.nameFilters.value(std::max(0, request.filterIndex)));
    }
    setDirectory(request.startFolder());
    if (!request.name.isEmpty())
        selectFile(QFileInfo(request.name).fileName());
}

QString FileDialog::pathOfName(const QString& name, const QString& folder)
{
    QString path = name;
    // Only the user's own "~" is expanded; "~other/a.txt" counts as a relative name. With folder
    // /home/u/docs, "../a.txt" becomes /home/u/a.txt.
    if (path == QLatin1String("~") || path.startsWith(QLatin1String("~/")))
        path.replace(0, 1, QDir::homePath());
    if (QDir::isRelativePath(path))
        path = folder + QLatin1Char('/') + path;
    return QDir::cleanPath(path);
}

QString FileDialog::withSuffix(const QString& path, const QString& suffix)
{
    // The suffix is compared without letter case and never replaces another: with "pdf", "a.PDF"
    // stays and "a.txt" becomes "a.txt.pdf".
    if (suffix.isEmpty() || path.endsWith(QLatin1Char('.') + suffix, Qt::CaseInsensitive))
        return path;
    return path + QLatin1Char('.') + suffix;
}

void FileDialog::accept()
{
    auto* box = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    const QString typed = box ? box->text() : QString();
    // An empty box and ".." move between folders, as in Qt's dialog.
    if (typed.isEmpty() || typed == QLatin1String("..")) {
        QFileDialog::accept();
        return;
    }
    const QString path = pathOfName(typed, directory().absolutePath());
    // A typed folder is entered instead of chosen. The box exists here, since without it typed
    // would be empty and the branch above would have returned.
    if (QFileInfo(path).isDir()) {
        setDirectory(path);
        box->clear();
        return;
    }
    // QDialog::accept closes the dialog directly, passing over QFileDialog's own handling of the
    // name; a failed check leaves the dialog open for another try.
    if (m_request.save ? acceptSave(withSuffix(path, m_request.defaultSuffix)) : acceptOpen(path))
        QDialog::accept();
}

bool FileDialog::acceptSave(const QString& path)
{
    if (RefuseSaveTarget(path, windowTitle()))
        return false;
    // The second button, No, is the default, so a bare Enter keeps the existing file.
    if (m_request.confirmReplace && QFileInfo::exists(path)
        && vb::MsgBox(ReplaceQuestion(path), vb::vbYesNo + vb::vbExclamation + vb::vbDefaultButton2, windowTitle())
               != vb::vbYes)
        return false;
    m_chosen = path;
    return true;
}

bool FileDialog::acceptOpen(const QString& path)
{
    if (!QFileInfo(path).isFile()) {
        vb::MsgBox(QStringLiteral("ไม่พบไฟล์ %1 กรุณาตรวจสอบชื่อไฟล์ หรือเลือกไฟล์จากรายการ").arg(path),
                   vb::vbOKOnly + vb::vbExclamation, windowTitle());
        return false;
    }
    m_chosen = path;
    return true;
}

}  // namespace forms
