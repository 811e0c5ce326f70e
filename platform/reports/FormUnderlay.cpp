#include "platform/reports/FormUnderlay.h"

#include "platform/vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QPaintDevice>
#include <QPainter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

namespace reports {

namespace {

constexpr int PdfDpi = 150;
constexpr double DotsPerMetrePerDpi = 1000 / 25.4;

// The page's trim box (the paper a printed form is cut to) within its
// media box, in points from the media box's top left corner, as pdfinfo
// reads it; empty when pdfinfo is not installed, the page is turned or the
// trim box is the media box.
QRectF trimWithinMedia(const QString& path, int page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdfinfo"));
    if (tool.isEmpty())
        return {};
    QProcess process;
    process.start(tool, {QStringLiteral("-box"), QStringLiteral("-f"), QString::number(page), QStringLiteral("-l"),
                         QString::number(page), path});
    process.waitForFinished(60000);
    const QString said = QString::fromLocal8Bit(process.readAllStandardOutput());
    const QRegularExpression rotation(QStringLiteral("rot:\\s*(\\d+)"));
    const QRegularExpressionMatch turned = rotation.match(said);
    if (turned.hasMatch() && turned.captured(1).toInt() % 360 != 0)
        return {};
    auto box = [&said](const char* name) {
        const QRegularExpression corners(QString::fromLatin1(name)
                                         + QStringLiteral(":\\s*([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)\\s+([-\\d.]+)"));
        const QRegularExpressionMatch m = corners.match(said);
        if (!m.hasMatch())
            return QRectF();
        // From the lower left and upper right corners, y upwards.
        return QRectF(QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()),
                      QPointF(m.captured(3).toDouble(), m.captured(4).toDouble())).normalized();
    };
    const QRectF media = box("MediaBox");
    const QRectF trim = box("TrimBox").intersected(media);
    if (media.isEmpty() || trim.isEmpty() || trim == media)
        return {};
    return QRectF(trim.left() - media.left(), media.bottom() - trim.bottom(), trim.width(), trim.height());
}

QImage pdfPage(const QString& path, int page)
{
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (tool.isEmpty())
        vb::Raise(481, QStringLiteral("pdftoppm is not installed: cannot read %1").arg(path));
    QTemporaryDir dir;
    const QString stem = dir.filePath(QStringLiteral("page"));
    QProcess process;
    // The blank form without its annotations: a fillable form's field
    // widgets and buttons would stand over the boxes the layout draws.
    process.start(tool, {QStringLiteral("-hide-annotations"), QStringLiteral("-r"), QString::number(PdfDpi),
                         QStringLiteral("-f"),
                         QString::number(page), QStringLiteral("-l"), QString::number(page),
                         QStringLiteral("-png"), QStringLiteral("-singlefile"), path, stem});
    process.waitForFinished(60000);
    QImage image(stem + QStringLiteral(".png"));
    if (image.isNull()) {
        // pdftoppm writes nothing for a page past the end.
        const QString said = QString::fromLocal8Bit(process.readAllStandardError()).trimmed();
        if (process.exitCode() == 0 || said.contains(QLatin1String("page"), Qt::CaseInsensitive))
            vb::Raise(9, QStringLiteral("%1 has no page %2").arg(path).arg(page));
        vb::Raise(481, QStringLiteral("%1 is no PDF: %2").arg(path, said));
    }
    // A form printed with a bleed: its paper is the trim box, the rest is
    // cut away.
    const QRectF trim = trimWithinMedia(path, page);
    if (!trim.isEmpty()) {
        const double dots = PdfDpi / 72.0;
        image = image.copy(QRectF(trim.topLeft() * dots, trim.size() * dots).toRect());
    }
    image.setDotsPerMeterX(qRound(PdfDpi * DotsPerMetrePerDpi));
    image.setDotsPerMeterY(qRound(PdfDpi * DotsPerMetrePerDpi));
    return image;
}

// A JPEG's JFIF header with density unit 0: the densities give only the
// aspect ratio of its dots.
bool jfifWithoutUnit(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray head = file.read(14);
    return head.size() == 14 && uchar(head[0]) == 0xFF && uchar(head[1]) == 0xD8 && uchar(head[2]) == 0xFF
           && uchar(head[3]) == 0xE0 && head.mid(6, 5) == QByteArray("JFIF\0", 5) && head[13] == 0;
}

}  // namespace

FormUnderlay FormUnderlay::load(const QString& path, int page)
{
    if (!QFileInfo(path).isFile())
        vb::Raise(vb::ErrNo::FileNotFound, QStringLiteral("Form not found: %1").arg(path));
    if (page < 1)
        vb::Raise(9, QStringLiteral("There is no page %1").arg(page));
    FormUnderlay form;
    if (path.endsWith(QLatin1String(".pdf"), Qt::CaseInsensitive)) {
        form.m_image = pdfPage(path, page);
    } else {
        if (page != 1)
            vb::Raise(9, QStringLiteral("%1 is a picture of one page").arg(path));
        form.m_image = QImage(path);
        if (form.m_image.isNull())
            vb::Raise(481, QStringLiteral("Invalid picture: %1").arg(path));
        form.m_recordsResolution = !jfifWithoutUnit(path);
    }
    return form;
}

QSizeF FormUnderlay::sizeMm() const
{
    return QSizeF(m_image.width() * 1000.0 / m_image.dotsPerMeterX(),
                  m_image.height() * 1000.0 / m_image.dotsPerMeterY());
}

void FormUnderlay::setWidthMm(double millimetres)
{
    const int dotsPerMetre = qRound(m_image.width() * 1000.0 / millimetres);
    m_image.setDotsPerMeterX(dotsPerMetre);
    m_image.setDotsPerMeterY(dotsPerMetre);
}

void FormUnderlay::draw(QPainter& painter, double opacity) const
{
    const double dotsX = painter.device()->logicalDpiX() / 25.4;
    const double dotsY = painter.device()->logicalDpiY() / 25.4;
    const QSizeF mm = sizeMm();
    painter.save();
    painter.setOpacity(opacity);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(QRectF(0, 0, mm.width() * dotsX, mm.height() * dotsY), m_image);
    painter.restore();
}

}  // namespace reports
