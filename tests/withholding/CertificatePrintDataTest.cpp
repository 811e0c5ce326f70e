// The certificate's print data: one record per copy with its caption, the
// 96 fields from the window's boxes, the dates by return form, the fund
// fields by their ticks, and what a value that cannot print does.

#include "CertificateTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Field.h"
#include "withholding/certificates/CertificatePrintData.h"
#include "withholding/certificatewindows/frmPrintNaTiJai.h"

#include <QDir>
#include <QFile>

#include <map>

using namespace certtest;

namespace {

// Builds the certificate's print records from a window opened on a stored certificate and checks
// them field by field, then checks the print itself. Most tests store a row, open the window,
// change some boxes or the Company row, and only then ask for the records, since these are made
// from what stands there at that moment. A print hands its data on through gReportRecordset, and a
// refused one must leave that empty after a single message. Each test runs once for each engine,
// on the fixture's database and its record of shown messages.
struct CertificatePrintData_ : EngineCertificateFixture {
    // A window on a stored certificate: amounts in rows 1 (1,000.00, tax
    // 25.00 as edited) and 13 (500.00, tax 15.00).
    frmBiNaTiJai5& certificateWindow()
    {
        storeCertificate(QStringLiteral("3"), QStringLiteral("007"), QStringLiteral("1,000.00"),
                         QStringLiteral("25.00"), QStringLiteral("500.00"));
        // Set before window() is called, so that the boxes show these values. Some are there to be
        // left out of the print: row 8 gets the detail '12' but no amount, and SLC_ID and
        // SLC_AMOUNT are filled although the tests leave that fund without its tick.
        run(QStringLiteral("UPDATE BIHARKNATIJAI SET TYPE5_3_HARKWI = 15, TYPE5_3_DATE = '15/03/2567', "
                           "PUTUKHARK_VATID = '1234567890', DOTRAN_NAME = 'ผู้แทน', PSP_ID = '3100100000001', "
                           "PSP_AMOUNT = 750, SLC_BANK = '1002003', SLC_ID = 'P-77', SLC_AMOUNT = 1200, "
                           "TYPE4_2_1_4_DETAIL = '12', TYPE6_detail = 'ค่าอื่น'"));
        return window();
    }
    // Brings numbers, dates and texts alike to a string, so that one comparison serves every
    // field.
    static QString text(ado::Recordset& rs, const char* field) { return vb::TextOf(rs.value(QString::fromLatin1(field))); }
};

// Makes the records anew from the boxes and the Company row as they are at the call: change those
// first, then call this again, as an earlier result is not what the later checks read.
std::shared_ptr<ado::Recordset> records(frmBiNaTiJai5& w)
{
    return w.createRecordset();
}

}  // namespace

