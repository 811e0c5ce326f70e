/*
 * Checks how a report layout becomes drawn pages, without printing anything: the tests look at the
 * list of draw items a page holds. A layout text turns into a Report through reportOf() or
 * Report::open(), rows are bound with SetDataSource(), and asking for page(), pageCount() or
 * warnings() gives the result to compare. Changing a text, a mark or the data after a page was
 * laid out shows up the next time the page is asked for, so one report can go through several
 * steps in a test. Positions are in millimetres from the paper's corner, margins included. Refused
 * calls are caught as vb::Error and told apart by number.
 */
#include "PageProbe.h"

#include "platform/ado/Recordset.h"
#include "platform/os/PaperSize.h"
#include "platform/reports/LayoutParser.h"
#include "platform/reports/MemoryData.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Currency.h"
#include "platform/vb/Error.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>

using namespace reports;
using pageprobe::count;
using pageprobe::find;
using pageprobe::texts;

namespace {

// The layout is decoded as UTF-8 because the captions hold Thai text. The name test.rpt is what
// error descriptions quote, and a test below looks for it.
std::unique_ptr<Report> reportOf(const char* text)
{
    return std::make_unique<Report>(LayoutParser::parse(QString::fromUtf8(text), QStringLiteral("test.rpt")));
}

// Each inner vector is one row, its values in the order of the field names. The values come in by
// copy and are moved out row by row, so a caller's own vector stays usable.
std::shared_ptr<MemoryData> rows(const QStringList& fields, std::vector<std::vector<vb::Variant>> values)
{
    auto data = std::make_shared<MemoryData>(fields);
    for (auto& row : values)
        data->addRow(std::move(row));
    return data;
}

// Only vb::Error is caught; another exception goes on to the test framework. A step that throws
// nothing gives a default-built error, so a caller has to compare the number to know that the call
// was refused.
vb::Error errorOf(const std::function<void()>& step)
{
    try {
        step();
    } catch (const vb::Error& e) {
        return e;
    }
    return vb::Error();
}

// Shared by several tests. It mixes objects that code fills by name (texts, picture, tick, char
// box cells) with fields that data fills, since the two follow different rules. TaxId has no
// source, so it counts neither as a bound field nor as a missing one. CustTaxID reads a field of
// another name, TaxID.
const char* kCover = R"(layout 1
page A4
margins 10 10 10 10
font "AngsanaUPC" 14
section PageHeader name=Section6 height=30
  text txtCompanyName 0 0 100 8 "บริษัท"
  text txtLogoFile 0 10 50 5
  picture picLogo 150 0 30 20
  field copy 100 0 20 8
  tick PicM3 0 20 4 4 box suppress
  charbox TaxId 50 20 65 6 groups=1-4-5-2-1 dash cellnames="Text{cell+14}"
section Details height=10
  field ItemName 0 0 100 8
  field SalePercen 100 0 30 8 format="#,##0.00"
  field Total 130 0 30 8 number
  field CustTaxID 160 0 30 8 source=TaxID
)";

