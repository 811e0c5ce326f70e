/*
 * Drives Printer mostly on its PDF device and checks it from three sides: the values its
 * properties return, the list of calls it keeps, and the finished PDF as read back by the poppler
 * tools. A typical test selects the device and file, sets orientation, scale and paper, draws, and
 * then ends the document with EndDoc or KillDoc. Refused settings arrive as vb::Error and are
 * compared by number. The font resolver and the default printer paper are shared by the whole
 * process, so the tests that set them put them back.
 */
#include "platform/os/PaperSize.h"
#include "platform/printer/DevicePaper.h"
#include "platform/printer/Printer.h"
#include "platform/vb/Error.h"

#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using printer::Printer;
using printer::PrinterCall;

namespace {

// Returns 0 when the step threw nothing, so comparing with 0 asserts success. Exceptions other
// than vb::Error pass through to the test framework.
int errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        return e.number();
    }
    return 0;
}

// The cheque print dialog's set-up, in its order, on the PDF target.
void setUpLikeTheChequeDialog(Printer& p, const QString& pdf)
{
    // A failed ASSERT returns from this helper only; the calling test would carry on with a
    // printer that was not set up.
    ASSERT_TRUE(p.selectDevice(Printer::pdfDeviceName()));
    p.setPdfFile(pdf);
    p.setOrientation(Printer::vbPRORLandscape);
    p.setScaleMode(Printer::vbMillimeters);
    p.setPaperSize(os::PaperCode::A4);
}

TEST(Printer, DevicesAreChosenByTheirExactName)
{
    const QStringList names = Printer::DeviceNames();
    ASSERT_FALSE(names.isEmpty());
    // The PDF device closes the list, so the list has an entry even on a machine without a
    // printer.
    EXPECT_EQ(names.last(), Printer::pdfDeviceName());
    Printer p;
    ASSERT_TRUE(p.selectDevice(Printer::pdfDeviceName()));
    EXPECT_FALSE(p.selectDevice(Printer::pdfDeviceName().toUpper()));
    EXPECT_FALSE(p.selectDevice(QStringLiteral("No Such Printer")));
    // The two refused selections above must leave the earlier choice in place.
    EXPECT_EQ(p.DeviceName(), Printer::pdfDeviceName());
}

TEST(Printer, RefusedSettingsRaiseAndKeepThePreviousValue)
{
    Printer p;
    EXPECT_EQ(errorOf([&] { p.setOrientation(3); }), 380);
    EXPECT_EQ(errorOf([&] { p.setPaperSize(12345); }), 380);
    EXPECT_EQ(errorOf([&] { p.setScaleMode(4); }), 380);
    EXPECT_EQ(errorOf([&] { p.setFontSize(0); }), 380);
    EXPECT_EQ(errorOf([&] { p.setFontName(QString()); }), 380);
    // A null image is refused with 481, invalid picture, unlike the property errors with 380. The
    // attempt must not open a document either, as the last check of this test shows.
    EXPECT_EQ(errorOf([&] { p.PaintPicture(QImage(), 0, 0, 10, 10); }), 481);
    EXPECT_EQ(p.Orientation(), Printer::vbPRORPortrait);
    // 9 is the Windows paper code for A4, the value in force before the refused 12345.
    EXPECT_EQ(p.PaperSize(), 9);
    EXPECT_EQ(p.FontSize(), 10);
    EXPECT_FALSE(p.documentOpen());
}

TEST(Printer, APaperCodeWithoutAFixedSizePrintsOnThePrintersPaper)
{
    // User and a driver's continuous form: the PDF device's paper, A4.
    for (int code : {os::PaperCode::User, 300, 100}) {
        SCOPED_TRACE(code);
        QTemporaryDir dir;
        Printer p;
        setUpLikeTheChequeDialog(p, dir.filePath(QStringLiteral("x.pdf")));
        EXPECT_EQ(errorOf([&] { p.setPaperSize(code); }), 0);
        // The code is kept as it was set, although the measures below come from the device's A4
        // sheet, 297 wide because the set-up chose landscape.
        EXPECT_EQ(p.PaperSize(), code);
        EXPECT_NEAR(p.ScaleWidth(), 297, 0.01);
        EXPECT_NEAR(p.ScaleHeight(), 210, 0.01);
        p.Print(QStringLiteral("x"));
        p.EndDoc();
        EXPECT_TRUE(QFileInfo(dir.filePath(QStringLiteral("x.pdf"))).size() > 0);
    }
    // Acceptance is no plain range check: 100 and 300 pass above, while 119 between them and 1024
    // beyond them are refused.
    for (int code : {0, -1, 119, 1024}) {
        SCOPED_TRACE(code);
        Printer p;
        EXPECT_EQ(errorOf([&] { p.setPaperSize(code); }), 380);
    }
}