TEST_P(CertificatePrintData_, OneRecordPerCopyWithItsCaption)
{
    frmBiNaTiJai5& w = certificateWindow();
    // The argument is the record's number counted from 1, not the number in the caption: record 2
    // reads "ฉบับที่ 1" and record 3 reads "ฉบับที่ 2". Record 1 has no caption, and neither do
    // records 4 and 5 of the five-copy case.
    const QString first = CertificatePrintData::CopyCaption(2);
    const QString second = CertificatePrintData::CopyCaption(3);
    EXPECT_EQ(first, QStringLiteral("ฉบับที่ 1 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย ใช้แนบแบบแสดงรายการ) "));
    EXPECT_EQ(second, QStringLiteral("ฉบับที่ 2 (สำหรับผู้ถูกหักภาษี ณ ที่จ่าย เก็บไว้เป็นหลักฐาน) "));
    struct Case {
        const char* copies;
        QStringList captions;
    } cases[] = {
        {"1", {QString()}},
        {"3", {QString(), first, second}},
        {"5", {QString(), first, second, QString(), QString()}},
        {"0", {}},
        {"-2", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.copies);
        run(QStringLiteral("UPDATE Company SET BiNaTiJai_Num = ?"), {QString::fromLatin1(c.copies)});
        auto rs = records(w);
        // The fields are there even when no copies are asked for, so this is checked before the
        // empty cases leave the loop.
        ASSERT_EQ(rs->Fields().Count(), 96);
        ASSERT_EQ(rs->RecordCount(), int(c.captions.size()));
        // Copies of 0 or -2 give no record, and rest.front() below needs at least one.
        if (c.captions.isEmpty())
            continue;
        // Making the records also leaves the number of copies in this global.
        EXPECT_EQ(gCertificateCopies, QString::fromLatin1(c.copies).toInt());
        QStringList captions;
        std::vector<QStringList> rest;
        for (rs->MoveFirst(); !rs->IsEOF(); rs->MoveNext()) {
            captions << text(*rs, "header_copy");
            // The caption was just added, so the list's size is the number of the current record:
            // the first has id 1, the second id 2.
            EXPECT_EQ(rs->value(QStringLiteral("id")), vb::Variant(qint32(captions.size())));
            QStringList values;
            // Starts at 2 to leave out id and header_copy, the two fields that may differ from
            // copy to copy; the other 94 must match the first record's.
            for (int i = 2; i < 96; ++i)
                values << vb::TextOf(rs->value(i));
            rest.push_back(values);
        }
        EXPECT_EQ(captions, c.captions);
        for (const QStringList& values : rest)
            EXPECT_EQ(values, rest.front()) << "copies differ only in id and caption";
    }
    // No Company row: no record, the copies stay as they were.
    gCertificateCopies = 4;
    run(QStringLiteral("DELETE FROM Company"));
    auto rs = records(w);
    EXPECT_EQ(rs->RecordCount(), 0);
    // 4 is none of the counts in the cases above, so a value left by one of them would show here.
    EXPECT_EQ(gCertificateCopies, 4);
}

TEST_P(CertificatePrintData_, TheFieldsComeFromTheBoxesAsTheyStand)
{
    frmBiNaTiJai5& w = certificateWindow();
    // One fund is ticked and the other is not: the psp fields print, while slc_id and slc_amount
    // come out empty although both are stored. slc_bank prints all the same.
    w.txtFieldData(91).setText(QStringLiteral("1"));  // as stored
    w.txtFieldData(92).setText(QStringLiteral("0"));
    auto rs = records(w);
    rs->MoveFirst();
    // Amounts print with no separators or needless decimals, 1,000.00 as "1000". The totals are
    // those of rows 1 and 13: 1000 + 500 = 1500 paid and 25 + 15 = 40 withheld, which is also the
    // sum spelled out in Thai. The keys are compared as pointers, so walk this map and do not look
    // a field up in it by name.
    const std::map<const char*, const char*> expected = {
        {"book_number", "3"},
        {"number", "007"},
        {"puhark_name", "บริษัท ผู้จ่าย จำกัด"},
        {"putukhark_name", "บริษัท ก"},
        {"putukhark_vatid", "1234567890"},
        {"dotran_name", "ผู้แทน"},
        {"p3", "1"},
        {"p53", ""},
        {"psp_id", "3100100000001"},
        {"psp_amount", "750"},
        {"slc_bank", "1002003"},
        {"slc_id", ""},        // the provident fund is not ticked
        {"slc_amount", ""},
        {"TYPE1_DATE", "15/03/67"},
        {"TYPE2_DATE", ""},
        {"TYPE5_3_DATE", "15/03/67"},
        {"TYPE1_AMOUNT", "1000"},
        {"TYPE5_3_AMOUNT", "500"},
        {"TYPE2_AMOUNT", "0"},
        {"TYPE1_HARKVI", "25"},   // as the box shows it, not 30
        {"TYPE5_3_HARKVI", "15"},
        {"TOTAL_AMOUNT", "1500"},
        {"TOTAL_HARKVI", "40"},
        {"TOTAL_HARKVI_THAI", "***สี่สิบบาทถ้วน***"},
        {"TYPE4_2_1_4_detail", ""},  // row 8 has no amount
        {"TYPE6_detail", "ค่าอื่น"},
        {"PASETYPE3", "1"},
        {"CREATE_DATE", "15 มีนาคม 2567"},
    };
    for (const auto& [field, value] : expected)
        EXPECT_EQ(text(*rs, field), QString::fromUtf8(value)) << field;
}