// Goes through the calls that set an object by its name. After each change the page is asked for
// again rather than kept, because the new state shows only in a page laid out after it.
TEST(Report, TextsAndPicturesByNameWithErrorsThatNameTheObject)
{
    auto report = reportOf(kCover);
    // The name is given in capitals on purpose: object names match without regard to case.
    report->SetText(QStringLiteral("TXTCOMPANYNAME"), QStringLiteral("ร้านค้า"));
    EXPECT_EQ(report->text(QStringLiteral("txtCompanyName")), QStringLiteral("ร้านค้า"));
    EXPECT_TRUE(texts(report->page(0)).contains(QStringLiteral("ร้านค้า")));
    EXPECT_FALSE(texts(report->page(0)).contains(QStringLiteral("บริษัท")));

    // A number is turned into plain text without a format, and Null into an empty text rather than
    // an error.
    report->SetText(QStringLiteral("txtLogoFile"), 1234.5);
    EXPECT_EQ(report->text(QStringLiteral("txtLogoFile")), QStringLiteral("1234.5"));
    report->SetText(QStringLiteral("txtLogoFile"), vb::Null);
    EXPECT_EQ(report->text(QStringLiteral("txtLogoFile")), QString());

    // An unknown object name gives 438, and the description quotes both the name as the caller
    // wrote it and the layout's file, so a wrong name can be traced.
    const vb::Error unknown = errorOf([&] { report->SetText(QStringLiteral("TextNope"), "x"); });
    EXPECT_EQ(unknown.number(), 438);
    EXPECT_TRUE(unknown.description().contains(QStringLiteral("\"TextNope\"")));
    EXPECT_TRUE(unknown.description().contains(QStringLiteral("test.rpt")));
    EXPECT_EQ(errorOf([&] { report->setSuppress(QStringLiteral("PicNope"), false); }).number(), 438);
    // A field takes its value from the data, so setting its text is refused with the same number
    // as an unknown name. The description mentions the kind of object, which tells the two cases
    // apart.
    const vb::Error field = errorOf([&] { report->SetText(QStringLiteral("copy"), "1"); });
    EXPECT_EQ(field.number(), 438);
    EXPECT_TRUE(field.description().contains(QStringLiteral("field")));
    // An unknown section gives 9, not the 438 of an unknown object.
    EXPECT_EQ(errorOf([&] { report->setFormatHook(QStringLiteral("Section99"), [](Report&) {}); }).number(), 9);

    // A tick hidden by the layout shows when code unsuppresses it; its box stays either way.
    EXPECT_EQ(count(report->page(0), DrawKind::Tick), 0);
    // The count is taken while the mark is still hidden and compared after it shows, so the test
    // does not depend on how many other rectangles the page has.
    const int boxes = count(report->page(0), DrawKind::Rect);
    report->setSuppress(QStringLiteral("picm3"), false);
    EXPECT_FALSE(report->isSuppressed(QStringLiteral("PicM3")));
    EXPECT_EQ(count(report->page(0), DrawKind::Tick), 1);
    EXPECT_EQ(count(report->page(0), DrawKind::Rect), boxes);
    report->setSuppress(QStringLiteral("txtCompanyName"), true);
    EXPECT_FALSE(texts(report->page(0)).contains(QStringLiteral("ร้านค้า")));

    // Named cells of a char box take one character each, in their own cell.
    report->SetText(QStringLiteral("Text15"), "1");
    report->SetText(QStringLiteral("Text27"), "9");
    const auto first = find(report->page(0), QStringLiteral("1"));
    const auto last = find(report->page(0), QStringLiteral("9"));
    ASSERT_TRUE(first && last);
    EXPECT_NEAR(first->rect.left(), 60, 1e-9);  // margin 10 + x 50
    // The box starts at 60 and is 65 wide, so the last cell must end exactly at 125, with the gaps
    // between the groups already taken out of the width.
    EXPECT_NEAR(last->rect.right(), 125, 1e-9);
    EXPECT_EQ(report->text(QStringLiteral("Text15")), QStringLiteral("1"));

    // Fonts changed at run time.
    report->setFontBold(QStringLiteral("txtLogoFile"), true);
    report->setFontUnderline(QStringLiteral("txtLogoFile"), true);
    report->setFontSize(QStringLiteral("txtLogoFile"), 11);
    report->SetText(QStringLiteral("txtLogoFile"), "x");
    const auto x = find(report->page(0), QStringLiteral("x"));
    ASSERT_TRUE(x);
    EXPECT_TRUE(x->font.bold);
    EXPECT_TRUE(x->font.underline);
    EXPECT_EQ(x->font.size, 11);
    // A size of zero is refused with 380, the number also used for a paper code that is not
    // accepted.
    EXPECT_EQ(errorOf([&] { report->setFontSize(QStringLiteral("txtLogoFile"), 0); }).number(), 380);
}

// Binds columns whose names differ from the layout's in case or by a blank at the end, and checks
// that every field still finds its column.
TEST(Report, FieldsBindByNameIgnoringCaseAndTrailingBlanks)
{
    auto report = reportOf(kCover);
    // Without data the details print once, with empty fields.
    EXPECT_EQ(report->pageCount(), 1);
    // The five are copy, ItemName, SalePercen, Total and TaxID: a missing field is counted by what
    // the data should supply, and without data that is each one of them.
    EXPECT_EQ(report->missingFields().size(), 5);

    // Amounts come as text here, and the formats still apply: "1234.5" becomes 1,234.50 and
    // "12,500" becomes 12,500.00, its own separator being read as part of the number.
    report->SetDataSource(rows({"ItemName", "SalePercen ", "TOTAL", "taxid", "Copy"},
                               {{"ปากกา", "1234.5", "12,500", "0105", "1"},
                                {vb::Null, vb::Null, vb::Null, vb::Null, "1"}}));
    EXPECT_TRUE(report->missingFields().isEmpty());
    const QStringList shown = texts(report->page(0));
    for (const char* want : {"ปากกา", "1,234.50", "12,500.00", "0105"})
        EXPECT_TRUE(shown.contains(QString::fromUtf8(want))) << want;
    EXPECT_EQ(shown.count(QStringLiteral("1")), 1);  // the page header shows the copy of the page's first row
    // The Null row prints nothing.
    EXPECT_EQ(shown.size(), 6);
}

