#include "platform/reports/FormUnderlay.h"
#include "platform/vb/Error.h"

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reports;

namespace {

constexpr double Dpi = 100;

// A page of paper as a picture at Dpi, white.
QImage paper(double widthMm, double heightMm)
{
    QImage image(qRound(widthMm / 25.4 * Dpi), qRound(heightMm / 25.4 * Dpi), QImage::Format_RGB32);
    image.setDotsPerMeterX(qRound(Dpi / 0.0254));
    image.setDotsPerMeterY(qRound(Dpi / 0.0254));
    image.fill(Qt::white);
    return image;
}

QColor at(const QImage& image, double xMm, double yMm)
{
    return image.pixelColor(qRound(xMm / 25.4 * Dpi), qRound(yMm / 25.4 * Dpi));
}

}  // namespace

TEST(FormUnderlay, APictureIsDrawnAtTheSizeItsResolutionGives)
{
    // 200 x 100 dots at 254 an inch: 20 x 10 mm, a black block on its right half.
    QTemporaryDir dir;
    QImage form(200, 100, QImage::Format_RGB32);
    form.fill(Qt::white);
    QPainter(&form).fillRect(100, 0, 100, 100, Qt::black);
    form.setDotsPerMeterX(10000);
    form.setDotsPerMeterY(10000);
    const QString path = dir.filePath(QStringLiteral("form.png"));
    ASSERT_TRUE(form.save(path));

    const FormUnderlay under = FormUnderlay::load(path);
    EXPECT_NEAR(under.sizeMm().width(), 20, 0.01);
    EXPECT_NEAR(under.sizeMm().height(), 10, 0.01);

    QImage page = paper(40, 30);
    {
        QPainter painter(&page);
        under.draw(painter, 1.0);
    }
    EXPECT_EQ(at(page, 5, 5), QColor(Qt::white));    // the form's left half
    EXPECT_EQ(at(page, 15, 5), QColor(Qt::black));   // its block, 10 to 20 mm
    EXPECT_EQ(at(page, 25, 5), QColor(Qt::white));   // past the form: not stretched
    EXPECT_EQ(at(page, 15, 15), QColor(Qt::white));
}

TEST(FormUnderlay, AJpegThatRecordsOnlyAnAspectRatioTakesTheWidthItIsGiven)
{
    // 400 x 200 dots saved as a JPEG, then its JFIF density unit set to 0
    // (an aspect ratio of 1:1, no resolution), as scanned forms come.
    QTemporaryDir dir;
    QImage form(400, 200, QImage::Format_RGB32);
    form.fill(Qt::white);
    form.setDotsPerMeterX(10000);
    form.setDotsPerMeterY(10000);
    const QString withUnit = dir.filePath(QStringLiteral("dpi.jpg"));
    ASSERT_TRUE(form.save(withUnit, "JPEG"));
    EXPECT_TRUE(FormUnderlay::load(withUnit).recordsResolution());

    QFile file(withUnit);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    QByteArray bytes = file.readAll();
    file.close();
    ASSERT_EQ(bytes.mid(6, 4), QByteArray("JFIF"));
    bytes[13] = 0;
    bytes[14] = 0;
    bytes[15] = 1;
    bytes[16] = 0;
    bytes[17] = 1;
    const QString aspectOnly = dir.filePath(QStringLiteral("aspect.jpg"));
    QFile out(aspectOnly);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();

    FormUnderlay under = FormUnderlay::load(aspectOnly);
    EXPECT_FALSE(under.recordsResolution());
    under.setWidthMm(210);
    EXPECT_NEAR(under.sizeMm().width(), 210, 0.1);
    EXPECT_NEAR(under.sizeMm().height(), 105, 0.1);
}

TEST(FormUnderlay, APdfPageIsReadByItsNumber)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    // Two A5 pages: a block at 10..30 mm on the first, at 50..70 mm on the second.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("form.pdf"));
    {
        QPdfWriter writer(path);
        writer.setPageSize(QPageSize(QPageSize::A5));
        writer.setPageMargins(QMarginsF());
        writer.setResolution(254);  // 10 dots a millimetre
        QPainter painter(&writer);
        painter.fillRect(QRectF(100, 100, 200, 200), Qt::black);
        writer.newPage();
        painter.fillRect(QRectF(500, 500, 200, 200), Qt::black);
    }
    const FormUnderlay first = FormUnderlay::load(path);
    EXPECT_NEAR(first.sizeMm().width(), 148, 0.5);
    EXPECT_NEAR(first.sizeMm().height(), 210, 0.5);
    const FormUnderlay second = FormUnderlay::load(path, 2);

    QImage one = paper(148, 210);
    QImage two = paper(148, 210);
    {
        QPainter p1(&one);
        first.draw(p1, 1.0);
        QPainter p2(&two);
        second.draw(p2, 1.0);
    }
    EXPECT_LT(at(one, 20, 20).lightness(), 60);
    EXPECT_GT(at(one, 60, 60).lightness(), 200);
    EXPECT_GT(at(two, 20, 20).lightness(), 200);
    EXPECT_LT(at(two, 60, 60).lightness(), 60);

    try {
        FormUnderlay::load(path, 3);
        ADD_FAILURE() << "page 3 of two";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), 9);
    }
}