TEST_P(CertificatePrintData_, AnAddressTypedOnSeveralLinesPrintsItsLinesOnTheFormsOneLine)
{
    frmBiNaTiJai5& w = certificateWindow();
    // A run of line breaks with the blanks around it becomes one blank, whichever of \r\n, \n or
    // \r it is made of: " \n\n " leaves a single blank. A text without a break is not touched, so
    // its leading blank stays.
    struct Case {
        const char* typed;
        const char* printed;
    } cases[] = {
        {"88/123 หมู่ 5 ตำบลบางกระสอ\r\nอำเภอเมืองนนทบุรี จังหวัดนนทบุรี 11000",
         "88/123 หมู่ 5 ตำบลบางกระสอ อำเภอเมืองนนทบุรี จังหวัดนนทบุรี 11000"},
        {"ถนนสาทรเหนือ \n\n แขวงสีลม\rเขตบางรัก", "ถนนสาทรเหนือ แขวงสีลม เขตบางรัก"},
        {" 99/1 ถนนพหลโยธิน", " 99/1 ถนนพหลโยธิน"},  // one line stays as typed
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // The same text goes into both address boxes, as the payer's and the payee's address must
        // be joined alike.
        w.txtFieldData(4).setText(QString::fromUtf8(c.typed));
        w.txtFieldData(8).setText(QString::fromUtf8(c.typed));
        auto rs = records(w);
        rs->MoveFirst();
        EXPECT_EQ(text(*rs, "puhark_address"), QString::fromUtf8(c.printed));
        EXPECT_EQ(text(*rs, "putukhark_address"), QString::fromUtf8(c.printed));
    }
}

TEST_P(CertificatePrintData_, PND1KDatesPrintTheYearBefore)
{
    frmBiNaTiJai5& w = certificateWindow();
    // With this box at "1" a row's date prints as a year alone, one less than the stored one:
    // 15/03/2567 gives 2566. A row with no date stays empty and gets no year.
    w.txtFieldData(10).setText(QStringLiteral("1"));
    auto rs = records(w);
    rs->MoveFirst();
    EXPECT_EQ(text(*rs, "TYPE1_DATE"), QStringLiteral("2566"));
    EXPECT_EQ(text(*rs, "TYPE5_3_DATE"), QStringLiteral("2566"));
    EXPECT_EQ(text(*rs, "TYPE2_DATE"), QString()) << "a row without a date";
}