// Feeds the report from a Recordset instead of MemoryData, then from a recordset that was never
// opened, and sets a text from an object that merely has a Text() method.
TEST(Report, RecordsetsAndTextBoxesFeedTheReport)
{
    auto report = reportOf(kCover);
    auto rs = std::make_shared<ado::Recordset>();
    // The fields are appended before Open(), as a recordset built in memory needs its columns
    // settled first. Their order gives the indexes used by setValue() below.
    for (const char* name : {"ItemName", "SalePercen ", "TOTAL", "taxid", "Copy"})
        rs->Fields().Append(QString::fromUtf8(name), ado::adVarWChar, 50);
    rs->Open();
    for (const char* item : {"ปากกา", "ดินสอ"}) {
        rs->AddNew();
        // Columns 2 and 3 (TOTAL and taxid) are left unset, and they print nothing in the list
        // expected below.
        rs->setValue(0, QString::fromUtf8(item));
        rs->setValue(1, "7");
        rs->setValue(4, "2");
        rs->Update();
    }
    // The print-data builders leave the recordset on its last row.
    report->SetDataSource(rs);
    // Both rows print although the recordset stands on the second one: the report starts from the
    // first row, wherever the caller left the position.
    EXPECT_EQ(texts(report->page(0)), (QStringList{"บริษัท", "2", "ปากกา", "7.00", "ดินสอ", "7.00"}));

    // Anything with a text as a window's text box has (the windows' boxes
    // themselves in the viewer's tests).
    struct {
        QString Text() const { return QStringLiteral("จากกล่องข้อความ"); }
    } box;
    report->SetText(QStringLiteral("txtCompanyName"), box);
    EXPECT_EQ(report->text(QStringLiteral("txtCompanyName")), QStringLiteral("จากกล่องข้อความ"));

    // A window shown without a recordset binds a new one, never opened: no rows.
    report->SetDataSource(std::make_shared<ado::Recordset>());
    // No rows still makes one page with the header on it, and the header's copy field is blank.
    EXPECT_EQ(report->pageCount(), 1);
    EXPECT_EQ(texts(report->page(0)), QStringList{"จากกล่องข้อความ"});
}

// Opens a layout by a resource path. The picture it names is found there too, and a path that does
// not exist fails with 53, just as a missing file on the disk does.
TEST(Report, LayoutsHeldInTheProgramOpenFromResources)
{
    auto report = Report::open(QStringLiteral(":/layouts/held.rpt"));
    report->SetDataSource(rows({"ItemName", "Amount"}, {{"ปากกา", "1,500"}}));
    const Page& page = report->page(0);
    EXPECT_EQ(count(page, DrawKind::Image), 1);  // the picture beside it, from the resources
    // The page number is filled in but {pages} stays as it is in the item's text, because a page
    // can be laid out before the total is known.
    EXPECT_EQ(texts(page), (QStringList{"ใบกำกับภาษี", "ปากกา", "1,500.00", "หน้า 1/{pages}"}));
    EXPECT_EQ(report->pageSetup().paperCode(), 11);  // A5
    EXPECT_EQ(errorOf([] { Report::open(QStringLiteral(":/layouts/none.rpt")); }).number(), 53);
}

// A layout file is opened again for every print: each report starts from the
// file as it stands now (a text changed on the disk shows, even one of the
// same length), never from what code set on a report opened before it.
TEST(Report, EachOpenedReportStartsFromItsFileAsItStandsNow)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("doc.rpt"));
    // A failed ASSERT_TRUE leaves only this lambda, not the test. The file is closed when the
    // lambda ends, so the whole text is on the disk before a report opens it.
    const auto writeText = [&path](const QByteArray& text) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text);
    };
    const auto write = [&writeText](const char* caption) {
        writeText(QByteArray("layout 1\npage A4\nsection Details height=20\n  text txtCaption 0 0 80 8 \"") + caption
                  + "\"\n");
    };
    write("First");
    auto first = Report::open(path);
    EXPECT_EQ(texts(first->page(0)), QStringList{"First"});
    first->SetText(QStringLiteral("txtCaption"), "Set by code");
    // The three calls change the text, the hidden state and the font, so that anything shared
    // between reports of the same file would show in the second one.
    first->setSuppress(QStringLiteral("txtCaption"), false);
    first->setFontBold(QStringLiteral("txtCaption"), true);

    auto second = Report::open(path);
    EXPECT_EQ(second->text(QStringLiteral("txtCaption")), QStringLiteral("First"));
    EXPECT_FALSE(second->layout().object(*second->layout().find(QStringLiteral("txtCaption"))).font.bold);
    // Opening the second report must not reset the first either: it keeps the text that code gave
    // it.
    EXPECT_EQ(texts(first->page(0)), QStringList{"Set by code"});

    write("Fresh");  // the same length
    EXPECT_EQ(texts(Report::open(path)->page(0)), QStringList{"Fresh"});
    write("A caption of another length");
    EXPECT_EQ(texts(Report::open(path)->page(0)), QStringList{"A caption of another length"});

    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(errorOf([&path] { Report::open(path); }).number(), 53);
    // The caption's closing quote is left out, so the file exists but cannot be parsed. That gives
    // 321, where a file that is gone gives 53.
    writeText("layout 1\npage A4\nsection Details height=20\n  text txtCaption 0 0 80 8 \"not closed\n");
    EXPECT_EQ(errorOf([&path] { Report::open(path); }).number(), 321);
}

