/*
 * Tells an address from a file path, checks a file before handing it over, and turns the outcome
 * into a ShellResult number.
 */
#include "platform/os/Desktop.h"

#include "platform/os/Files.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QUrl>

namespace os {

int OpenWithDesktop(const QString& fileOrAddress)
{
    const QUrl asAddress(fileOrAddress, QUrl::StrictMode);
    // A one-letter scheme is a drive: "C:/a.txt" parses with scheme "c" and is taken as a path.
    const bool isAddress = asAddress.isValid() && asAddress.scheme().size() > 1;
    QUrl url;
    if (isAddress) {
        url = asAddress;
    } else {
        const QString path = NormalisePath(fileOrAddress);
        const QFileInfo info(path);
        // The folder is tested first, so a missing folder gives 3 and not 2.
        if (!info.absoluteDir().exists())
            return ShellResult::PathNotFound;
        if (!info.exists())
            return ShellResult::FileNotFound;
        if (!info.isReadable())
            return ShellResult::AccessDenied;
        url = QUrl::fromLocalFile(info.absoluteFilePath());
    }
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return ShellResult::NoAssociation;
    return QDesktopServices::openUrl(url) ? ShellResult::Opened : ShellResult::NoAssociation;
}

}  // namespace os