TEST(Printer, TheProgramsLayoutsOnThePrintersPaperTakeTheDefaultPrintersPaper)
{
    // What the report engine lays out a continuous form on, once the
    // program's start has installed the printer's answer.
    printer::answerDefaultPrinterPaper();
    EXPECT_EQ(os::defaultPrinterPaper(), printer::devicePaperSize());
    // An empty answer removes the installed one, after which the default is A4 in millimetres. It
    // also keeps this test's setting from reaching later tests in the same process.
    os::setDefaultPrinterPaper({});
    EXPECT_EQ(os::defaultPrinterPaper(), QSizeF(210, 297));
}

TEST(Printer, ScaleModesConvertPositionsAndMeasures)
{
    QTemporaryDir dir;
    Printer p;
    setUpLikeTheChequeDialog(p, dir.filePath(QStringLiteral("x.pdf")));
    EXPECT_NEAR(p.ScaleWidth(), 297, 0.01);  // landscape A4, no unprintable edge
    EXPECT_NEAR(p.ScaleHeight(), 210, 0.01);
    p.setFontSize(14);
    const double widthMm = p.TextWidth(QStringLiteral("A/C Payee Only"));
    const double heightMm = p.TextHeight(QStringLiteral("A/C Payee Only"));
    EXPECT_GT(widthMm, 20);
    EXPECT_GT(heightMm, 4);
    p.setScaleMode(Printer::vbTwips);
    // An inch is 1440 twips or 25.4 mm, so a text 25.4 mm wide must measure 1440 here.
    EXPECT_NEAR(p.TextWidth(QStringLiteral("A/C Payee Only")), widthMm * 1440 / 25.4, 0.01);
    // The position is set in twips and read back in millimetres, so a change of scale mode has to
    // convert the current position and not just keep its number.
    p.setCurrentX(1440);
    p.setScaleMode(Printer::vbMillimeters);
    EXPECT_NEAR(p.CurrentX(), 25.4, 1e-9);
    // A carriage return with its line feed counts as one break. The tolerance of half a line
    // accepts 1.5 to 2.5 line heights, so three lines would fail.
    EXPECT_NEAR(p.TextHeight(QStringLiteral("a\r\nb")), 2 * heightMm, heightMm * 0.5);
}

TEST(Printer, FontsGoThroughTheInstalledResolverInTheOrderSet)
{
    QStringList asked;
    // The resolver holds a reference to the local list, so it has to be uninstalled before this
    // test returns.
    Printer::setFontResolver([&](const QString& name, double points, bool bold, bool, bool) {
        asked << QStringLiteral("%1 %2 %3").arg(name).arg(points).arg(bold);
        QFont f(QStringLiteral("DejaVu Sans"));
        f.setPointSizeF(points / 2);
        return f;
    });
    Printer p;
    p.setFontBold(true);
    p.setFontSize(14.5);
    p.setFontName(QStringLiteral("AngsanaUPC"));
    p.TextWidth(QStringLiteral("x"));
    // One entry for three setters and one measurement: the setters ask for nothing themselves, and
    // the resolver gets the final name, size and boldness together.
    EXPECT_EQ(asked, QStringList{QStringLiteral("AngsanaUPC 14.5 1")});
    Printer::setFontResolver({});
}

