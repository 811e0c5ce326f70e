#include "platform/forms/DialogFolder.h"

#include "platform/os/Files.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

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

}  // namespace

QString DialogStartFolder(const QString& asked)
{
    const QString candidates[] = {
        asked,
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
    if (chosenFile.isEmpty())
        return;
    const QString folder = QFileInfo(chosenFile).absolutePath();
    if (!os::IsInProgramFolder(folder))
        lastFolder() = folder;
}

}  // namespace forms
