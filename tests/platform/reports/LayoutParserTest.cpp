/*
 * Checks how layout text becomes a Layout and which errors stop it. LayoutParser::parse turns the
 * text into sections whose objects keep the order they were written in, so the checks address them
 * by index. One test carries the result on through Report and measures the lines drawn on its
 * first page. Faults come back as a thrown vb::Error, whose number and description are compared.
 * The tests change no shared state and can run in any order.
 */
#include "platform/reports/LayoutParser.h"
#include "platform/reports/Report.h"

#include "platform/vb/Error.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace reports;

namespace {

// Packs cases that are easy to break into one layout: a # inside a quoted format beside real #
// comments, escaped quotes, a style that undoes the bold default font, and a group field written
// once as copy and once as Copy. Adding, removing or moving a statement shifts the indexes checked
// below.
const char* kSample = R"(layout 1
# a comment line
title "ใบแนบ ภ.ง.ด.3"
page A4 landscape
margins 5 6 7 8
font "AngsanaUPC" 16 bold
style amount align=right format="#,##0.00" size=14 regular

section PageHeader name=Section6 height=20
  text 10 5 60 6 "ชื่อ \"ผู้มีเงินได้\""   # a trailing comment
  text txtCompanyName 20 5 60 6 align=center valign=bottom
  charbox TaxId 100 5 61.5 6 groups=1-4-5-2-1 dash divider=dot source=vat_id cellnames="Text{cell+14}"
section GroupHeader field=copy height=4 newpagebefore
section Details height=30 newpageafter
  repeat i=1..3 dy=10
    field pthname{i} 30 2 80 6
    field Amount{i} 110 2 30 6 source=typeamount{i}1 style=amount
    line 0 9 200 9 width=0.3 stroke=dot
  end
  tick PicM1 12 1 4 4 box mark=cross suppress
section GroupFooter field=Copy height=4
section PageFooter height=10
  special 250 2 40 6 "หน้า {page}/{pages}"
)";

TEST(LayoutParser, ReadsPageSectionsObjectsStylesAndRepeats)
{
    const Layout l = LayoutParser::parse(QString::fromUtf8(kSample), QStringLiteral("sample.rpt"));
    EXPECT_EQ(l.title, QStringLiteral("ใบแนบ ภ.ง.ด.3"));
    EXPECT_EQ(l.page.paperCode(), 9);
    // Landscape lays A4's 210 x 297 mm on its side.
    EXPECT_EQ(l.page.pageSize(), QSizeF(297, 210));
    // Margins are written left, top, right, bottom, the order QMarginsF takes.
    EXPECT_EQ(l.page.margins(), QMarginsF(5, 6, 7, 8));
    EXPECT_EQ(l.font, (FontSetting{QStringLiteral("AngsanaUPC"), 16, true}));

    // Fatal on a mismatch, because the lines below index into the sections.
    ASSERT_EQ(l.sections.size(), 5u);
    EXPECT_EQ(l.sections[0].name, QStringLiteral("Section6"));
    EXPECT_EQ(l.sections[0].kind, SectionKind::PageHeader);
    EXPECT_EQ(l.sections[1].name, QStringLiteral("Section2"));  // numbered by place when unnamed
    EXPECT_TRUE(l.sections[1].newPageBefore);
    EXPECT_TRUE(l.sections[2].newPageAfter);
    // The header says copy and the footer Copy: fields differing only in letter case are one
    // group, listed once in the header's spelling.
    EXPECT_EQ(l.groupFields(), QStringList{QStringLiteral("copy")});

    const auto& header = l.sections[0].objects;
    ASSERT_EQ(header.size(), 3u);
    EXPECT_TRUE(header[0].name.isEmpty());
    EXPECT_EQ(header[0].text, QStringLiteral("ชื่อ \"ผู้มีเงินได้\""));
    EXPECT_EQ(header[0].font.size, 16);
    EXPECT_TRUE(header[0].font.bold);  // the default font's style
    EXPECT_EQ(header[1].align, Qt::AlignHCenter | Qt::AlignBottom);
    EXPECT_EQ(header[2].groups, (QVector<int>{1, 4, 5, 2, 1}));
    // The groups 1-4-5-2-1 add up to 13 cells.
    EXPECT_EQ(header[2].cellCount(), 13);
    // {cell+14} counts cells from 1: the first is 1+14 = 15, the thirteenth 13+14 = 27.
    EXPECT_EQ(header[2].cellNames.first(), QStringLiteral("Text15"));
    EXPECT_EQ(header[2].cellNames.last(), QStringLiteral("Text27"));
    EXPECT_EQ(header[2].divider, LineStyle::Dot);
    EXPECT_TRUE(header[2].groupDash);

    // The repeat unrolls three times, each 10 mm lower, names numbered.
    const auto& details = l.sections[2].objects;
    // Three rounds of two fields and a line make nine objects, and the tick after the repeat's end
    // is the tenth. Round i starts at index 3(i-1), so index 3 is the second round's pthname, at
    // 2+10 = 12 mm.
    ASSERT_EQ(details.size(), 10u);
    EXPECT_EQ(details[3].name, QStringLiteral("pthname2"));
    EXPECT_EQ(details[3].rect, QRectF(30, 12, 80, 6));
    // Index 7 is the third round's Amount. Only {i} is replaced in typeamount{i}1, so the final 1
    // stays behind the 3.
    EXPECT_EQ(details[7].source, QStringLiteral("typeamount31"));
    EXPECT_EQ(details[7].format, QStringLiteral("#,##0.00"));
    // Masked because align holds the vertical flags too, and the style sets only the horizontal
    // one.
    EXPECT_EQ(details[7].align & Qt::AlignHorizontal_Mask, Qt::AlignRight);
    EXPECT_FALSE(details[7].font.bold);  // "regular" in the style
    // The third round lies two steps down, 9+20 = 29 mm, and both ends of the line move together.
    EXPECT_EQ(details[8].line, QLineF(0, 29, 200, 29));
    EXPECT_EQ(details[8].pen.style, LineStyle::Dot);
    EXPECT_EQ(details[9].mark, TickMark::Cross);
    EXPECT_TRUE(details[9].suppress);
    EXPECT_TRUE(details[9].tickBox);

    // Names are found ignoring letter case; a named cell points into its char box.
    const auto ref = l.find(QStringLiteral("TEXT17"));
    ASSERT_TRUE(ref.has_value());
    // Text17 is the third name counted from Text15, and cells are indexed from 0.
    EXPECT_EQ(ref->cell, 2);
    EXPECT_EQ(l.object(*ref).name, QStringLiteral("TaxId"));
    // The names end at Text27, the thirteenth cell.
    EXPECT_FALSE(l.find(QStringLiteral("Text28")).has_value());
    // The result is the section's place from 0, not the number in its name.
    EXPECT_EQ(l.sectionIndex(QStringLiteral("section6")), 0);
    // True here because the page footer's text contains {pages}.
    EXPECT_TRUE(l.usesPageCount());
}

