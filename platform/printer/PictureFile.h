#pragma once

#include <QImage>
#include <QString>

namespace printer {

// Reads a picture file (BMP, JPEG, PNG, GIF...). Raises 53 when there is no
// such file and 481 when the file is not a picture, so a step that draws a
// logo can be skipped on either.
QImage LoadPicture(const QString& path);

}  // namespace printer
