#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"

#include "PageProbe.h"

#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace reports;
using pageprobe::inkOf;
using pageprobe::renderToImage;

namespace {

const QString kLayouts = QStringLiteral(KESTROVA_TEST_LAYOUTS);

bool dark(const QImage& image, double xMm, double yMm, double dotsPerMm)
{
    const QPoint p(qRound(xMm * dotsPerMm), qRound(yMm * dotsPerMm));
    // Any of the pixels around: a thin line lands on one of them.
    for (int dx = -1; dx <= 1; ++dx) {
        for (int dy = -1; dy <= 1; ++dy) {
            if (qGray(image.pixel(p + QPoint(dx, dy))) < 128)
                return true;
        }
    }
    return false;
}

TEST(Render, MillimetresHoldAtEveryResolution)
{
    Report report(LayoutParser::parse(QStringLiteral(R"(layout 1
page A5
margins 10 20 10 10
section Details height=100
  box 0 0 50 30 width=0.5
  line 60 10 100 10 width=0.3
  tick 60 20 8 8 mark=fill
)"),
                                      QStringLiteral("shapes.rpt")));
    for (double dpi : {96.0, 300.0}) {
        const QImage image = renderToImage(report, 0, dpi);
        const double d = dpi / 25.4;
        EXPECT_TRUE(dark(image, 10, 35, d)) << dpi;   // the box's left edge
        EXPECT_TRUE(dark(image, 60, 50, d)) << dpi;   // its right edge
        EXPECT_TRUE(dark(image, 90, 30, d)) << dpi;   // the line
        EXPECT_TRUE(dark(image, 74, 44, d)) << dpi;   // the filled tick's middle
        EXPECT_FALSE(dark(image, 35, 35, d)) << dpi;  // inside the box
        EXPECT_FALSE(dark(image, 90, 35, d)) << dpi;
    }
}

// A turned text runs up (90) or down (270) its tall box, whole, starting
// at the end its alignment names; unturned it would be cut at the box.
TEST(Render, ATurnedTextRunsAlongItsBoxsHeight)
{
    const struct {
        const char* rotate;
        bool fromBottom;  // left-aligned: where the text starts
    } cases[] = {{"90", true}, {"270", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rotate);
        Report report(LayoutParser::parse(QStringLiteral(R"(layout 1
page A5
margins 0 0 0 0
font "Loma" 20
section Details height=100
  text 10 10 10 60 rotate=%1 valign=middle "MMMMMMMM"
)").arg(QLatin1String(c.rotate)),
                                          QStringLiteral("turned.rpt")));
        report.pageCount();
        EXPECT_TRUE(report.warnings().isEmpty()) << report.warnings().join(u'\n').toStdString();
        const double d = 100 / 25.4;
        const QRectF ink = inkOf(renderToImage(report, 0, 100), d);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GT(ink.height(), 30) << "the text runs down the box";
        EXPECT_LT(ink.width(), 10);
        EXPECT_GE(ink.left(), 10 - 0.5);
        EXPECT_LE(ink.right(), 20 + 0.5);
        EXPECT_GE(ink.top(), 10 - 0.5);
        EXPECT_LE(ink.bottom(), 70 + 0.5);
        // Aligned left, the text starts at the box's bottom (read upward)
        // or at its top (read downward).
        if (c.fromBottom)
            EXPECT_GT(ink.bottom(), 68);
        else
            EXPECT_LT(ink.top(), 12);
    }
}

// The sample PND3 attachment: Thai text, char boxes and ticks, two pages of
// rows, exported as PDF and read back with the poppler tools.
TEST(Render, SampleAttachmentExportsToPdf)
{
    auto report = Report::open(kLayouts + QStringLiteral("/pnd3-attachment.rpt"));
    report->SetDataSource(std::make_shared<MemoryData>(
        MemoryData::fromFile(kLayouts + QStringLiteral("/pnd3-attachment.tsv"))));
    EXPECT_TRUE(report->missingFields().isEmpty()) << report->missingFields().join(u',').toStdString();
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("att.pdf"));
    report->exportPdf(pdf);
    EXPECT_EQ(report->pageCount(), 2);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";

