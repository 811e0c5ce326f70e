// Printing and exporting a PND53 return through its window: one viewer
// with the cover first and one attachment page per row of seven payees,
// the cover alone when nothing is ticked, and the online-filing file of
// the ticked payees, refused whole for a value the file cannot carry; a
// certificate of more income lines than a slot holds goes on in the next
// slots, and cover, pages and file agree.

#include "Pnd3TestSupport.h"

#include "core/printing/ReportViewerWindow.h"
#include "core/values/Money.h"
#include "platform/ado/Recordset.h"
#include "platform/os/Files.h"
#include "platform/reports/Report.h"
#include "withholding/pnd53/frmPND53.h"

#include <QDir>
#include <QFile>

#include <algorithm>

using namespace pnd3test;

namespace {

// The layout is read from the source tree, so the tests print on the very file the program ships
// with and not on a copy made for them.
QString shippedLayout()
{
    return QDir(QStringLiteral(KESTROVA_SOURCE_DIR)).filePath(QStringLiteral("appdir/Report/reportpnd53.rpt"));
}

// The shipped layout, in the program folder `folder` where the program
// looks for it.
void putShippedLayout(const QString& folder)
{
    QDir(folder).mkpath(QStringLiteral("Report"));
    const QString target = QDir(folder).filePath(QStringLiteral("Report/reportpnd53.rpt"));
    // QFile::copy does not overwrite: with a file left at the target it would return false and the
    // assertion below would fail.
    QFile::remove(target);
    // A fatal failure here leaves this helper alone, not its caller; called from SetUp it still
    // keeps the test's body from running.
    ASSERT_TRUE(QFile::copy(shippedLayout(), target));
}

// Whether the printed cover draws a tick in its "ใบแนบ ภ.ง.ด.53" box.
bool pnd53AttachedBoxTicked(reports::Report& r)
{
    // The centre of a box 3.33 wide and high with its corner at 94.97, 114.28, so about 96.64,
    // 115.95. A tick counts when its rectangle covers that point, which leaves room for a slightly
    // different size or place.
    const QPointF box(94.97 + 3.33 / 2, 114.28 + 3.33 / 2);
    const auto& items = r.page(0).items;
    return std::any_of(items.begin(), items.end(), [&box](const reports::DrawItem& item) {
        return item.kind == reports::DrawKind::Tick && item.rect.contains(box);
    });
}

// Runs on each database engine and puts the shipped layout where the window's print looks for it.
struct Pnd53Print : EnginePnd3Fixture {
    void SetUp() override
    {
        // First, because it sets up the database whose folder the layout is copied into.
        EnginePnd3Fixture::SetUp();
        putShippedLayout(db->folder());
    }

    frmPND53& pnd53() { return shownWindow<frmPND53>(); }

    // Juristic payees "บริษัท n จำกัด" with a 10-character tax id and one
    // income line each.
    static void storeCompanies(int count)
    {
        // P3 at "0" and P53 at "1" put the certificate among those of this return. The identity
        // number is emptied so that the tax id of 10 characters is the payee's identifier.
        for (int n = 1; n <= count; ++n) {
            store({QStringLiteral("1"), QString::number(n), QStringLiteral("บริษัท %1 จำกัด").arg(n),
                   {{"TYPE1", "1000", "30"}},
                   {{QStringLiteral("P3"), "0"},
                    {QStringLiteral("P53"), "1"},
                    {QStringLiteral("PUTUKHARK_CARDID"), ""},
                    {QStringLiteral("PUTUKHARK_VATID"), "0105550000"}}});
        }
    }
};

}  // namespace

