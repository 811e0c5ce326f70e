// The quotation window: the document editor over Quotation and Item with a
// contact, an optional signer, the item history and the copy of an earlier
// quotation; its print data and its look.
#include "DocumentTestSupport.h"

#include "MenuOpenerCheck.h"
#include "PictureCheck.h"
#include "core/lookup/frmListView.h"
#include "core/lookup/frmListViewVatBuy.h"
#include "core/globals/sysGlobal.h"
#include "core/text/ThaiDate.h"
#include "documents/documentdata/DocumentAmounts.h"
#include "documents/printing/frmPrintQuotation.h"
#include "documents/quotations/QuotationWindows.h"
#include "documents/quotations/frmQuotation.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

#include <QDate>
#include <QDir>
#include <QFile>

using namespace doctest;

namespace {

// Sets up what the quotation tests share: a number prefix, two employees to pick from, and two
// ways to get a quotation. adding() goes through the window as a user would, storeQuotation()
// writes the rows directly.
struct Quotation : EngineDocumentFixture {
    void prepare() override
    {
        // The prefix has to match the "QT" that the tests hand to firstNumber(), or the expected
        // first number differs from the one the window offers.
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_QUOTATION_PREFIX = 'QT'"));
        // By convention in these tests E01 is the contact and E02 the signer. The lookup lists are
        // picked by employee number, while the quotation keeps the name.
        gConnection->Execute(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, ADDRESS, TELNO) "
                                            "VALUES ('E01', 'นางสาว ขายดี มีสุข', 'กรุงเทพฯ', '081-1')"));
        gConnection->Execute(QStringLiteral("INSERT INTO EMPLOYEE (EMPLOYEE_NO, NAME, ADDRESS, TELNO) "
                                            "VALUES ('E02', 'นาย ผู้จัดการ ใหญ่', 'นนทบุรี', '081-2')"));
    }
    void TearDown() override
    {
        // Printing leaves its data in a global; it is released here before the base fixture ends,
        // so that the next test begins without it.
        gReportRecordset.reset();
        DocumentFixture::TearDown();
    }

    // A new quotation with a customer, a contact and the lines given, not
    // saved yet.
    frmQuotation& adding(const std::vector<Line>& lines = {{"ค่าบริการ", "1", "งาน", "1000"},
                                                           {"ค่าอะไหล่", "2", "ชิ้น", "117.25"}})
    {
        // The default lines are chosen for their totals: 1 x 1,000.00 and 2 x 117.25 make
        // 1,234.50, whose 7 % is 86.415 and has to be rounded to 86.42.
        frmQuotation& w = window<frmQuotation>();
        // Add comes before the typing because it fills the boxes with the defaults of a new
        // quotation.
        click(w, QStringLiteral("Add"));
        // Box 2 is the customer and box 7 the contact. Both are needed for Save to go through; the
        // test of the save checks empties them one at a time.
        w.txtFieldData(2).setText(QStringLiteral("บริษัท ตัวอย่าง จำกัด"));
        w.txtFieldData(7).setText(QStringLiteral("นางสาว ขายดี มีสุข"));
        for (const Line& l : lines)
            addLine(w, l);
        return w;
    }
    static QStringList stored(const QString& number)
    {
        // Each line comes back as one text with its values parted by bars, such as
        // "2|ค่าอะไหล่|2.00|ชิ้น|117.25|234.50".
        return storedLines(QStringLiteral("Item"), QStringLiteral("QuotationNo"), number);
    }
    // A quotation as the window stores one; the signer's name may be Null.
    static void storeQuotation(const QString& number, const vb::Variant& signer, const std::vector<Line>& lines,
                               const QString& useSign = QStringLiteral("1"))
    {
        // Item numbers count from 1 and are stored as text. That is why the order of ten or more
        // lines is worth a test: as text, "10" sorts before "2".
        int n = 0;
        for (const Line& l : lines) {
            // Quantity and price go through the same formatting helper for the row and for the
            // amount, so "2" and "8,900" may be given in short form. Where no amount can be worked
            // out, value_or() stores a zero amount instead of stopping.
            const QString quantity = docamounts::formatText(QString::fromUtf8(l.quantity));
            const QString price = docamounts::formatText(QString::fromUtf8(l.price));
            const Money amount = docamounts::lineAmount(quantity, price).value_or(Money());
            gConnection->Execute(QStringLiteral("INSERT INTO Item (QuotationNo, ItemNo, ItemName, ItemDescription, "
                                                "ItemQuantity, ItemUOM, ItemUnitPrice, ItemAmount) "
                                                "VALUES (?, ?, ?, 'รายละเอียด', ?, ?, ?, ?)"),
                                 {vb::Variant(number), vb::Variant(QString::number(++n)),
                                  vb::Variant(QString::fromUtf8(l.name)), vb::Variant(quantity),
                                  vb::Variant(QString::fromUtf8(l.uom)), vb::Variant(price),
                                  vb::Variant(docamounts::format(amount))});
        }
        // Only the number, the signer flag and the signer's name vary. The flag is independent of
        // the name, so a quotation can be stored with flag "1" and no name. The totals are stored
        // as 0.00 and VAT is off, whatever the lines add up to; a test that sees other totals
        // after an import knows they were recomputed.
        gConnection->Execute(
            QStringLiteral("INSERT INTO Quotation (QuotationNo, QuotationDate, QuotationName, QuotationAddress, "
                           "QuotationPhone, QuotationFax, QuotationValidity, QuotationContactName, "
                           "QuotationGrandTotal, QuotationVAT, QuotationNetTotal, QuotationComment, Type, "
                           "QuotationUseSign, QuotationSignName, USE_VAT, VAT_RATE, QuotationPaymentTerm, "
                           "QuotationSale, SalePercen, QuotationCustTaxID, QuotationCustBranch) "
                           "VALUES (?, '01/02/2567', 'ลูกค้าประจำ', 'เชียงใหม่', '053-1', '053-2', '30 วัน', "
                           "'นาย ผู้จัดการ ใหญ่', '0.00', '0.00', '0.00', 'ราคารวมค่าขนส่ง', 'บริการ', ?, ?, '0', "
                           "'7', 'เงินสด', '0.00', '', '0105559876543', 'สาขาเชียงใหม่')"),
            {vb::Variant(number), vb::Variant(useSign), signer});
    }
    static void pickRow(forms::Form& form, const QString& text)
    {
        // The form must be one of the lookup lists, as the cast is not checked. Its rows count
        // from 1 and are compared by their first text, the employee number or the item name. If
        // several rows match, the last one is selected; if none does, the double click acts on
        // whatever row was selected before.
        auto& list = static_cast<LookupListForm&>(form).ListView1;
        for (int i = 1; i <= list.ListItemCount(); ++i) {
            if (list.ListItems(i).Text() == text)
                list.setSelectedItem(&list.ListItems(i));
        }
        list.DblClick();
    }
};

}  // namespace