TEST(Report, APaperCodeWithoutAFixedSizeTakesThePrintersPaper)
{
    auto report = Report::open(QStringLiteral(":/layouts/held.rpt"));
    report->setPaperSize(os::PaperCode::User);
    EXPECT_EQ(report->paperSize(), os::PaperCode::User);
    EXPECT_TRUE(report->pageSetup().printersPaper());
    // With no answer from a printer layer, the report takes whatever os::defaultPrinterPaper()
    // returns.
    EXPECT_EQ(report->pageSetup().pageSize(), os::defaultPrinterPaper());
    EXPECT_EQ(report->pageCount(), 1);

    // The printer layer answers what the default printer's paper is.
    os::setDefaultPrinterPaper([] { return QSizeF(241, 279); });
    report->setPaperSize(os::PaperCode::User);
    os::setDefaultPrinterPaper({});
    // The size is read when setPaperSize() is called: the answer has been withdrawn by now, and
    // the report still has 241 by 279.
    EXPECT_EQ(report->pageSetup().pageSize(), QSizeF(241, 279));
    EXPECT_EQ(os::defaultPrinterPaper(), QSizeF(210, 297));  // A4 without an answer
    report->setPaperSize(os::PaperCode::A5);
    EXPECT_FALSE(report->pageSetup().printersPaper());
    EXPECT_EQ(report->pageSetup().pageSize(), QSizeF(148, 210));

    EXPECT_EQ(errorOf([&] { report->setPaperSize(0); }).number(), 380);
}

// Switches the report to show each object's name where its value would stand, and back again. No
// data is bound, so the names must come from the layout alone.
TEST(Report, ObjectNamesPrintInPlaceOfValues)
{
    auto report = reportOf(kCover);
    report->setShowNames(true);
    const QStringList shown = texts(report->page(0));
    for (const char* name : {"txtCompanyName", "txtLogoFile", "copy", "ItemName", "SalePercen", "CustTaxID", "picLogo"})
        EXPECT_TRUE(shown.contains(QString::fromLatin1(name))) << name;
    EXPECT_EQ(count(report->page(0), DrawKind::Tick), 1);  // suppressed marks show too
    report->setShowNames(false);
    EXPECT_FALSE(texts(report->page(0)).contains(QStringLiteral("txtLogoFile")));
}

// The sizes give round numbers: 297 less margins of 20, a header of 17 and a footer of 10 leaves
// 250 mm, which is five rows of 50. Head and Foot read the same field as the row, which shows the
// row each of them takes its value from.
const char* kPaged = R"(layout 1
page A4
margins 10 10 10 10
section PageHeader height=17
  field Head 0 0 50 8 source=Name
  special Pages 100 0 50 8 "{page}/{pages}"
section Details height=50
  field Name 0 0 50 8
section PageFooter height=10
  field Foot 0 0 50 8 source=Name
)";

TEST(Report, PagesBreakWhenTheBodyIsFullWithHeadersAndFootersOnEachPage)
{
    auto report = reportOf(kPaged);
    std::vector<std::vector<vb::Variant>> values;
    for (int i = 1; i <= 12; ++i)
        values.push_back({QStringLiteral("r%1").arg(i)});
    report->SetDataSource(rows({"Name"}, values));

    // Twelve rows at five a page make pages of 5, 5 and 2.
    ASSERT_EQ(report->pageCount(), 3);  // body 250 mm: five rows of 50 a page
    const Page& first = report->page(0);
    // Row 1 sits right under the header; the footer at the bottom margin.
    EXPECT_NEAR(find(first, QStringLiteral("r2"))->rect.top(), 10 + 17 + 50, 1e-9);
    EXPECT_EQ(texts(first), (QStringList{"r1", "1/{pages}", "r1", "r2", "r3", "r4", "r5", "r5"}));
    // The footer is the last item drawn, and it stands at 277, against the bottom margin and not
    // under the last row.
    EXPECT_NEAR(first.items.back().rect.top(), 297 - 10 - 10, 1e-9);
    const Page& second = report->page(1);
    EXPECT_EQ(texts(second).first(), QStringLiteral("r6"));  // header: the page's first row
    EXPECT_EQ(texts(second).last(), QStringLiteral("r10"));  // footer: its last row
    // The item itself is marked as holding the page count, so it can be found again once the total
    // is known.
    EXPECT_TRUE(second.items[1].pageCount);
    // Two header items, rows r11 and r12, and one footer item.
    EXPECT_EQ(texts(report->page(2)).size(), 2 + 2 + 1);
    EXPECT_EQ(errorOf([&] { report->page(3); }).number(), 9);
}