// The shrink floor: the layout's, and a text's own in its place.
TEST(LayoutParser, ShrinkFloorsOfTheLayoutAndOfAText)
{
    const Layout l = LayoutParser::parse(QStringLiteral("layout 1\nshrink 70\nsection Details height=5\n"
                                                        "text A 1 2 3 4 shrink=85%\ntext B 1 2 3 4\n"),
                                         QStringLiteral("x.rpt"));
    // The percentage is stored as a fraction, and the % sign may be written or left out.
    EXPECT_EQ(l.shrinkFloor, 0.7);
    EXPECT_EQ(l.sections[0].objects[0].shrinkFloor, 0.85);
    // A text without its own floor stays unset rather than receiving a copy of the layout's 0.7.
    EXPECT_FALSE(l.sections[0].objects[1].shrinkFloor.has_value());
    EXPECT_FALSE(LayoutParser::parse(QStringLiteral("layout 1\nsection Details height=5\n"), QStringLiteral("y.rpt"))
                     .shrinkFloor.has_value());
}

// A tax-id box's dashes take the length the form gives them, centred in
// their gap; without one, 0.6 of the gap.
TEST(LayoutParser, GroupDashesTakeTheirLengthCentredInTheGap)
{
    // The gap is 2.6 mm: a bare dash gives 0.6 x 2.6 = 1.56, and a length of 5 is held to the
    // whole gap. The first entry names std::pair so that the braced ones after it take the same
    // type.
    for (const auto& [attribute, length] : {std::pair{"dash=2", 2.0}, {"dash", 1.56}, {"dash=5", 2.6}}) {
        SCOPED_TRACE(attribute);
        Report report(LayoutParser::parse(QStringLiteral("layout 1\npage A4 portrait\nmargins 0 0 0 0\n"
                                                         "section Details height=20\n"
                                                         "  charbox Id 10 5 22.6 4 groups=1-4 gap=2.6 %1\n")
                                              .arg(QLatin1String(attribute)),
                                          QStringLiteral("dash.rpt")));
        std::vector<QLineF> dashes;
        // With zero margins the positions on the page are those of the layout. Only level lines
        // are collected, so upright ones do not count.
        for (const DrawItem& item : report.page(0).items) {
            if (item.kind == DrawKind::Line && item.line.y1() == item.line.y2())
                dashes.push_back(item.line);
        }
        // Five cells and one gap fill 22.6 mm, so a cell is (22.6-2.6)/5 = 4 mm wide and
        // groups=1-4 leaves room for one dash, after the first cell.
        ASSERT_EQ(dashes.size(), 1u);
        EXPECT_NEAR(dashes[0].length(), length, 1e-9);
        // The gap runs from 14 to 16.6 mm: the dash stands in its middle.
        EXPECT_NEAR((dashes[0].x1() + dashes[0].x2()) / 2, 15.3, 1e-9);
    }
}