TEST_P(Quotation, AddFillsTheDefaultsOfANewQuotation)
{
    frmQuotation& w = window<frmQuotation>();
    EXPECT_EQ(w.Caption(), QStringLiteral("frmQuotation: ใบเสนอราคา - Quotation"));
    // The button that opens the item history is closed while browsing and opens with Add.
    EXPECT_FALSE(w.CmdDetail(0).Enabled());
    EXPECT_EQ(w.SSTab1.TabCaption(0), QStringLiteral("ข้อมูลหลัก"));
    EXPECT_EQ(w.SSTab1.TabCaption(1), QStringLiteral("รายการเสนอราคา"));
    click(w, QStringLiteral("Add"));
    // The expected date is made from the clock at run time, so the test holds on whatever day it
    // runs.
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(w.txtFieldData(0).Text(), firstNumber(QStringLiteral("QT")));
    EXPECT_EQ(w.txtFieldData(1).Text(), FormatDateText(today, 4));
    EXPECT_EQ(w.txtFieldData(16).Text(), QStringLiteral("7"));
    // A new quotation starts with VAT ticked at the rate 7 and without a signer, which is why the
    // signer frame is closed.
    EXPECT_EQ(w.ChkField(15).Value(), 1);
    EXPECT_EQ(w.ChkField(13).Value(), 0);
    EXPECT_FALSE(w.FrmSign.Enabled());
    EXPECT_TRUE(w.CmdDetail(0).Enabled());
    EXPECT_TRUE(w.Combo1.Visible());
    EXPECT_EQ(w.lblCopy.Caption(), QStringLiteral("นำเข้าจากใบเสนอราคาเลขที่"));
    for (int box : {8, 9, 10, 18})
        EXPECT_EQ(w.txtFieldData(box).Text(), QStringLiteral("0.00")) << box;
    // Of the three totals, only the VAT in box 9 can be typed over. Box 8, the sum of the lines,
    // and box 10, the total with VAT, are worked out by the window.
    EXPECT_FALSE(w.txtFieldData(8).Enabled());
    EXPECT_TRUE(w.txtFieldData(9).Enabled());
    EXPECT_FALSE(w.txtFieldData(10).Enabled());
    EXPECT_TRUE(w.txtFieldData(19).Enabled());
    // The boxes the check boxes and the kind stand for are not shown.
    for (int box : {12, 13, 15})
        EXPECT_FALSE(w.txtFieldData(box).Visible()) << box;
    EXPECT_FALSE(w.Frame4.Visible());
    EXPECT_FALSE(w.fraSellerTaxId.Visible());
}

