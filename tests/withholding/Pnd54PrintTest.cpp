// The PND54 print: Print fills the shipped official form in a new report
// viewer from the record shown (the withholder, the section marks, the
// block of the section chosen, the signers and the filing date); a value
// the form cannot take, a missing layout or object opens no viewer and
// says which. Then a new user's first two returns, from Add to the form.

#include "Pnd54TestSupport.h"

#include "platform/reports/Report.h"

#include <QDir>
#include <QFile>

#include <functional>

using namespace pnd54test;

namespace {

// Stores a return straight into the PND54 table or enters one through the window, presses Print
// and reads the report back object by object. storeReturn supplies a complete record that a test
// bends with a few changed columns, and must run before the window is opened on it. print tells a
// new viewer from none by counting, and expectTexts and expectShown then compare the report's
// texts and marks. The refusal test works on the layout file itself, so it keeps a copy and puts
// it back after each case. The last test uses no stored record and follows two returns from entry
// to report.
struct Pnd54Print : Pnd54Fixture {
    // A section 70 record whose columns `changes` overrides.
    static void storeReturn(const QHash<QString, QString>& changes = {})
    {
        // Both sections carry a payee, a date and amounts though only TYPE1 is set, and
        // MT11_DETAIL has text though MT11 is not set. A form that printed details without looking
        // at the marks would therefore show in the tests.
        QHash<QString, QString> v = {
            {"ID", "7"}, {"PUHARK_NAME", "บริษัท สยามส่งออก จำกัด"}, {"TYPE1", "1"}, {"TYPE2", "0"},
            {"TYPE1_NAME", "Nordwind Consulting GmbH"}, {"TYPE1_ADDR1", "12"}, {"TYPE1_ADDR2", "Hafenstrasse"},
            {"TYPE1_ADDR3", "Hamburg"}, {"TYPE1_ADDR4", ""}, {"TYPE1_DATE", "05/01/2551"}, {"TYPE1_DOC", "FX-0815"},
            {"TYPE2_NAME", "Pacific Holdings Ltd"}, {"TYPE2_ADDR1", "8"}, {"TYPE2_DATE", "28/02/2551"},
            {"TYPE2_DOC", "FX-0901"}, {"MT8", "1"}, {"MT8_DETAIL", "ค่าบริการอื่น"}, {"MT11_DETAIL", "ค่าวิชาชีพ"},
            {"PAY_NAME1", "นายสมชาย ใจดี"}, {"PAY_POSITION1", "กรรมการผู้จัดการ"}, {"PAY_NAME2", "นางสาวสมหญิง"},
            {"PAY_POSITION2", "ผู้จัดการฝ่ายบัญชี"}, {"PRINT_DATE", "07/02/2551"}, {"INCOME_TOTAL1", "100,000.00"},
            {"TAX_TOTAL1", "15,000.00"}, {"MONEY_OTHER1", "0.00"}, {"GRAND_TOTAL1", "15,000.00"},
            {"PUHARK_VATID", "0105551234567"}, {"PUHARK_ADDR1", "อาคารสยาม"}, {"PUHARK_ADDR2", ""},
            {"PUHARK_ADDR4", "99/1"}, {"PUHARK_ADDR11", "10110"}, {"PUHARK_ADDR12", "02-555-0101"},
            {"INCOME_TOTAL2", "2,500.00"}, {"TAX_TOTAL2", "250.00"}, {"MONEY_OTHER2", "12.50"},
            {"GRAND_TOTAL2", "262.50"}, {"RATE1", "15"}, {"T1", "1"}, {"T2", "0"},
        };
        // insert replaces the value of a column already present and adds one that is not: MT7, for
        // example, is missing above and joins the INSERT only when a case names it.
        for (auto it = changes.begin(); it != changes.end(); ++it)
            v.insert(it.key(), it.value());
        QStringList columns, marks;
        std::vector<vb::Variant> values;
        // QHash has no fixed order, so names, marks and values are gathered in one pass; the nth
        // value then belongs to the nth column whatever the order.
        for (auto it = v.begin(); it != v.end(); ++it) {
            columns << it.key();
            marks << QStringLiteral("?");
            values.emplace_back(it.value());
        }
        run(QStringLiteral("INSERT INTO PND54 (%1) VALUES (%2)").arg(columns.join(','), marks.join(',')), values);
    }

