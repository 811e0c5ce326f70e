// Two machines on one sales VAT register (the purchase register is the same
// window over its own tables). The window is machine B; machine A is a
// connection of its own to the same database. A save or delete of B over
// lines A changed, added or removed since B showed the register, or of a
// register A deleted, is refused with the Thai message of a record changed
// elsewhere, writes nothing and leaves B editing what it typed; changes to
// other registers, and B's own saves, do not stop it.

#include "ChangedElsewhere.h"
#include "VatTestSupport.h"

#include "vat/registers/frmVatsale.h"

namespace vattest {
namespace {

using windowtest::expectRefusedAsChangedElsewhere;

// A's statements on the lines of register 1.
const char* const kChangeLine =
    "UPDATE VatSale_Detail SET Sale_Total = '150.00', Vat_Total = '10.50' WHERE VatSaleNo = '1' AND "
    "TaxInvoiceNo = 'A'";
const char* const kAddLine =
    "INSERT INTO VatSale_Detail (VatSaleNo, VatSale_DetailNo, TaxInvoiceNo, TaxInvoiceDetail, TaxInvoiceDate, "
    "Sale_Total, Vat_Total) VALUES ('1', '3', 'C', 'ขาย', '03/02/2567', '10.00', '0.70')";
const char* const kRemoveLine = "DELETE FROM VatSale_Detail WHERE VatSaleNo = '1' AND TaxInvoiceNo = 'B'";

struct VatRegisterSharing : windowtest::OnBothEngines<windowtest::WithMachineA<VatFixture>> {

    // Register `number` with the lines A and B, filed on 15/02/2567.
    static void store(const QString& number, const QString& month)
    {
        storeRegister(true, number, month, QStringLiteral("2567"), {"A|100.00|7.00", "B|200.00|14.00"},
                      QStringLiteral("300.00"), QStringLiteral("21.00"));
        gConnection->Execute(QStringLiteral("UPDATE VatSale SET VatSale_Date = '15/02/2567', LocationName = "
                                            "'สำนักงานใหญ่' WHERE VatSaleNo = ?"),
                             {number});
    }
    // A fresh start (no window, no message) with registers 1 to `count`
    // stored (register n of month n + 1), the window showing register 1.
    frmVatsale& shownFresh(int count = 1)
    {
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM VatSale_Detail"));
        gConnection->Execute(QStringLiteral("DELETE FROM VatSale"));
        for (int n = 1; n <= count; ++n)
            store(QString::number(n), QString::number(n + 1));
        frmVatsale& b = window<frmVatsale>();
        EXPECT_EQ(number(b), QStringLiteral("1"));
        return b;
    }
    using WithMachineA::a;
    void a(const char* sql) { a(QString::fromUtf8(sql)); }