// Each text must be refused with error 321. A message that includes "line N:" also pins the line
// blamed: an unclosed repeat is reported where it starts, a repeated name where it appears the
// second time.
TEST(LayoutParser, FaultsNameTheLine)
{
    struct Case {
        const char* text;
        const char* message;
    };
    // The messages are fragments, so wording outside them may change freely. Most texts hold a
    // single fault, since parsing stops at the first error thrown.
    const Case cases[] = {
        {"section Details height=5\n", "line 1: not a report layout"},
        {"layout 2\n", "layouts of version 1"},
        {"layout 1\nsection Details height=5\n  txt 1 2 3 4\n", "line 3: unknown statement \"txt\""},
        {"layout 1\nsection Details height=5\n  text 1 2 3 4 \"open\n", "line 3: a quoted text is not closed"},
        {"layout 1\ntext 1 2 3 4\n", "line 2: objects belong to a section"},
        {"layout 1\nsection Details height=5\ntext A 1 2 3 4\ntext a 1 2 3 4\n", "line 4: the object name \"a\" is used twice"},
        {"layout 1\nsection Details height=5\ntext A 1 2 x 4\n", "line 3: \"x\" is not a number"},
        {"layout 1\nsection Details height=5\ntext A 1 2 3\n", "text needs four numbers"},
        {"layout 1\nsection Details height=5\nrepeat i=1..2\ntext 1 2 3 4\n", "line 3: repeat has no end"},
        {"layout 1\nsection Details height=5\ntext 1 2 3 4 colour=red\n", "unknown attribute \"colour\""},
        {"layout 1\nsection GroupHeader height=5\n", "line 2: a group section needs field="},
        {"layout 1\nsection Details\n", "section needs height="},
        {"layout 1\n", "the layout has no section"},
        {"layout 1\npage A9\nsection Details height=1\n", "line 2: unknown paper \"A9\""},
        {"layout 1\nsection Details height=5\ncharbox 1 2 3 4\n", "needs cells= or groups="},
        {"layout 1\nsection Details height=5\ncharbox 1 2 3 4 cells=3 cellnames=\"Same\"\n", "its own name"},
        {"layout 1\nsection Details height=5\ncharbox 1 2 3 4 cells=3 commas=drop\n", "line 3: commas is skip or keep"},
        {"layout 1\nsection Details height=5\npicture 1 2 3 4 file=none.png\n", "\"none.png\" cannot be read"},
        {"layout 1\nsection Details height=5 atbottom\n", "line 2: only group and report footers take atbottom"},
        {"layout 1\nsection GroupFooter field=copy height=5 pages=last\n", "line 2: only page footers take pages="},
        {"layout 1\nsection PageFooter height=5 pages=first\n", "line 2: unknown pages \"first\""},
        {"layout 1\nsection Details height=5\ntext 1 2 3 4 rotate=45 \"x\"\n", "line 3: rotate is 0, 90 or 270"},
        {"layout 1\nshrink 5\nsection Details height=5\n", "line 2: shrink is a percentage from 10 to 100"},
        {"layout 1\nshrink\nsection Details height=5\n", "line 2: shrink takes the smallest percentage"},
        {"layout 1\nsection Details height=5\ntext 1 2 3 4 shrink=120 \"x\"\n", "line 3: shrink is a percentage"},
        {"layout 1\nsection Details height=5\ntext A 1 2 3 4 lines=0\n", "line 3: lines must be 1 or more"},
        // A caption names a value the user types: never the form's own
        // words, nor what the program totals or draws.
        {"layout 1\nsection Details height=5\ntext A 1 2 3 4 \"ชื่อ\" caption=\"ชื่อ\"\n", "line 3: only a text, field"},
        {"layout 1\nsection Details height=5\nsum 1 2 3 4 source=x caption=\"เงิน\"\n", "line 3: only a text, field"},
        {"layout 1\nsection Details height=5\nline 1 2 3 4 caption=\"เส้น\"\n", "line 3: only a text, field"},
        {"layout 1\nsection Details height=5\ntext A 1 2 3 4 caption=\" \"\n", "line 3: caption names the box"},
    };
    for (const Case& c : cases) {
        try {
            LayoutParser::parse(QString::fromUtf8(c.text), QStringLiteral("x.rpt"));
            // Does not end the test, so the remaining cases still run.
            ADD_FAILURE() << "no error for: " << c.text;
        } catch (const vb::Error& e) {
            EXPECT_EQ(e.number(), 321) << c.text;
            // The file name passed to parse must lead the description, even for faults of the
            // whole layout such as a missing section.
            EXPECT_TRUE(e.description().startsWith(QStringLiteral("x.rpt line ")))
                << e.description().toStdString();
            EXPECT_TRUE(e.description().contains(QString::fromUtf8(c.message)))
                << e.description().toStdString() << " / wanted: " << c.message;
        }
    }
}

TEST(LayoutParser, MissingFileRaises53)
{
    // A new temporary directory is empty, so the file is certain to be absent.
    QTemporaryDir dir;
    try {
        LayoutParser::readFile(dir.filePath(QStringLiteral("reportpnd3head.rpt")));
        FAIL();
    } catch (const vb::Error& e) {
        // An absent file has its own number, apart from the 321 of a faulty layout.
        EXPECT_EQ(e.number(), 53);
        EXPECT_TRUE(e.description().contains(QStringLiteral("reportpnd3head.rpt")));
    }
}

}  // namespace