    // Print pressed on the record shown; the viewer it opened, or null.
    ReportViewerWindow* print(frmPND54& w)
    {
        // Viewers from earlier prints may still be open, so the count before the click is what
        // shows that this click opened one.
        const size_t before = viewers().size();
        certtest::click(w, QStringLiteral("Print"));
        forms::FormRegistry::instance().collect();
        const std::vector<ReportViewerWindow*> now = viewers();
        // Exactly one more viewer counts as success, and the newest is taken from the end of the
        // list. No new viewer, or two at once, both give null.
        return now.size() == before + 1 ? now.back() : nullptr;
    }

    // The object's name goes into the failure message, since one call compares many texts.
    static void expectTexts(reports::Report& r, const std::vector<std::pair<const char*, QString>>& texts)
    {
        for (const auto& [object, text] : texts)
            EXPECT_EQ(r.text(QString::fromLatin1(object)), text) << object;
    }
    // A mark on the form is a picture that is either printed or suppressed, so a test lists both
    // the marks expected and those that must stay off.
    static void expectShown(reports::Report& r, const QStringList& shown, const QStringList& hidden)
    {
        for (const QString& p : shown)
            EXPECT_FALSE(r.isSuppressed(p)) << p.toStdString();
        for (const QString& p : hidden)
            EXPECT_TRUE(r.isSuppressed(p)) << p.toStdString();
    }
};

// The total 15,000.00 in Thai words, with the ending used when there are no satang.
const QString Thai15000 = QStringLiteral("***หนึ่งหมื่นห้าพันบาทถ้วน***");

}  // namespace

TEST_F(Pnd54Print, ASection70ReturnFillsTheFormInANewViewer)
{
    storeReturn();
    frmPND54& w = pnd54();
    ReportViewerWindow* viewer = print(w);
    ASSERT_NE(viewer, nullptr);
    EXPECT_EQ(viewer->Name(), QStringLiteral("frmPrintPND54"));
    EXPECT_EQ(viewer->Caption(), QStringLiteral("พิมพ์ใบ ภ.ง.ด 54"));
    EXPECT_EQ(viewer->row().layoutFile, QStringLiteral("reportpnd54.rpt"));
    EXPECT_EQ(viewer->CRViewer1.zoomLevel(), 100);
    EXPECT_FALSE(viewer->rs);
    reports::Report& r = viewer->Report();
    // The values are split over the form's objects. The 13-digit tax id 0105551234567 goes one
    // digit to an object, from Text15 with 0 to Text27 with 7, and the postcode 10110 likewise
    // from TextP1 to TextP5. 100,000.00 becomes "100,000" and "00". In 05/01/2551 the day loses
    // its leading zero but the month keeps it. TextMT11DETAIL stays empty because its type is not
    // marked, and the section 70 bis block stays empty though the record has values for it.
    expectTexts(r, {
        {"TextPuharkName", QStringLiteral("บริษัท สยามส่งออก จำกัด")},
        {"TextAddr1", QStringLiteral("อาคารสยาม")},
        {"TextAddr2", QString()},
        {"TextAddr4", QStringLiteral("99/1")},
        {"TextP1", QStringLiteral("1")},
        {"TextP5", QStringLiteral("0")},
        {"TextAddr12", QStringLiteral("02-555-0101")},
        {"Text15", QStringLiteral("0")},
        {"Text27", QStringLiteral("7")},
        {"TextMT8DETAIL", QStringLiteral("ค่าบริการอื่น")},
        {"TextMT11DETAIL", QString()},
        {"TextType1Name", QStringLiteral("Nordwind Consulting GmbH")},
        {"TextType1Addr3", QStringLiteral("Hamburg")},
        {"TextType1Addr4", QString()},
        {"TextType1Amount", QStringLiteral("100,000")},
        {"TextType1Amount2", QStringLiteral("00")},
        {"TextType1Harkvi", QStringLiteral("15,000")},
        {"TextType1Other", QStringLiteral("0")},
        {"TextType1Total", QStringLiteral("15,000")},
        {"TextType1TotalThai", Thai15000},
        {"TextType1Day", QStringLiteral("5")},
        {"TextType1Month", QStringLiteral("01")},
        {"TextType1Year", QStringLiteral("2551")},
        {"TextRate", QStringLiteral("15")},
        {"TextType1Doc", QStringLiteral("FX-0815")},
        {"TextType2Name", QString()},
        {"TextType2Amount", QString()},
        {"TextPayName1", QStringLiteral("นายสมชาย ใจดี")},
        {"TextPosition2", QStringLiteral("ผู้จัดการฝ่ายบัญชี")},
        {"TextPayDay", QStringLiteral("7")},
        {"TextPayMonth", QStringLiteral("02")},
        {"TextPayYear", QStringLiteral("2551")},
    });
    expectShown(r, {"PicType1", "PicMT8", "PicCase1"}, {"PicType2", "PicMT1", "PicMT11", "PicCase2"});
    // Printing again opens a second viewer; the first stays, the record
    // is as it was.
    ASSERT_NE(print(w), nullptr);
    EXPECT_EQ(viewers().size(), 2u);
    // Printing only reads: the window is still browsing and has asked or reported nothing.
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_TRUE(msgs.shown().empty());
}

