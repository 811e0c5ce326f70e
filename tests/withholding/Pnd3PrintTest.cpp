// Printing a PND3 return: the cover filled by name, the attachment pages
// bound, both in new viewer windows; a certificate of more income lines
// than a slot holds goes on in the next slots; a layout that cannot be
// used opens no viewer.

#include "Pnd3TestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/globals/sysGlobal.h"
#include "platform/ado/Recordset.h"
#include "platform/os/Files.h"
#include "platform/reports/Report.h"
#include "withholding/pnd3data/Pnd3Pages.h"

#include <QDir>
#include <QFile>

using namespace pnd3test;

namespace {

// A cover layout holding every object of the PND3 cover table (texts
// showing "-", pictures hidden) but those left out, and a pages layout.
void writeLayouts(const QString& folder, const QStringList& leaveOut = {})
{
    // The names come from the cover table itself, so an object added to the table is in this
    // layout without a change here.
    QStringList texts;
    QStringList pictures;
    for (const returns::CoverEntry& e : pnd3CoverTable()) {
        // A rule that draws a picture has to be listed here; the objects of one left out would be
        // written to the layout as texts.
        const bool picture = e.rule == returns::CoverRule::PictureIfFlag || e.rule == returns::CoverRule::PictureByNumber ||
                             e.rule == returns::CoverRule::PictureIfPositive;
        // An entry names either a list of objects or a single one, and the list wins when it is
        // not empty.
        QStringList names = e.objects.isEmpty() ? QStringList{e.object} : e.objects;
        for (const QString& name : names)
            (picture ? pictures : texts) << name;
    }
    QString cover = QStringLiteral("layout 1\npage A4 portrait\nmargins 0\nsection PageHeader height=200\n");
    double y = 0;
    for (const QString& name : texts) {
        // y moves on for a name left out as well, so the remaining objects stand where they would
        // in the full layout.
        if (!leaveOut.contains(name))
            cover += QStringLiteral("text %1 0 %2 100 4 \"-\"\n").arg(name).arg(y);
        y += 0.5;
    }
    for (const QString& name : pictures) {
        if (!leaveOut.contains(name))
            cover += QStringLiteral("tick %1 110 %2 3 3 mark=check suppress\n").arg(name).arg(y);
        y += 0.5;
    }
    QDir(folder).mkpath(QStringLiteral("Report"));
    // ASSERT_TRUE returns from this lambda alone, so after a file that cannot be opened
    // writeLayouts still goes on to the next. Truncate lets a later call replace the layouts of an
    // earlier one in the same folder.
    const auto write = [&](const QString& name, const QString& text) {
        QFile f(QDir(folder).filePath(QStringLiteral("Report/") + name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    };
    write(QStringLiteral("reportpnd3head.rpt"), cover);
    // The name blanks of slot 1 lie at 0, 10 and are 50 x 5, each further slot 10 lower. The print
    // test finds the drawn name by that rectangle, so the two must change together.
    write(QStringLiteral("reportpnd3detail.rpt"),
          QStringLiteral("layout 1\npage A4 landscape\nmargins 0\nsection Details name=Section3 height=150\n"
                         "  field pthname1 0 0 100 5\n"
                         "  repeat j=1..6 dy=10\n"
                         "    text PayeeName{j} 0 10 50 5\n"
                         "    text PayeeSurname{j} 60 10 50 5\n"
                         "  end\n"));
}

// Works on each engine with seven certificates that need eight slots: a slot holds three income
// lines, so the first certificate, with four, takes two. Six slots make a page, which puts two
// payees on the second. The incomes come to 3,600 + 6 x 100 = 4,200 and the taxes to 108 + 6 x 3 =
// 126.
struct Pnd3Print : EnginePnd3Fixture {
    // Seven certificates, the first of four income lines; a return
    // ticking them all, saved.
    void saveSeven(frmPND3& w)
    {
        store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
               {{"TYPE1", "1000", "30"}, {"TYPE2", "2000", "60"}, {"TYPE3", "500", "15"}, {"TYPE5_3", "100", "3"}}});
        for (int n = 2; n <= 7; ++n)
            store({QStringLiteral("1"), QString::number(n), QStringLiteral("นาย %1").arg(n), {{"TYPE1", "100", "3"}}});
        addReturn(w);
        w.SelectAll.Click();
        // Queued ahead of the click on Save, which raises the prompt it answers.
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        // Drops the prompts of saving, so that a test which looks at the messages after Print sees
        // those of printing alone. It is not reached if the assertion above fails, as that leaves
        // this helper but not the test calling it.
        msgs.clear();
    }
};

}  // namespace

