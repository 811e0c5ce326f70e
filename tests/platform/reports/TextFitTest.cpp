#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reports/ReportFonts.h"
#include "platform/reports/TextMetrics.h"
#include "platform/vb/Format.h"

#include "PageProbe.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <algorithm>

using namespace reports;
using pageprobe::inkOf;

namespace {

const QString kName = QStringLiteral("บริษัท ศรีสยามการค้าและอุตสาหกรรมเครื่องจักรกลการเกษตร จำกัด (มหาชน)");
const FontSetting kFont{QStringLiteral("TH SarabunPSK"), 14};

// One text object in a box of its own, on a layout with the given header.
std::unique_ptr<Report> oneText(const QString& header, double width, double height, const QString& attributes,
                                const QString& text)
{
    auto report = std::make_unique<Report>(LayoutParser::parse(QStringLiteral(R"(layout 1
page A4 portrait
margins 0 0 0 0
%1
font "TH SarabunPSK" 14
section Details height=100
  text Value 20 20 %2 %3 %4
)")
                                                                   .arg(header)
                                                                   .arg(width)
                                                                   .arg(height)
                                                                   .arg(attributes),
                                                               QStringLiteral("fit.rpt")));
    report->SetText(QStringLiteral("Value"), text);
    return report;
}

const DrawItem* textItem(const Page& page)
{
    const auto it = std::find_if(page.items.begin(), page.items.end(),
                                 [](const DrawItem& i) { return i.kind == DrawKind::Text; });
    return it == page.items.end() ? nullptr : &*it;
}

QImage renderPage(Report& report, double dotsPerMm)
{
    return pageprobe::renderToImage(report, 0, dotsPerMm * 25.4);
}

// The rule for a value too wide for its box: on a layout that names a
// floor it shrinks to fit, down to the floor, then wraps where its box has
// room; only beyond both is it cut, and the cut is reported by page. A cut
// value keeps its start, however it is aligned; without a floor it keeps
// its size and is cut.
TEST(TextFit, ShrinksToTheFloorThenWrapsThenIsCutAndReported)
{
    const double width = TextMetrics::width(kFont, kName);
    const double line = TextMetrics::lineHeight(kFont);
    const struct {
        const char* what;
        const char* header;
        double boxWidth;   // a share of the text's width
        double boxHeight;  // in lines of the full size
        const char* attributes;
        double minSize, maxSize;  // of the printed text, in points
        int lines;
        bool cut;
    } cases[] = {
        {"fits", "shrink 70", 1.05, 1, "align=left", 14, 14, 1, false},
        {"shrinks to 85 %", "shrink 70", 0.85, 1, "align=left", 14 * 0.8, 14 * 0.85, 1, false},
        {"shrinks to the floor, centred", "shrink 70", 0.71, 1, "align=center", 14 * 0.7, 14 * 0.71, 1, false},
        {"at the floor wraps to two lines", "shrink 70", 0.6, 2.1, "align=left", 14 * 0.7, 14, 2, false},
        {"beyond both: cut at the floor", "shrink 70", 0.4, 1, "align=left", 14 * 0.7, 14 * 0.7, 1, true},
        {"beyond both, centred: cut", "shrink 70", 0.4, 1, "align=center", 14 * 0.7, 14 * 0.7, 1, true},
        {"beyond both, right aligned: cut", "shrink 70", 0.4, 1, "align=right", 14 * 0.7, 14 * 0.7, 1, true},
        {"beyond both in two lines: cut", "shrink 70", 0.2, 2.1, "align=left", 14 * 0.7, 14 * 0.7, 2, true},
        {"without a floor: cut at its size", "", 0.85, 2.1, "align=center", 14, 14, 1, true},
        {"its own floor of 85 %", "shrink 70", 0.8, 1, "shrink=85", 14 * 0.85, 14 * 0.85, 1, true},
        {"its own floor of 100 %: wraps at its size", "shrink 70", 0.6, 2.1, "shrink=100", 14, 14, 2, false},
        // The smallest size is as drawn on paper: 5.28 points is "TH
        // SarabunPSK" 8, drawn in Laksaman at 0.66. A floor of 7 stops at 8.
        {"a floor under the smallest size: shrinks to it", "shrink 50\nsmallest 5.28", 0.65, 1, "align=left", 8, 9.1,
         1, false},
        {"a floor under the smallest size: cut there", "shrink 50\nsmallest 5.28", 0.53, 1, "align=left", 8, 8, 1,
         true},
        {"without the smallest size: down to the floor", "shrink 50", 0.53, 1, "align=left", 7, 7.5, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double boxWidth = width * c.boxWidth;
        auto report = oneText(QString::fromLatin1(c.header), boxWidth, line * c.boxHeight,
                              QStringLiteral("valign=middle ") + QLatin1String(c.attributes), kName);
        const Page& page = report->page(0);
        const DrawItem* item = textItem(page);
        ASSERT_TRUE(item);
        EXPECT_GE(item->font.size, c.minSize - 0.05);
        EXPECT_LE(item->font.size, c.maxSize + 0.05);
        EXPECT_EQ(item->text.count(u'\n') + 1, c.lines) << qPrintable(item->text);
        // Nothing of the value is lost unless it is cut.
        if (!c.cut) {
            EXPECT_EQ(QString(item->text).remove(u'\n').remove(u' '), QString(kName).remove(u' '));
        }
        EXPECT_EQ(item->clip, c.cut);
        EXPECT_EQ(!report->cuts().empty(), c.cut);
        if (c.cut) {
            ASSERT_EQ(report->cuts().size(), 1u);
            EXPECT_EQ(report->cuts()[0].page, 1);
            EXPECT_EQ(report->cuts()[0].objects(), QStringList{QStringLiteral("Value")});
            EXPECT_TRUE(report->warnings().join(u'\n').contains(QStringLiteral("\"Value\" is cut at its box")));
        }

        // On paper: the ink stays within the box's sides, and a cut value
        // prints its first letters from the box's left edge.
        const double dots = 10;
        const QRectF ink = inkOf(renderPage(*report, dots), dots);
        ASSERT_FALSE(ink.isEmpty());
        EXPECT_GE(ink.left(), 20 - 0.3);
        EXPECT_LE(ink.right(), 20 + boxWidth + 0.3);
        if (c.cut) {
            EXPECT_LT(ink.left(), 20 + 1.0) << "the value's start is lost";
        }
    }
}

// A text on a form's lines of dots (lines=2 indent=): its first line
// beside the label, `indent` in, its second the box's whole width, each in
// its own band of the box and above its foot; shrunk to hold the lines;
// at the floor what is left over is carried on the last line, cut, and
// reported. A short text takes the first line alone.
TEST(TextFit, ATextOnAFormsLinesTakesEachLineInItsBand)
{
    const double width = TextMetrics::width(kFont, kName);
    const double band = 8;
    const struct {
        const char* what;
        const QString text;
        double boxWidth;  // a share of the name's width
        double indent;    // a share of the box's width
        int lines;
        double minSize;
        bool cut;
        bool atBlanks = false;  // every line ends at a blank
    } cases[] = {
        {"short: the first line alone", QStringLiteral("90/12 ถนนสาทรเหนือ"), 0.8, 0.4, 1, 14, false},
        // Its long middle word would need a break inside it at full size:
        // the text is set smaller instead, its lines ending at blanks.
        {"the first line indented, the second whole", kName, 0.7, 0.4, 2, 14 * 0.7, false, true},
        {"shrinks to hold its two lines", kName, 0.52, 0.4, 2, 14 * 0.7, false},
        {"beyond the floor: cut on the last line", kName + QLatin1Char(' ') + kName, 0.5, 0.4, 2, 14 * 0.7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double boxWidth = width * c.boxWidth;
        const double indent = boxWidth * c.indent;
        auto report = oneText(QStringLiteral("shrink 70"), boxWidth, 2 * band,
                              QStringLiteral("valign=bottom lines=2 indent=%1").arg(indent), c.text);
        std::vector<const DrawItem*> drawn;
        for (const DrawItem& item : report->page(0).items) {
            if (item.kind == DrawKind::Text)
                drawn.push_back(&item);
        }
        ASSERT_EQ(int(drawn.size()), c.lines);
        const auto expectAt = [](const QRectF& drawnAt, const QRectF& band) {
            EXPECT_NEAR(drawnAt.left(), band.left(), 0.01);
            EXPECT_NEAR(drawnAt.top(), band.top(), 0.01);
            EXPECT_NEAR(drawnAt.right(), band.right(), 0.01);
            EXPECT_NEAR(drawnAt.bottom(), band.bottom(), 0.01);
        };
        expectAt(drawn[0]->rect, QRectF(20 + indent, 20, boxWidth - indent, band));
        if (c.lines == 2)
            expectAt(drawn[1]->rect, QRectF(20, 20 + band, boxWidth, band));
        QString joined;
        for (const DrawItem* item : drawn) {
            EXPECT_GE(item->font.size, c.minSize - 0.05);
            EXPECT_FALSE(item->text.contains(u'\n'));
            if (!c.cut || item != drawn.back()) {
                EXPECT_LE(TextMetrics::width(item->font, item->text.trimmed()), item->rect.width() + 0.05);
            }
            joined += item->text;
        }
        EXPECT_EQ(drawn.back()->clip, c.cut);
        EXPECT_EQ(!report->cuts().empty(), c.cut);
        if (!c.cut) {
            EXPECT_EQ(joined.remove(u' '), QString(c.text).remove(u' '));
            // Each line but the last ends at a blank of the text.
            for (const DrawItem* item : drawn) {
                if (c.atBlanks && item != drawn.back()) {
                    EXPECT_TRUE(c.text.contains(item->text.trimmed() + u' ')) << qPrintable(item->text);
                }
            }
        }
        EXPECT_EQ(report->printsWhole(QStringLiteral("Value"), c.text), !c.cut);
    }
}

// A table's cell of two lines (lines=2 wrap) in a row that holds one line
// at the text's size or two at the smallest: a text that keeps 80 % of its
// width on one line stays one line in the middle of the whole cell; a
// longer one takes the two lines, at the smallest size, each in its half
// of the cell and ending at a blank; one the two lines cannot hold at the
// narrowest share is cut and reported. printsWhole says the same.
TEST(TextFit, ATableCellOfTwoLinesTakesTheSecondOnlyAtTheSmallestSize)
{
    const QString name = QStringLiteral("บริษัท สยามการช่างอุตสาหกรรม (ประเทศไทย) จำกัด");
    const double width = TextMetrics::width(kFont, name);
    const double height = 6.8;
    const double smallest = 7 / ReportFonts::drawnSize(kFont) * kFont.size;  // "smallest 7" as drawn
    const struct {
        const char* what;
        double boxWidth;  // a share of the name's width
        int lines;
        bool atSmallest;
        bool cut;
    } cases[] = {
        {"a little too wide: one line, condensed at its size", 0.9, 1, false, false},
        {"twice too wide: two lines at the smallest size", 0.5, 2, true, false},
        {"beyond two lines at the narrowest: cut", 0.2, 2, true, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double boxWidth = width * c.boxWidth;
        auto report = oneText(QStringLiteral("shrink 50\nsmallest 7\nnarrow 60"), boxWidth, height,
                              QStringLiteral("valign=middle lines=2 wrap"), name);
        std::vector<const DrawItem*> drawn;
        for (const DrawItem& item : report->page(0).items) {
            if (item.kind == DrawKind::Text)
                drawn.push_back(&item);
        }
        ASSERT_EQ(int(drawn.size()), c.lines);
        QString joined;
        for (size_t i = 0; i < drawn.size(); ++i) {
            const DrawItem& item = *drawn[i];
            const double band = height / c.lines;
            EXPECT_NEAR(item.rect.top(), 20 + band * double(i), 0.01);
            EXPECT_NEAR(item.rect.height(), band, 0.01);
            EXPECT_NEAR(item.rect.width(), boxWidth, 0.01);
            EXPECT_GE(item.stretch, c.atSmallest ? 0.6 - 1e-6 : 0.8 - 1e-6);
            EXPECT_NEAR(item.font.size, c.atSmallest ? smallest : kFont.size, 0.05);
            if (!c.cut) {
                EXPECT_LE(TextMetrics::width(item.font, item.text.trimmed()) * item.stretch, boxWidth + 0.05);
                const bool endsAtABlank = i + 1 == drawn.size() || name.contains(item.text.trimmed() + u' ');
                EXPECT_TRUE(endsAtABlank) << qPrintable(item.text);
            }
            joined += item.text;
        }
        EXPECT_EQ(drawn.back()->clip, c.cut);
        EXPECT_EQ(!report->cuts().empty(), c.cut);
        if (!c.cut) {
            EXPECT_EQ(joined.remove(u' '), QString(name).remove(u' '));
        }
        EXPECT_EQ(report->printsWhole(QStringLiteral("Value"), name), !c.cut);
    }
}

// A wrapped box (an address of the form's two blank lines) shrinks to hold
// a long address rather than lose its last line.
TEST(TextFit, AWrappedBoxShrinksToHoldItsLines)
{
    const QString address = QStringLiteral(
        "อาคารสาทรธานีทาวเวอร์ ชั้น 25 เลขที่ 90/42 ถนนสาทรเหนือ แขวงสีลม เขตบางรัก กรุงเทพมหานคร 10500 "
        "ตู้ไปรษณีย์ 1234 ที่ทำการไปรษณีย์กลางบางรัก");
    const double line = TextMetrics::lineHeight(kFont);
    const double boxWidth = TextMetrics::width(kFont, address) / 2.6;
    for (const char* header : {"shrink 70", ""}) {
        SCOPED_TRACE(header);
        auto report = oneText(QString::fromLatin1(header), boxWidth, line * 2.1, QStringLiteral("wrap"), address);
        const DrawItem* item = textItem(report->page(0));
        ASSERT_TRUE(item);
        EXPECT_EQ(item->text.count(u'\n') + 1, 2) << qPrintable(item->text);
        if (*header) {
            EXPECT_LT(item->font.size, 14);
            EXPECT_GE(item->font.size, 14 * 0.7 - 0.05);
            EXPECT_FALSE(item->clip);
            EXPECT_TRUE(report->cuts().empty());
        } else {
            // Without a floor: the lines the box holds, the last one cut.
            EXPECT_TRUE(item->clip);
            EXPECT_EQ(report->cuts().size(), 1u);
        }
        // Either way the address starts where it starts.
        EXPECT_TRUE(item->text.startsWith(QStringLiteral("อาคารสาทรธานีทาวเวอร์")));
    }
}

// A box lower than its text's line: the marks above and below the line
// print whole, as in a box tall enough, with or without a cut.
TEST(TextFit, MarksAboveAndBelowALineStayWholeInALowBox)
{
    const QString marks = QStringLiteral("ปั้นญู่ฎุ้ฏิ์");
    const QString longMarks = marks.repeated(8);
    const double dots = 12;
    const struct {
        const char* what;
        QString text;
        const char* rotate;
    } cases[] = {
        {"fits its width", marks, "0"},
        {"cut at its side", longMarks, "0"},
        {"turned", marks, "90"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const bool turned = QLatin1String(c.rotate) != QLatin1String("0");
        // The same middle line: a box 1.5 mm across the line, and one of 20 mm.
        auto low = turned ? oneText({}, 1.5, 30, QStringLiteral("align=left valign=middle rotate=90"), c.text)
                          : oneText({}, 30, 1.5, QStringLiteral("valign=middle"), c.text);
        const QString tall = turned ? QStringLiteral("text Value 10.75 20 20 30 align=left valign=middle rotate=90")
                                    : QStringLiteral("text Value 20 10.75 30 20 valign=middle");
        Report high(LayoutParser::parse(QStringLiteral("layout 1\npage A4 portrait\nmargins 0 0 0 0\n"
                                                       "font \"TH SarabunPSK\" 14\nsection Details height=100\n  ")
                                            + tall + QLatin1Char('\n'),
                                        QStringLiteral("tall.rpt")));
        high.SetText(QStringLiteral("Value"), c.text);
        const QRectF lowInk = inkOf(renderPage(*low, dots), dots);
        const QRectF highInk = inkOf(renderPage(high, dots), dots);
        ASSERT_FALSE(highInk.isEmpty());
        // Across the line: the same reach above and below.
        if (turned) {
            EXPECT_NEAR(lowInk.left(), highInk.left(), 0.2);
            EXPECT_NEAR(lowInk.right(), highInk.right(), 0.2);
        } else {
            EXPECT_NEAR(lowInk.top(), highInk.top(), 0.2);
            EXPECT_NEAR(lowInk.bottom(), highInk.bottom(), 0.2);
            EXPECT_GT(lowInk.height(), 1.5 + 1) << "the marks are clipped at the box";
        }
    }
}

}  // namespace

// Under `smallest 7` no value is drawn below 7 points on paper, whatever
// size the layout sets it at: a field, a named text code fills, an amount
// and a char box's characters are raised to it ("TH SarabunPSK" 10.6 is
// drawn as Laksaman 7). The form's own words keep the size they are set at,
// and a value already larger keeps its own.
TEST(TextFit, NoValueIsDrawnBelowTheSmallestSizeOnPaper)
{
    Report report(LayoutParser::parse(QStringLiteral(R"(layout 1
page A4 portrait
margins 0 0 0 0
smallest 7
font "TH SarabunPSK" 14
section Details height=100
  text 10 5 60 6 "ชื่อผู้มีหน้าที่หักภาษี" size=8
  text Named 10 15 120 6 size=8
  text Large 10 25 120 6 size=13
  field Column 10 35 120 6 size=9
  field Amount 10 45 60 6 size=8 number
  charbox Cells 10 55 40 6 cells=5 size=8
)"),
                                      QStringLiteral("values.rpt")));
    report.SetText(QStringLiteral("Named"), QStringLiteral("กาญจนาภรณ์"));
    report.SetText(QStringLiteral("Large"), QStringLiteral("ศรีวัฒนพงศ์"));
    report.SetText(QStringLiteral("Cells"), QStringLiteral("10120"));
    auto data = std::make_shared<MemoryData>(QStringList{QStringLiteral("Column"), QStringLiteral("Amount")});
    data->addRow({vb::Variant(QStringLiteral("ไพบูลย์")), vb::Variant(1234567.89)});
    report.SetDataSource(data);
    const struct {
        const char* text;
        double drawn;  // points on paper
        bool value;
    } cases[] = {
        {"ชื่อผู้มีหน้าที่หักภาษี", 8 * 0.66, false}, {"กาญจนาภรณ์", 7, true}, {"ศรีวัฒนพงศ์", 13 * 0.66, true},
        {"ไพบูลย์", 7, true},         {"1,234,567.89", 7, true},          {"1", 7, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto it = std::find_if(report.page(0).items.begin(), report.page(0).items.end(), [&](const DrawItem& i) {
            return i.kind == DrawKind::Text && i.text == QString::fromUtf8(c.text);
        });
        ASSERT_NE(it, report.page(0).items.end());
        EXPECT_NEAR(ReportFonts::drawnSize(it->font), c.drawn, 0.02);
        EXPECT_EQ(it->value, c.value);
    }
    // A value typed for its box is measured at the size it is drawn at.
    EXPECT_TRUE(report.printsWhole(QStringLiteral("Named"), QStringLiteral("กาญจนาภรณ์")));
}

// An amount in a form's baht and satang cells prints whole while its whole
// baht fit their own cell at the smallest size (and its hundredths theirs):
// the measure follows the split the page draws, not the two cells' width
// together.
TEST(TextFit, AnAmountInBahtAndSatangCellsIsMeasuredByItsBahtCell)
{
    bool sawWhole = false;
    bool sawCut = false;
    double nines = 0;
    for (int digits = 1; digits <= 12; ++digits) {
        SCOPED_TRACE(digits);
        nines = nines * 10 + 9;
        Report report(LayoutParser::parse(QStringLiteral("layout 1\npage A4 portrait\nmargins 0 0 0 0\nsmallest 7\n"
                                                         "font \"TH SarabunPSK\" 14\nsection Details height=100\n"
                                                         "  field Amount 20 20 20 6 cents=6\n"),
                                          QStringLiteral("cells.rpt")));
        const double value = nines + 0.99;
        auto data = std::make_shared<MemoryData>(QStringList{QStringLiteral("Amount")});
        data->addRow({vb::Variant(value)});
        report.SetDataSource(data);
        const QString text = vb::Format(vb::Variant(value), QStringLiteral("#,##0.00"));
        const QString baht = text.section(QLatin1Char('.'), 0, 0);
        const auto drawn = std::find_if(report.page(0).items.begin(), report.page(0).items.end(),
                                        [&](const DrawItem& i) { return i.kind == DrawKind::Text && i.text == baht; });
        ASSERT_NE(drawn, report.page(0).items.end());
        const bool drawnWhole = ReportFonts::drawnSize(drawn->font) >= 7 - 0.01
            && TextMetrics::width(drawn->font, baht) <= drawn->rect.width() + 0.05;
        EXPECT_EQ(report.printsWhole(QStringLiteral("Amount"), text), drawnWhole) << text.toStdString();
        (drawnWhole ? sawWhole : sawCut) = true;
    }
    EXPECT_TRUE(sawWhole);
    EXPECT_TRUE(sawCut);
}