TEST_P(Quotation, ANewQuotationIsSavedWithItsLinesUnderTheNextNumber)
{
    frmQuotation& w = adding();
    w.txtFieldData(6).setText(QStringLiteral("30 วัน"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    const QString first = firstNumber(QStringLiteral("QT"));
    // The stored totals follow from the default lines: 1,234.50 plus 86.42 VAT is 1,320.92. The
    // "1" and "0" after them are VAT on and signer off, and the bar at the end stands before an
    // empty Type.
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT QuotationNo, QuotationName, QuotationContactName, "
                                                    "QuotationValidity, QuotationGrandTotal, QuotationVAT, "
                                                    "QuotationNetTotal, USE_VAT, QuotationUseSign, Type "
                                                    "FROM Quotation)")),
              QStringList{first + QStringLiteral("|บริษัท ตัวอย่าง จำกัด|นางสาว ขายดี มีสุข|30 วัน|1,234.50|86.42|"
                                                 "1,320.92|1|0|")});
    EXPECT_EQ(stored(first), (QStringList{QStringLiteral("1|ค่าบริการ|1.00|งาน|1,000.00|1,000.00"),
                                          QStringLiteral("2|ค่าอะไหล่|2.00|ชิ้น|117.25|234.50")}));
    // After the save the window is back to browsing: the item history is closed and the box for
    // copying an earlier quotation is hidden again.
    EXPECT_FALSE(w.CmdDetail(0).Enabled());
    EXPECT_FALSE(w.Combo1.Visible());
    // The next one of the year follows it; a taken number is offered the next.
    frmQuotation& next = adding();
    // The second number is the first with its last digit replaced by 2, which works because the
    // count of a new year starts at 1.
    QString second = first;
    second.replace(second.size() - 1, 1, QLatin1Char('2'));
    EXPECT_EQ(next.txtFieldData(0).Text(), second);
    next.txtFieldData(0).setText(first);
    // The answer is queued before the click, since the question comes up during Save. With Yes the
    // window takes the next free number by itself and goes on to save, without a second click.
    msgs.answer(vb::vbYes);
    click(next, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, kDuplicate);
    EXPECT_EQ(next.txtFieldData(0).Text(), second);
    // Both quotations have their own two lines: the refused number did not add lines to the first
    // quotation or replace them.
    EXPECT_EQ(stored(second).size(), 2);
    EXPECT_EQ(stored(first).size(), 2);
}

TEST_P(Quotation, TheSaveChecksStopInTheirOrderWithTheTypedLineKept)
{
    struct Case {
        const char* what;
        std::function<void(frmQuotation&)> change;
        QString message;  // a prompt, or a catalogue code
    };
    // The cases with two things wrong fix the order of the checks: the missing lines come before
    // the contact, and so do the date and the customer. A single missing value would not show
    // which check runs first.
    const std::vector<Case> cases = {
        {"no line", [](frmQuotation& w) { w.lineGrid().clearGrid(); }, kNoLines},
        {"no line before an empty contact",
         [](frmQuotation& w) {
             // Both faults are present at once, and the message about the lines has to win.
             w.lineGrid().clearGrid();
             w.txtFieldData(7).setText({});
         },
         kNoLines},
        {"a VAT typed by hand, answered No", [](frmQuotation& w) { typeByHand(w, 9, QStringLiteral("1.00")); },
         kVatQuestion},
        {"no number", [](frmQuotation& w) { w.txtFieldData(0).setText({}); }, QStringLiteral("11061")},
        {"no date", [](frmQuotation& w) { w.txtFieldData(1).setText({}); }, QStringLiteral("11063")},
        {"no customer", [](frmQuotation& w) { w.txtFieldData(2).setText({}); }, QStringLiteral("11060")},
        {"no contact", [](frmQuotation& w) { w.txtFieldData(7).setText({}); }, QStringLiteral("11062")},
        {"no date and no contact",
         [](frmQuotation& w) {
             // The contact is emptied before the date, yet the date's message is expected: what
             // counts is the order of the checks, not the order of the changes.
             w.txtFieldData(7).setText({});
             w.txtFieldData(1).setText({});
         },
         QStringLiteral("11063")},
        {"no customer and no contact",
         [](frmQuotation& w) {
             // With the customer and the contact both empty, the message is the customer's.
             w.txtFieldData(7).setText({});
             w.txtFieldData(2).setText({});
         },
         QStringLiteral("11060")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case starts afresh, so the count of shown messages below covers this case alone.
        forget();
        frmQuotation& w = adding();
        c.change(w);
        // A line typed and not yet added.
        w.txtFieldListName.setText(QStringLiteral("รอเพิ่ม"));
        QString code;
        // Catalogue codes have five characters, such as "11061", and the prompts are longer, so
        // the length tells the two kinds apart. A new prompt of just five characters would be
        // taken for a code.
        const bool coded = c.message.size() == 5;
        // Both ways have to be set up before Save is clicked. For a catalogue message, code is
        // empty here and is filled in when the message comes up, to be compared after the click.
        if (coded)
            expectMessage(code);
        else
            msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        if (coded) {
            EXPECT_EQ(code, c.message);
        } else {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, c.message);
        }
        // The same two buttons stay enabled as after a refused write: the window is still adding,
        // and the user can correct the entry and try again.
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        // The checks come before the first write, so neither the header nor any line may be in the
        // database.
        EXPECT_EQ(rowCount(QStringLiteral("Quotation")), 0);
        EXPECT_EQ(rowCount(QStringLiteral("Item")), 0);
        EXPECT_EQ(w.txtFieldListName.Text(), QStringLiteral("รอเพิ่ม"));
        EXPECT_TRUE(w.CmdDetail(0).Enabled());
    }
}