// The certificates are stored once and stay through the cases; the return and its links are
// written anew for each count. Ticks come from the stored links and not from clicks, so this also
// covers a return opened from the database.
TEST_P(Pnd53Print, OneViewerShowsTheCoverThenAPagePerSevenPayees)
{
    storeCompanies(14);
    struct Case {
        int ticked;
        int pages;
    } cases[] = {{0, 0}, {7, 1}, {8, 2}, {14, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ticked);
        forget();
        // Links go with the return: ones left from an earlier case would tick rows the new return,
        // again with ID 1, does not hold.
        run(QStringLiteral("DELETE FROM PND53"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        // A stored return under section 65 quater, linking the first
        // certificates, with their totals.
        const QString income = Money::fromWhole(1000 * c.ticked).format();
        // Each certificate has one line of 1,000 with 30 tax, so 8 ticked make 8,000 and 240.
        const QString tax = Money::fromWhole(30 * c.ticked).format();
        // Of the three sections MT65 alone is '1', which is why its mark shows on the cover below
        // and the other two are suppressed.
        run(QStringLiteral("INSERT INTO PND53 (ID, PND_MONTH, PND_YEAR, PUHARK, PUHARK_BRANCH, PUHARK_VATID, "
                           "PRINT_DATE, MT3, MT65, MT69, TYPE1, TYPE2, NORMAL, DOTRAN, INCOME_TOTAL, VAT_TOTAL, "
                           "MONEY_OTHER, VAT_OTHER_TOTAL, PAY_NAME) VALUES ('1', ?, ?, 'บริษัท ผู้จ่าย จำกัด', '12', "
                           "'0105551234567', ?, '0', '1', '0', '1', '0', '1', '0', ?, ?, '0.00', ?, "
                           "'นาง ผู้ลงนาม')"),
            {QString::number(thisMonth()), thisYear(), thisMonthDate(), income, tax, tax});
        // Ticks the first certificates by their ID, which works as long as storeCompanies numbers
        // them from 1 up; the count of ticked rows checked below would show it if not.
        run(QStringLiteral("INSERT INTO PND_DETAIL (PND_TYPE, PND_ID, BIHARKNATIJAI_ID) SELECT 'PND53', 1, ID FROM "
                           "BIHARKNATIJAI WHERE ID <= ?"),
            {c.ticked});
        frmPND53& w = pnd53();
        ASSERT_EQ(w.CountTickedRows(), c.ticked);
        certtest::click(w, QStringLiteral("Print"));
        const std::vector<ReportViewerWindow*> shown = viewers();
        ASSERT_EQ(shown.size(), 1u);
        ReportViewerWindow& viewer = *shown[0];
        EXPECT_EQ(viewer.Name(), QStringLiteral("frmPrintPND53"));
        EXPECT_EQ(viewer.Caption(), QStringLiteral("พิมพ์ใบ ภ.ง.ด 53 รายเดือน"));
        EXPECT_TRUE(viewer.Visible());
        reports::Report& r = viewer.Report();
        // Certificates and pages are counted apart: with 8 ticked the cover says 8 payees on 2
        // pages.
        EXPECT_EQ(r.text(QStringLiteral("TextRecCount")), QString::number(c.ticked));
        EXPECT_EQ(r.text(QStringLiteral("TextPages")), QString::number(c.pages));
        EXPECT_EQ(r.text(QStringLiteral("TextBranch")), QStringLiteral("12")) << "the branch as typed";
        EXPECT_EQ(r.text(QStringLiteral("TextPuharkName")), QStringLiteral("บริษัท ผู้จ่าย จำกัด"));
        EXPECT_TRUE(r.isSuppressed(QStringLiteral("PicMT3")));
        EXPECT_FALSE(r.isSuppressed(QStringLiteral("PicMT65")));
        EXPECT_TRUE(r.isSuppressed(QStringLiteral("PicMT69")));
        EXPECT_FALSE(r.isSuppressed(QStringLiteral("PicM%1").arg(thisMonth())));
        // The "ใบแนบ ภ.ง.ด.53" box is ticked with the count of the pages going with it.
        EXPECT_EQ(r.isSuppressed(QStringLiteral("PicAttached")), c.pages == 0);
        // Looks at what is drawn as well as at the flag: a picture not suppressed could still be
        // missing from the page or stand beside its box.
        EXPECT_EQ(pnd53AttachedBoxTicked(r), c.pages > 0);
        // Present even when nothing is ticked, then with no rows; it has to be there before the
        // count is read through it.
        ASSERT_TRUE(viewer.rs);
        EXPECT_EQ(viewer.rs->RecordCount(), c.pages);
        // The cover first, then the pages: the cover alone with none ticked.
        ASSERT_EQ(r.pageCount(), 1 + c.pages);
        EXPECT_FALSE(r.page(0).landscape) << "the cover is portrait";
        for (int page = 1; page <= c.pages; ++page)
            EXPECT_TRUE(r.page(page).landscape) << "page " << page << " is landscape";
        // The return is as it was.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        // Comes last, since w, viewer and r refer to windows of this case, and leaves none of them
        // to be counted as the next case's viewer.
        forms::FormRegistry::instance().clear();
    }
}

// The total in words is compared with a second copy of the layout opened on its own, so the test
// holds whatever text the layout carries there.
TEST_P(Pnd53Print, TheThaiWordsTotalKeepsTheLayoutsText)
{
    storeCompanies(1);
    auto fresh = reports::Report::open(shippedLayout());
    frmPND53& w = pnd53();
    addReturn(w);
    tick(w, QStringLiteral("1/1"));
    // Called directly on a return that is being added and was not saved, unlike the test above,
    // which prints a stored one through the button.
    w.printReturn();
    ASSERT_EQ(viewers().size(), 1u);
    EXPECT_EQ(viewers()[0]->Report().text(QStringLiteral("TextTotalThai")), fresh->text(QStringLiteral("TextTotalThai")));
    // The tax total of the single certificate, printed without decimals; it shows that the other
    // total fields were filled while the words were left alone.
    EXPECT_EQ(viewers()[0]->Report().text(QStringLiteral("TextHarkvi")), QStringLiteral("30"));
}

// Goes the whole way from ticking through saving to the file, then compares the lines field by
// field. Each line has the payee's identifiers, name and address, followed by three groups of six
// fields for the income lines; groups not used stay as empty quotes.
TEST_P(Pnd53Print, ExportWritesTheTickedPayeesAsTheFileExpects)
{
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    const std::map<QString, const char*> juristic = {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}};
    // Map insert keeps a key that is already there, so a value given by the caller wins over the
    // juristic defaults.
    auto with = [&juristic](std::map<QString, const char*> more) {
        more.insert(juristic.begin(), juristic.end());
        return more;
    };
    // The name's spaces at the ends go and those inside shrink to one. In the address the word for
    // building is dropped and the district mark starts the next field. The second income line has
    // rate and tax 0: the rate is written empty, the tax as .00 and the amount 0.5 as .50.
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("  บริษัท  ก้าวหน้า   จำกัด "),
           {{"TYPE1", "1000", "15", "1.5"}, {"TYPE5_3", "0.5", "0", "0"}},
           with({{QStringLiteral("PUTUKHARK_CARDID"), ""},
                 {QStringLiteral("PUTUKHARK_VATID"), "0105551111"},
                 {QStringLiteral("PUTUKHARK_ADDRESS"), "ร้าน 5 อาคารศูนย์การค้า สยาม อ. ศูนย์การค้า มาบุญครอง"}})});
    // An identity number of 13 characters goes to the first field and the second stays empty. The
    // short marks for lane and road are written out in full, and the rate 5 becomes 5.00, while
    // 1.5 above stays 1.5.
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("ห้างหุ้นส่วนจำกัด สยามค้า"),
           {{"TYPE1", "2500.75", "125.04", "5"}},
           with({{QStringLiteral("PUTUKHARK_CARDID"), "3100500123456"},
                 {QStringLiteral("PUTUKHARK_ADDRESS"), "99/1 ซ. 5 ถ. สุขุมวิท"}})});
    // Listed, not ticked.
    store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("บริษัท ค จำกัด"), {{"TYPE1", "100", "3"}},
           with({})});
    frmPND53& w = pnd53();
    EXPECT_TRUE(w.CommandExport.Visible());
    EXPECT_EQ(w.CommandExport.Caption(), QStringLiteral("สร้างเอกสารนำส่งภาษี online"));
    addReturn(w);
    tick(w, QStringLiteral("1/1"));
    tick(w, QStringLiteral("1/2"));
    // The answer is put in place before the click, as the question is asked while Save runs.
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    const QString path = userFile(QStringLiteral("pnd53.txt"));
    // Likewise set beforehand: the export asks for its file while the click is handled.
    dialogs->file(path);
    w.CommandExport.Click();
    ASSERT_TRUE(QFile::exists(path));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Counted in the raw bytes, because reading by lines, as done below, no longer tells how they
    // ended.
    EXPECT_EQ(bytes.count("\r\n"), 2) << "one line a payee, each ended by CR LF";
    // Keeps the first six characters, day and month with their separators, and puts this year's
    // four digits behind them.
    const QString date = thisMonthDate().left(6) + thisYear();
    // The income labels are read from the window's grid and not written out here: rows 1 and 2 are
    // the two lines of the first certificate, row 3 the one line of the second.
    const QStringList expected = {
        QStringLiteral("|\"\"|\"0105551111\"|\"บริษัท ก้าวหน้า จำกัด\"|\"ร้าน 5 ศูนย์การค้า สยาม\"|\"ศูนย์การค้า "
                       "มาบุญครอง\"|\"\"|\"\"|\"\"|\"\"|\"%1\"|\"%2\"|\"1.5\"|\"1000.00\"|\"15.00\"|\"1\"|\"%1\"|\"%3\"|\"\"|"
                       "\".50\"|\".00\"|\"1\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"")
            .arg(date, w.MSHFlexGrid1.TextMatrix(1, 4), w.MSHFlexGrid1.TextMatrix(2, 4)),
        QStringLiteral("|\"3100500123456\"|\"\"|\"ห้างหุ้นส่วนจำกัด สยามค้า\"|\"99/1 ซอย5 ถนนสุขุมวิท\"|\"\"|\"\"|\"\"|\"\"|"
                       "\"\"|\"%1\"|\"%2\"|\"5.00\"|\"2500.75\"|\"125.04\"|\"1\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|\"\"|"
                       "\"\"|\"\"|\"\"|\"\"")
            .arg(date, w.MSHFlexGrid1.TextMatrix(3, 4)),
    };
    // The file is in the Thai code page 874 and has to be decoded before it is compared; blank
    // lines are then dropped, the line ends having been counted above.
    QStringList lines = os::ReadLinesCp874(path);
    lines.removeAll(QString());
    EXPECT_EQ(lines, expected);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("สร้างเอกสารเรียบร้อย: "))) << msgs.last().prompt.toStdString();
    // Lower-case y hides the button.
    forget();
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'y'"));
    EXPECT_FALSE(pnd53().CommandExport.Visible());
}