TEST_P(Pnd3Print, OpensTheFilledCoverAndThePagesInFront)
{
    // The layouts must be in the database's folder before Print is clicked.
    writeLayouts(db->folder());
    frmPND3& w = pnd3();
    saveSeven(w);
    certtest::click(w, QStringLiteral("Print"));
    EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
    // In the order they were shown: the pages last, in front.
    const std::vector<ReportViewerWindow*> shown = viewers();
    // Has to stop the test, not just note a failure, because the next lines index both windows.
    ASSERT_EQ(shown.size(), 2u);
    ReportViewerWindow& cover = *shown[0];
    ReportViewerWindow& pages = *shown[1];
    EXPECT_EQ(cover.Name(), QStringLiteral("frmPrintPND3Head"));
    EXPECT_EQ(pages.Name(), QStringLiteral("frmPrintPND3Detail"));
    EXPECT_TRUE(cover.Visible());
    EXPECT_TRUE(pages.Visible());
    reports::Report& r = cover.Report();
    // "-" marks what the cover left alone: the second address part, and the first box of the
    // ten-character id, as this company's id has thirteen.
    struct Case {
        const char* object;
        QString text;
    } cases[] = {
        {"TextPuharkName", QStringLiteral("บริษัท ผู้จ่าย จำกัด")},
        {"TextBranch", QStringLiteral("0    0    0    1    2")},
        {"TextAddr1", QStringLiteral("อาคาร ก")},
        {"TextAddr2", QStringLiteral("-")},
        {"TextP1", QStringLiteral("1")},
        {"TextP5", QStringLiteral("0")},
        {"TextVatId1301", QStringLiteral("0")},
        {"TextVatId1313", QStringLiteral("7")},
        {"Text15", QStringLiteral("-")},
        {"TextAmount", QStringLiteral("4,200")},
        {"TextAmount2", QStringLiteral("00")},
        {"TextHarkvi", QStringLiteral("126")},
        {"TextTotal", QStringLiteral("126")},
        // 1/1's fourth line is an entry of its own.
        {"TextRecCount", QStringLiteral("8")},
        {"TextPages", QStringLiteral("2")},
        {"TextYear", thisYear()},
        {"TextPayName", QStringLiteral("นาง ผู้ลงนาม")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.object);
        EXPECT_EQ(r.text(QString::fromLatin1(c.object)), c.text);
    }
    EXPECT_FALSE(r.isSuppressed(QStringLiteral("PicNormal")));
    EXPECT_FALSE(r.isSuppressed(QStringLiteral("PicMT3")));
    EXPECT_TRUE(r.isSuppressed(QStringLiteral("PicAddi")));
    EXPECT_FALSE(r.isSuppressed(QStringLiteral("PicAttached"))) << "two attachment pages go with the cover";
    EXPECT_FALSE(r.isSuppressed(QStringLiteral("PicM%1").arg(thisMonth())));
    // The pages: two, the last two payees on the second.
    ASSERT_TRUE(pages.rs);
    ado::Recordset& rs = *pages.rs;
    EXPECT_EQ(rs.RecordCount(), 2);
    // Puts the recordset on a known row before reading, whichever one the report left it on.
    rs.MoveFirst();
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("pthname1"))), QStringLiteral("นาย ก"));
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("branch_id"))), QStringLiteral("00012"));
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("pthcardid1"))), QStringLiteral("3100100000001"));
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("pthname2"))), QStringLiteral("นาย ก")) << "1/1's fourth line";
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("typeamount21"))), QStringLiteral("100"));
    // Page 1 holds the two slots of 1/1, 3,600 in all, and certificates 2 to 5 at 100 each. The
    // sum is the page's own, not the 4,200 of the whole return.
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("typeamountsum"))), QStringLiteral("4000")) << "1/1 and four payees";
    rs.MoveNext();
    // The numbering runs on over the pages: slot 1 of page 2 is the seventh entry, certificate 6,
    // and certificate 7 stands in slot 2. Slot 3 has no payee, so its name is Null.
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("gid1"))), QStringLiteral("7"));
    EXPECT_EQ(vb::TextOf(rs.value(QStringLiteral("pthname2"))), QStringLiteral("นาย 7"));
    EXPECT_TRUE(rs.value(QStringLiteral("pthname3")).isNull());
    // The pages' hook puts each payee's name in the name blanks as the page is laid out.
    QStringList named;  // the texts of the first name blank, page by page
    for (int page = 0; page < pages.Report().pageCount(); ++page) {
        for (const reports::DrawItem& item : pages.Report().page(page).items) {
            // Matching the centre of the drawn text, not its whole rectangle, allows for a text
            // drawn a little larger or smaller than its blank.
            if (item.kind == reports::DrawKind::Text && QRectF(0, 10, 50, 5).contains(item.rect.center()))
                named << item.text;
        }
    }
    EXPECT_EQ(named, (QStringList{QStringLiteral("นาย ก"), QStringLiteral("นาย 6")}));
    // Printing again opens a second pair; the first stays.
    msgs.clear();
    // The return has not been changed in between, and printing must not reuse or close the windows
    // already open.
    certtest::click(w, QStringLiteral("Print"));
    EXPECT_EQ(viewers().size(), 4u);
    // The return is as it was.
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(w.txtFieldData(frmPND3::BoxIncomeTotal).Text(), QStringLiteral("4,200.00"));
}