// Layout goes only as far as it is asked to: one page for layoutNextPage(), up to the page wanted
// for page(), and to the end for pageCount().
TEST(Report, PagesAreLaidOutOneAtATime)
{
    auto report = reportOf(kPaged);
    std::vector<std::vector<vb::Variant>> values(100, std::vector<vb::Variant>{"x"});
    report->SetDataSource(rows({"Name"}, values));
    EXPECT_TRUE(report->layoutNextPage());
    EXPECT_EQ(report->pagesReady(), 1);
    EXPECT_FALSE(report->complete());
    // Pages count from 0, so page 4 is the fifth, and the ones before it have to be laid out
    // first.
    report->page(4);
    EXPECT_EQ(report->pagesReady(), 5);
    EXPECT_EQ(report->pageCount(), 20);
    EXPECT_TRUE(report->complete());
    // False means that there was nothing left to lay out.
    EXPECT_FALSE(report->layoutNextPage());
    // A change lays the report out afresh.
    report->SetDataSource(rows({"Name"}, {{"y"}}));
    EXPECT_EQ(report->pagesReady(), 0);
    EXPECT_EQ(report->pageCount(), 1);
}

// newpageafter breaks after a row only when something follows. The report footer of height 0 comes
// after the last row and must not open a fourth page for itself.
TEST(Report, OneRowAPageAndEmptyData)
{
    auto report = reportOf(R"(layout 1
section PageHeader height=10
  text 0 0 50 8 "หัว"
section Details height=20 newpageafter
  field id 0 0 50 8
section ReportFooter height=0
)");
    report->SetDataSource(rows({"id"}, {{1}, {2}, {3}}));
    ASSERT_EQ(report->pageCount(), 3);  // no empty page after the last row
    EXPECT_EQ(texts(report->page(2)), (QStringList{"หัว", "3"}));

    // An empty recordset: headers only, one page.
    report->SetDataSource(rows({"id"}, {}));
    ASSERT_EQ(report->pageCount(), 1);
    EXPECT_EQ(texts(report->page(0)), QStringList{"หัว"});
}

// Totals follow their groups: GroupTotal starts again with each Customer, while Grand and Lines
// run through to the end. The group footer names its field in another case than the header and
// still belongs to the same group.
TEST(Report, GroupsWithHeadersFootersAndTotals)
{
    auto report = reportOf(R"(layout 1
section GroupHeader field=Customer height=10
  field Customer 0 0 50 8
section Details height=10
  field Amount 0 0 50 8 format="#,##0.00"
section GroupFooter field=customer height=10
  field LastOfGroup 0 0 50 8 source=Customer
  sum GroupTotal 50 0 50 8 source=Amount reset=Customer
section ReportFooter height=10
  sum Grand 0 0 50 8 source=Amount
  count Lines 50 0 50 8
)");
    report->SetDataSource(rows({"Customer", "Amount"},
                               {{"A", "100.00"}, {"A", "1,200.50"}, {"B", 50.25}}));
    // Group A adds up to 100.00 + 1,200.50 = 1,300.50 and B to 50.25, so the report's total is
    // 1,350.75 over 3 rows. The footer's Customer must be that of the group just ended, not of the
    // row that ended it.
    EXPECT_EQ(texts(report->page(0)),
              (QStringList{"A", "100.00", "1,200.50", "A", "1,300.50", "B", "50.25", "B", "50.25",
                           "1,350.75", "3"}));
}

// Copies are rows repeated under another Copy value. A group header of no height breaks the page
// at each new value, but the break before the very first group must not leave an empty page.
TEST(Report, CopiesAsDataEachOnItsOwnPage)
{
    auto report = reportOf(R"(layout 1
section PageHeader height=10
  field copy 0 0 20 8
section GroupHeader field=copy height=0 newpagebefore
section Details height=10
  field ItemName 20 0 50 8
)");
    report->SetDataSource(rows({"Copy", "ItemName"},
                               {{"1", "a"}, {"1", "b"}, {"2", "a"}, {"2", "b"}, {"3", "a"}, {"3", "b"}}));
    ASSERT_EQ(report->pageCount(), 3);
    for (int p = 0; p < 3; ++p)
        EXPECT_EQ(texts(report->page(p)), (QStringList{QString::number(p + 1), "a", "b"}));
}