// Fields stand in quotes and are parted by bars, so either character inside a value would break
// the line for its reader. The export writes no file at all in that case and tells which entry is
// at fault.
TEST_P(Pnd53Print, AQuoteOrABarInAFieldRefusesTheExportNamingThePayee)
{
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    struct Case {
        const char* name;
        const char* column;
        const char* value;
    } cases[] = {
        {"a quote in the name", "PUTUKHARK_NAME", "บริษัท \"ดี\" จำกัด"},
        {"a bar in the address", "PUTUKHARK_ADDRESS", "12|3 ถนนสุขุมวิท"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // Each case stores certificate 1/1 again, so the earlier one, its return and its links go
        // first.
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        run(QStringLiteral("DELETE FROM PND53"));
        run(QStringLiteral("DELETE FROM PND_DETAIL"));
        // The case's column replaces a value of the certificate: in the first case the name given
        // before it, in the second the address.
        store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("บริษัท ดี จำกัด"), {{"TYPE1", "100", "3"}},
               {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}, {QString::fromLatin1(c.column), c.value}}});
        frmPND53& w = pnd53();
        addReturn(w);
        tick(w, QStringLiteral("1/1"));
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        // Drops the messages of saving, so that the last one read below can only come from the
        // export.
        msgs.clear();
        const QString path = userFile(QStringLiteral("refused53.txt"));
        // A file left behind would make the check that none was written fail for the wrong reason.
        QFile::remove(path);
        dialogs->file(path);
        w.CommandExport.Click();
        EXPECT_FALSE(QFile::exists(path)) << "no partial file";
        ASSERT_FALSE(msgs.shown().empty());
        // The space after the 1 belongs to the check: without it entry 10 or 11 would match too.
        EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("สร้างเอกสารไม่สำเร็จ: รายการที่ 1 ")))
            << msgs.last().prompt.toStdString();
    }
}

