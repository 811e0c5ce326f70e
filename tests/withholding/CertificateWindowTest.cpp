// The certificate window driven as a user drives it: the proposals of Add,
// the save checks in their order, what a save stores, the withheld tax
// shown and written, and the mends around a refused write.

#include "CertificateTestSupport.h"

#include "MenuOpenerCheck.h"

#include "core/globals/sysGlobal.h"
#include "withholding/menu/WithholdingWindows.h"
#include "withholding/certificates/CertificateRows.h"

#include <QApplication>

using namespace certtest;

namespace {

// Gives the suite its name. Each TEST_P below runs once for each engine that the instantiation at
// the end supplies.
struct CertificateWindow : EngineCertificateFixture {};

// The tax boxes are numbered from 1 by row, while rates and amounts share one array of boxes: row
// k has its rate in box 37 + k and its amount in box 56 + k. Row 1 is thus 38 and 57, row 13 is 50
// and 69, and row 19 is 56 and 75. The tests below address the rows by these numbers.
QStringList taxBoxes(frmBiNaTiJai5& w)
{
    QStringList texts;
    for (int k = 1; k <= 19; ++k)
        texts << w.txtHarkWi(k).Text();
    return texts;
}

// Gathers the texts of the message boxes shown so far, in order. Mostly printed with a failed
// check, so that an unexpected message explains it.
QStringList prompts(const vb::ScriptedMsgBox& msgs)
{
    QStringList out;
    for (const vb::MsgBoxRequest& r : msgs.shown())
        out << r.prompt;
    return out;
}

}  // namespace

TEST_P(CertificateWindow, TheMenuEntryOpensOneWindow)
{
    // The menu entry opens its window through this registration, so it has to come before the
    // check.
    registerWithholdingWindows();
    menutest::ExpectEachOpensOneInstance({"frmBiNaTiJai5"});
}

// Stored certificates whose book or number is no small whole number (a
// letter, a number beyond 32767, none) are listed all the same, those that
// read as no number first, without a message as the window opens.
TEST_P(CertificateWindow, CertificatesOfAnyStoredBookAndNumberAreListed)
{
    // Stored in another order than the one expected below, so that a listing in order of creation
    // cannot pass.
    storeCertificate(QStringLiteral("3"), QStringLiteral("40000"));
    storeCertificate(QStringLiteral("ก"), QStringLiteral("1"));
    storeCertificate(QStringLiteral("3"), QStringLiteral("007"));
    storeCertificate(QStringLiteral("2"), QStringLiteral("x"));
    frmBiNaTiJai5& w = window();
    EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('|')).toStdString();
    // Stops here if a certificate was left out of the list, since the loop steps through exactly
    // four.
    ASSERT_EQ(w.PrimaryCLS->RecordCount(), 4);
    QStringList order;
    for (int i = 0; i < 4; ++i) {
        // The window opens on the first certificate, so three steps are enough to see four.
        if (i > 0)
            click(w, QStringLiteral("NextRecord"));
        order << w.txtFieldData(certificate::BookBox).Text() + QLatin1Char('/')
                     + w.txtFieldData(certificate::NumberBox).Text();
    }
    // "ก" and "x" read as no number and lead the list. Within book 3 the numbers are compared as
    // numbers, 7 before 40000, yet shown as stored, with the zeros of 007 kept.
    EXPECT_EQ(order, (QStringList{"ก/1", "2/x", "3/007", "3/40000"}));
    // Stepping onto such certificates must be as silent as opening the window.
    EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('|')).toStdString();
}

// The book proposed is that of the certificate created last, and the number goes on from that book
// alone: 9/050, stored between certificates of book 3, does not disturb the 008. Numbers are
// padded to three digits, so 12 is followed by 013, while 1234 is already longer and gives 1235.
TEST_P(CertificateWindow, AddProposesBookAndNumber)
{
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> stored;  // book, number, in the order created
        const char* book;
        const char* number;
    } cases[] = {
        {"an empty table", {}, "1", "001"},
        {"book 3 created last holding 001 to 007",
         {{"3", "001"}, {"3", "002"}, {"3", "003"}, {"9", "050"}, {"3", "004"}, {"3", "005"}, {"3", "006"},
          {"3", "007"}},
         "3",
         "008"},
        {"a stored number 12", {{"2", "12"}}, "2", "013"},
        {"a stored number 1234", {{"4", "1234"}}, "4", "1235"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // The cases share one database. Certificates left by the case before would take part in
        // the proposal.
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        for (const auto& [book, number] : c.stored)
            storeCertificate(QString::fromLatin1(book), QString::fromLatin1(number));
        frmBiNaTiJai5& w = window();
        // The proposal is read straight after Add, before anything is typed that could change it.
        click(w, QStringLiteral("Add"));
        EXPECT_EQ(w.txtFieldData(0).Text(), QString::fromLatin1(c.book));
        EXPECT_EQ(w.txtFieldData(1).Text(), QString::fromLatin1(c.number));
    }
}

