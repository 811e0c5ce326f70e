#include "platform/forms/DialogFolder.h"

#include "platform/os/Files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <optional>

#include <sys/stat.h>

namespace forms {

namespace {

QString& lastFolder()
{
    static QString folder;
    return folder;
}

bool usable(const QString& folder)
{
    return !folder.isEmpty() && QFileInfo(folder).isDir() && !os::IsInProgramFolder(folder);
}

void keepFolderOf(const QString& file)
{
    const QString folder = QFileInfo(file).absolutePath();
    if (!os::IsInProgramFolder(folder))
        lastFolder() = folder;
}

// Which file a name holds: a file written anew (saves replace the file
// whole) is another file, or the same one changed.
struct FileIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    timespec modified{};

    bool operator==(const FileIdentity& o) const
    {
        return device == o.device && inode == o.inode && modified.tv_sec == o.modified.tv_sec
               && modified.tv_nsec == o.modified.tv_nsec;
    }
};

std::optional<FileIdentity> identityOf(const QString& path)
{
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino, status.st_mtim};
}

// The folder of the last file chosen to save that was not written, while
// no save since has been: no dialog opens there, even when the name it
// proposes (the last one chosen) lies in it.
QString& unwrittenFolder()
{
    static QString folder;
    return folder;
}

// A file chosen to save, with what its name held when it was chosen.
struct PendingSave {
    QString path;
    std::optional<FileIdentity> before;
};

std::optional<PendingSave>& pendingSave()
{
    static std::optional<PendingSave> pending;
    return pending;
}

// The save chosen last has ended: its folder is kept if it wrote the file.
void settlePendingSave()
{
    std::optional<PendingSave>& pending = pendingSave();
    if (!pending)
        return;
    const std::optional<FileIdentity> now = identityOf(pending->path);
    if (now && now != pending->before) {
        keepFolderOf(pending->path);
        unwrittenFolder().clear();
    } else {
        unwrittenFolder() = QFileInfo(pending->path).absolutePath();
    }
    pending.reset();
}

}  // namespace

QString DialogStartFolder(const QString& asked)
{
    settlePendingSave();
    const bool unwritten = !asked.isEmpty() && !unwrittenFolder().isEmpty()
                           && QFileInfo(asked).absoluteFilePath() == unwrittenFolder();
    const QString candidates[] = {
        unwritten ? QString() : asked,
        lastFolder(),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QDir::homePath(),
    };
    for (const QString& folder : candidates) {
        if (usable(folder))
            return QFileInfo(folder).absoluteFilePath();
    }
    return QDir::rootPath();
}

void RememberDialogFolder(const QString& chosenFile)
{
    settlePendingSave();
    if (!chosenFile.isEmpty())
        keepFolderOf(chosenFile);
}

void RememberSaveDialogFolder(const QString& chosenFile)
{
    settlePendingSave();
    if (!chosenFile.isEmpty())
        pendingSave() = PendingSave{QFileInfo(chosenFile).absoluteFilePath(), identityOf(chosenFile)};
}

}  // namespace forms
