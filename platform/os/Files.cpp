#include "platform/os/Files.h"

#include "platform/os/App.h"
#include "platform/vb/CodePage874.h"
#include "platform/vb/Error.h"
#include "platform/vb/StorableText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

namespace os {

QString NormalisePath(const QString& path)
{
    QString p = path;
    p.replace(QLatin1Char('\\'), QLatin1Char('/'));
    static const QRegularExpression repeated(QStringLiteral("/{2,}"));
    p.replace(repeated, QStringLiteral("/"));
    return p;
}

QString ProgramFile(const QString& relative)
{
    QString rel = NormalisePath(relative);
    if (!rel.startsWith(QLatin1Char('/')))
        rel.prepend(QLatin1Char('/'));
    return App::Path() + rel;
}

bool IsFile(const QString& path)
{
    const QFileInfo info(NormalisePath(path));
    return info.exists() && !info.isDir();
}

bool IsFolder(const QString& path)
{
    const QFileInfo info(NormalisePath(path));
    return info.exists() && info.isDir();
}

bool DeleteFile(const QString& path, bool toTrash)
{
    const QString p = NormalisePath(path);
    if (toTrash && QFile::moveToTrash(p))
        return true;
    QFile::remove(p);
    return !QFileInfo::exists(p);
}

void CopyFile(const QString& from, const QString& to, bool overwrite)
{
    const QString source = NormalisePath(from);
    const QString target = NormalisePath(to);
    if (!IsFile(source))
        vb::Raise(vb::ErrNo::FileNotFound);
    if (!QFileInfo(target).absoluteDir().exists())
        vb::Raise(vb::ErrNo::PathNotFound);
    if (QFileInfo::exists(target)) {
        if (!overwrite)
            vb::Raise(58);
        if (!QFile::remove(target))
            vb::Raise(vb::ErrNo::PermissionDenied);
    }
    QFile in(source);
    if (!in.copy(target)) {
        if (in.error() == QFileDevice::PermissionsError
            || !QFileInfo(QFileInfo(target).absolutePath()).isWritable())
            vb::Raise(vb::ErrNo::PermissionDenied);
        vb::Raise(vb::ErrNo::BadFileNameOrNumber);
    }
}

namespace {

QByteArray readAll(const QString& path)
{
    QFile f(NormalisePath(path));
    if (!f.open(QIODevice::ReadOnly))
        vb::Raise(f.exists() ? vb::ErrNo::PermissionDenied : vb::ErrNo::FileNotFound,
                  QString(), NormalisePath(path));
    return f.readAll();
}

}  // namespace

QStringList ReadLinesCp874(const QString& path)
{
    const QString text = vb::cp874::decode(readAll(path));
    vb::RequireStorableText(text, QStringLiteral("แฟ้ม ") + NormalisePath(path));
    if (text.isEmpty())
        return {};
    QStringList lines = text.split(QLatin1Char('\n'));
    for (QString& line : lines) {
        if (line.endsWith(QLatin1Char('\r')))
            line.chop(1);
    }
    if (lines.last().isEmpty())
        lines.removeLast();  // the line end of the last line starts no new line
    return lines;
}

void WriteFileAtomically(const QString& path, const QByteArray& bytes)
{
    QSaveFile f(NormalisePath(path));
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit())
        vb::Raise(75, QStringLiteral("Path/File access error: ") + NormalisePath(path));
}

void WriteTextCp874(const QString& path, const QString& text)
{
    WriteFileAtomically(path, vb::cp874::encode(text));
}

QString ReadTextUtf16(const QString& path)
{
    const QByteArray bytes = readAll(path);
    QString text;
    if (bytes.startsWith("\xFF\xFE")) {
        const QByteArray body = bytes.mid(2);
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(body.constData()), body.size() / 2);
    } else {
        text = QString::fromUtf8(bytes);
    }
    vb::RequireStorableText(text, QStringLiteral("แฟ้ม ") + NormalisePath(path));
    return text;
}

void WriteTextUtf16(const QString& path, const QString& text)
{
    QByteArray bytes("\xFF\xFE", 2);
    for (QChar c : text) {
        const char16_t u = c.unicode();
        bytes.append(char(u & 0xFF));
        bytes.append(char(u >> 8));
    }
    WriteFileAtomically(path, bytes);
}

}  // namespace os
