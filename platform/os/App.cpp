/*
 * Answers questions about the running program from two values made on first use and kept for the
 * process: the version data and a path override. The setters replace them for all later calls. The
 * executable's name and the command line are worked out anew at each call.
 */
#include "platform/os/App.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QStringList>

#ifndef KESTROVA_PRODUCT_NAME
#define KESTROVA_PRODUCT_NAME "Kestrova"
#endif
#ifndef KESTROVA_VERSION_MAJOR
// The three numbers hang on MAJOR alone: a build that defines it must define MINOR and REVISION
// too.
#define KESTROVA_VERSION_MAJOR 0
#define KESTROVA_VERSION_MINOR 0
#define KESTROVA_VERSION_REVISION 0
#endif

namespace os {

namespace {

VersionData& version()
{
    static VersionData v{QStringLiteral(KESTROVA_PRODUCT_NAME), KESTROVA_VERSION_MAJOR,
                         KESTROVA_VERSION_MINOR, KESTROVA_VERSION_REVISION};
    return v;
}

QString& pathOverride()
{
    static QString p;
    return p;
}

QString executablePath()
{
    // Qt gives the file path only once the application object exists; before that the Linux link
    // to the running binary serves.
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).symLinkTarget();
}

}  // namespace

QString App::Path()
{
    if (!pathOverride().isEmpty())
        return pathOverride();
    return QFileInfo(executablePath()).absolutePath();
}

QString App::EXEName()
{
    return QFileInfo(executablePath()).completeBaseName();
}

QString App::ProductName() { return version().productName; }

QString App::Title()
{
    return ProductName().isEmpty() ? EXEName() : ProductName();
}

int App::Major() { return version().major; }
int App::Minor() { return version().minor; }
int App::Revision() { return version().revision; }

QString App::VersionText()
{
    return QString::number(Major()) + QLatin1Char('.') + QString::number(Revision());
}

QString App::Command()
{
    if (!QCoreApplication::instance())
        return {};
    QStringList args = QCoreApplication::arguments();
    // The first argument is the program's own name.
    if (!args.isEmpty())
        args.removeFirst();
    return args.join(QLatin1Char(' '));
}

VersionData App::versionData() { return version(); }
void App::setVersionData(const VersionData& data) { version() = data; }

void App::setPath(const QString& path)
{
    // Cleaning drops a trailing separator, so that ProgramFile() can append "/" and the rest
    // without doubling it.
    pathOverride() = QDir::cleanPath(path);
}

bool SetCurrentFolder(const QString& folder)
{
    return QDir::setCurrent(folder);
}

QString CurrentFolder()
{
    return QDir::currentPath();
}

}  // namespace os