// A PDF file of the numbered objects given, the first its catalog.
static QByteArray pdfOf(const QList<QByteArray>& objects)
{
    QByteArray pdf = "%PDF-1.4\n";
    QList<qsizetype> offsets;
    for (qsizetype i = 0; i < objects.size(); ++i) {
        offsets << pdf.size();
        pdf += QByteArray::number(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const qsizetype xref = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (qsizetype offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n"
           + QByteArray::number(xref) + "\n%%EOF\n";
    return pdf;
}

static QByteArray stream(const QByteArray& dictionary, const QByteArray& content)
{
    return "<< " + dictionary + " /Length " + QByteArray::number(content.size()) + " >>\nstream\n" + content
           + "endstream";
}

// A one-page PDF of 200 x 100 points, its left half drawn black in the
// page, its right half covered by an annotation drawn black (as a fillable
// form's field widgets and buttons are).
static QByteArray pdfWithAnnotation()
{
    const QByteArray black = "0 g 0 0 100 100 re f\n";
    return pdfOf({
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
        "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 4 0 R /Annots [5 0 R] >>",
        stream("", black),
        "<< /Type /Annot /Subtype /Square /Rect [100 0 200 100] /F 4 /AP << /N 6 0 R >> >>",
        stream("/Type /XObject /Subtype /Form /BBox [0 0 100 100]", black),
    });
}

TEST(FormUnderlay, APdfFormIsDrawnWithoutItsAnnotations)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty())
        GTEST_SKIP() << "pdftoppm is not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("fillable.pdf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdfWithAnnotation());
    }
    const FormUnderlay under = FormUnderlay::load(path);
    const double mmPerPoint = 25.4 / 72;
    EXPECT_NEAR(under.sizeMm().width(), 200 * mmPerPoint, 0.5);
    QImage page = paper(80, 40);
    {
        QPainter painter(&page);
        under.draw(painter, 1.0);
    }
    EXPECT_LT(at(page, 50 * mmPerPoint, 50 * mmPerPoint).lightness(), 60);   // the page's own drawing
    EXPECT_GT(at(page, 150 * mmPerPoint, 50 * mmPerPoint).lightness(), 200); // the annotation: hidden
}

TEST(FormUnderlay, AMissingFileOrNoPictureRaises)
{
    QTemporaryDir dir;
    struct Case { QString path; int page; int error; };
    const QString text = dir.filePath(QStringLiteral("notes.png"));
    {
        QFile f(text);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("no picture");
    }
    const Case cases[] = {
        {dir.filePath(QStringLiteral("absent.png")), 1, 53},
        {text, 1, 481},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path.toStdString());
        try {
            FormUnderlay::load(c.path, c.page);
            ADD_FAILURE() << "loaded";
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), c.error);
        }
    }
}

// A form printed with a bleed: a media box of 200 x 120 points around its
// paper, the trim box 20 to 180 across and 10 to 110 up, a black block in
// the paper's top left corner (40 points square). The paper is drawn from
// the page's corner, the bleed cut away.
TEST(FormUnderlay, APdfWithABleedIsDrawnByItsTrimBox)
{
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler's pdftoppm and pdfinfo are not installed";
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("bleed.pdf"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(pdfOf({
            "<< /Type /Catalog /Pages 2 0 R >>",
            "<< /Type /Pages /Kids [3 0 R] /Count 1 >>",
            "<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 120] /TrimBox [20 10 180 110] /Contents 4 0 R >>",
            stream("", "0 g 20 70 40 40 re f\n"),
        }));
    }
    const FormUnderlay under = FormUnderlay::load(path);
    const double mmPerPoint = 25.4 / 72;
    EXPECT_NEAR(under.sizeMm().width(), 160 * mmPerPoint, 0.2);
    EXPECT_NEAR(under.sizeMm().height(), 100 * mmPerPoint, 0.2);
    QImage page = paper(80, 50);
    {
        QPainter painter(&page);
        under.draw(painter, 1.0);
    }
    const struct {
        double x, y;  // points from the paper's corner
        bool black;
    } spots[] = {{3, 3, true}, {37, 37, true}, {20, 20, true}, {46, 20, false}, {20, 46, false}, {100, 50, false}};
    for (const auto& spot : spots) {
        SCOPED_TRACE(testing::Message() << spot.x << "," << spot.y << " pt");
        const int lightness = at(page, spot.x * mmPerPoint, spot.y * mmPerPoint).lightness();
        if (spot.black)
            EXPECT_LT(lightness, 60);
        else
            EXPECT_GT(lightness, 200);
    }
}