TEST_P(Quotation, TheSignerFrameFollowsTheUseSignBox)
{
    frmQuotation& w = adding();
    w.ChkField(13).setValue(1);
    EXPECT_TRUE(w.FrmSign.Enabled());
    w.txtFieldData(14).setText(QStringLiteral("นาย ผู้จัดการ ใหญ่"));
    // Unticking does more than close the frame: it also empties the signer's name, so no hidden
    // name is left to be stored.
    w.ChkField(13).setValue(0);
    EXPECT_FALSE(w.FrmSign.Enabled());
    EXPECT_EQ(w.txtFieldData(14).Text(), QString());
    // Picked from the employees, and stored with its flag.
    w.ChkField(13).setValue(1);
    // The handler is registered before the button is clicked, because the list opens as a modal
    // window during Click() and has to be answered there.
    dialogs->modal(QStringLiteral("frmListView"), [](forms::Form& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("ข้อมูลรายชื่อผู้มีอำนาจลงนาม"));
        // The row is picked by the employee number, and box 14 receives the name.
        pickRow(form, QStringLiteral("E02"));
    });
    w.CmdField(14).Click();
    EXPECT_EQ(w.txtFieldData(14).Text(), QStringLiteral("นาย ผู้จัดการ ใหญ่"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT QuotationUseSign, QuotationSignName FROM Quotation)")),
              QStringList{QStringLiteral("1|นาย ผู้จัดการ ใหญ่")});
    EXPECT_FALSE(w.FrmSign.Enabled());
    // Editing it opens the frame with its name.
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(w.FrmSign.Enabled());
    EXPECT_EQ(w.ChkField(13).Value(), 1);
    // Cancel closes the frame like unticking does, but the stored name stays in its box, since the
    // window shows the saved quotation again.
    click(w, QStringLiteral("Cancel"));
    EXPECT_FALSE(w.FrmSign.Enabled());
    EXPECT_EQ(w.txtFieldData(14).Text(), QStringLiteral("นาย ผู้จัดการ ใหญ่"));
    // Editing a quotation without a signer leaves the frame closed.
    storeQuotation(QStringLiteral("A1"), QString(), {{"ก", "1", "ชิ้น", "1"}}, QStringLiteral("0"));
    frmQuotation& other = window<frmQuotation>();
    ASSERT_EQ(other.txtFieldData(0).Text(), QStringLiteral("A1"));
    click(other, QStringLiteral("Edit"));
    EXPECT_FALSE(other.FrmSign.Enabled());
    EXPECT_TRUE(other.lineFrame.Enabled());
    // VAT typed after Edit: the box is open while VAT is ticked.
    other.ChkField(15).setValue(1);
    EXPECT_TRUE(other.txtFieldData(9).Enabled());
    other.ChkField(15).setValue(0);
    EXPECT_EQ(other.txtFieldData(9).Text(), QStringLiteral("0.00"));
    EXPECT_FALSE(other.txtFieldData(9).Enabled());
}

TEST_P(Quotation, TheContactIsPickedFromTheEmployees)
{
    frmQuotation& w = window<frmQuotation>();
    click(w, QStringLiteral("Add"));
    // Contact and signer use the same list form, told apart by its caption. A wrong caption here
    // would mean the button opened the list for the other purpose.
    dialogs->modal(QStringLiteral("frmListView"), [](forms::Form& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("ข้อมูลรายชื่อพนักงาน"));
        pickRow(form, QStringLiteral("E01"));
    });
    w.CmdField(7).Click();
    EXPECT_EQ(w.txtFieldData(7).Text(), QStringLiteral("นางสาว ขายดี มีสุข"));
}