    static QStringList storedLines(const QString& number = QStringLiteral("1"))
    {
        return VatFixture::storedLines(QStringLiteral("VatSale_Detail"), QStringLiteral("VatSaleNo"),
                                       QStringLiteral("VatSale_DetailNo"), QStringLiteral("Sale_Total"), number);
    }
    static QStringList storedHeader(const QString& number = QStringLiteral("1"))
    {
        return recordtest::storedRows(QStringLiteral("VatSale WHERE VatSaleNo = '%1'").arg(number));
    }
    static QString storedLocation(const QString& number = QStringLiteral("1"))
    {
        return scalar(QStringLiteral("SELECT LocationName FROM VatSale WHERE VatSaleNo = '%1'").arg(number));
    }
    static QString number(VatRegisterWindow& w) { return w.txtFieldData(VatRegisterWindow::BoxNumber).Text(); }
    static void type(VatRegisterWindow& w, const QString& location)
    {
        w.txtFieldData(VatRegisterWindow::BoxLocationName).setText(location);
    }
    // Edit, the location typed, Save.
    static void editAndSave(VatRegisterWindow& w, const QString& location)
    {
        click(w, QStringLiteral("Edit"));
        type(w, location);
        click(w, QStringLiteral("Save"));
    }
    // Edit, A changes a line of register 1, the location typed, Save.
    void editOverAChangeAndSave(VatRegisterWindow& w, const QString& location)
    {
        click(w, QStringLiteral("Edit"));
        a(kChangeLine);
        type(w, location);
        click(w, QStringLiteral("Save"));
    }
    void expectSaved(VatRegisterWindow& w)
    {
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << windowtest::shownPrompts(msgs).toStdString();
        EXPECT_TRUE(msgs.shown().empty()) << windowtest::shownPrompts(msgs).toStdString();
    }
};

TEST_P(VatRegisterSharing, ASaveOverLinesChangedElsewhereIsRefusedAndWritesNothing)
{
    const struct {
        const char* what;
        const char* a;
    } cases[] = {
        {"A changed a line", kChangeLine},
        {"A added a line", kAddLine},
        {"A removed a line", kRemoveLine},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        frmVatsale& b = shownFresh();
        click(b, QStringLiteral("Edit"));
        a(c.a);
        const QStringList linesOfA = storedLines();
        const QStringList headerOfA = storedHeader();

        type(b, QStringLiteral("สาขา 1"));
        click(b, QStringLiteral("Save"));

        expectRefusedAsChangedElsewhere(msgs);
        EXPECT_EQ(storedLines(), linesOfA);
        EXPECT_EQ(storedHeader(), headerOfA);
        // B stays editing what it typed.
        EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);
        EXPECT_EQ(b.txtFieldData(VatRegisterWindow::BoxLocationName).Text(), QStringLiteral("สาขา 1"));
        EXPECT_EQ(gridRows(b).size(), 2);
    }
}

TEST_P(VatRegisterSharing, ARegisterDeletedOrItsLinesChangedElsewhereTakeNothingFromASaveOrADelete)
{
    for (const windowtest::DeletedOrChanged& c : windowtest::kDeletedOrChanged) {
        SCOPED_TRACE(c.what);
        frmVatsale& b = shownFresh();
        if (c.saving) {
            click(b, QStringLiteral("Edit"));
            type(b, QStringLiteral("สาขา 1"));
        }
        if (c.deletedByA) {
            a("DELETE FROM VatSale_Detail WHERE VatSaleNo = '1'");
            a("DELETE FROM VatSale WHERE VatSaleNo = '1'");
        } else {
            a(kChangeLine);
        }
        const QStringList linesOfA = storedLines();
        if (!c.saving)
            msgs.answer(vb::vbYes);
        click(b, c.saving ? QStringLiteral("Save") : QStringLiteral("Delete"));

        expectRefusedAsChangedElsewhere(msgs, c.saving ? 1 : 2);
        EXPECT_EQ(storedLines(), linesOfA);
        EXPECT_EQ(storedLines().size(), c.linesLeft);
        EXPECT_EQ(storedHeader().size(), c.headersLeft);
        // No line is left without its register.
        EXPECT_TRUE(recordtest::storedRows(
                        QStringLiteral("VatSale_Detail WHERE VatSaleNo NOT IN (SELECT VatSaleNo FROM VatSale)"))
                        .isEmpty());
        EXPECT_EQ(b.PrimaryCLS->mode(), c.saving ? RecordMode::Editing : RecordMode::Browse);
    }
}

TEST_P(VatRegisterSharing, ChangesToOtherRegistersLetTheSaveThroughAndASaveIsComparedWithItsOwnLines)
{
    frmVatsale& b = shownFresh(2);
    click(b, QStringLiteral("Edit"));
    // A changes register 2, its lines and its header.
    a("DELETE FROM VatSale_Detail WHERE VatSaleNo = '2' AND TaxInvoiceNo = 'B'");
    a("UPDATE VatSale SET Sale_Total = '100.00', Vat_Total = '7.00' WHERE VatSaleNo = '2'");
    const QStringList linesOfOne = storedLines();
    type(b, QStringLiteral("สาขา 1"));
    click(b, QStringLiteral("Save"));
    expectSaved(b);
    EXPECT_EQ(storedLocation(), QStringLiteral("สาขา 1"));
    EXPECT_EQ(storedLines(), linesOfOne);
    EXPECT_EQ(storedLines(QStringLiteral("2")).size(), 1);

    // The lines B just wrote are the ones its next save compares with: a
    // second edit of the same register saves too...
    editAndSave(b, QStringLiteral("สาขา 2"));
    expectSaved(b);
    EXPECT_EQ(storedLocation(), QStringLiteral("สาขา 2"));

    // ...and a third after A changed them is refused.
    editOverAChangeAndSave(b, QStringLiteral("สาขา 3"));
    expectRefusedAsChangedElsewhere(msgs);
    EXPECT_EQ(storedLocation(), QStringLiteral("สาขา 2"));
}

// A register just added keeps the lines its save wrote; a cancelled edit
// shows the register again, with the lines as now stored, and its next
// save passes.
TEST_P(VatRegisterSharing, ARegisterJustAddedIsComparedWithItsLinesAndACancelReadsThemAgain)
{
    frmVatsale& b = window<frmVatsale>();
    click(b, QStringLiteral("Add"));
    addLine(b, {"A", "ขาย", "01/02/2567", "100.00", "7.00"});
    addLine(b, {"B", "ขาย", "02/02/2567", "200.00", "14.00"});
    click(b, QStringLiteral("Save"));
    expectSaved(b);
    ASSERT_EQ(number(b), QStringLiteral("1"));
    ASSERT_EQ(storedLines().size(), 2);

    editOverAChangeAndSave(b, QStringLiteral("สาขา 1"));
    expectRefusedAsChangedElsewhere(msgs);
    const QStringList linesOfA = storedLines();
    EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);