TEST_P(CertificateWindow, AddFillsThePayerTheDefaultsAndZeroTaxes)
{
    // One rate is set and one made Null, to see both ways a rate reaches its box: 3 becomes "3.00"
    // in box 39, and Null becomes "0.00" in box 50.
    run(QStringLiteral("UPDATE DetailPase SET TYPE2 = 3, TYPE5_3 = NULL"));
    // Most address parts are Null on purpose. Each part present is put in with a blank before it,
    // so the address begins with a blank, and a Null part leaves neither text nor a second blank.
    run(QStringLiteral("UPDATE Company SET COMPANY_ADDR1 = 'อาคาร ก', COMPANY_ADDR7 = 'สุขุมวิท', COMPANY_POSTCODE = "
                       "'10110', COMPANY_PHONE = '02-111', COMPANY_ADDR2 = NULL, COMPANY_ADDR3 = NULL, "
                       "COMPANY_ADDR4 = NULL, COMPANY_ADDR5 = NULL, COMPANY_ADDR6 = NULL, COMPANY_ADDR8 = NULL, "
                       "COMPANY_ADDR9 = NULL, COMPANY_ADDR10 = NULL"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    EXPECT_EQ(w.txtFieldData(2).Text(), QStringLiteral("บริษัท ผู้จ่าย จำกัด"));
    EXPECT_EQ(w.txtFieldData(3).Text(), QStringLiteral("0105551234567"));
    EXPECT_EQ(w.txtFieldData(4).Text(), QStringLiteral(" อาคาร ก สุขุมวิท 10110 โทร 02-111"));
    EXPECT_EQ(w.txtFieldData(39).Text(), QStringLiteral("3.00"));
    EXPECT_EQ(w.txtFieldData(50).Text(), QStringLiteral("0.00")) << "a Null rate";
    for (int box = 57; box <= 75; ++box)
        EXPECT_EQ(w.txtFieldData(box).Text(), QStringLiteral("0.00")) << box;
    EXPECT_EQ(taxBoxes(w), QStringList(19, QStringLiteral("0.00")));
    EXPECT_TRUE(w.txtHarkWi(1).Enabled());
    // The choices a new certificate starts with. In a stored certificate Option5 goes with the P3
    // flag and Option10 with PASETYPE3.
    EXPECT_TRUE(w.Option5.Value());
    EXPECT_TRUE(w.Option10.Value());
    EXPECT_EQ(w.txtLevelData(301).Text(), QStringLiteral("0.00"));
    // Typing an amount brings the row's tax at once.
    w.txtFieldData(58).setText(QStringLiteral("150.50"));
    // Row 2 has the rate of 3 set above: 150.50 x 3 % = 4.515, rounded to 4.52.
    EXPECT_EQ(w.txtHarkWi(2).Text(), QStringLiteral("4.52"));
}

// Add needs the default rates and must leave the window browsing when it cannot have them. A table
// without rows and a table that cannot be read are told apart by their messages.
TEST_P(CertificateWindow, AddWithoutDefaultRatesIsRefused)
{
    run(QStringLiteral("DELETE FROM DetailPase"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt,
              QStringLiteral("ไม่พบข้อมูลอัตราภาษี ,กรุณาใส่ข้อมูลอัตราภาษี  ที่หน้ารายละเอียดภาษี"));
    EXPECT_EQ(msgs.last().icon(), vb::vbCritical);
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // An unreadable table refuses the Add with the reason.
    msgs.clear();
    // With the table gone the message passes on the engine's own reason. Only the table's name is
    // looked for, in either letter case, since the rest of the wording depends on the engine.
    run(QStringLiteral("DROP TABLE DetailPase"));
    click(w, QStringLiteral("Add"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("DetailPase"), Qt::CaseInsensitive)) << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
}

// Every case starts from a certificate that would be saved and spoils it in one place or a few, so
// the refusal can come only from that change. Messages arrive in two ways: coded ones are
// collected in a list, the others appear as message boxes. Each case states which of the two it
// expects, and the other has to stay silent.
TEST_P(CertificateWindow, SaveChecksRefuseInTheirOrder)
{
    struct Case {
        const char* name;
        // Applied after Add and fillNew, so that it overrides what they filled in.
        std::function<void(frmBiNaTiJai5&)> change;
        QStringList codes;    // coded messages, in order
        QString prompt;       // or a message box
    } cases[] = {
        {"empty book", [](frmBiNaTiJai5& w) { w.txtFieldData(0).setText(QString()); }, {"11032"}, {}},
        {"book no number", [](frmBiNaTiJai5& w) { w.txtFieldData(0).setText(QStringLiteral("A")); }, {"11033"}, {}},
        {"book beyond 32767", [](frmBiNaTiJai5& w) { w.txtFieldData(0).setText(QStringLiteral("40000")); },
         {"11033"}, {}},
        {"empty number", [](frmBiNaTiJai5& w) { w.txtFieldData(1).setText(QString()); }, {"11032"}, {}},
        {"number 0", [](frmBiNaTiJai5& w) { w.txtFieldData(1).setText(QStringLiteral("0")); }, {"11033"}, {}},
        {"empty rate and amount no number",
         [](frmBiNaTiJai5& w) {
             // Box 40 is the rate of row 3 and box 68 the amount of row 12. Both faults are
             // reported by one save, the rate's before the amount's.
             w.txtFieldData(40).setText(QString());
             w.txtFieldData(68).setText(QStringLiteral("abc"));
         },
         {"11019", "11016"}, {}},
        {"every problem once, in order",
         [](frmBiNaTiJai5& w) {
             // Two rates and three amounts are wrong in four ways: rate no number, rate empty,
             // amount no number, amount empty. The amounts of rows 13 and 14 are both empty, yet
             // 11017 comes once: a kind of problem is reported once, not once for each box.
             w.txtFieldData(40).setText(QStringLiteral("x"));
             w.txtFieldData(41).setText(QString());
             w.txtFieldData(68).setText(QStringLiteral("abc"));
             w.txtFieldData(69).setText(QString());
             w.txtFieldData(70).setText(QString());
         },
         {"11018", "11019", "11016", "11017"}, {}},
        {"a withholding date of 31 February",
         [](frmBiNaTiJai5& w) { w.txtFieldData(81).setText(QStringLiteral("31/02/2567")); }, {},
         QStringLiteral("วันที่หักภาษี \"31/02/2567\" ไม่ใช่วันที่ กรุณาใส่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567")},
        {"a withholding date that is no date",
         [](frmBiNaTiJai5& w) { w.txtFieldData(81).setText(QStringLiteral("15 มี.ค.")); }, {},
         QStringLiteral("วันที่หักภาษี \"15 มี.ค.\" ไม่ใช่วันที่ กรุณาใส่ในรูปแบบ วว/ดด/ปปปป เช่น 05/01/2567")},
        {"a rate above 100",
         [](frmBiNaTiJai5& w) {
             // The limits are 0 and 100. Here the rate of row 1 is above them, with an amount
             // beside it. The next case puts -0.5 on row 13, whose amount is nought, and is
             // refused as well: the range is checked whether or not the row is used.
             w.txtFieldData(57).setText(QStringLiteral("1,000.00"));
             w.txtFieldData(38).setText(QStringLiteral("150"));
         },
         {},
         QStringLiteral("อัตราภาษีของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\" "
                        "ต้องอยู่ระหว่าง 0 ถึง 100: \"150\"")},
        {"a rate below 0", [](frmBiNaTiJai5& w) { w.txtFieldData(50).setText(QStringLiteral("-0.5")); }, {},
         QStringLiteral("อัตราภาษีของรายการ \"- ค่าจ้างทำของ\" ต้องอยู่ระหว่าง 0 ถึง 100: \"-0.5\"")},
        {"nothing above zero", [](frmBiNaTiJai5& w) { w.txtFieldData(57).setText(QStringLiteral("0.00")); },
         {"11022"}, {}},
        {"a tax that is no number",
         [](frmBiNaTiJai5& w) { w.txtHarkWi(13).setText(QStringLiteral("12a")); }, {},
         QStringLiteral("ภาษีที่หักของรายการ \"- ค่าจ้างทำของ\" ไม่ใช่ตัวเลข: \"12a\"")},
        {"both funds faulty",
         [](frmBiNaTiJai5& w) {
             // The boxes are spoiled after the ticks, since a tick fills boxes of its fund. One
             // save reports both funds, not just the first.
             w.Check_PSP.setValue(1);
             w.txtFieldData(87).setText(QString());
             w.Check_SLC.setValue(1);
             w.txtFieldData(90).setText(QStringLiteral("abc"));
         },
         {"11075", "11078"}, {}},
        {"no payer tax id", [](frmBiNaTiJai5& w) { w.txtFieldData(3).setText(QString()); }, {},
         QStringLiteral("กรุณากรอกข้อมูลเลขผู้เสียภาษี")},
        {"no payee", [](frmBiNaTiJai5& w) { w.DataCombo2.setText(QString()); }, {},
         QStringLiteral("กรุณากรอกข้อมูลผู้ถูกหักภาษี")},
        {"no withholding date", [](frmBiNaTiJai5& w) { w.txtFieldData(81).setText(QString()); }, {},
         QStringLiteral("กรุณาใส่ข้อมูล วันที่หักภาษี")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        fillNew(w);
        c.change(w);
        QStringList codes;
        // The collecting starts only after the change has been made, so the list holds what Save
        // says and nothing from the typing before it.
        expectMessages(codes, int(c.codes.size()));
        click(w, QStringLiteral("Save"));
        // The lists are compared whole, so the order of the codes counts as well as their
        // presence.
        EXPECT_EQ(codes, c.codes);
        if (c.prompt.isEmpty()) {
            EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        } else {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, c.prompt);
        }
        // A refusal leaves the entry open for the user to correct, and no case may leave a row
        // behind, which keeps the count at 0 through the whole loop.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 0);
        // The save has ended: a row's tax follows its rate and amount again.
        w.txtFieldData(38).setText(QStringLiteral("3.00"));
        // Rate and amount are both set again because a case may have spoiled either: 100.00 at 3 %
        // gives 3.00. A save that left the recalculation switched off would keep the old tax here.
        w.txtFieldData(57).setText(QStringLiteral("100.00"));
        EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("3.00"));
    }
}

// The counterpart of the refused rates and dates: 0 and 100 are themselves allowed, and a date
// typed in a short form is stored as two digits, two digits and the Buddhist year.
TEST_P(CertificateWindow, RatesAtTheEdgesAndTypedDatesAreKeptInTheirStoredForm)
{
    // In the last case the year is typed in the Christian era, with dashes: 2024 + 543 = 2567. The
    // first case only gains its leading zeros.
    struct Case {
        const char* typed;
        const char* stored;
    } cases[] = {
        {"5/1/2567", "05/01/2567"},
        {"29/02/2567", "29/02/2567"},  // 2024 is a leap year
        {"15-3-2024", "15/03/2567"},
    };
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        forget();
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        fillNew(w);
        // Row 1 at the upper edge and row 2 at the lower. The whole 10,000.00 that fillNew put in
        // row 1 is then withheld.
        w.txtFieldData(38).setText(QStringLiteral("100"));
        w.txtFieldData(39).setText(QStringLiteral("0"));
        w.txtFieldData(81).setText(QString::fromUtf8(c.typed));
        // A save that succeeds asks whether to print, and the answer has to be ready before the
        // click.
        msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        // Back in browsing means the save went through. Otherwise the messages shown are printed,
        // since the reads below would find no certificate.
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        // The certificates of earlier cases stay in the table, so Add numbers them 001, 002 and
        // 003 in turn, and the counter follows.
        const QString n = QStringLiteral("%1").arg(++number, 3, 10, QLatin1Char('0'));
        EXPECT_EQ(stored(QStringLiteral("CREATE_DATE"), QStringLiteral("1"), n), QString::fromLatin1(c.stored));
        // A row with an amount takes the withholding date of the certificate as its own date.
        EXPECT_EQ(stored(QStringLiteral("TYPE1_DATE"), QStringLiteral("1"), n), QString::fromLatin1(c.stored));
        EXPECT_EQ(stored(QStringLiteral("TYPE1_RATE"), QStringLiteral("1"), n), QStringLiteral("100"));
        // 10,000.00 at 100 %, read back without separators or decimals.
        EXPECT_EQ(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), n), QStringLiteral("10000"));
    }
}