// A hook runs while its section is being laid out and may set texts and pictures for that very
// section. The counter and the folder are captured by reference, so they have to stay alive while
// pages are laid out.
TEST(Report, FormatHookRunsEachTimeItsSectionIsFormatted)
{
    QTemporaryDir folder;
    QDir().mkpath(folder.filePath(QStringLiteral("images")));
    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::red);
    ASSERT_TRUE(logo.save(folder.filePath(QStringLiteral("images/logo.png"))));

    auto report = reportOf(R"(layout 1
page A4
margins 10 10 10 10
section PageHeader name=Section6 height=30
  text txtLogoFile 0 10 50 5
  picture picLogo 150 0 30 20
section Details name=Line height=120
  text txtMark 0 0 50 8
)");
    int formatted = 0;
    // The print windows' logo rule: load images/<name> when a name is set; failures are ignored.
    report->setFormatHook(QStringLiteral("section6"), [&](Report& r) {
        ++formatted;
        const QString name = r.text(QStringLiteral("txtLogoFile"));
        // setPicture() fails when the file does not exist; TryStep keeps that failure from
        // stopping the layout, and the page simply has no image.
        if (!name.isEmpty())
            vb::TryStep([&] { r.setPicture(QStringLiteral("picLogo"), folder.filePath(QStringLiteral("images/")) + name); });
    });
    // The hook sees the current row through fieldValue(), so one text object prints a different
    // value in each row.
    report->setFormatHook(QStringLiteral("Line"), [](Report& r) {
        r.SetText(QStringLiteral("txtMark"), vb::TextOf(r.fieldValue(QStringLiteral("name"))) + QStringLiteral("!"));
    });
    report->SetDataSource(rows({"Name"}, {{"a"}, {"b"}, {"c"}}));

    report->SetText(QStringLiteral("txtLogoFile"), "missing.png");
    // The body is 297 - 20 - 30 = 247 mm, so two rows of 120 fit and the third goes to page 2. The
    // header is formatted once for each page, which makes the counter 2.
    ASSERT_EQ(report->pageCount(), 2);  // two rows of 120 mm a page
    EXPECT_EQ(formatted, 2);
    EXPECT_EQ(count(report->page(0), DrawKind::Image), 0);
    EXPECT_EQ(texts(report->page(0)), (QStringList{"missing.png", "a!", "b!"}));
    EXPECT_EQ(texts(report->page(1)).last(), QStringLiteral("c!"));

    report->SetText(QStringLiteral("txtLogoFile"), "logo.png");
    const Page& page = report->page(0);
    ASSERT_EQ(count(page, DrawKind::Image), 1);
    for (const DrawItem& item : page.items) {
        if (item.kind == DrawKind::Image) {
            // The image takes the object's box moved by the margins: 150 + 10 across and 0 + 10
            // down.
            EXPECT_EQ(item.rect, QRectF(160, 10, 30, 20));
            EXPECT_EQ(item.image->pixelColor(0, 0), QColor(Qt::red));
        }
    }
}

// A long text in a cangrow field pushes the following rows down, and a line marked extend
// stretches with the section.
TEST(Report, TextThatCanGrowMakesItsSectionTaller)
{
    auto report = reportOf(R"(layout 1
margins 0 0 0 0
section Details height=10
  field Desc 0 0 30 8 cangrow
  line 40 0 40 10 extend
)");
    const QString longText = QStringLiteral("รายการสินค้าที่มีคำอธิบายยาวมาก ต้องขึ้นบรรทัดใหม่หลายบรรทัด ");
    report->SetDataSource(rows({"Desc"}, {{longText + longText}, {"short"}}));
    const Page& page = report->page(0);
    const auto second = find(page, QStringLiteral("short"));
    ASSERT_TRUE(second);
    // With no margins, the top of the second row is also the height of the first, which the layout
    // gives as 10.
    const double grown = second->rect.top();
    EXPECT_GT(grown, 15);
    // The first row's line reaches the bottom of its grown section.
    const auto line = std::find_if(page.items.begin(), page.items.end(),
                                   [](const DrawItem& i) { return i.kind == DrawKind::Line; });
    EXPECT_NEAR(line->line.y2(), grown, 1e-9);
}

