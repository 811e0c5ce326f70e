#pragma once

#include <QImage>
#include <QString>

class QPainter;

namespace reports {

// A blank paper form drawn under a layout at its true size, to check the
// layout's places against the form in one picture. A PNG or JPEG is read at
// the resolution it records; a PDF page is turned into a picture by
// pdftoppm at 150 dots an inch and cut to its trim box (the paper of a form
// printed with a bleed), as pdfinfo reads it. A JPEG that records only an aspect ratio
// (a JFIF density without a unit) has no size of its own: it is drawn as
// wide as the paper.
class FormUnderlay {
public:
    // Reads page `page` (from 1) of a PDF, or a picture; raises 53 for a
    // missing file, 9 for a page the PDF does not have and 481 for a file
    // that is no picture (or a PDF when pdftoppm is not installed).
    static FormUnderlay load(const QString& path, int page = 1);

    // The picture's size in millimetres.
    QSizeF sizeMm() const;
    // False for a picture that records no resolution.
    bool recordsResolution() const { return m_recordsResolution; }
    // Gives the picture the resolution at which it is this wide.
    void setWidthMm(double millimetres);
    const QImage& image() const { return m_image; }

    // Draws the form from the paper's corner, faded so the layout shows on it.
    void draw(QPainter& painter, double opacity = 0.6) const;

private:
    QImage m_image;
    bool m_recordsResolution = true;
};

}  // namespace reports
