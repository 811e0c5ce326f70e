#include "platform/printer/PictureFile.h"

#include "platform/vb/Error.h"

#include <QFileInfo>

namespace printer {

QImage LoadPicture(const QString& path)
{
    if (path.isEmpty() || !QFileInfo(path).isFile())
        vb::Raise(vb::ErrNo::FileNotFound, QStringLiteral("File not found: %1").arg(path));
    QImage image(path);
    if (image.isNull())
        vb::Raise(481, QStringLiteral("Invalid picture: %1").arg(path));
    return image;
}

}  // namespace printer