// Both rows have the same Desc and Address that do not fit, yet each object is named once in the
// warnings, which come in the order of the objects in the layout.
TEST(Report, WhatDoesNotFitOrIsNotInstalledIsReportedOnceNamingTheObject)
{
    auto report = reportOf(R"(layout 1
margins 0 0 0 0
font "AngsanaUPC" 14
section Details height=20
  field Desc 0 0 20 8
  field Amount 30 0 12 8 number
  text Fits 50 0 40 8 "ok"
  charbox TaxId 0 10 30 6 cells=5 source=tax
  text Missing 50 10 40 8 font="Font Nobody Has" "ฟอนต์"
  text Sarabun 50 20 40 8 font="TH SarabunIT๙" "สารบรรณ"
  field Address 100 0 30 9 wrap source=addr
  field Grows 100 10 30 9 wrap cangrow source=addr
)");
    const QString address = QStringLiteral("99/1 ถนนพหลโยธิน แขวงจตุจักร เขตจตุจักร กรุงเทพมหานคร 10900 โทร 02-123-4567");
    report->SetDataSource(rows({"Desc", "Amount", "tax", "addr"},
                               {{"รายการสินค้าที่ยาวเกินช่อง", 123456789.5, "0105556012345", address},
                                {"รายการสินค้าที่ยาวเกินช่อง", 1.0, "12", address}}));
    const QStringList warnings = report->warnings();
    // Nothing is said of Fits, Sarabun or Grows, and the second row's small amount and
    // two-character tax value fit as they are.
    ASSERT_EQ(warnings.size(), 5) << qPrintable(warnings.join(QLatin1Char('\n')));
    EXPECT_TRUE(warnings[0].startsWith(QStringLiteral("The text of \"Desc\" is cut at its box"))) << qPrintable(warnings[0]);
    EXPECT_TRUE(warnings[1].startsWith(QStringLiteral("The amount \"Amount\" (\"123,456,789.50\") is shrunk"))) << qPrintable(warnings[1]);
    // Five cells keep "01055"; the message gives both the whole value and the eight characters
    // lost.
    EXPECT_EQ(warnings[2], QStringLiteral("\"TaxId\" has 13 characters for its 5 cells: \"0105556012345\" loses \"56012345\""));
    EXPECT_EQ(warnings[3], QStringLiteral("The font \"Font Nobody Has\" is not installed: it prints in Loma at the size given"));
    // A wrapped box too low for its lines loses them at its foot; one that grows does not.
    EXPECT_TRUE(warnings[4].startsWith(QStringLiteral("The text of \"Address\" is cut at its box")))
        << qPrintable(warnings[4]);
    EXPECT_TRUE(warnings[4].endsWith(QStringLiteral("of 9.00 mm in height"))) << qPrintable(warnings[4]);

    // The amount keeps every digit, in a smaller size that fits its box.
    const Page& page = report->page(0);
    const auto amount = find(page, QStringLiteral("123,456,789.50"));
    ASSERT_TRUE(amount);
    // An amount is made smaller instead of cut, since a number with digits missing would read as
    // another number. A plain text, such as Desc, keeps its size and is clipped.
    EXPECT_FALSE(amount->clip);
    EXPECT_LT(amount->font.size, 14);
    EXPECT_LE(TextMetrics::width(amount->font, amount->text), 12);
    EXPECT_TRUE(find(page, QStringLiteral("รายการสินค้าที่ยาวเกินช่อง"))->clip);
}

// Each char box tries another rule for sharing out characters among cells. The second row is Null
// nearly throughout, so it must add neither characters nor a tick.
TEST(Report, CharBoxesAndTicksFromFields)
{
    auto report = reportOf(R"(layout 1
margins 0 0 0 0
section Details height=20
  charbox TaxId 0 0 71 6 groups=1-4-5-2-1 dash source=vat_id
  charbox Amount 0 7 25 6 cells=5 align=right source=amount
  charbox Branch 30 7 20 6 cells=4 blanks=skip source=branch
  charbox Name 60 7 20 6 cells=3 source=name
  tick PicP3 70 0 4 4 source=P3
)");
    report->SetDataSource(rows({"vat_id", "amount", "branch", "name", "P3"},
                               {{"0105556012345", "789", "0    0    1    2", "ก้ข", "1"},
                                {vb::Null, vb::Null, vb::Null, vb::Null, "0"}}));
    const Page& page = report->page(0);
    const QStringList shown = texts(page);
    EXPECT_EQ(shown.mid(0, 13).join(QString()), QStringLiteral("0105556012345"));
    // 13 cells and four gaps of 1.5 mm in 71 mm: cells of 5 mm.
    EXPECT_NEAR(find(page, QStringLiteral("1"))->rect.width(), 5, 1e-9);
    EXPECT_EQ(shown.mid(13, 3), (QStringList{"7", "8", "9"}));
    // blanks=skip drops the spaces between the digits, so the four digits take the four cells;
    // counted as characters they would run out of the box.
    EXPECT_EQ(shown.mid(16, 4), (QStringList{"0", "0", "1", "2"}));
    EXPECT_EQ(shown.mid(20, 2), (QStringList{"ก้", "ข"}));  // a consonant keeps its mark
    const auto nine = find(page, QStringLiteral("9"));
    EXPECT_NEAR(nine->rect.right(), 25, 1e-9);  // aligned right: the last cell
    EXPECT_EQ(count(page, DrawKind::Tick), 1);   // only the row whose P3 is "1"
}