// A return of certificates of one to seven income lines, on one engine.
struct Pnd53LongCertificates : Pnd3Fixture {
    // The base comes first here as well, as the layout goes into the folder of the database it
    // creates.
    void SetUp() override
    {
        Pnd3Fixture::SetUp();
        putShippedLayout(db->folder());
    }
};

// Adds up seven ticked certificates to 2,857,302.96 income and 85,723.10 tax, and asks cover,
// pages and file for the same figures and the same split into slots.
TEST_F(Pnd53LongCertificates, FurtherLinesGoOnInTheNextSlotsAndThePagesCoverAndFileAgree)
{
    const auto company = [](int n, std::vector<Line> lines) {
        // Pads the number to two digits: 7 gives 0105550007, ten characters, the length at which a
        // tax id is printed. The bytes are held in a local because store is handed a bare pointer
        // to them.
        const QByteArray vatId = QByteArray("01055500") + QByteArray::number(n).rightJustified(2, '0');
        store({QStringLiteral("1"), QString::number(n), QStringLiteral("บริษัท %1 จำกัด").arg(n), std::move(lines),
               {{QStringLiteral("P3"), "0"},
                {QStringLiteral("P53"), "1"},
                {QStringLiteral("PUTUKHARK_CARDID"), ""},
                {QStringLiteral("PUTUKHARK_VATID"), vatId.constData()}}});
    };
    company(1, {{"TYPE1", "10,000.00", "300.00"}});
    // Four lines, one more than a slot takes: the first three fill slot 2 and the fourth goes on
    // in slot 3.
    company(2, {{"TYPE1", "1,234,567.89", "37,037.04"},
                {"TYPE2", "345,678.90", "10,370.37"},
                {"TYPE3", "3,087.03", "92.61"},
                {"TYPE5_3", "1,234,567.89", "37,037.04"}});
    // Not ticked: none of its four lines goes anywhere.
    company(3, {{"TYPE1", "1,000.00", "30.00"}, {"TYPE2", "1,000.00", "30.00"}, {"TYPE3", "1,000.00", "30.00"},
                {"TYPE5_3", "1,000.00", "30.00"}});
    company(4, {{"TYPE1", "500.50", "15.02"}});
    company(5, {{"TYPE5_3", "600.00", "18.00"}});
    // Two lines still share one slot, so this payee is slot 6 and the next one starts in slot 7.
    company(6, {{"TYPE5_3", "100.00", "3.00"}, {"TYPE5_5", "200.00", "10.00"}});
    // Seven lines from the last slot of the first page.
    company(7, {{"TYPE1", "1,000.00", "30.00"},
                {"TYPE2", "2,000.00", "60.00"},
                {"TYPE3", "3,000.00", "90.00"},
                {"TYPE4_1", "4,000.00", "120.00"},
                {"TYPE5_2", "5,000.00", "150.00"},
                {"TYPE5_3", "6,000.00", "180.00"},
                {"TYPE5_4", "7,000.00", "210.00"}});
    company(8, {{"TYPE1", "0.75", "0.02"}});
    frmPND53& w = shownWindow<frmPND53>();
    // The 10 is the number of slots, not of the 7 ticked certificates: 1 + 2 + 1 + 1 + 1 + 3 + 1.
    // Each slot entry reads page.slot, running number, name, tax id, address and how many lines it
    // holds; the file has one line for each slot, so company 7 appears there three times with 3, 3
    // and 1 incomes.
    expectHandedOut(w, {"1/1", "1/2", "1/4", "1/5", "1/6", "1/7", "1/8"}, 10,
                    {"2,857,302.96 / 85,723.10",
                     "10",
                     "2",
                     {
                         "1.1 1 บริษัท 1 จำกัด 0105550001 ที่อยู่ บริษัท 1 จำกัด 1",
                         "1.2 2 บริษัท 2 จำกัด 0105550002 ที่อยู่ บริษัท 2 จำกัด 3",
                         "1.3 3 บริษัท 2 จำกัด 0105550002 ที่อยู่ บริษัท 2 จำกัด 1",
                         "1.4 4 บริษัท 4 จำกัด 0105550004 ที่อยู่ บริษัท 4 จำกัด 1",
                         "1.5 5 บริษัท 5 จำกัด 0105550005 ที่อยู่ บริษัท 5 จำกัด 1",
                         "1.6 6 บริษัท 6 จำกัด 0105550006 ที่อยู่ บริษัท 6 จำกัด 2",
                         "1.7 7 บริษัท 7 จำกัด 0105550007 ที่อยู่ บริษัท 7 จำกัด 3",
                         "2.1 8 บริษัท 7 จำกัด 0105550007 ที่อยู่ บริษัท 7 จำกัด 3",
                         "2.2 9 บริษัท 7 จำกัด 0105550007 ที่อยู่ บริษัท 7 จำกัด 1",
                         "2.3 10 บริษัท 8 จำกัด 0105550008 ที่อยู่ บริษัท 8 จำกัด 1",
                     },
                     {
                         "0105550001 1",
                         "0105550002 3",
                         "0105550002 1",
                         "0105550004 1",
                         "0105550005 1",
                         "0105550006 2",
                         "0105550007 3",
                         "0105550007 3",
                         "0105550007 1",
                         "0105550008 1",
                     }});
    // One viewer: the cover, then a page a row.
    ASSERT_EQ(viewers().size(), 1u);
    // The cover and two pages, as ten slots are seven on the first and three on the second.
    EXPECT_EQ(viewers()[0]->Report().pageCount(), 3);
}

// Without this the TEST_P cases above would not run; each runs once per engine, while the long
// certificates are a plain fixture and stay out of it.
INSTANTIATE_TEST_SUITE_P(Engines, Pnd53Print, bothEngines(), engineCaseName);