TEST_P(Pnd3Print, ALayoutThatCannotBeUsedOpensNoViewer)
{
    // Each case has its own way of spoiling the layouts and the name that the one message must
    // contain, so the user learns which file or object is at fault.
    struct Case {
        const char* name;
        std::function<void(const QString& folder)> prepare;
        const char* named;
    } cases[] = {
        {"no cover file", [](const QString& folder) {
             writeLayouts(folder);
             QFile::remove(QDir(folder).filePath(QStringLiteral("Report/reportpnd3head.rpt")));
         },
         "reportpnd3head.rpt"},
        {"no pages file", [](const QString& folder) {
             writeLayouts(folder);
             QFile::remove(QDir(folder).filePath(QStringLiteral("Report/reportpnd3detail.rpt")));
         },
         "reportpnd3detail.rpt"},
        {"a cover without its page count", [](const QString& folder) {
             writeLayouts(folder, {QStringLiteral("TextPages")});
         },
         "TextPages"},
    };
    frmPND3& w = pnd3();
    // One saved return serves all the cases, since a failed print leaves it in Browse mode, as the
    // end of the loop checks.
    saveSeven(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Writes both layouts afresh before spoiling one, which undoes what the case before took
        // away.
        c.prepare(db->folder());
        msgs.clear();
        certtest::click(w, QStringLiteral("Print"));
        forms::FormRegistry::instance().collect();
        EXPECT_TRUE(viewers().empty());
        // One message exactly, which is why the list is cleared before each click. It also has to
        // stop the test when there is none, as last() is read next.
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.contains(QString::fromLatin1(c.named))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    }
}

// A return of certificates of one to seven income lines, on one engine.
struct Pnd3LongCertificates : Pnd3Fixture {};