// An amount in a form's digit cells: its digits one a cell, the last in the
// last cell, its thousands separators left out; it prints whole while the
// cells hold its digits. Kept, the separators take cells of their own.
TEST(Report, AnAmountStandsOneDigitACellWithoutItsSeparators)
{
    auto report = reportOf(R"(layout 1
margins 0 0 0 0
section Details height=20
  charbox Baht 0 0 40 6 cells=10 commas=skip align=right
  charbox Kept 0 10 40 6 cells=10 align=right
)");
    report->SetText(QStringLiteral("Baht"), QStringLiteral("12,345,678"));
    report->SetText(QStringLiteral("Kept"), QStringLiteral("1,234"));
    const Page& page = report->page(0);
    // Baht shows eight digits without commas, while Kept gives its comma a cell of its own.
    EXPECT_EQ(texts(page), (QStringList{"1", "2", "3", "4", "5", "6", "7", "8", "1", ",", "2", "3", "4"}));
    const auto first = find(page, QStringLiteral("1"));
    ASSERT_TRUE(first);
    EXPECT_NEAR(first->rect.left(), 8, 1e-9) << "the third of ten cells of 4 mm";
    // printsWhole() answers for a value handed to it, not for the text set above. Baht counts
    // digits only: ten fit its ten cells, eleven do not. Kept counts the commas too, so
    // "99,999,999" fills its ten cells and "999,999,999" needs eleven.
    EXPECT_TRUE(report->printsWhole(QStringLiteral("Baht"), QStringLiteral("9,999,999,999")));
    EXPECT_FALSE(report->printsWhole(QStringLiteral("Baht"), QStringLiteral("10,000,000,000")));
    EXPECT_FALSE(report->printsWhole(QStringLiteral("Kept"), QStringLiteral("999,999,999")));
    EXPECT_TRUE(report->printsWhole(QStringLiteral("Kept"), QStringLiteral("99,999,999")));
}

}  // namespace

namespace {

// A form with a cell for the baht and one for the satang: one amount, its
// whole units ending before the satang cell and its hundredths in it, both
// from the amount rounded to hundredths; hiding the object hides both.
TEST(Report, AmountsStandInTheirWholeAndHundredthsCells)
{
    // cents=8 takes the last 8 mm of the 48 mm box, so the hundredths stand from 40 to 48.
    const char* layout = R"(layout 1
margins 0 0 0 0
section Details height=10
  field Item 0 0 48 8 source=amount cents=8 align=right
)";
    const struct {
        vb::Variant amount;
        QString whole;
        QString cents;
    } cases[] = {
        {vb::Variant(vb::Currency::fromScaled(99999999900)), "9,999,999", "99"},
        {vb::Variant(1234.5), "1,234", "50"},
        {vb::Variant(0.995), "1", "00"},
        {vb::Variant(0.0), "0", "00"},
        {vb::Variant(-12.34), "-12", "34"},
        {vb::Variant(QStringLiteral("1,234.56")), "1,234", "56"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.whole.toStdString() + "." + c.cents.toStdString());
        auto report = reportOf(layout);
        report->SetDataSource(rows({"amount"}, {{c.amount}}));
        const Page& page = report->page(0);
        EXPECT_EQ(texts(page), (QStringList{c.whole, c.cents}));
        const auto whole = find(page, c.whole);
        const auto cents = find(page, c.cents);
        ASSERT_TRUE(whole && cents);
        // The whole part ends at 39, a millimetre short of the hundredths cell, so the two numbers
        // do not touch.
        EXPECT_NEAR(whole->rect.right(), 39, 1e-9);
        EXPECT_NEAR(cents->rect.left(), 40, 1e-9);
        EXPECT_NEAR(cents->rect.right(), 48, 1e-9);
        EXPECT_TRUE(report->warnings().isEmpty()) << report->warnings().join(u'\n').toStdString();
    }

    auto report = reportOf(layout);
    report->SetDataSource(rows({"amount"}, {{vb::Null}}));
    // Null leaves both cells blank, unlike an amount of 0.0, which prints 0 and 00.
    EXPECT_TRUE(texts(report->page(0)).isEmpty()) << "Null prints nothing";

    report = reportOf(layout);
    report->SetDataSource(rows({"amount"}, {{vb::Variant(5.0)}}));
    report->setSuppress(QStringLiteral("Item"), true);
    EXPECT_TRUE(texts(report->page(0)).isEmpty()) << "hidden, both cells are empty";

    // A hundredths cell without width is refused as soon as the report is built, before there is
    // any data.
    EXPECT_THROW(reportOf(R"(layout 1
section Details height=10
  field Item 0 0 40 8 source=amount cents=0
)"),
                 vb::Error);
}

}  // namespace