    QProcess text;
    text.start(pdftotext, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString words = QString::fromUtf8(text.readAllStandardOutput());
    // Words without tone marks: the PDF maps shifted marks to the font's private codes.
    for (const char* want : {"ใบแนบ", "นายสมชาย", "45,010", "1,350", "กรรมการ", "05/03/2567"})
        EXPECT_TRUE(words.contains(QString::fromUtf8(want))) << want;

    // 254 dots an inch: ten pixels a millimetre.
    QProcess png;
    png.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"),
                         QStringLiteral("-png"), QStringLiteral("-f"), QStringLiteral("1"),
                         QStringLiteral("-l"), QStringLiteral("1"), pdf, dir.filePath(QStringLiteral("att"))});
    ASSERT_TRUE(png.waitForFinished(30000));
    const QImage page(dir.filePath(QStringLiteral("att-1.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 2970, 1);
    EXPECT_TRUE(dark(page, 150, 17.2, 10));   // the table's top edge
    EXPECT_TRUE(dark(page, 133, 8, 10));      // the withholder's first id box
    EXPECT_TRUE(dark(page, 35.3, 189.1, 10)); // a filled tick of the notes
    EXPECT_FALSE(dark(page, 150, 188, 10));   // blank paper between notes and signature
}

// The sample PND3 cover, filled by object names as the return's print
// does: texts set one by one, the tax id and postcode a character a box,
// the branch spread with blanks, and the check marks shown.
TEST(Render, SampleCoverIsFilledByObjectNames)
{
    auto report = Report::open(kLayouts + QStringLiteral("/pnd3-cover.rpt"));
    const QString taxId = QStringLiteral("0105556012345");
    for (int i = 0; i < 13; ++i)
        report->SetText(QStringLiteral("TextVatId%1").arg(1301 + i), taxId.mid(i, 1));
    const QString postcode = QStringLiteral("10110");
    for (int i = 0; i < 5; ++i)
        report->SetText(QStringLiteral("TextP%1").arg(i + 1), postcode.mid(i, 1));
    report->SetText(QStringLiteral("TextBranch"), QStringLiteral("0    0    7    8"));
    report->SetText(QStringLiteral("TextPuharkName"), QStringLiteral("บริษัท ตัวอย่าง จำกัด"));
    report->SetText(QStringLiteral("TextAmount"), QStringLiteral("12,500"));
    report->SetText(QStringLiteral("TextAmount2"), QStringLiteral("75"));
    for (const char* pic : {"PicNormal", "PicMT48", "PicM12"})
        report->setSuppress(QString::fromLatin1(pic), false);

    const Page& page = report->page(0);
    EXPECT_EQ(pageprobe::count(page, DrawKind::Tick), 3);
    // The thirteenth tax-id box ends where the char box does.
    const auto five = pageprobe::findLast(page, QStringLiteral("5"));
    ASSERT_TRUE(five);
    EXPECT_NEAR(five->rect.right(), 56.7 + 59.8, 1e-6);
    const QStringList shown = pageprobe::texts(page);
    EXPECT_TRUE(shown.contains(QStringLiteral("บริษัท ตัวอย่าง จำกัด")));
    EXPECT_TRUE(shown.contains(QStringLiteral("12,500")));
    // The branch's four digits fill the last four of five boxes.
    const auto eight = pageprobe::find(page, QStringLiteral("8"));
    ASSERT_TRUE(eight);
    EXPECT_NEAR(eight->rect.right(), 97.4 + 19.5, 1e-6);

    QTemporaryDir dir;
    report->exportPdf(dir.filePath(QStringLiteral("cover.pdf")));
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("cover.pdf"))).size(), 10000);
}

}  // namespace