// A search replaces the list of certificates with those found, and everything that hangs on the
// current certificate has to follow: taxes, options and totals. Cancel brings the full list back.
TEST_P(CertificateWindow, SearchShowsTheCertificateFoundWithItsOwnTaxOptionsAndTotals)
{
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
    storeCertificate(QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("2,000.00"), QStringLiteral("60.00"),
                     QStringLiteral("500.00"));
    // Certificate 002 gets other options than 001, which the window shows first. Options left over
    // from 001 would therefore be noticed. The tax of row 13 is written here because
    // storeCertificate takes one only for row 1.
    run(QStringLiteral("UPDATE BIHARKNATIJAI SET P3 = '0', P53 = '1', PASETYPE3 = '0', PASETYPE1 = '1', "
                       "TYPE5_3_HARKWI = 15 WHERE [NUMBER] = '002'"));
    frmBiNaTiJai5& w = window();
    EXPECT_TRUE(w.Option5.Value());
    // The first click on Search opens the boxes for criteria, the second one runs the search with
    // them.
    click(w, QStringLiteral("Search"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchCriteria);
    EXPECT_TRUE(w.Frame1.Enabled()) << "the rows take criteria too";
    w.txtFieldData(1).setText(QStringLiteral("002"));
    click(w, QStringLiteral("Search"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchResults);
    EXPECT_TRUE(w.Frame1.Enabled()) << "the certificate found stays open to change";
    // Only the found set is counted, although the table holds two certificates.
    EXPECT_EQ(w.PrimaryCLS->RecordCount(), 1);
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("002"));
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("60.00"));
    EXPECT_EQ(w.txtHarkWi(13).Text(), QStringLiteral("15.00"));
    // The flag P53 stored above shows as Option7, and PASETYPE1 as Option8.
    EXPECT_TRUE(w.Option7.Value());
    EXPECT_TRUE(w.Option8.Value());
    // Both rows of the found certificate: 2,000 + 500 = 2,500.00 paid and 60 + 15 = 75.00
    // withheld.
    EXPECT_EQ(w.txtLevelData(301).Text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("75.00"));
    // Cancel shows every certificate again.
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(w.PrimaryCLS->RecordCount(), 2);
}