TEST_P(Quotation, TheImportTicksTheSignerByTheSourcesName)
{
    struct Case {
        const char* what;
        vb::Variant name;
        int ticked;
    };
    // The three sources are all stored with the signer flag "1", the default of storeQuotation().
    // Only the name differs, so the results show that the import ticks the box by the name and
    // does not go by the stored flag.
    const std::vector<Case> cases = {
        {"a name", vb::Variant(QStringLiteral("นาย ผู้จัดการ ใหญ่")), 1},
        {"an empty name", vb::Variant(QString()), 0},
        {"a Null name", vb::Variant(vb::Null), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        // Both tables are emptied so that OLD1 can be stored anew in each round, with one header
        // and one line.
        gConnection->Execute(QStringLiteral("DELETE FROM Quotation"));
        gConnection->Execute(QStringLiteral("DELETE FROM Item"));
        storeQuotation(QStringLiteral("OLD1"), c.name, {{"ก", "1", "ชิ้น", "100"}});
        frmQuotation& w = window<frmQuotation>();
        click(w, QStringLiteral("Add"));
        // The source's number is typed into the box, and the button then fills the open new
        // quotation from it.
        w.Combo1.setText(QStringLiteral("OLD1"));
        w.CmdImport.Click();
        EXPECT_EQ(w.ChkField(13).Value(), c.ticked);
        EXPECT_EQ(w.FrmSign.Enabled(), c.ticked == 1);
        // The name is converted to text only where the box is expected to be ticked, so the Null
        // of the third case never reaches CStr().
        EXPECT_EQ(w.txtFieldData(14).Text(), c.ticked ? vb::CStr(c.name) : QString());
        EXPECT_TRUE(msgs.shown().empty());
    }
}

TEST_P(Quotation, TheImportKeepsTheNewNumberAndDateAndTakesTheLinesInNumericOrder)
{
    std::vector<Line> lines;
    // Ten lines are the fewest that show the order: sorted as text they would come as 1, 10, 2 and
    // so on. The names equal the item numbers, so a line that lost its number shows up as a pair
    // such as "2:10".
    const char* names[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};
    for (const char* name : names)
        lines.push_back({name, "1", "ชิ้น", "10"});
    storeQuotation(QStringLiteral("OLD1"), vb::Variant(QStringLiteral("นาย ผู้จัดการ ใหญ่")), lines);
    frmQuotation& w = window<frmQuotation>();
    click(w, QStringLiteral("Add"));
    // The offered number and date are noted before the import. The source has its own, OLD1 and
    // 01/02/2567, and copying those would turn the new quotation into a duplicate.
    const QString number = w.txtFieldData(0).Text();
    const QString date = w.txtFieldData(1).Text();
    w.Combo1.setText(QStringLiteral("OLD1"));
    w.CmdImport.Click();
    EXPECT_EQ(w.txtFieldData(0).Text(), number);
    EXPECT_EQ(w.txtFieldData(1).Text(), date);
    EXPECT_EQ(w.txtFieldData(2).Text(), QStringLiteral("ลูกค้าประจำ"));
    EXPECT_EQ(w.txtFieldData(6).Text(), QStringLiteral("30 วัน"));
    EXPECT_EQ(w.txtFieldData(7).Text(), QStringLiteral("นาย ผู้จัดการ ใหญ่"));
    EXPECT_EQ(w.txtFieldData(12).Text(), QStringLiteral("บริการ"));
    EXPECT_EQ(w.txtFieldData(17).Text(), QStringLiteral("เงินสด"));
    EXPECT_EQ(w.txtFieldData(21).Text(), QStringLiteral("สาขาเชียงใหม่"));
    // Add had ticked VAT; the source was stored without it, and the import takes the source's
    // setting.
    EXPECT_EQ(w.ChkField(15).Value(), 0);
    QStringList order;
    for (const DocumentLine& l : w.lineGrid().lines())
        order << l.itemNo + QLatin1Char(':') + l.name;
    EXPECT_EQ(order.join(QLatin1Char(' ')), QStringLiteral("1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10"));
    // Totals recomputed without VAT.
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("100.00"));
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(10).Text(), QStringLiteral("100.00"));
    // The width follows the rows the grid had before the fill; the next
    // change of the lines narrows it.
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 3190);
    addLine(w, {"11", "1", "ชิ้น", "10"});
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 2950);
    // The extra line is removed and the source imported a second time, so that the saved lines can
    // be compared with the source's one by one.
    w.lineGrid().clearGrid();
    w.Combo1.setText(QStringLiteral("OLD1"));
    w.CmdImport.Click();
    click(w, QStringLiteral("Save"));
    // The new quotation has the same ten lines under its own number, with the same item numbers,
    // and the source still has its lines too.
    EXPECT_EQ(stored(number), stored(QStringLiteral("OLD1")));
    // The kind and the signer flag travel with the import into the stored header, although the
    // kind has no visible box of its own.
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT Type, QuotationUseSign FROM Quotation WHERE "
                                                    "QuotationNo <> 'OLD1')")),
              QStringList{QStringLiteral("บริการ|1")});
}