TEST_F(Pnd54Print, ASection70BisReturnFillsItsOwnBlock)
{
    // Only the two section marks change, so the record still holds the whole of section 70, which
    // must now stay off the form.
    storeReturn({{"TYPE1", "0"}, {"TYPE2", "1"}});
    frmPND54& w = pnd54();
    ReportViewerWindow* viewer = print(w);
    ASSERT_NE(viewer, nullptr);
    reports::Report& r = viewer->Report();
    // Here the satang are not zero: 12.50 prints as "12" and "50", and 250.00 + 12.50 gives
    // 262.50, whose words name fifty satang. TextRate is empty although RATE1 is stored as 15,
    // because the rate belongs to the section 70 block.
    expectTexts(r, {
        {"TextType2Name", QStringLiteral("Pacific Holdings Ltd")},
        {"TextType2Addr1", QStringLiteral("8")},
        {"TextType2Amount", QStringLiteral("2,500")},
        {"TextType2Amount2", QStringLiteral("00")},
        {"TextType2Harkvi", QStringLiteral("250")},
        {"TextType2Other", QStringLiteral("12")},
        {"TextType2Other2", QStringLiteral("50")},
        {"TextType2Total", QStringLiteral("262")},
        {"TextType2Total2", QStringLiteral("50")},
        {"TextType2TotalThai", QStringLiteral("***สองร้อยหกสิบสองบาทห้าสิบสตางค์***")},
        {"TextType2Day", QStringLiteral("28")},
        {"TextType2Month", QStringLiteral("02")},
        {"TextType2Doc", QStringLiteral("FX-0901")},
        {"TextType1Name", QString()},
        {"TextRate", QString()},
        {"TextMT8DETAIL", QString()},
    });
    // MT8 is still 1 in the record; its mark is off because the income types belong to section 70.
    expectShown(r, {"PicType2"}, {"PicType1", "PicMT8", "PicCase1"});
}

