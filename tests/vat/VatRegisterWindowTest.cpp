/*
 * Drives the sales and purchase VAT register windows through their buttons, grid and keys, then
 * compares what the window shows with what the database holds. The usual path is to store rows if
 * a test needs them, open a window, click Add, type lines and click Save. Answers to message boxes
 * are queued before the action that raises them. The same test body often runs for both windows
 * through their common base, and forget() stands between one round and the next. Each test runs
 * once for each engine that bothEngines() supplies.
 */
#include "VatTestSupport.h"

#include "core/lookup/LookupListForm.h"
#include "core/text/ThaiDate.h"
#include "platform/vb/Error.h"
#include "vat/registerdata/VatPeriod.h"
#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"

#include <QApplication>
#include <QDate>
#include <QTest>
#include <QWidget>


namespace vattest {
namespace {

class VatRegister : public EngineVatFixture {
protected:
    // QDate writes a Gregorian year, and GetBuddhistYear turns the text into the year used in the
    // registers: a date in 2024 belongs to 2567. The tests therefore hold in whatever year they
    // run.
    static QString todayYear()
    {
        QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
        return GetBuddhistYear(today);
    }
    // The expected month and year come from the same rule module the tests include, not from fixed
    // values, so no test depends on the day it is run.
    static vatperiod::Period addPeriod()
    {
        return vatperiod::addDefault(QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
    }
    // Add, one typed line, Save.
    template <class W>
    W& saveOneLine(const Typed& line)
    {
        W& w = window<W>();
        click(w, QStringLiteral("Add"));
        addLine(w, line);
        click(w, QStringLiteral("Save"));
        return w;
    }
};

TEST_P(VatRegister, AnEmptyTableOffersAddAndTheLists)
{
    for (bool sales : {true, false}) {
        SCOPED_TRACE(sales ? "sales" : "purchase");
        // The casts are needed because the two arms of the conditional are unrelated derived
        // types; both must become the base reference before one variable can hold them.
        VatRegisterWindow& w = sales ? static_cast<VatRegisterWindow&>(window<frmVatsale>())
                                     : static_cast<VatRegisterWindow&>(window<frmVatBuy>());
        EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("0/0"));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("1 8"));
        EXPECT_EQ(w.Caption(), sales ? QStringLiteral("frmVatsale: รายงานภาษีขาย - VatSale")
                                     : QStringLiteral("frmVatBuy: รายงานภาษีซื้อ - VatBuy"));
        ASSERT_EQ(w.CboMonth.ListCount(), 12);
        EXPECT_EQ(w.CboMonth.List(1), QStringLiteral("กุมภาพันธ์"));
        // An index of -1 means that no month is picked: with no register stored there is no period
        // to show.
        EXPECT_EQ(w.CboMonth.ListIndex(), -1);
        const int thisYear = todayYear().toInt();
        // The year list starts five years back, or earlier if the default period lies before that.
        // In 2567 it runs from 2562 to 2572, unless the default period's year is below 2562.
        const int first = std::min(thisYear - 5, addPeriod().year.toInt());
        EXPECT_EQ(w.CboYear.List(0), QString::number(first));
        EXPECT_EQ(w.CboYear.List(w.CboYear.ListCount() - 1), QString::number(thisYear + 5));
        EXPECT_FALSE(w.Frame2.Enabled());
        EXPECT_FALSE(w.CmdEdit.Visible());
        // The two windows differ here: the import button shows in the sales window only, and the
        // pick-list button exists in the purchase window only. Exists(0) asks about the control
        // array element without touching it, as the sales window has none.
        EXPECT_EQ(w.CmdInputData.Visible(), sales);
        EXPECT_EQ(w.CmdVatBuy.Exists(0), !sales);
        forget();
    }
}

TEST_P(VatRegister, AddGivesTheDefaultsOfANewRegister)
{
    frmVatsale& w = window<frmVatsale>();
    click(w, QStringLiteral("Add"));
    QString today = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(w.txtFieldData(5).Text(), FormatDateText(today, 4));
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("1"));
    const vatperiod::Period p = addPeriod();
    EXPECT_EQ(w.txtFieldData(6).Text(), QString::number(p.month));
    EXPECT_EQ(w.txtFieldData(7).Text(), p.year);
    // Months count from 1 and list entries from 0, so April is month 4 and index 3.
    EXPECT_EQ(w.CboMonth.ListIndex(), p.month - 1);
    EXPECT_EQ(w.CboYear.Text(), p.year);
    EXPECT_EQ(w.txtFieldData(21).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("0.00"));
    // Both totals are locked on a new register because they are summed from the lines. The VAT
    // total opens for typing only with the calculation option, which a later test covers.
    EXPECT_FALSE(w.txtFieldData(21).Enabled());
    EXPECT_FALSE(w.txtFieldData(22).Enabled());
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("บริษัท ทดสอบ จำกัด"));
    // The address is one text built from the company's address parts, its postcode and its phone,
    // the last after the word "โทร".
    EXPECT_EQ(w.txtFieldData(3).Text(), QStringLiteral("12/3 ถนนสุขุมวิท 10110 โทร 02-111-2222"));
    EXPECT_EQ(w.txtFieldData(23).Text(), QStringLiteral("สำนักงานใหญ่"));
    EXPECT_EQ(w.txtFieldData(19).Text(), QStringLiteral("10110"));
    EXPECT_TRUE(w.Frame2.Enabled());
    // A register with no lines still has one grid row, with eight empty cells between seven bars.
    // A row count of 1 therefore does not prove that a line exists.
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("|||||||")});
}