// Follows one certificate from Add to its stored columns. Row 1 keeps the calculated tax, row 19
// has one typed by hand, and the rows between them are unused.
TEST_P(CertificateWindow, SaveStoresTheCertificateWithItsTaxAndOffersThePrint)
{
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    fillNew(w, QStringLiteral("10,000.00"));
    EXPECT_TRUE(w.Option7.Value()) << "a juristic payee is PND53";
    // The amount goes in before the tax. An amount typed later would calculate the row's tax again
    // and overwrite the 55.5.
    w.txtFieldData(75).setText(QStringLiteral("2,000.00"));
    w.txtHarkWi(19).setText(QStringLiteral("55.5"));  // typed by hand
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการพิมพ์หนังสือรับรองการหัก ณ ที่จ่ายหรือไม่!!! "));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Row 1 is 10,000.00 x 3 % = 300. Row 19 is stored in the TYPE6 columns and keeps the typed
    // 55.5, whatever its rate would give.
    EXPECT_EQ(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("300"));
    EXPECT_EQ(stored(QStringLiteral("TYPE6_HARKWI"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("55.5"));
    EXPECT_EQ(stored(QStringLiteral("TYPE2_HARKWI"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("P53"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("1"));
    EXPECT_EQ(stored(QStringLiteral("P3"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("PASETYPE3"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("1"));
    const QString date = w.txtFieldData(81).Text();
    // Only rows with an amount receive the date. Row 2 has none, so its date below stays empty
    // while its tax is stored as 0.
    EXPECT_EQ(stored(QStringLiteral("TYPE1_DATE"), QStringLiteral("1"), QStringLiteral("001")), date);
    EXPECT_EQ(stored(QStringLiteral("TYPE6_DATE"), QStringLiteral("1"), QStringLiteral("001")), date);
    EXPECT_EQ(stored(QStringLiteral("TYPE2_DATE"), QStringLiteral("1"), QStringLiteral("001")), QString());
    EXPECT_EQ(stored(QStringLiteral("USE_PSP"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("0"));
    // The tax boxes close with the entry. The typed 55.5 still stands as typed, not reformatted to
    // two decimals.
    EXPECT_FALSE(w.txtHarkWi(1).Enabled());
    EXPECT_EQ(w.txtHarkWi(19).Text(), QStringLiteral("55.5"));
}

// Form and payment condition are two groups of which one flag each may be set. Every column of the
// group is read back, so that a flag left over from the default choice is found too.
TEST_P(CertificateWindow, FlagsFollowTheOptionsAtSave)
{
    struct Case {
        const char* name;
        std::function<void(frmBiNaTiJai5&)> choose;
        const char* column;
        const char* detail;
    } cases[] = {
        {"PND54", [](frmBiNaTiJai5& w) { w.Option12.setValue(true); }, "P54", ""},
        {"PND1K", [](frmBiNaTiJai5& w) { w.Option1.setValue(true); }, "P1", ""},
        {"other payment condition",
         [](frmBiNaTiJai5& w) {
             // Option11 is the condition that has a detail text, and the text is stored with it.
             w.Option11.setValue(true);
             w.txtFieldData(80).setText(QStringLiteral("ตามสัญญา"));
         },
         "PASETYPE4", "ตามสัญญา"},
        {"always borne by the payer",
         [](frmBiNaTiJai5& w) {
             // The detail is typed first and another condition chosen afterwards. The text must
             // not reach the table, as it belongs to Option11 only.
             w.txtFieldData(80).setText(QStringLiteral("ตามสัญญา"));
             w.Option9.setValue(true);
         },
         "PASETYPE2", ""},
    };
    const QStringList flags = {"P1", "P1S", "P2", "P2S", "P3", "P3S", "P53", "P54"};
    const QStringList payTypes = {"PASETYPE1", "PASETYPE2", "PASETYPE3", "PASETYPE4"};
    int number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        fillNew(w);
        c.choose(w);
        msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        // Every case adds a certificate to the same table, so its number is the running count,
        // padded to three digits.
        const QString n = QStringLiteral("%1").arg(++number, 3, 10, QLatin1Char('0'));
        // The column's prefix tells the group: "PASE" for the payment conditions, otherwise the
        // form flags.
        const QStringList& group = QString::fromLatin1(c.column).startsWith(QLatin1String("PASE")) ? payTypes : flags;
        for (const QString& column : group)
            EXPECT_EQ(stored(column, QStringLiteral("1"), n),
                      column == QLatin1String(c.column) ? QStringLiteral("1") : QStringLiteral("0"))
                << column.toStdString();
        // The detail has meaning only beside the payment conditions, so the form cases pass over
        // it.
        if (group == payTypes) {
            EXPECT_EQ(stored(QStringLiteral("PASETYPE4_DETAIL"), QStringLiteral("1"), n), QString::fromUtf8(c.detail));
        }
    }
}

// A number already taken may be replaced by a new one, if the user agrees. Refusing leaves the
// entry open and the table as it was.
TEST_P(CertificateWindow, ATypedNumberMatchingAStoredOneAsksToRenumber)
{
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"));
    // No comes first because it stores nothing: the count of one certificate below would not hold
    // once Yes had added 002.
    for (const bool yes : {false, true}) {
        SCOPED_TRACE(yes ? "Yes" : "No");
        forget();
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        fillNew(w);
        // Typed as "1" while "001" is stored. The two are taken as the same number, though the
        // texts differ.
        w.txtFieldData(1).setText(QStringLiteral("1"));
        // Answers are used in the order given. Yes leads to a completed save and so to the print
        // question as well, No ends the save at once.
        if (yes)
            msgs.answer(vb::vbYes).answer(vb::vbNo);  // then no print
        else
            msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        SCOPED_TRACE(prompts(msgs).join(QLatin1Char('|')).toStdString());
        ASSERT_GE(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.shown()[0].prompt,
                  QStringLiteral("รหัสนี้มีอยู่แล้วในระบบ คุณต้องการให้ระบบสร้างรหัสอัตโนมัติให้หรือไม่"));
        if (yes) {
            // The next free number after the stored 001, shown in the box as well as written. The
            // tax has to be found under this new number, not the typed one.
            EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("002"));
            EXPECT_FALSE(w.PrimaryCLS->IsError());
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), QStringLiteral("002")),
                      QStringLiteral("300"));
        } else {
            // The refusal ends the save without a second message and without a write.
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            EXPECT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 1);
            // The tax follows the row again.
            w.txtFieldData(57).setText(QStringLiteral("100.00"));
            // 100.00 at 3 %. It shows that a save broken off at the question still lets the row
            // calculate.
            EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("3.00"));
        }
    }
}

// When the insert fails there is no new record to carry the tax. The tax must then go nowhere,
// least of all to the certificate that was already stored.
TEST_P(CertificateWindow, ARefusedWriteKeepsTheTypingAndWritesNoOtherTax)
{
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
    // Makes the engine turn down every insert into the certificate table with this text. The
    // certificate above is stored first, since it needs an insert itself.
    refuse(QStringLiteral("INSERT"), QStringLiteral("BIHARKNATIJAI"), QStringLiteral("refused"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    fillNew(w, QStringLiteral("5,000.00"));
    msgs.answer(vb::vbOK);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(w.txtFieldData(57).Text(), QStringLiteral("5,000.00"));
    // The tax on screen is still that of the typing, 5,000.00 x 3 % = 150.00, and the boxes stay
    // open for another try.
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("150.00"));
    EXPECT_TRUE(w.txtHarkWi(1).Enabled());
    // The stored certificate keeps its 30. A 150 here would mean that the new tax had landed on
    // the wrong record.
    EXPECT_EQ(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("30"));
    // The print question belongs to a finished save, so none of the messages shown may be it.
    for (const vb::MsgBoxRequest& r : msgs.shown())
        EXPECT_FALSE(r.prompt.startsWith(QStringLiteral("คุณต้องการพิมพ์"))) << "no print offered";
}

// The record and its tax are saved as one: if the tax cannot be written, the record must not
// remain without it.
TEST_P(CertificateWindow, TheTaxIsWrittenInTheRecordsTransaction)
{
    // Only an update of the tax column is turned down, so the insert before it succeeds. The empty
    // table below therefore shows an insert taken back, not one that never happened.
    refuse(QStringLiteral("UPDATE OF TYPE1_HARKWI"), QStringLiteral("BIHARKNATIJAI"), QStringLiteral("tax refused"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    fillNew(w);
    msgs.answer(vb::vbOK);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 0) << "the record went back with its tax";
    ASSERT_FALSE(msgs.shown().empty());
    // The engine's own text has to reach the user, in whichever of the messages it comes.
    EXPECT_TRUE(prompts(msgs).join(QLatin1Char('|')).contains(QStringLiteral("tax refused")));
}

// A stored tax may differ from rate times amount, as it can be typed by hand. Moving between
// certificates has to show what is stored and never calculate it anew.
TEST_P(CertificateWindow, NavigationShowsTheStoredTax)
{
    // At 3 % this amount would give 30.00. The 25.00 tells a stored tax from a calculated one.
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("25.00"));
    storeCertificate(QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("2,000.00"), QStringLiteral("60.00"),
                     QStringLiteral("500.00"));
    // One tax is made Null to see that it is shown as 0.00 and not left from the certificate
    // before.
    run(QStringLiteral("UPDATE BIHARKNATIJAI SET TYPE5_3_HARKWI = 15, TYPE2_HARKWI = NULL WHERE [NUMBER] = '002'"));
    // Certificate 001 loses its form flag and gets another payment condition, so both options must
    // change when moving on to 002.
    run(QStringLiteral("UPDATE BIHARKNATIJAI SET PASETYPE3 = '0', PASETYPE2 = '1', P3 = '0' WHERE [NUMBER] = '001'"));
    frmBiNaTiJai5& w = window();
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("25.00")) << "not 1,000.00 x 3 %";
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("25.00"));
    EXPECT_TRUE(w.Option9.Value());
    // A certificate with none of the form flags set falls back to Option12.
    EXPECT_TRUE(w.Option12.Value()) << "no form flag";
    EXPECT_EQ(w.DataCombo2.Text(), QStringLiteral("บริษัท ก"));
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("60.00"));
    EXPECT_EQ(w.txtHarkWi(13).Text(), QStringLiteral("15.00"));
    EXPECT_EQ(w.txtHarkWi(2).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtLevelData(301).Text(), QStringLiteral("2,500.00"));
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("75.00"));
    // 002 still has the flags it was stored with, so Option9 must be released again as Option10 is
    // taken.
    EXPECT_TRUE(w.Option10.Value());
    EXPECT_FALSE(w.Option9.Value());
    EXPECT_TRUE(w.Option5.Value());
    // Cancel after typing a tax shows the stored one again.
    click(w, QStringLiteral("Edit"));
    // A tax no calculation would give here, so that the 60.00 after Cancel can only have come from
    // the table.
    w.txtHarkWi(1).setText(QStringLiteral("999.00"));
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("60.00"));
    EXPECT_FALSE(w.txtHarkWi(1).Enabled());
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("75.00"));
}