TEST_F(Pnd54Print, TheFormTakesTheRecordsValuesByTheirRules)
{
    // Each case lists only the texts its change affects. A tax id of 10 characters fills Text15 to
    // Text24 and leaves Text25 empty, while 12 characters fill nothing. A short postcode fills its
    // cells from the left. The Christian year 2008 prints as 2008 + 543 = 2551. In the first case
    // TYPE2 is already 0 in the stored record, so clearing TYPE1 leaves no section chosen.
    struct Case {
        const char* what;
        QHash<QString, QString> changes;
        std::vector<std::pair<const char*, QString>> texts;
    } cases[] = {
        {"neither section: withholder, signers and date only",
         {{"TYPE1", "0"}},
         {{"TextPuharkName", QStringLiteral("บริษัท สยามส่งออก จำกัด")}, {"TextType1Name", QString()},
          {"TextType2Name", QString()}, {"TextPayName1", QStringLiteral("นายสมชาย ใจดี")}}},
        {"a 10-character tax id", {{"PUHARK_VATID", "1234567890"}},
         {{"Text15", QStringLiteral("1")}, {"Text24", QStringLiteral("0")}, {"Text25", QString()}}},
        {"a 12-character tax id fills no cell", {{"PUHARK_VATID", "123456789012"}},
         {{"Text15", QString()}, {"Text24", QString()}}},
        {"a four-character postcode", {{"PUHARK_ADDR11", "1011"}},
         {{"TextP4", QStringLiteral("1")}, {"TextP5", QString()}}},
        {"no postcode", {{"PUHARK_ADDR11", ""}}, {{"TextP1", QString()}}},
        {"a date in the Christian year", {{"TYPE1_DATE", "05/01/2008"}},
         {{"TextType1Day", QStringLiteral("5")}, {"TextType1Year", QStringLiteral("2551")}}},
        {"type 1.7: the 1.8 description is not printed", {{"MT8", "0"}, {"MT7", "1"}},
         {{"TextMT8DETAIL", QString()}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // storeReturn gives every record the ID 7, so the previous case's row goes first and the
        // window opened afterwards finds just this one.
        run(QStringLiteral("DELETE FROM PND54"));
        storeReturn(c.changes);
        ReportViewerWindow* viewer = print(pnd54());
        ASSERT_NE(viewer, nullptr);
        expectTexts(viewer->Report(), c.texts);
    }
}

TEST_F(Pnd54Print, AValueOrLayoutTheFormCannotTakeOpensNoViewer)
{
    // The amounts fail by their stored text: "5" has no satang to split off, "abc" is no number.
    // In the case of the other section INCOME_TOTAL1 is also "5", but with TYPE2 chosen the
    // message must name the section 70 bis profit, whose "x" is the value that counts.
    struct Case {
        const char* what;
        QHash<QString, QString> changes;
        // Changes the layout in the database's folder before Print; left empty where the record
        // alone causes the refusal.
        std::function<void(const QString& folder)> prepare;
        QStringList named;
    } cases[] = {
        {"an amount too short to split", {{"INCOME_TOTAL1", "5"}}, {},
         {QStringLiteral("จำนวนเงินได้พึงประเมินจ่าย"), QStringLiteral("INCOME_TOTAL1")}},
        {"a total that is no number", {{"GRAND_TOTAL1", "abc"}}, {},
         {QStringLiteral("รวมเป็นเงินทั้งสิ้น (มาตรา 70)")}},
        {"a payment date of one part", {{"TYPE1_DATE", "2551"}}, {}, {QStringLiteral("วันที่จ่ายเงินได้")}},
        {"a filing date of one part", {{"PRINT_DATE", "07022551"}}, {}, {QStringLiteral("วันที่ยื่นใบภาษี")}},
        {"the other section's amounts do not count", {{"TYPE1", "0"}, {"TYPE2", "1"}, {"INCOME_TOTAL1", "5"},
                                                      {"INCOME_TOTAL2", "x"}}, {},
         {QStringLiteral("จำนวนเงินกำไรที่จำหน่าย")}},
        {"no layout file", {},
         [](const QString& folder) { QFile::remove(QDir(folder).filePath(QStringLiteral("Report/reportpnd54.rpt"))); },
         {QStringLiteral("reportpnd54.rpt")}},
        {"a layout without the rate", {},
         [](const QString& folder) {
             const QString path = QDir(folder).filePath(QStringLiteral("Report/reportpnd54.rpt"));
             QFile f(path);
             ASSERT_TRUE(f.open(QIODevice::ReadOnly));
             QStringList lines = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'));
             // Closed here because a QFile that is already open cannot be opened again, and the
             // write below needs its own mode.
             f.close();
             // The space after TextRate ends the name, so an object whose name merely begins with
             // TextRate would stay. Trimming first makes the match independent of indentation.
             lines.removeIf([](const QString& line) { return line.trimmed().startsWith(QStringLiteral("text TextRate ")); });
             ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
             f.write(lines.join(QLatin1Char('\n')).toUtf8());
         },
         {QStringLiteral("TextRate")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM PND54"));
        storeReturn(c.changes);
        const QString layout = QDir(db->folder()).filePath(QStringLiteral("Report/reportpnd54.rpt"));
        const QString kept = layout + QStringLiteral(".kept");
        // QFile::copy does not overwrite, so a copy left by an earlier case has to go before this
        // one can be made.
        QFile::remove(kept);
        QFile::copy(layout, kept);
        // Calling an empty std::function throws, and the cases that change only the record have
        // one.
        if (c.prepare)
            c.prepare(db->folder());
        frmPND54& w = pnd54();
        EXPECT_EQ(print(w), nullptr);
        // print also gives null when more than one viewer opens, so the list itself has to be
        // empty to show that none did.
        EXPECT_TRUE(viewers().empty());
        ASSERT_EQ(msgs.shown().size(), 1u);
        for (const QString& name : c.named)
            EXPECT_TRUE(msgs.last().prompt.contains(name)) << msgs.last().prompt.toStdString();
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        // The layout is put back for the next case. It is removed first because copy would not
        // replace an altered one; where the case deleted it, the remove does nothing.
        QFile::remove(layout);
        QFile::copy(kept, layout);
    }
}

TEST_F(Pnd54Print, ANewUsersSection70AndSection70BisReturns)
{
    frmPND54& w = pnd54();
    // Section 70: Add, the withholder and the payee picked, two signers,
    // type 1.3 at its 15 percent, the income typed.
    certtest::click(w, QStringLiteral("Add"));
    // The answer to a list is set before the click that opens it, as the list is modal and Click()
    // returns only once a row is picked.
    pickInList(0);
    w.CmdField(BoxWithholder).Click();
    pickInList(0);
    w.CmdField(BoxPayee70).Click();
    pickInList(0);
    w.CmdField(BoxSignerName1).Click();
    // Row 1 is the second employee, so that the two signers on the form can be told apart.
    pickInList(1);
    w.CmdField(BoxSignerName2).Click();
    w.radioField(20).setValue(true);
    w.radioField(BoxWithheld).setValue(true);
    w.txtFieldData(BoxDocument70).setText(QStringLiteral("FX-1"));
    // Typed without separators or satang; the form must still show "12,500" and "00".
    w.txtFieldData(BoxIncome70).setText(QStringLiteral("12500"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_TRUE(msgs.shown().empty()) << "no question after the save";
    // 12,500 x 15 % = 1,875.00, computed by the window, as no tax was typed.
    EXPECT_EQ(box(w, BoxTax70), QStringLiteral("1,875.00"));
    ReportViewerWindow* first = print(w);
    ASSERT_NE(first, nullptr);
    // With no surcharge the total equals the tax. The filing date was never typed, so its year is
    // that of today's date, whose last four characters are the year.
    expectTexts(first->Report(), {
        {"TextPuharkName", QStringLiteral("บริษัท ผู้จ่าย จำกัด")},
        {"TextAddr1", QStringLiteral("อาคาร ก")},
        {"TextType1Name", QStringLiteral("Nordwind Consulting GmbH")},
        {"TextType1Addr4", QStringLiteral("Germany")},
        {"TextType1Amount", QStringLiteral("12,500")},
        {"TextType1Amount2", QStringLiteral("00")},
        {"TextType1Harkvi", QStringLiteral("1,875")},
        {"TextType1Total", QStringLiteral("1,875")},
        {"TextRate", QStringLiteral("15")},
        {"TextPayName1", QStringLiteral("นาง ผู้ลงนาม")},
        {"TextPayName2", QStringLiteral("นาย สอง")},
        {"TextPosition2", QStringLiteral("สมุห์บัญชี")},
        {"TextPayYear", today().right(4)},
    });
    // No section was chosen by hand: a new return starts as section 70.
    expectShown(first->Report(), {"PicType1", "PicMT3", "PicCase1"}, {"PicType2"});
    // Section 70 bis: the profit to the second payee.
    certtest::click(w, QStringLiteral("Add"));
    pickInList(0);
    w.CmdField(BoxWithholder).Click();
    pickInList(0);
    w.CmdField(BoxSignerName1).Click();
    w.radioField(BoxSection70Bis).setValue(true);
    // Choosing section 70 bis must bring up its page before the payee and profit there are filled
    // in.
    EXPECT_TRUE(w.SSTab1.TabVisible(Page70Bis));
    pickInList(1);
    w.CmdField(BoxPayee70Bis).Click();
    w.txtFieldData(BoxProfit70Bis).setText(QStringLiteral("40,000.00"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // The second return gets the next number after the first.
    EXPECT_EQ(box(w, BoxId), QStringLiteral("2"));
    ReportViewerWindow* second = print(w);
    ASSERT_NE(second, nullptr);
    // The tax is 10 % here: 40,000.00 gives 4,000.00, which with no surcharge is also the total
    // put into words.
    expectTexts(second->Report(), {
        {"TextType2Name", QStringLiteral("Pacific Holdings Ltd")},
        {"TextType2Amount", QStringLiteral("40,000")},
        {"TextType2Harkvi", QStringLiteral("4,000")},
        {"TextType2TotalThai", QStringLiteral("***สี่พันบาทถ้วน***")},
        {"TextType1Name", QString()},
    });
    // The type marked on the first return must not carry over to the second.
    expectShown(second->Report(), {"PicType2"}, {"PicType1", "PicMT3"});
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND54")), 2);
    // Each prepared list answer was used; one left over would mean that a button opened no list.
    EXPECT_EQ(dialogs->pending(), 0);
}