TEST_P(VatRegister, NumbersFollowTheLargestStoredNumber)
{
    // 9 and 10 are chosen because they sort differently as text and as numbers. As text "9" is the
    // larger and the next number would be 10, which is taken; as numbers the next is 11.
    storeRegister(true, QStringLiteral("9"), QStringLiteral("1"), QStringLiteral("2567"), {});
    storeRegister(true, QStringLiteral("10"), QStringLiteral("2"), QStringLiteral("2567"), {});
    frmVatsale& w = window<frmVatsale>();
    click(w, QStringLiteral("Add"));
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("11"));
}

TEST_P(VatRegister, TwoStationsSavingOneAfterTheOtherGetTwoNumbers)
{
    frmVatsale& w = window<frmVatsale>();
    click(w, QStringLiteral("Add"));
    ASSERT_EQ(w.txtFieldData(8).Text(), QStringLiteral("1"));
    addLine(w, {"INV-1", "ขาย", "01/02/2567", "100", "7"});
    // The other station saved register 1 since this Add.
    storeRegister(true, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"), {"X|1.00|0.07"});
    // The number shown at Add is only a proposal. Save has to find that 1 has been taken meanwhile
    // and move this register, header and lines alike, to 2.
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("2"));
    // The amounts typed as 100 and 7 are stored with two decimals. The last two cells were not
    // given to addLine here, so they carry its default tax id and branch.
    EXPECT_EQ(storedLines(QStringLiteral("VatSale_Detail"), QStringLiteral("VatSaleNo"),
                          QStringLiteral("VatSale_DetailNo"), QStringLiteral("Sale_Total"), QStringLiteral("2")),
              QStringList{QStringLiteral("1|INV-1|ขาย|01/02/2567|100.00|7.00|0105551234567|สำนักงานใหญ่")});
    // Register 1 must keep just the other station's line; a second one would mean that this window
    // wrote its line under the number it first proposed.
    EXPECT_EQ(storedLines(QStringLiteral("VatSale_Detail"), QStringLiteral("VatSaleNo"),
                          QStringLiteral("VatSale_DetailNo"), QStringLiteral("Sale_Total"), QStringLiteral("1"))
                  .size(),
              1);
}

