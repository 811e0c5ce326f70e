/*
 * Turns logo names into paths inside one folder and judges picture sizes. IsInFolder and CopyIn
 * both get their path from PathOf, which lets through only what IsBareName accepts, so either
 * raises error 52 for another name. The size functions are plain arithmetic on the pixels they are
 * given.
 */
#include "masterdata/records/LogoFile.h"

#include "platform/os/Files.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <QFileInfo>

namespace {

const QString kFolder = QStringLiteral("images/");

QString oneDecimal(double pixels)
{
    return QString::number(vb::Round(pixels, 1));
}

}  // namespace

bool LogoFile::IsBareName(const QString& name)
{
    if (name.isEmpty() || name == QLatin1String(".") || name == QLatin1String(".."))
        return false;
    // The colon bars drive forms such as "c:x", and both slashes are barred on whatever system
    // this runs.
    for (QChar c : name) {
        if (c == QLatin1Char('/') || c == QLatin1Char('\\') || c == QLatin1Char(':') || c.unicode() < 0x20)
            return false;
    }
    return true;
}

QString LogoFile::PathOf(const QString& name)
{
    if (!IsBareName(name))
        vb::Raise(52, QStringLiteral("ชื่อไฟล์รูปภาพ \"%1\" ใช้ไม่ได้: ต้องเป็นชื่อไฟล์ในโฟลเดอร์ images "
                                     "โดยไม่มีชื่อโฟลเดอร์")
                          .arg(name));
    return os::ProgramFile(kFolder + name);
}

bool LogoFile::HasLetterheadProportion(double widthPixels, double heightPixels)
{
    if (widthPixels <= 0 || heightPixels <= 0)
        return false;
    // The cast keeps the division from being a whole-number one, which would give 0. A picture of
    // 730 by 240 gives 0.329 and passes; 365 by 121 gives 0.332 and does not.
    const double wanted = vb::Round(double(LetterheadHeight) / LetterheadWidth, 3);
    return vb::Round(heightPixels / widthPixels, 3) == wanted;
}

QString LogoFile::SizeText(double widthPixels, double heightPixels)
{
    return QStringLiteral("ขนาด ") + oneDecimal(widthPixels) + QStringLiteral(" X ") + oneDecimal(heightPixels);
}

bool LogoFile::IsInFolder(const QString& from, const QString& name)
{
    const QFileInfo source(from);
    const QFileInfo target(PathOf(name));
    // Canonical paths make two spellings of, or links to, one file compare equal. A missing file
    // has an empty canonical path, so without the exists tests two missing files would match.
    return source.exists() && target.exists() && source.canonicalFilePath() == target.canonicalFilePath();
}

void LogoFile::CopyIn(const QString& from, const QString& name)
{
    os::CopyFile(from, PathOf(name), true);
}