TEST_P(CertificatePrintData_, EmptyValuesPrintZeroAndFaultyOnesEndThePrint)
{
    frmBiNaTiJai5& w = certificateWindow();
    // Empty boxes count as zero, and a typed separator is read, "1,000" as 1000. The amount put in
    // box 64 belongs to row 8, so its detail '12' now prints, where the test of the fields above
    // found it empty. The name of 260 letters is cut to 200 and does not end the print.
    w.txtHarkWi(2).setText(QString());
    w.txtFieldData(58).setText(QString());
    w.txtFieldData(75).setText(QStringLiteral("1,000"));
    w.txtFieldData(64).setText(QStringLiteral("10.00"));
    w.txtFieldData(2).setText(QString(260, QLatin1Char('x')));
    auto rs = records(w);
    rs->MoveFirst();
    EXPECT_EQ(text(*rs, "TYPE2_HARKVI"), QStringLiteral("0"));
    EXPECT_EQ(text(*rs, "TYPE2_AMOUNT"), QStringLiteral("0"));
    EXPECT_EQ(text(*rs, "TYPE6_AMOUNT"), QStringLiteral("1000"));
    EXPECT_EQ(text(*rs, "TYPE4_2_1_4_detail"), QStringLiteral("12"));
    EXPECT_EQ(text(*rs, "puhark_name"), QString(200, QLatin1Char('x'))) << "cut to its field";

    // `spoil` puts one unusable value into a box, or into the Company row for the copies, once the
    // window is open; `named` is the text the message has to repeat.
    struct Case {
        const char* name;
        std::function<void(frmBiNaTiJai5&)> spoil;
        const char* named;
    } cases[] = {
        {"an amount", [](frmBiNaTiJai5& f) { f.txtFieldData(59).setText(QStringLiteral("abc")); }, "abc"},
        {"a tax", [](frmBiNaTiJai5& f) { f.txtHarkWi(4).setText(QStringLiteral("1x")); }, "1x"},
        {"a row date", [](frmBiNaTiJai5& f) { f.txtFieldData(17).setText(QStringLiteral("15-03")); }, "15-03"},
        {"the withholding date", [](frmBiNaTiJai5& f) { f.txtFieldData(81).setText(QStringLiteral("มีนา")); },
         "มีนา"},
        {"the copies", [](frmBiNaTiJai5&) { run(QStringLiteral("UPDATE Company SET BiNaTiJai_Num = 'สาม'")); }, "สาม"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // Puts the copies and the stored row back for each case, so that the one message can only
        // come from the value spoiled in it.
        run(QStringLiteral("UPDATE Company SET BiNaTiJai_Num = '3'"));
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        frmBiNaTiJai5& f = certificateWindow();
        c.spoil(f);
        // A recordset is put here first so that finding none afterwards proves the failed print
        // cleared it; had it been empty from the start, the check would pass without that.
        gReportRecordset = std::make_shared<ado::Recordset>();
        f.PrintCertificate();
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.contains(QString::fromUtf8(c.named))) << msgs.last().prompt.toStdString();
        EXPECT_FALSE(gReportRecordset) << "nothing is printed";
    }
}