    // Cancel shows the register as stored: B's next save is over A's lines.
    click(b, QStringLiteral("Cancel"));
    msgs.clear();
    EXPECT_EQ(gridRows(b).value(0), QStringLiteral("1|A|ขาย|01/02/2567|150.00|10.50|0105551234567|สำนักงานใหญ่"));
    editAndSave(b, QStringLiteral("สาขา 1"));
    expectSaved(b);
    EXPECT_EQ(storedLocation(), QStringLiteral("สาขา 1"));
    EXPECT_EQ(storedLines(), linesOfA);
}

// A save from search results goes back to the register shown before the
// search: that register's lines, as now stored, are the ones shown and
// the ones its next save compares with.
TEST_P(VatRegisterSharing, AfterASaveFromSearchResultsTheRegisterShownIsTheOneCompared)
{
    store(QStringLiteral("1"), QStringLiteral("2"));
    store(QStringLiteral("2"), QStringLiteral("3"));
    // Register 1 lists A alone, register 2 both.
    gConnection->Execute(QString::fromUtf8(kRemoveLine));
    frmVatsale& b = window<frmVatsale>();
    ASSERT_EQ(number(b), QStringLiteral("1"));
    click(b, QStringLiteral("Search"));
    b.txtFieldData(VatRegisterWindow::BoxNumber).setText(QStringLiteral("2"));
    click(b, QStringLiteral("Search"));
    ASSERT_EQ(b.PrimaryCLS->mode(), RecordMode::SearchResults);
    ASSERT_EQ(number(b), QStringLiteral("2"));
    type(b, QStringLiteral("สาขา 2"));
    click(b, QStringLiteral("Save"));
    expectSaved(b);
    EXPECT_EQ(storedLocation(QStringLiteral("2")), QStringLiteral("สาขา 2"));
    EXPECT_EQ(storedLines(QStringLiteral("2")).size(), 2);
    ASSERT_EQ(number(b), QStringLiteral("1"));
    EXPECT_EQ(gridRows(b).size(), 1);

    // Register 1 saved again keeps its own line.
    const QStringList linesOfOne = storedLines();
    editAndSave(b, QStringLiteral("สาขา 1"));
    expectSaved(b);
    EXPECT_EQ(storedLines(), linesOfOne);

    // A's change to register 1 stops B's next save of it.
    editOverAChangeAndSave(b, QStringLiteral("สาขา 3"));
    expectRefusedAsChangedElsewhere(msgs);
    EXPECT_EQ(storedLocation(), QStringLiteral("สาขา 1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, VatRegisterSharing, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
