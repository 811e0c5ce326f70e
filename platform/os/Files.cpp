/*
 * Resolves paths and reads, writes, copies and deletes files. Writes and copies go through a
 * ReplacementFile that takes the target's place only at commit(), so an exception before that
 * keeps the old file. The text readers share readAll(), decode the bytes and refuse unstorable
 * text before returning it. The text writers encode first and hand the bytes to
 * WriteFileAtomically().
 */
#include "platform/os/Files.h"

#include "platform/os/App.h"
#include "platform/os/ReplacementFile.h"
#include "platform/os/WriteFailure.h"
#include "platform/vb/CodePage874.h"
#include "platform/vb/Error.h"
#include "platform/vb/StorableText.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <cerrno>

#include <sys/stat.h>

namespace os {

QString NormalisePath(const QString& path)
{
    QString p = path;
    // Backslashes go first, so that a mixed run such as "\/" also collapses to one separator.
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

QString ResolvedPath(const QString& path)
{
    const QFileInfo info(QDir::cleanPath(QFileInfo(path).absoluteFilePath()));
    // The folders that are not there yet are kept by name below the
    // deepest one that is.
    QString folder = info.absolutePath();
    QString below = QLatin1Char('/') + info.fileName();
    // With only /srv there, /srv/new/sub/a.txt climbs two steps: below grows from /a.txt to
    // /sub/a.txt to /new/sub/a.txt, and folder ends at /srv.
    while (!QFileInfo(folder).isDir() && folder != QDir::rootPath()) {
        const QFileInfo missing(folder);
        below.prepend(QLatin1Char('/') + missing.fileName());
        folder = missing.absolutePath();
    }
    const QString resolved = QFileInfo(folder).canonicalFilePath();
    // The root is itself a separator; emptied, it gives /a.txt and not //a.txt.
    return (resolved == QDir::rootPath() ? QString() : resolved) + below;
}

bool IsInProgramFolder(const QString& path)
{
    const QString program = QFileInfo(App::Path()).canonicalFilePath();
    // An empty path would make the prefix below a bare "/", which fits every absolute path.
    if (program.isEmpty())
        return false;
    const QString resolved = QFileInfo(path).isDir() ? QFileInfo(path).canonicalFilePath() : ResolvedPath(path);
    // The added separator keeps /opt/app2 from passing as part of /opt/app.
    return resolved == program || resolved.startsWith(program + QLatin1Char('/'));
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
    // Judged by what is left, not by the result of remove(): a file that was never there counts as
    // deleted.
    return !QFileInfo::exists(p);
}

void CopyFile(const QString& from, const QString& to, bool overwrite)
{
    const QString source = NormalisePath(from);
    const QString target = NormalisePath(to);
    if (!IsFile(source))
        vb::Raise(vb::ErrNo::FileNotFound);
    if (!QFileInfo(target).absoluteDir().exists())
        RaiseWriteFailure(ENOENT, target);
    if (!overwrite && QFileInfo(target).exists())
        vb::Raise(58);
    QFile in(source);
    if (!in.open(QIODevice::ReadOnly))
        vb::Raise(vb::ErrNo::PermissionDenied, QStringLiteral("Permission denied: ") + source);
    // The copy takes the place of the old file only once it is whole: a
    // copy that fails keeps the old file.
    struct stat status {};
    // Owner read and write are added, so a 0444 source gives a 0644 copy; when stat fails the copy
    // is the owner's alone.
    const mode_t mode = ::stat(QFile::encodeName(source).constData(), &status) == 0
        ? mode_t(status.st_mode & 0777) | S_IRUSR | S_IWUSR : ReplacementFile::OwnerOnly;
    ReplacementFile copy(target, mode);
    QByteArray block;
    do {
        block = in.read(1 << 16);
        // A failed read can give an empty block just as the end does; unchecked, it would end the
        // loop and commit a cut-off copy.
        if (in.error() != QFileDevice::NoError)
            vb::Raise(vb::ErrNo::BadFileNameOrNumber, in.errorString() + QStringLiteral(": ") + source);
        copy.write(block);
    } while (!block.isEmpty());
    copy.commit();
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
    // "a\r\n\r\n" splits into "a\r", "\r" and ""; after the cuts below, "a" and one blank line are
    // left.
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
    const QString target = NormalisePath(path);
    try {
        ReplacementFile file(target);
        file.write(bytes);
        file.commit();
    } catch (const vb::Error& e) {
        // A full disk says so; every other failure is the file's access error.
        if (e.number() == 61)
            throw;
        // The description goes along, so the reason outlives the change of number.
        vb::Raise(75, e.description());
    }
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
        // The mark is cut off here, and the size is halved because it counts bytes while fromUtf16
        // wants 16-bit units.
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
        // Low byte first: U+0E01 is written as 01 0E. A character beyond 16 bits goes out as its
        // two surrogates in order.
        const char16_t u = c.unicode();
        bytes.append(char(u & 0xFF));
        bytes.append(char(u >> 8));
    }
    WriteFileAtomically(path, bytes);
}

}  // namespace os