TEST_P(VatRegister, SaveWritesHeaderAndLinesAndTheTotals)
{
    for (bool sales : {true, false}) {
        SCOPED_TRACE(sales ? "sales" : "purchase");
        VatRegisterWindow& w = sales ? static_cast<VatRegisterWindow&>(window<frmVatsale>())
                                     : static_cast<VatRegisterWindow&>(window<frmVatBuy>());
        click(w, QStringLiteral("Add"));
        for (const char* no : {"A", "B", "C"})
            addLine(w, {no, "รายการ", "01/02/2567", "100.10", "7.01"});
        // Three lines of 100.10 and 7.01 must add up to exactly 300.30 and 21.03. Neither amount
        // has an exact binary fraction, so a sum that drifts would show here.
        EXPECT_EQ(w.txtFieldData(21).Text(), QStringLiteral("300.30"));
        EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("21.03"));
        click(w, QStringLiteral("Save"));
        // No answer was queued, and a good save must not ask or report anything.
        EXPECT_TRUE(msgs.shown().empty());
        const QString table = sales ? QStringLiteral("VatSale") : QStringLiteral("VatBuy");
        EXPECT_EQ(scalar(QStringLiteral("SELECT Vat_Total FROM ") + table), QStringLiteral("21.03"));
        EXPECT_EQ(rowCount(table + QStringLiteral("_Detail")), 3);
        // The entry frame is locked again after a save, as it is when the window opens.
        EXPECT_FALSE(w.Frame2.Enabled());
        forget();
    }
}

TEST_P(VatRegister, SaveWithoutLinesIsRefusedWithEachRegistersText)
{
    for (bool sales : {true, false}) {
        SCOPED_TRACE(sales ? "sales" : "purchase");
        VatRegisterWindow& w = sales ? static_cast<VatRegisterWindow&>(window<frmVatsale>())
                                     : static_cast<VatRegisterWindow&>(window<frmVatBuy>());
        click(w, QStringLiteral("Add"));
        // The answer must be queued before the click, because the box comes up while Save is still
        // running.
        msgs.answer(vb::vbOK);
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, sales ? QStringLiteral("กรุณา ใส่ข้อมูลรายการภาษีขาย ก่อนที่บันทึกข้อมูล")
                                            : QStringLiteral("กรุณา ใส่ข้อมูลรายการภาษีซื้อ ก่อนที่บันทึกข้อมูล"));
        EXPECT_EQ(msgs.last().title, QStringLiteral("พบข้อผิดพลาด"));
        // The refusal keeps the window in Adding mode with nothing stored, so the user can type a
        // line and save again.
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(sales ? QStringLiteral("VatSale") : QStringLiteral("VatBuy")), 0);
        forget();
    }
}