TEST_P(Quotation, TheItemHistoryGivesTheLatestLineOfEachName)
{
    // The paper is in both quotations, with another quantity, unit and price in the second. The
    // history must list it once, with the values of H2, next to the ink found only in H1: two rows
    // out of three stored lines.
    storeQuotation(QStringLiteral("H1"), vb::Variant(QString()), {{"กระดาษ A4", "5", "รีม", "100"}, {"หมึก", "1", "กล่อง", "900"}});
    storeQuotation(QStringLiteral("H2"), vb::Variant(QString()), {{"กระดาษ A4", "10", "ลัง", "120"}});
    frmQuotation& w = window<frmQuotation>();
    click(w, QStringLiteral("Add"));
    int listed = 0;
    // The count is taken inside the handler because the list exists only while it is open. The
    // variable is captured by reference and is set by the time Click() returns.
    dialogs->modal(QStringLiteral("frmListViewVatBuy"), [&listed](forms::Form& form) {
        EXPECT_EQ(form.Caption(), QStringLiteral("สินค้า / บริการ"));
        listed = static_cast<LookupListForm&>(form).ListView1.ListItemCount();
        pickRow(form, QStringLiteral("กระดาษ A4"));
    });
    w.CmdDetail(0).Click();
    EXPECT_EQ(listed, 2);
    EXPECT_EQ(w.txtFieldListName.Text(), QStringLiteral("กระดาษ A4"));
    EXPECT_EQ(w.txtFieldDescription.Text(), QStringLiteral("รายละเอียด"));
    EXPECT_EQ(w.txtFieldAmount.Text(), QStringLiteral("10.00"));
    EXPECT_EQ(w.txtFieldUOM.Text(), QStringLiteral("ลัง"));
    EXPECT_EQ(w.txtFieldUnit.Text(), QStringLiteral("120.00"));
    // The entry boxes only: the grid waits for the add button.
    EXPECT_EQ(w.lineGrid().CountItems(), 0);
    EXPECT_TRUE(w.Command1.Enabled());
    // Closed without a pick, nothing changes.
    dialogs->modal(QStringLiteral("frmListViewVatBuy"), [](forms::Form& form) { forms::Unload(form); });
    w.CmdDetail(0).Click();
    EXPECT_EQ(w.txtFieldUOM.Text(), QStringLiteral("ลัง"));
    // Seven rows with the header keep the wide name column, the eighth narrows it.
    for (int i = 0; i < 6; ++i)
        addLine(w, {"ก", "1", "ชิ้น", "1"});
    // The row count includes the header: six lines make seven rows and keep the width 3190, and
    // the seventh line makes eight and brings it to 2950.
    EXPECT_EQ(w.MSHFlexGrid1.Rows(), 7);
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 3190);
    addLine(w, {"ข", "1", "ชิ้น", "1"});
    EXPECT_EQ(w.MSHFlexGrid1.ColWidth(1), 2950);
}

TEST_P(Quotation, SavingAnOlderQuotationAgainKeepsTheHistorysLatestPrice)
{
    // H1 is the older of the two. If saving it again wrote its lines as new rows and the history
    // went by the order of writing, its price of 100.00 would pass for the latest.
    storeQuotation(QStringLiteral("H1"), vb::Variant(QString()), {{"กระดาษ A4", "5", "รีม", "100"}, {"หมึก", "1", "กล่อง", "900"}});
    storeQuotation(QStringLiteral("H2"), vb::Variant(QString()), {{"กระดาษ A4", "10", "ลัง", "120"}});
    frmQuotation& w = window<frmQuotation>();
    // The window opens on H1, the first quotation. The assertion guards the rest of the test,
    // which would prove nothing if H2 were the one edited.
    ASSERT_EQ(w.txtFieldData(0).Text(), QStringLiteral("H1"));
    // The older quotation saved again without touching its lines, then
    // with a changed comment and once more.
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        click(w, QStringLiteral("Edit"));
        // The comment differs in each round, so each save has a real change to the header while
        // the lines stay the same.
        w.txtFieldData(11).setText(QStringLiteral("แก้ไขครั้งที่ %1").arg(i + 1));
        click(w, QStringLiteral("Save"));
        // Saving again must leave the two lines as two, neither doubled nor lost.
        ASSERT_EQ(stored(QStringLiteral("H1")).size(), 2);
    }
    // The item history can only be opened while editing, so the quotation is put back into Edit
    // before the pick.
    click(w, QStringLiteral("Edit"));
    dialogs->modal(QStringLiteral("frmListViewVatBuy"),
                   [](forms::Form& form) { pickRow(form, QStringLiteral("กระดาษ A4")); });
    w.CmdDetail(0).Click();
    EXPECT_EQ(w.txtFieldUOM.Text(), QStringLiteral("ลัง"));
    EXPECT_EQ(w.txtFieldUnit.Text(), QStringLiteral("120.00"));
}

TEST_P(Quotation, DeleteAndF4LeaveNoLines)
{
    storeQuotation(QStringLiteral("A1"), vb::Variant(QString()), {{"ก", "1", "ชิ้น", "1"}, {"ข", "1", "ชิ้น", "2"}});
    storeQuotation(QStringLiteral("A2"), vb::Variant(QString()), {{"ค", "1", "ชิ้น", "3"}});
    storeQuotation(QStringLiteral("A3"), vb::Variant(QString()), {{"ง", "1", "ชิ้น", "4"}});
    // The window is really shown here because F4 is sent to it as a key press further down.
    frmQuotation& w = shownWindow<frmQuotation>();
    // Deleting asks first, so a Yes is queued for each of the two ways to delete.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(stored(QStringLiteral("A1")), QStringList());
    // After A1 is gone the window moves on to A2, and the grid has to show A2's line in place of
    // the deleted ones.
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|ค|1.00|ชิ้น|3.00|3.00")});
    msgs.answer(vb::vbYes);
    // The focus is put on the toolbar before the key press, so that the key does not start from an
    // entry box. F4 then deletes A2, the quotation now shown.
    w.Toolbar.SetFocus();
    press(w, Qt::Key_F4);
    EXPECT_EQ(recordtest::storedRows(QStringLiteral("(SELECT QuotationNo FROM Quotation)")), QStringList{"A3"});
    EXPECT_EQ(stored(QStringLiteral("A2")), QStringList());
    // The one line left is A3's, so deleting took only the lines of the quotation shown each time.
    EXPECT_EQ(rowCount(QStringLiteral("Item")), 1);
}