// A stored certificate whose values the print cannot use: the print click
// tells it in Thai naming the box and the value (never the run-time error
// report), prints nothing and leaves the window browsing.
TEST_P(CertificatePrintData_, AStoredValueThePrintCannotUseIsNamed)
{
    // `set` is the assignment put into an UPDATE, and `named` lists the pieces the message must
    // contain: the box, and mostly its value too. In the last two cases each 900,000,000,000,000
    // is accepted by itself and only their sum, 1,800,000,000,000,000, is out of range, so the
    // message names the total and not a row.
    const struct {
        const char* what;
        const char* set;
        std::vector<const char*> named;
        bool textInANumberColumn = false;  // which only SQLite stores
    } cases[] = {
        {"a withholding date that is no day", "CREATE_DATE = '31/02/2567'", {"วันที่หักภาษี", "31/02/2567"}},
        {"a row date that is no day", "TYPE1_DATE = '99/99/2567'", {"วันที่ของ \"1.", "99/99/2567"}},
        {"a row date of two digits that is no day", "TYPE1_DATE = '30/02/67'", {"วันที่ของ \"1.", "30/02/67"}},
        {"an amount stored as text", "TYPE1_AMOUNT = 'abc'", {"จำนวนเงินของ \"1.", "abc"}, true},
        {"a tax beyond what an amount holds", "TYPE1_HARKWI = 9e17", {"ภาษีที่หักของ \"1."}, true},
        {"paid amounts whose sum is beyond range", "TYPE1_AMOUNT = 900000000000000, TYPE2_AMOUNT = 900000000000000",
         {"ยอดรวมจำนวนเงินที่จ่าย เกินกว่าที่คำนวณได้"}},
        {"taxes whose sum is beyond range", "TYPE1_HARKWI = 900000000000000, TYPE2_HARKWI = 900000000000000",
         {"ยอดรวมภาษีที่หักและนำส่ง เกินกว่าที่คำนวณได้"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves out the text amount and the 9e17 tax on the other engine, as the stored value
        // itself could not be set up there.
        if (c.textInANumberColumn && engine() != TestEngine::Sqlite)
            continue;
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        storeCertificate(QStringLiteral("3"), QStringLiteral("007"));
        // Gives both dates a valid day first, so that the value set next is the only one the print
        // can stumble on.
        run(QStringLiteral("UPDATE BIHARKNATIJAI SET CREATE_DATE = '15/03/2567', TYPE1_DATE = '15/03/2567'"));
        // As another program may have stored it.
        db->run(QStringLiteral("UPDATE BIHARKNATIJAI SET ") + QString::fromUtf8(c.set));
        frmBiNaTiJai5& w = window();
        // Drops whatever was shown up to here, as the count below must be of the print's own
        // message.
        msgs.clear();
        gReportRecordset = std::make_shared<ado::Recordset>();
        click(w, QStringLiteral("Print"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        const QString prompt = msgs.last().prompt;
        EXPECT_TRUE(prompt.startsWith(QStringLiteral("พิมพ์หนังสือรับรองไม่ได้: "))) << prompt.toStdString();
        for (const char* name : c.named)
            EXPECT_TRUE(prompt.contains(QString::fromUtf8(name))) << prompt.toStdString();
        for (const char* english : {"was generated by", "Type mismatch", "Overflow"})
            EXPECT_FALSE(prompt.contains(QString::fromLatin1(english))) << prompt.toStdString();
        // The recordset put in before the click must be gone, and the print window must not have
        // been opened for it.
        EXPECT_FALSE(gReportRecordset) << "nothing is printed";
        EXPECT_FALSE(forms::Default<frmPrintNaTiJai>().IsLoaded());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    }
}

TEST_P(CertificatePrintData_, PrintShowsThePrintWindowOverTheNewData)
{
    // A stand-in for the certificate's layout: one line per copy.
    QDir(db->folder()).mkpath(QStringLiteral("Report"));
    // The layout lies under the name of the shipped form in the test's own folder, and needs just
    // two of the 96 fields for the print window to open.
    QFile layout(db->folder() + QStringLiteral("/Report/ReportNaTiJai911.rpt"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("layout 1\npage A4 portrait\nfont \"Tahoma\" 9\nsection Details height=6\n"
                 "  field header_copy 0 0 120 5\n  field number 120 0 20 5\n");
    // Closing writes the text out, so that the print finds the whole layout in the file.
    layout.close();
    frmBiNaTiJai5& w = certificateWindow();
    click(w, QStringLiteral("Print"));
    ASSERT_TRUE(gReportRecordset);
    EXPECT_EQ(gReportRecordset->RecordCount(), 3);
    auto& print = forms::Default<frmPrintNaTiJai>();
    ASSERT_TRUE(print.IsLoaded());
    // Compares the pointers: the print window holds the very recordset the print made, not a copy
    // of it.
    EXPECT_EQ(print.rs, gReportRecordset);
    // A second print while it is open shows the new data.
    run(QStringLiteral("UPDATE Company SET BiNaTiJai_Num = '1'"));
    // The window stays open between the clicks. Its pointer must match again and the count drop
    // from 3 to 1, which shows that it took over the second print's records.
    click(w, QStringLiteral("Print"));
    EXPECT_EQ(print.rs, gReportRecordset);
    EXPECT_EQ(print.rs->RecordCount(), 1);
}

// The suite's name ends in an underscore because CertificatePrintData is already the name that
// CopyCaption is called on above.
INSTANTIATE_TEST_SUITE_P(Engines, CertificatePrintData_, bothEngines(), engineCaseName);