// A cheque drawn as the cheque window draws it: every call is kept with its
// place in millimetres, and the PDF holds the text and lines there.
TEST(Printer, DrawsAChequeOnThePdfTargetAtItsMillimetres)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("cheque.pdf"));
    Printer p;
    setUpLikeTheChequeDialog(p, pdf);

    // The outline, 177 by 89 at margins 5 and 3, as four lines.
    p.Line(5, 3, 182, 3);
    p.Line(5, 92, 182, 92);
    p.Line(5, 3, 5, 92);
    p.Line(182, 3, 182, 92);
    p.setFontBold(false);
    p.setFontSize(14);
    p.setFontName(QStringLiteral("DejaVu Sans"));
    p.setCurrentX(137.0);
    p.setCurrentY(13.0);
    p.Print(QStringLiteral("2 5 1 2 2 5 6 7 "));
    // Print ends its line: X returns to 0 and Y moves down by one text height. That is why both
    // coordinates are set again before the next text.
    EXPECT_EQ(p.CurrentX(), 0);
    EXPECT_NEAR(p.CurrentY(), 13.0 + p.TextHeight(QStringLiteral("2")), 0.01);
    p.setCurrentX(40.5);
    p.setCurrentY(50.2);
    p.Print(QStringLiteral("A/C Payee Only"));
    QImage logo(20, 20, QImage::Format_RGB32);
    logo.fill(Qt::black);
    p.PaintPicture(logo, 150, 60, 20, 22);
    p.EndDoc();
    EXPECT_FALSE(p.documentOpen());
    ASSERT_TRUE(QFile::exists(pdf));

    const auto& calls = p.calls();
    // Four lines, two texts, one picture and EndDoc make eight; font and position setters are not
    // kept. The check is fatal because the indexes below rely on it.
    ASSERT_EQ(calls.size(), 8u);
    EXPECT_EQ(calls[0].line, QLineF(5, 3, 182, 3));
    EXPECT_EQ(calls[4].kind, PrinterCall::Kind::Text);
    EXPECT_NEAR(calls[4].rect.left(), 137.0, 0.1);
    EXPECT_NEAR(calls[4].rect.top(), 13.0, 0.1);
    EXPECT_NEAR(calls[5].rect.left(), 40.5, 0.1);
    EXPECT_EQ(calls[5].fontName, QStringLiteral("DejaVu Sans"));
    EXPECT_EQ(calls[6].rect, QRectF(150, 60, 20, 22));
    EXPECT_EQ(calls[7].kind, PrinterCall::Kind::EndDoc);

    const QString pdftotext = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    const QString pdftoppm = QStandardPaths::findExecutable(QStringLiteral("pdftoppm"));
    if (pdftotext.isEmpty() || pdftoppm.isEmpty())
        GTEST_SKIP() << "poppler-utils are not installed";

    // The words start where the current position was.
    QProcess text;
    text.start(pdftotext, {QStringLiteral("-bbox"), pdf, QStringLiteral("-")});
    ASSERT_TRUE(text.waitForFinished(30000));
    const QString html = QString::fromUtf8(text.readAllStandardOutput());
    // Captures the left edge, the top edge and the text of each word box.
    const QRegularExpression word(QStringLiteral("xMin=\"([\\d.]+)\" yMin=\"([\\d.]+)\"[^>]*>([^<]*)<"));
    QHash<QString, QPointF> at;
    for (auto it = word.globalMatch(html); it.hasNext();) {
        const auto m = it.next();
        // The printed digits contain "2" three times; keeping the first gives the one that starts
        // at 137 mm. The boxes are in points, 72 to the inch, so 25.4 / 72 turns them into
        // millimetres.
        if (!at.contains(m.captured(3)))  // the first of equal words
            at.insert(m.captured(3), QPointF(m.captured(1).toDouble(), m.captured(2).toDouble()) * 25.4 / 72);
    }
    ASSERT_TRUE(at.contains(QStringLiteral("A/C")));
    EXPECT_NEAR(at.value(QStringLiteral("A/C")).x(), 40.5, 0.1);
    EXPECT_NEAR(at.value(QStringLiteral("2")).x(), 137.0, 0.1);
    EXPECT_NEAR(at.value(QStringLiteral("A/C")).y(), 50.2, 0.5);

    // The page is landscape A4 and the outline's lines lie where they were drawn.
    QProcess png;
    // 254 dots per inch are exactly 10 pixels per millimetre, so the 297 mm page comes out 2970
    // pixels wide.
    png.start(pdftoppm, {QStringLiteral("-r"), QStringLiteral("254"), QStringLiteral("-gray"), QStringLiteral("-png"),
                         pdf, dir.filePath(QStringLiteral("cheque"))});
    ASSERT_TRUE(png.waitForFinished(30000));
    // pdftoppm adds the page number to the given prefix.
    const QImage page(dir.filePath(QStringLiteral("cheque-1.png")));
    ASSERT_FALSE(page.isNull());
    EXPECT_NEAR(page.width(), 2970, 1);
    auto dark = [&](double xMm, double yMm) { return qGray(page.pixel(qRound(xMm * 10), qRound(yMm * 10))) < 128; };
    EXPECT_TRUE(dark(100, 3));
    EXPECT_TRUE(dark(100, 92));
    EXPECT_TRUE(dark(5, 50));
    EXPECT_TRUE(dark(182, 50));
    // Half a millimetre, or 5 pixels, inside the outline the page must be light again, which
    // bounds the line's thickness as well as its place.
    EXPECT_FALSE(dark(100, 3.5));
    EXPECT_FALSE(dark(5.5, 50));
    // The centre of the picture, which spans 150 to 170 mm across and 60 to 82 mm down.
    EXPECT_TRUE(dark(160, 71));  // the picture
}

TEST(Printer, KillDocLeavesNoFile)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath(QStringLiteral("killed.pdf"));
    Printer p;
    setUpLikeTheChequeDialog(p, pdf);
    // Drawing leaves a document open, so KillDoc has something to discard; unlike EndDoc it must
    // leave no file at the chosen path.
    p.Line(0, 0, 10, 10);
    EXPECT_TRUE(p.documentOpen());
    p.KillDoc();
    EXPECT_FALSE(p.documentOpen());
    EXPECT_FALSE(QFile::exists(pdf));
}

}  // namespace