TEST_P(Quotation, ARefusedHeaderWriteWritesNoLines)
{
    frmQuotation& w = adding();
    w.ChkField(13).setValue(1);
    // From here on an INSERT into Quotation fails with this text. Lines without a header would
    // belong to no quotation, so a refused header has to leave Item empty as well.
    refuse(QStringLiteral("INSERT"), QStringLiteral("Quotation"), QStringLiteral("disk full"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(rowCount(QStringLiteral("Quotation")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("Item")), 0);
    // The window stays in adding after the failure, with what was typed, and Save can be tried
    // again.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    // The signer and VAT boxes still work.
    EXPECT_TRUE(w.FrmSign.Enabled());
    // The box still reacts after the failed save: unticking VAT sets the amount to 0.00.
    w.ChkField(15).setValue(0);
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("0.00"));
}

TEST_P(Quotation, ThePrintDataIsOneSetOfTheWindowsLines)
{
    frmQuotation& w = adding();
    // The blanks around the comment are there to be trimmed; the print data is expected to hold
    // the text without them.
    w.txtFieldData(11).setText(QStringLiteral("  ยืนราคา 30 วัน  "));
    w.txtFieldData(14).setText(QStringLiteral("นาย ผู้จัดการ ใหญ่"));
    // The order is checked as well as the names. The print window's tests build their data from
    // the same list, so the two have to be changed together.
    const QStringList names = {
        "ItemNo", "ItemName", "ItemDescription", "ItemQuantity", "ItemUOM", "ItemUnitPrice", "ItemAmount",
        "QuotationNo", "QuotationDate", "QuotationName", "QuotationAddress", "QuotationPhone", "QuotationFax",
        "QuotationValidity", "QuotationContactName", "QuotationComment", "QuotationSignName",
        "QuotationPaymentTerm", "Total", "VAT", "TotalVAT", "ThaiTotal", "QuotationSale", "SalePercen",
        "QuotationCustTaxID", "QuotationCustBranch"};
    struct Case {
        const char* what;
        const char* flag;
        QString signer;
    };
    // Box 14 holds the signer's name in both rounds. Only the flag changes, and with "0" the name
    // must not reach the print data.
    for (const Case& c : {Case{"signer on", "1", QStringLiteral("นาย ผู้จัดการ ใหญ่")}, Case{"signer off", "0", QString()}}) {
        SCOPED_TRACE(c.what);
        // Box 13 is the hidden box behind the signer check box. Writing it directly sets the flag
        // without the check box, whose unticking would also empty the name.
        w.txtFieldData(13).setText(QString::fromLatin1(c.flag));
        std::shared_ptr<ado::Recordset> rs = w.createRecordset();
        QStringList fields;
        for (int i = 0; i < rs->Fields().Count(); ++i)
            fields << rs->Fields(i).Name();
        EXPECT_EQ(fields, names);
        // The description is put on a line of its own by a line break in front, which takes two of
        // the 1002 characters. The added lines have no description, so the break alone is expected
        // in each row below.
        EXPECT_EQ(rs->Fields(QStringLiteral("ItemDescription")).DefinedSize(), 1002);
        EXPECT_EQ(rs->Fields(QStringLiteral("QuotationPhone")).DefinedSize(), 100);
        // One row for each of the two lines and no second set, since the quotation's data has no
        // Copy field.
        ASSERT_EQ(rs->RecordCount(), 2);
        rs->MoveFirst();
        for (int row = 1; row <= 2; ++row, rs->MoveNext()) {
            EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemNo"))), QString::number(row));
            EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("QuotationSignName"))), c.signer);
            EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("QuotationComment"))), QStringLiteral("ยืนราคา 30 วัน"));
            EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemDescription"))), QStringLiteral("\r\n"));
            // The totals are the same in each row, as the report reads header and totals from the
            // rows it prints.
            EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("TotalVAT"))), QStringLiteral("1,320.92"));
            EXPECT_TRUE(vb::TextOf(rs->value(QStringLiteral("ThaiTotal"))).startsWith(QStringLiteral("***")));
        }
    }
}