TEST_P(VatRegister, ARefusedHeaderWriteOrLineWriteLeavesNothingHalfWritten)
{
    // One register is stored beforehand so that the counts below can show two things: that nothing
    // was added and that nothing old was lost.
    storeRegister(true, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"), {"OLD|1.00|0.07"});
    for (const char* table : {"VatSale", "VatSale_Detail"}) {
        SCOPED_TRACE(table);
        frmVatsale& w = window<frmVatsale>();
        click(w, QStringLiteral("Add"));
        addLine(w, {"NEW", "ขาย", "01/02/2567", "100", "7"});
        // The first round refuses the header's INSERT. The second lets the header through and
        // refuses the line's, so a header already written has to be taken back.
        refuse(QStringLiteral("INSERT"), QString::fromLatin1(table), QStringLiteral("refused"));
        // Two answers are queued; the test does not check how many boxes the failed save shows.
        msgs.answer(vb::vbOK).answer(vb::vbOK);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(rowCount(QStringLiteral("VatSale")), 1);
        // The register shown before keeps its own line, nothing more.
        EXPECT_EQ(storedLines(QStringLiteral("VatSale_Detail"), QStringLiteral("VatSaleNo"),
                              QStringLiteral("VatSale_DetailNo"), QStringLiteral("Sale_Total"), QStringLiteral("1")),
                  QStringList{QStringLiteral("1|OLD|ขาย|01/02/2567|1.00|0.07||")});
        EXPECT_EQ(rowCount(QStringLiteral("VatSale_Detail")), 1);
        // The refusal is lifted before the next round; otherwise the header table would still
        // refuse and the line table's case would never be reached.
        allow(QStringLiteral("INSERT"), QString::fromLatin1(table));
        forget();
    }
}

TEST_P(VatRegister, DeleteRemovesTheHeaderAndItsLines)
{
    storeRegister(false, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"), {"A|1.00|0.07"});
    storeRegister(false, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2567"), {"B|2.00|0.14", "C|3|0.21"});
    frmVatBuy& w = window<frmVatBuy>();
    click(w, QStringLiteral("LastRecord"));
    ASSERT_EQ(w.txtFieldData(8).Text(), QStringLiteral("2"));
    EXPECT_EQ(w.CountItems(), 2);
    // Delete asks first and goes on only with this Yes queued.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    // Of two headers and three lines, one of each must remain. A count of three lines would mean
    // that the header went and its lines stayed behind.
    EXPECT_EQ(rowCount(QStringLiteral("VatBuy")), 1);
    EXPECT_EQ(rowCount(QStringLiteral("VatBuy_Detail")), 1);
    // After the delete the window shows the register that is left, with its lines and its month:
    // month 1 is list index 0.
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("1"));
    EXPECT_EQ(gridRows(w).size(), 1);
    EXPECT_EQ(w.CboMonth.ListIndex(), 0);
}

TEST_P(VatRegister, TheOptionComputesTheVatFromTheValueTotalAndIsRestored)
{
    frmVatsale& w = window<frmVatsale>();
    click(w, QStringLiteral("Add"));
    for (const char* no : {"A", "B", "C"})
        addLine(w, {no, "ขาย", "01/02/2567", "100.10", "7.01"});
    // Ticking the option replaces the sum of the lines' VAT with the rate applied to the value
    // total: 7 percent of 300.30 is 21.021, rounded to 21.02, while the lines add up to 21.03. The
    // field also opens for typing.
    w.CheckCalculateVat.setValue(forms::vbChecked);
    EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("21.02"));
    EXPECT_TRUE(w.txtFieldData(22).Enabled());
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT Vat_Total FROM VatSale")), QStringLiteral("21.02"));
    // A second register whose stored VAT is the lines' sum.
    storeRegister(true, QStringLiteral("2"), QStringLiteral("12"), QStringLiteral("2599"),
                  {"A|100.10|7.01", "B|100.10|7.01", "C|100.10|7.01"}, QStringLiteral("300.30"),
                  QStringLiteral("21.03"));
    forget();
    frmVatsale& again = window<frmVatsale>();
    EXPECT_EQ(again.CheckCalculateVat.Value(), forms::vbChecked);  // 21.02 over lines of 21.03
    click(again, QStringLiteral("NextRecord"));
    // The second register's stored VAT equals the sum of its lines, 3 x 7.01 = 21.03, so the
    // option must go off when the window moves to it. If it stayed on, the total would be computed
    // again as 21.02.
    EXPECT_EQ(again.CheckCalculateVat.Value(), forms::vbUnchecked);
    EXPECT_EQ(again.txtFieldData(22).Text(), QStringLiteral("21.03"));
}

TEST_P(VatRegister, ARateThatIsNoNumberLeavesTheVatTotal)
{
    for (const char* rate : {"NULL", "'seven'"}) {
        SCOPED_TRACE(rate);
        // The rate is put into the statement as SQL text, so that one loop can store both a real
        // NULL and a quoted word.
        gConnection->Execute(QStringLiteral("UPDATE Company SET VAT_AMOUNT = ") + QString::fromLatin1(rate));
        frmVatsale& w = window<frmVatsale>();
        click(w, QStringLiteral("Add"));
        // The VAT is 7.01 and not 7.00 so that the sum of the lines can be told from a computed
        // total: 7 percent of 100.00 would give 7.00, and a rate read as zero would give 0.00.
        addLine(w, {"A", "ขาย", "01/02/2567", "100.00", "7.01"});
        msgs.answer(vb::vbOK);
        w.CheckCalculateVat.setValue(forms::vbChecked);
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("7.01"));
        forget();
    }
}