// Slots for the six ticked certificates: 1 + 2 + 1 + 1 + 3 + 1 = 9, which is six on page 1 and
// three on page 2. The window's totals, the cover's counts, the page rows and the file rows are
// compared in one call, so they have to tell of the same nine entries in the same order.
TEST_F(Pnd3LongCertificates, FurtherLinesGoOnInTheNextSlotsAndThePagesCoverAndFileAgree)
{
    writeLayouts(db->folder());
    // Gives each payee a card id of its own; the file rows compared below name the payee by that
    // alone.
    const auto payee = [](const char* cardId) {
        return std::map<QString, const char*>{{QStringLiteral("PUTUKHARK_CARDID"), cardId}};
    };
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "10,000.00", "300.00"}},
           payee("3100100000001")});
    // Four lines, one more than a slot holds, with a fourth as large as the first. Losing it or
    // counting it twice would change the totals by 1,234,567.89.
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("นาย ข"),
           {{"TYPE1", "1,234,567.89", "37,037.04"},
            {"TYPE2", "345,678.90", "10,370.37"},
            {"TYPE3", "3,087.03", "92.61"},
            {"TYPE5_3", "1,234,567.89", "37,037.04"}},
           payee("3100100000002")});
    // Not ticked: none of its four lines goes anywhere.
    store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("นาย ค"),
           {{"TYPE1", "1,000.00", "30.00"}, {"TYPE2", "1,000.00", "30.00"}, {"TYPE3", "1,000.00", "30.00"},
            {"TYPE5_3", "1,000.00", "30.00"}},
           payee("3100100000003")});
    store({QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("นาย ง"), {{"TYPE1", "500.50", "15.02"}},
           payee("3100100000004")});
    // Exactly three lines: the slot is full, and no empty one may follow it.
    store({QStringLiteral("1"), QStringLiteral("5"), QStringLiteral("นาย จ"),
           {{"TYPE1", "100.00", "3.00"}, {"TYPE2", "200.00", "6.00"}, {"TYPE3", "300.00", "9.00"}},
           payee("3100100000005")});
    // Seven lines from the last slot of the first page.
    store({QStringLiteral("1"), QStringLiteral("6"), QStringLiteral("นาย ฉ"),
           {{"TYPE1", "1,000.00", "30.00"},
            {"TYPE2", "2,000.00", "60.00"},
            {"TYPE3", "3,000.00", "90.00"},
            {"TYPE4_1", "4,000.00", "120.00"},
            {"TYPE5_2", "5,000.00", "150.00"},
            {"TYPE5_3", "6,000.00", "180.00"},
            {"TYPE5_4", "7,000.00", "210.00"}},
           payee("3100100000006")});
    // Less than one baht, after the long certificate: it must get the slot right behind the
    // seventh line of 1/6 and still count in the total.
    store({QStringLiteral("1"), QStringLiteral("7"), QStringLiteral("นาย ช"), {{"TYPE1", "0.75", "0.02"}},
           payee("3100100000007")});
    frmPND3& w = pnd3();
    // Income: 10,000.00 + 2,817,901.71 + 500.50 + 600.00 + 28,000.00 + 0.75 = 2,857,002.96. A page
    // row reads page and slot, running number, name, card id, address and number of lines. The
    // seven lines of 1/6 come as 3 + 3 + 1, in slot 6 of page 1 and slots 1 and 2 of page 2, with
    // name, card id and address repeated each time.
    expectHandedOut(w, {"1/1", "1/2", "1/4", "1/5", "1/6", "1/7"}, 12,
                    {"2,857,002.96 / 85,710.10",
                     "9",
                     "2",
                     {
                         "1.1 1 นาย ก 3100100000001 ที่อยู่ นาย ก 1",
                         "1.2 2 นาย ข 3100100000002 ที่อยู่ นาย ข 3",
                         "1.3 3 นาย ข 3100100000002 ที่อยู่ นาย ข 1",
                         "1.4 4 นาย ง 3100100000004 ที่อยู่ นาย ง 1",
                         "1.5 5 นาย จ 3100100000005 ที่อยู่ นาย จ 3",
                         "1.6 6 นาย ฉ 3100100000006 ที่อยู่ นาย ฉ 3",
                         "2.1 7 นาย ฉ 3100100000006 ที่อยู่ นาย ฉ 3",
                         "2.2 8 นาย ฉ 3100100000006 ที่อยู่ นาย ฉ 1",
                         "2.3 9 นาย ช 3100100000007 ที่อยู่ นาย ช 1",
                     },
                     {
                         "3100100000001 1",
                         "3100100000002 3",
                         "3100100000002 1",
                         "3100100000004 1",
                         "3100100000005 3",
                         "3100100000006 3",
                         "3100100000006 3",
                         "3100100000006 1",
                         "3100100000007 1",
                     }});
    // The fourth line of 1/2 opens slot 3 of page 1.
    ASSERT_FALSE(viewers().empty());
    // The pages are shown after the cover, so the last viewer is the one whose recordset holds
    // them.
    ado::Recordset& pages = *viewers().back()->rs;
    pages.MoveFirst();
    EXPECT_EQ(vb::TextOf(pages.value(QStringLiteral("typeamount31"))), QStringLiteral("1234567"));
    EXPECT_EQ(vb::TextOf(pages.value(QStringLiteral("typeamount31c"))), QStringLiteral("89"));
}

// Covers the tests written with TEST_P. Pnd3LongCertificates uses TEST_F and so runs once, on a
// single engine.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd3Print, bothEngines(), engineCaseName);