TEST_P(Quotation, ThePrintKeyShowsTheQuotationWithItsVatCaption)
{
    // The layout the print window opens; a stand-in where none is shipped yet.
    const QString layout = QDir(gAppPath).filePath(QStringLiteral("Report/ReportQuotation.rpt"));
    if (!QFile::exists(layout)) {
        QFile file(layout);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("layout 1\ntitle \"q\"\npage A4 portrait\nmargins 10 10 10 10\nfont \"Tahoma\" 9\n"
                   "section PageHeader name=Section6 height=12\n  picture PictureLogo 0 0 10 10\n"
                   "  text TextLogoFile 20 0 1 1\n  text TextVatCaption 60 0 80 5\n"
                   "  text TextCompanyName 20 5 40 3\n  text TextCompanyAddress 60 5 40 3\n"
                   "  text TextCompanyPhone 100 5 30 3\n  text TextCompanyBranch 130 5 30 3\n"
                   "  text TextCompanyTaxID 160 5 30 3\n  text TextCustomerTaxCaption 20 8 40 3\n"
                   "section Details height=6\n  field ItemName 0 0 50 5\n");
    }
    // A marker text put in the global title beforehand; printing a quotation must leave it as it
    // is.
    gHeaderTitle = QStringLiteral("ไม่เปลี่ยน");
    frmQuotation& w = adding();
    // The rate is typed with decimals to show that the caption takes it as it stands: "VAT 7.00
    // %", not "VAT 7 %".
    w.txtFieldData(16).setText(QStringLiteral("7.00"));
    click(w, QStringLiteral("Save"));
    gConnection->Execute(QStringLiteral("UPDATE Company SET Type_Paper2 = '0'"));
    click(w, QStringLiteral("Print"));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    // The print key shows the default instance of the print window, so the test reaches it without
    // having opened it. IsLoaded() is asserted before anything is read from it.
    frmPrintQuotation& preview = forms::Default<frmPrintQuotation>();
    ASSERT_TRUE(preview.IsLoaded());
    EXPECT_EQ(preview.rs, gReportRecordset);
    EXPECT_EQ(preview.rs->RecordCount(), 2);
    EXPECT_EQ(preview.Report().text(QStringLiteral("TextVatCaption")),
              QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT 7.00 %"));
    EXPECT_EQ(gHeaderTitle, QStringLiteral("ไม่เปลี่ยน"));
    // The marker is removed and the preview unloaded, since both would otherwise outlive this test
    // and be met by the next one.
    gHeaderTitle.clear();
    forms::Unload(preview);
}

TEST_P(Quotation, TheMenuAndToolbarOpenOneQuotationWindow)
{
    // The window has to be registered before the check, which looks for it from the menu and the
    // toolbar.
    registerQuotationWindows();
    menutest::ExpectEachOpensOneInstance({"frmQuotation"});
}

TEST_P(Quotation, BothPagesBrowsingAndAddingPassThePictureCheck)
{
    // The prices are given with thousands separators and the names are longer than in the other
    // tests, so the pictures show the columns filled as in daily use.
    storeQuotation(QStringLiteral("QT69001"), vb::Variant(QStringLiteral("นาย ผู้จัดการ ใหญ่")),
                   {{"เครื่องพิมพ์เลเซอร์ รุ่น LX-200", "2", "เครื่อง", "8,900"}, {"หมึกพิมพ์สีดำ", "10", "กล่อง", "1,250.50"},
                    {"ค่าขนส่ง", "1", "เที่ยว", "500"}});
    // Browsing and adding on each of the two pages make four pictures, named from
    // "frmQuotation-browse-tab0" to "frmQuotation-add-tab1".
    for (const bool adding : {false, true}) {
        for (const int tab : {0, 1}) {
            forget();
            frmQuotation& w = window<frmQuotation>();
            w.SSTab1.setTab(tab);
            show(w);
            if (adding) {
                click(w, QStringLiteral("Add"));
                // Ticking the signer opens its frame, and the entry boxes below are filled but not
                // added, so the pictures of adding show these parts in use.
                w.ChkField(13).setValue(1);
                w.txtFieldListName.setText(QStringLiteral("ค่าติดตั้งระบบ"));
                w.txtFieldAmount.setText(QStringLiteral("1"));
                w.txtFieldUOM.setText(QStringLiteral("งาน"));
                w.txtFieldUnit.setText(QStringLiteral("12,500.00"));
                // The page is chosen again after the typing, so the picture shows the page in its
                // name even if Add or the entry brought another to the front.
                w.SSTab1.setTab(tab);
            }
            const QString name = QStringLiteral("frmQuotation-%1-tab%2")
                                     .arg(adding ? QStringLiteral("add") : QStringLiteral("browse"))
                                     .arg(tab);
            SCOPED_TRACE(qPrintable(name));
            picturecheck::CheckPicture(w, name);
        }
    }
}

TEST_P(Quotation, TheCalendarClosedWithoutAPickKeepsTheDate)
{
    frmQuotation& w = window<frmQuotation>();
    click(w, QStringLiteral("Add"));
    // A date unlike the default of Add, so the check fails both if the calendar empties the box
    // and if it puts today's date there.
    w.txtFieldData(1).setText(QStringLiteral("01/01/2568"));
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& form) { forms::Unload(form); });
    w.CmdField(1).Click();
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("01/01/2568"));
}

// Runs each test of the window once for each engine given by bothEngines(), named after the
// engine.
INSTANTIATE_TEST_SUITE_P(Engines, Quotation, bothEngines(), engineCaseName);