TEST_P(VatRegister, LineEntryAddsEditsAndDeletes)
{
    frmVatBuy& w = window<frmVatBuy>();
    click(w, QStringLiteral("Add"));
    // The purchase line needs no supplier's tax id or branch.
    addLine(w, {"A", "ซื้อ", "01/02/2567", "100", "7", "", ""});
    addLine(w, {"B", "ซื้อ", "02/02/2567", "200", "14", "0105559876543", "สาขา 2"});
    addLine(w, {"C", "ซื้อ", "03/02/2567", "300", "21"});
    EXPECT_EQ(gridRows(w).size(), 3);
    EXPECT_EQ(w.txtFieldData(21).Text(), QStringLiteral("600.00"));
    // Pick B, change its VAT, Edit.
    w.MSHFlexGrid1.setRow(2);
    // Clicking a row loads its line into the entry boxes. Grid rows count from 1 below the heading
    // and lineGrid() from 0, so row 2 is line(1).
    w.MSHFlexGrid1.Click();
    EXPECT_TRUE(w.CmdEdit.Visible());
    EXPECT_EQ(w.txtValue.Text(), QStringLiteral("200.00"));
    // "1-2" is made of characters a number may contain but is no number, so the check has to look
    // at the whole text.
    w.txtVat_Total.setText(QStringLiteral("1-2"));
    msgs.answer(vb::vbOK);
    w.CmdEdit.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);  // refused: no number
    EXPECT_EQ(w.lineGrid().line(1).vat, QStringLiteral("14.00"));
    // While a line is picked, Add stays disabled and the boxes belong to that line. The refused
    // edit does not end the pick, so the corrected value can be sent with a second Edit.
    EXPECT_FALSE(w.CmdAdd.Enabled());
    w.txtVat_Total.setText(QStringLiteral("15"));
    w.CmdEdit.Click();
    EXPECT_EQ(w.lineGrid().line(1).vat, QStringLiteral("15.00"));
    // The total follows the edit: 7 + 15 + 21 = 43.
    EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("43.00"));
    // Delete line 2 of 3.
    w.MSHFlexGrid1.setRow(2);
    w.CmdDelete.Click();
    // Line C moves up and is renumbered from 3 to 2, leaving no gap. Line A keeps its empty tax id
    // and branch, which shows that blanks are not filled in from other lines.
    EXPECT_EQ(gridRows(w), (QStringList{"1|A|ซื้อ|01/02/2567|100.00|7.00||",
                                        "2|C|ซื้อ|03/02/2567|300.00|21.00|0105551234567|สำนักงานใหญ่"}));
    // The supplier's tax id and branch stay after a Save.
    w.txtPartnerTaxId.setText(QStringLiteral("0999"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.txtPartnerTaxId.Text(), QStringLiteral("0999"));
}

TEST_P(VatRegister, APendingEditIsSettledByAQuestion)
{
    frmVatsale& w = shownWindow<frmVatsale>();
    click(w, QStringLiteral("Add"));
    for (const char* no : {"A", "B", "C"})
        addLine(w, {no, "ขาย", "01/02/2567", "100", "7"});
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.Click();
    w.txtVat_Total.setText(QStringLiteral("8"));
    int key = '8';
    // Setting the text alone is not the same as typing, so the key event is raised as well; this
    // puts the edit in the state a user would leave it in.
    w.txtVat_Total.KeyPress(key);
    msgs.answer(vb::vbYes);
    // Moving to row 3 with row 1 still unsaved raises the question. With Yes the change must go to
    // the row that was edited, not to the one just clicked: line(0) becomes 8.00 and the VAT 8 + 7
    // + 7 = 22.
    w.MSHFlexGrid1.setRow(3);
    w.MSHFlexGrid1.Click();
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการแก้ไขข้อมูลหรือไม่"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("ผลการทำงาน"));
    EXPECT_EQ(w.lineGrid().line(0).vat, QStringLiteral("8.00"));
    EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("22.00"));
}