// The keys must take the same path as the buttons: F2 does all that Add does, rates and zero
// amounts included, and F7 runs the checks of Save.
TEST_P(CertificateWindow, FunctionKeysRunTheWindowsSteps)
{
    frmBiNaTiJai5& w = window();
    press(w, Qt::Key_F2);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("001"));
    EXPECT_FALSE(w.txtFieldData(38).Text().isEmpty()) << "the default rates";
    EXPECT_EQ(w.txtFieldData(57).Text(), QStringLiteral("0.00"));
    // With an amount in row 1 the check for a certificate of nothing but zeros is passed, and the
    // missing payee is what F7 reports.
    w.txtFieldData(57).setText(QStringLiteral("1,000.00"));
    msgs.answer(vb::vbOK);
    press(w, Qt::Key_F7);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("กรุณากรอกข้อมูลผู้ถูกหักภาษี"));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
}

// Choosing a name fills the boxes of that person and, for a payee, picks the form. Names
// containing quotes are used on purpose: they must be found like any other.
TEST_P(CertificateWindow, PayeeAndAgentCombosFillTheirBoxes)
{
    // Inside the SQL text a quote is written twice, so the stored name is ผู้แทน 'ก'. The second
    // address part is an empty text, the parts not listed are not set at all.
    run(QStringLiteral("INSERT INTO DOTRAN (DOTRAN_CODE, DOTRAN_NAME, DOTRAN_VATID, DOTRAN_ADDR1, DOTRAN_ADDR2, "
                       "DOTRAN_ADDR3, DOTRAN_ADDR5, DOTRAN_ADDR11) VALUES ('01', 'ผู้แทน ''ก''', '0105550000001', "
                       "'1', '', '3', '5', '11')"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    w.DataCombo2.setText(QStringLiteral("O'Brien Co"));
    EXPECT_EQ(w.txtFieldData(5).Text(), QStringLiteral("O'Brien Co"));
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("ที่อยู่ ค"));
    // A juristic payee selects Option7. The person chosen next selects Option5, so the form
    // follows the payee each time.
    EXPECT_TRUE(w.Option7.Value());
    w.DataCombo2.setText(QStringLiteral("นาย ข"));
    EXPECT_EQ(w.txtFieldData(7).Text(), QStringLiteral("3100100000001"));
    EXPECT_TRUE(w.Option5.Value());
    // Chosen by hand, to see that a text matching no payee leaves the form alone while it empties
    // the payee's boxes.
    w.Option3.setValue(true);
    w.DataCombo2.setText(QStringLiteral("นาย"));  // still being typed
    EXPECT_EQ(w.txtFieldData(5).Text(), QString());
    EXPECT_TRUE(w.Option3.Value()) << "the option stays as chosen";
    w.DataCombo1.setText(QStringLiteral("ผู้แทน 'ก'"));
    EXPECT_EQ(w.txtFieldData(83).Text(), QStringLiteral("ผู้แทน 'ก'"));
    EXPECT_EQ(w.txtFieldData(84).Text(), QStringLiteral("0105550000001"));
    // The parts present are joined with a blank before each. The empty second part adds no blank
    // of its own.
    EXPECT_EQ(w.txtFieldData(85).Text(), QStringLiteral(" 1 3 5 11"));
}

// A tick opens the fund's frame and fills its boxes from the payee and the company, and removing
// it empties them. A tick that cannot be served takes itself back.
TEST_P(CertificateWindow, FundBoxesFollowTheirTicks)
{
    run(QStringLiteral("UPDATE Company SET SLC_ID = 'P-77', SLC_BANK = '1002003'"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    // A payee without an identity number has no social-security block.
    QStringList codes;
    // Set up before the tick, because the refusal comes while the box is being ticked and not at
    // the save.
    expectMessages(codes);
    w.Check_PSP.setValue(1);
    EXPECT_EQ(codes, QStringList{QStringLiteral("11073")});
    // The tick is gone again after the message and the frame stays closed, so the fund cannot be
    // saved half filled.
    EXPECT_EQ(w.Check_PSP.Value(), 0);
    EXPECT_FALSE(w.Frame11.Enabled());
    EXPECT_EQ(w.txtFieldData(87).Text(), QStringLiteral("0.00"));
    w.DataCombo2.setText(QStringLiteral("นาย ข"));
    w.Check_PSP.setValue(1);
    EXPECT_TRUE(w.Frame11.Enabled());
    // The identity number comes from the payee, the number in box 88 from the company's SLC_BANK.
    EXPECT_EQ(w.txtFieldData(86).Text(), QStringLiteral("3100100000001"));
    EXPECT_EQ(w.txtFieldData(88).Text(), QStringLiteral("1002003"));
    w.Check_SLC.setValue(1);
    EXPECT_EQ(w.txtFieldData(89).Text(), QStringLiteral("P-77"));
    EXPECT_EQ(w.txtFieldData(90).Text(), QStringLiteral("0.00"));
    w.Check_SLC.setValue(0);
    EXPECT_EQ(w.txtFieldData(89).Text(), QString());
}

// Null columns and a company without a row both have to end in empty boxes, without a message and
// with the frames open for typing.
TEST_P(CertificateWindow, TheFundBoxesTakeTheCompanysNumbersOrNothing)
{
    struct Case {
        const char* name;
        const char* change;
        const char* slcId;
        const char* bank;
    } cases[] = {
        {"as stored", "UPDATE Company SET SLC_ID = 'P-77', SLC_BANK = '1002003'", "P-77", "1002003"},
        {"Null", "UPDATE Company SET SLC_ID = NULL, SLC_BANK = NULL", "", ""},
        {"no company row", "DELETE FROM Company", "", ""},  // last: the row stays gone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        // Changed before the window is loaded, so that neither the window nor Add has seen the
        // earlier numbers.
        run(QString::fromLatin1(c.change));
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        // This payee has an identity number. Without one the tick below would be refused and say
        // nothing about the company's data.
        w.DataCombo2.setText(QStringLiteral("นาย ข"));
        w.Check_PSP.setValue(1);
        w.Check_SLC.setValue(1);
        EXPECT_TRUE(msgs.shown().empty()) << prompts(msgs).join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(w.txtFieldData(88).Text(), QString::fromLatin1(c.bank));
        EXPECT_EQ(w.txtFieldData(89).Text(), QString::fromLatin1(c.slcId));
        EXPECT_TRUE(w.Frame10.Enabled());
        EXPECT_TRUE(w.Frame11.Enabled());
    }
}

// The totals are not kept up with every keystroke. They are calculated when an amount box is left
// or the first tab is shown.
TEST_P(CertificateWindow, TheTotalsFollowAnAmountLeftAndTheFirstTab)
{
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    // Away from the first tab, so that returning to it below is a change of tab and brings the
    // totals up to date.
    w.SSTab1.setTab(1);
    w.txtFieldData(57).setText(QStringLiteral("1,000.00"));
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("0.00")) << "not while typing";
    w.SSTab1.setTab(0);
    EXPECT_EQ(w.txtLevelData(301).Text(), QStringLiteral("1,000.00"));
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("30.00"));
    EXPECT_EQ(w.txtLevelData(301).FontSize(), 12);
    EXPECT_EQ(w.txtLevelData(302).FontSize(), 10);
    // An empty tax box counts nothing, and so does an amount typed only in
    // part.
    w.txtHarkWi(2).setText(QString());
    // Row 1 alone counts: 2,000.00 x 3 % = 60.00. The "500x" of row 2 is not taken as 500, and its
    // tax box adds nothing.
    w.txtFieldData(57).setText(QStringLiteral("2,000.00"));
    w.txtFieldData(58).setText(QStringLiteral("500x"));
    // The tab has to be left and shown again, as it is already the first one after the step above.
    w.SSTab1.setTab(1);
    w.SSTab1.setTab(0);
    EXPECT_EQ(w.txtLevelData(301).Text(), QStringLiteral("2,000.00"));
    EXPECT_EQ(w.txtLevelData(302).Text(), QStringLiteral("60.00"));
}

// An edited certificate naturally finds its own number in the table. That must not be taken for a
// duplicate, so Save goes straight to the print question.
TEST_P(CertificateWindow, EditSavesTheTaxWithoutTheRenumberingQuestion)
{
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
    storeCertificate(QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("2,000.00"), QStringLiteral("60.00"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.txtHarkWi(1).Enabled());
    EXPECT_FALSE(w.txtFieldData(0).Enabled()) << "the key is locked";
    // Typed over the calculated 30.00 and stored as typed, without the rate and amount of the row
    // being touched.
    w.txtHarkWi(1).setText(QStringLiteral("31.5"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("คุณต้องการพิมพ์")));
    EXPECT_EQ(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("31.5"));
    // The neighbour keeps its tax, which shows that the write was limited to the certificate being
    // edited.
    EXPECT_EQ(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), QStringLiteral("002")), QStringLiteral("60"));
    // Delete shows the next certificate with its own tax.
    msgs.clear();
    // Delete asks first, and this is the answer to its question.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("002"));
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("60.00"));
}

// A certificate found by search can be changed without pressing Edit first. Saving it has to
// update the found record and not add another one.
TEST_P(CertificateWindow, ACertificateFoundBySearchSavesUnderItsOwnNumber)
{
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
    storeCertificate(QStringLiteral("1"), QStringLiteral("002"), QStringLiteral("2,000.00"), QStringLiteral("60.00"));
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Search"));
    w.txtFieldData(1).setText(QStringLiteral("002"));
    click(w, QStringLiteral("Search"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::SearchResults);
    // Typed directly in the search result. The mode checked above is what allows it.
    w.txtFieldData(57).setText(QStringLiteral("2,500.00"));
    msgs.answer(vb::vbNo);  // no print
    click(w, QStringLiteral("Save"));
    SCOPED_TRACE(prompts(msgs).join(QLatin1Char('|')).toStdString());
    ASSERT_EQ(msgs.shown().size(), 1u) << "its own number is not offered to be drawn again";
    EXPECT_TRUE(msgs.last().prompt.startsWith(QStringLiteral("คุณต้องการพิมพ์")));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    // Still two: the save changed 002 in place. A third row would mean it had been taken for a new
    // certificate.
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 2);
    EXPECT_EQ(stored(QStringLiteral("TYPE1_AMOUNT"), QStringLiteral("1"), QStringLiteral("002")), QStringLiteral("2500"));
    EXPECT_FALSE(w.Frame1.Enabled()) << "the entry closes with the save";
}

// Runs the whole suite on each engine that bothEngines lists, and engineCaseName puts the engine
// into the test's name, so a failure shows where it happened.
INSTANTIATE_TEST_SUITE_P(Engines, CertificateWindow, bothEngines(), engineCaseName);