TEST_P(VatRegister, TheImportReplacesTheLinesAndEndsAPick)
{
    frmVatsale& w = window<frmVatsale>();
    click(w, QStringLiteral("Add"));
    addLine(w, {"TYPED", "ขาย", "01/02/2567", "100", "7"});
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.Click();
    // A line is picked on purpose, so that the checks after the import can show that the pick has
    // ended. Otherwise Edit could act on a row that no longer holds the picked line.
    ASSERT_EQ(w.selectedItemRow(), 1);
    // The receipt is dated inside the month and year chosen in the window, because the import goes
    // by that period. The list index needs +1 to become a month.
    const QString month = vatperiod::TwoDigitMonth(w.CboMonth.ListIndex() + 1);
    const QString date = QStringLiteral("05/") + month + QStringLiteral("/") + w.CboYear.Text();
    gConnection->Execute(QStringLiteral("INSERT INTO Receipt (ReceiptNo, ReceiptName, ReceiptDate, ReceiptGrandTotal, "
                                        "ReceiptSale, ReceiptVAT, Type) VALUES ('RC1', 'ลูกค้า', ?, '1,000.00', "
                                        "'100.00', '63.00', 'บริการ')"),
                         {date});
    w.CmdInputData.Click();
    EXPECT_TRUE(msgs.shown().empty());
    // The typed line is gone. The value is the grand total less ReceiptSale, 1,000.00 - 100.00 =
    // 900.00, and the VAT is taken from the receipt as it stands.
    EXPECT_EQ(gridRows(w), QStringList{QStringLiteral("1|RC1|ลูกค้า|") + date + QStringLiteral("|900.00|63.00||")});
    EXPECT_FALSE(w.CmdEdit.Visible());
    // Row 0 means that no line is picked; hiding the Edit button goes with it.
    EXPECT_EQ(w.selectedItemRow(), 0);
    EXPECT_EQ(w.txtFieldData(21).Text(), QStringLiteral("900.00"));
    EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("63.00"));
}

TEST_P(VatRegister, AStoredCellThatIsNoNumberStopsTheTotalsAndTheSave)
{
    storeRegister(true, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"),
                  {"A|100.00|7.00", "B|abc|7.00"}, QStringLiteral("100.00"), QStringLiteral("14.00"));
    frmVatsale& w = window<frmVatsale>();
    click(w, QStringLiteral("Edit"));
    EXPECT_TRUE(gridRows(w).at(1).contains(QStringLiteral("|abc|7.00"))) << "shown as stored";
    w.MSHFlexGrid1.setRow(1);
    w.MSHFlexGrid1.Click();
    // A line change recomputes the totals: the stored text is no amount,
    // and is never counted as nought.
    try {
        w.CmdDelete.Click();
        ADD_FAILURE() << "the totals counted a text that is no amount";
    } catch (const vb::Error& e) {
        EXPECT_EQ(e.number(), vb::ErrNo::TypeMismatch);
        EXPECT_EQ(e.description(), QStringLiteral("บรรทัดที่ 1 ช่อง มูลค่า: \"abc\" ไม่ใช่จำนวนเงิน"));
    }
    // The error comes before either total is written, so both fields still show the stored amounts
    // and not a partial sum.
    EXPECT_EQ(w.txtFieldData(21).Text(), QStringLiteral("100.00"));
    EXPECT_EQ(w.txtFieldData(22).Text(), QStringLiteral("14.00"));
    msgs.answer(vb::vbOK);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    // Save checks the lines itself and reports the same one, so the earlier error cannot be passed
    // over by saving.
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("รายการที่ 1")));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
    // Both stored lines remain, A included: the delete so far happened only in the grid, and the
    // refused save must not carry it to the database.
    EXPECT_EQ(rowCount(QStringLiteral("VatSale_Detail")), 2);
}

TEST_P(VatRegister, ThePurchasePickListOffersTheStoredDescriptions)
{
    // Both lines carry the same description, so the list has to offer it once.
    storeRegister(false, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"), {"A|1|0.07", "B|2|0.14"});
    frmVatBuy& w = window<frmVatBuy>();
    click(w, QStringLiteral("Add"));
    ASSERT_TRUE(w.CmdVatBuy(0).Enabled());
    // Starting at -1 makes the check below fail if the dialog never opens.
    int rows = -1;
    // The handler has to be in place before the button is clicked, because a modal dialog holds up
    // the click until it is closed. It plays the user: pick the first item, numbered from 1, and
    // double-click it.
    dialogs->modal(QStringLiteral("frmListViewVatBuy"), [&rows](forms::Form& f) {
        auto& list = static_cast<LookupListForm&>(f);
        rows = list.ListView1.ListItemCount();
        list.ListView1.setSelectedItem(&list.ListView1.ListItems(1));
        list.ListView1.DblClick();
    });
    w.CmdVatBuy(0).Click();
    EXPECT_EQ(rows, 1);  // "ซื้อ" once
    EXPECT_EQ(w.txtTaxInvoiceDetail.Text(), QStringLiteral("ซื้อ"));
}

INSTANTIATE_TEST_SUITE_P(Engines, VatRegister, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest

namespace vattest {
namespace {

class VatKeys : public EngineVatFixture {
protected:
    // Sends the key where a real key press would arrive, to the widget with the focus. If nothing
    // has the focus, or it lies in another top-level window, the form itself gets the key, so the
    // press cannot land in a different window.
    static void press(forms::Form& w, int qtKey)
    {
        QWidget* target = QApplication::focusWidget();
        if (!target || target->window() != forms::qtWidget(w)->window())
            target = forms::qtWidget(w);
        QTest::keyClick(target, Qt::Key(qtKey));
    }
};

// F2, F7 and F4 are clicks of their buttons: the window's own steps run.
TEST_P(VatKeys, FunctionKeysRunTheWindowsOwnSteps)
{
    storeRegister(true, QStringLiteral("5"), QStringLiteral("1"), QStringLiteral("2567"), {"A|1.00|0.07"});
    frmVatsale& w = shownWindow<frmVatsale>();
    press(w, Qt::Key_F2);
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    // Register 5 is stored, so F2 must propose 6. A bare change of mode without the window's own
    // Add step would leave the old number and totals in place.
    EXPECT_EQ(w.txtFieldData(8).Text(), QStringLiteral("6"));
    EXPECT_EQ(w.txtFieldData(21).Text(), QStringLiteral("0.00"));
    EXPECT_EQ(gridRows(w).size(), 1);
    msgs.answer(vb::vbOK);
    press(w, Qt::Key_F7);
    ASSERT_EQ(msgs.shown().size(), 1u);  // the lines check
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    // Cancel leaves the unsaved register 6 and goes back to the stored one. Without it F4 would
    // come while the window is still in Adding mode.
    click(w, QStringLiteral("Cancel"));
    msgs.answer(vb::vbYes);
    press(w, Qt::Key_F4);
    // F4 has to take the lines along with the header, just as a click on Delete does.
    EXPECT_EQ(rowCount(QStringLiteral("VatSale")), 0);
    EXPECT_EQ(rowCount(QStringLiteral("VatSale_Detail")), 0);
}

INSTANTIATE_TEST_SUITE_P(Engines, VatKeys, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
