// The purchase order's print data: copies by the company's paper setting,
// the fields in their order, the signer only when it is to be printed, and
// the print window with the VAT caption.
#include "DocumentTestSupport.h"

#include "core/globals/sysGlobal.h"
#include "documents/printing/frmPrintPurchaseOrder.h"
#include "documents/quotations/frmPurchaseOrder.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"

using namespace doctest;

namespace {

// Adds one sample order and a way to read a recordset by column. The print path under test ends in
// two globals, gReportRecordset and gHeaderTitle, which outlive a test and so have to be reset
// here.
struct PurchaseOrderPrint : EngineDocumentFixture {
    void prepare() override
    {
        gConnection->Execute(QStringLiteral("UPDATE Company SET COMPANY_PURCHASEORDER_PREFIX = 'PO'"));
    }
    void TearDown() override
    {
        // Cleared before the base tear-down, so that the next test does not start with this one's
        // title or rows. A check that gReportRecordset is set then shows that the test itself
        // printed.
        gHeaderTitle.clear();
        gReportRecordset.reset();
        DocumentFixture::TearDown();
    }
    // A new order of three lines, not saved.
    frmPurchaseOrder& order()
    {
        frmPurchaseOrder& w = window<frmPurchaseOrder>();
        click(w, QStringLiteral("Add"));
        w.txtFieldData(0).setText(QStringLiteral("คุณแดง"));
        w.txtFieldData(8).setText(QStringLiteral("ร้าน วัสดุ"));
        w.txtFieldData(4).setText(QStringLiteral("นนทบุรี"));
        // The blanks around the comment matter: the field test expects "ส่งด่วน" without them.
        w.txtFieldData(7).setText(QStringLiteral("  ส่งด่วน  "));
        w.txtFieldData(9).setText(QStringLiteral("นางสาว ผู้สั่ง"));
        w.txtFieldData(15).setText(QStringLiteral("นาย ผู้อนุมัติ"));
        // The amounts are 1 x 100, 2 x 50 and 3 x 10, together 230.00. With 7 percent VAT of 16.10
        // that makes the 246.10 checked below.
        addLine(w, {"ก", "1", "ชิ้น", "100"});
        addLine(w, {"ข", "2", "ชิ้น", "50"});
        addLine(w, {"ค", "3", "ชิ้น", "10"});
        return w;
    }
    // Column `field` of every row, joined with ",".
    static QString column(ado::Recordset& rs, const char* field)
    {
        QStringList values;
        // Starts from the first row wherever the cursor stands and leaves it at the end, so a
        // caller must move before reading a single value. Empty values keep their place: two empty
        // rows give ",".
        for (rs.MoveFirst(); !rs.IsEOF(); rs.MoveNext())
            values << vb::TextOf(rs.value(QString::fromLatin1(field)));
        return values.join(QLatin1Char(','));
    }
};

}  // namespace

TEST_P(PurchaseOrderPrint, TheFieldsInTheirOrder)
{
    frmPurchaseOrder& w = order();
    const std::shared_ptr<ado::Recordset> rs = w.createRecordset2();
    QStringList names;
    for (int i = 0; i < rs->Fields().Count(); ++i)
        names << rs->Fields(i).Name();
    EXPECT_EQ(names.join(QLatin1Char(',')),
              QStringLiteral("Copy,ItemNo,ItemName,ItemDescription,ItemQuantity,ItemUOM,ItemUnitPrice,ItemAmount,"
                             "PurchaseOrderAttn,PurchaseOrderNo,PurchaseOrderTaxID,PurchaseOrderPaymentTerm,"
                             "PurchaseOrderDate,PurchaseOrderName,PurchaseOrderAddress,PurchaseOrderPhone,"
                             "PurchaseOrderFax,PurchaseOrderComment,PurchaseOrderContactName,PurchaseOrderSignName,"
                             "Total,VAT,TotalVAT,ThaiTotal,PurchaseOrderSale,SalePercen,PurchaseOrderCustTaxID,"
                             "PurchaseOrderCustBranch"));
    rs->MoveFirst();
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("PurchaseOrderAttn"))), QStringLiteral("คุณแดง"));
    // order() does not type the tax number; it is among the defaults that Add fills in.
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("PurchaseOrderTaxID"))), QStringLiteral("0105551234567"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("PurchaseOrderComment"))), QStringLiteral("ส่งด่วน"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("PurchaseOrderContactName"))), QStringLiteral("นางสาว ผู้สั่ง"));
    // The sample lines carry no description, and the field then holds a bare line break rather
    // than nothing.
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ItemDescription"))), QStringLiteral("\r\n"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("TotalVAT"))), QStringLiteral("246.10"));
    EXPECT_EQ(vb::TextOf(rs->value(QStringLiteral("ThaiTotal"))).left(3), QStringLiteral("***"));
}

TEST_P(PurchaseOrderPrint, TheSignerIsPrintedOnlyWhenTicked)
{
    frmPurchaseOrder& w = order();
    struct Case {
        const char* what;
        QString flag;
        QString expected;
    };
    const std::vector<Case> cases = {
        {"ticked", QStringLiteral("1"), QStringLiteral("นาย ผู้อนุมัติ")},
        {"unticked", QStringLiteral("0"), QString()},
        {"empty, as an older order may have it", QString(), QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        w.txtFieldData(16).setText(c.flag);
        // Typed again in each round, so that an empty result comes from the flag and not from a
        // box emptied earlier.
        w.txtFieldData(15).setText(QStringLiteral("นาย ผู้อนุมัติ"));
        const std::shared_ptr<ado::Recordset> rs = w.createRecordset();
        // Three lines in two copies make six rows. For an empty name the joined text is five
        // commas.
        const QString expected = QStringList(6, c.expected).join(QLatin1Char(','));
        EXPECT_EQ(column(*rs, "PurchaseOrderSignName"), expected);
    }
}

TEST_P(PurchaseOrderPrint, ThePaperSettingDecidesTheCopies)
{
    frmPurchaseOrder& w = order();
    struct Case {
        const char* paper;
        QString copies;
        QString lines;
    };
    // With "0" the three lines come twice, as copies 1 and 2; the two other values give them once,
    // marked 0.
    const std::vector<Case> cases = {
        {"0", QStringLiteral("1,1,1,2,2,2"), QStringLiteral("1,2,3,1,2,3")},
        {"1", QStringLiteral("0,0,0"), QStringLiteral("1,2,3")},
        {"-1", QStringLiteral("0,0,0"), QStringLiteral("1,2,3")},
    };
    gHeaderTitle = QStringLiteral("unchanged");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.paper);
        // The same window prints in each round, so the setting has to be read at the print and not
        // when the window opens.
        gConnection->Execute(QStringLiteral("UPDATE Company SET Type_Paper2 = ?"), {QString::fromLatin1(c.paper)});
        w.cmdPrint();
        ASSERT_TRUE(gReportRecordset);
        EXPECT_EQ(column(*gReportRecordset, "Copy"), c.copies);
        EXPECT_EQ(column(*gReportRecordset, "ItemNo"), c.lines);
    }
    // The print key of a saved order does the same.
    click(w, QStringLiteral("Save"));
    // The last case left "-1" in Company, hence one set of lines.
    click(w, QStringLiteral("Print"));
    EXPECT_EQ(column(*gReportRecordset, "ItemNo"), QStringLiteral("1,2,3"));
    // No title of the order's own.
    EXPECT_EQ(gHeaderTitle, QStringLiteral("unchanged"));
}

TEST_P(PurchaseOrderPrint, ThePrintKeyShowsTheOrderWithItsVatCaption)
{
    frmPurchaseOrder& w = order();
    w.txtFieldData(18).setText(QStringLiteral("7"));
    gConnection->Execute(QStringLiteral("UPDATE Company SET Type_Paper2 = '0'"));
    // Unsaved: what the window shows is printed.
    w.cmdPrint();
    frmPrintPurchaseOrder& preview = forms::Default<frmPrintPurchaseOrder>();
    ASSERT_TRUE(preview.IsLoaded());
    // Pointers are compared: the preview must hold the very recordset the print made, not another
    // with equal rows.
    EXPECT_EQ(preview.rs, gReportRecordset);
    EXPECT_EQ(preview.rs->RecordCount(), 6);
    EXPECT_EQ(preview.Report().text(QStringLiteral("TextVatCaption")),
              QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT 7 %"));
    // An empty rate: the two blanks stand together.
    w.txtFieldData(18).setText(QString());
    // The reference preview stays in use through this second print, so both prints must go to the
    // one default instance.
    w.cmdPrint();
    EXPECT_EQ(preview.Report().text(QStringLiteral("TextVatCaption")), QStringLiteral("จำนวนภาษีมูลค่าเพิ่ม / VAT  %"));
}

TEST_P(PurchaseOrderPrint, AStoredOrderWithAnEmptyDiscountPrints)
{
    gConnection->Execute(QStringLiteral(
        "INSERT INTO PurchaseOrder (PurchaseOrderNo, PurchaseOrderDate, PurchaseOrderName, PurchaseOrderAddress, "
        "PurchaseOrderGrandTotal, PurchaseOrderVAT, PurchaseOrderNetTotal, PurchaseOrderUseSign, USE_VAT, VAT_RATE, "
        "SalePercen, PurchaseOrderSale) VALUES ('PO67001', '01/01/2567', 'ร้าน ก', 'ลำปาง', '10.00', '0.00', '10.00', "
        "NULL, '0', '7', NULL, '')"));
    gConnection->Execute(QStringLiteral(
        "INSERT INTO ItemPurchaseOrder (PurchaseOrderNo, ItemNo, ItemName, ItemQuantity, ItemUOM, ItemUnitPrice, "
        "ItemAmount) VALUES ('PO67001', '1', 'ก', '1.00', 'ชิ้น', '10.00', '10.00')"));
    // The window opens on the stored order, so Print needs no choice before it.
    frmPurchaseOrder& w = window<frmPurchaseOrder>();
    click(w, QStringLiteral("Print"));
    // The text after << is built only when the check fails, so last() is not asked while no box
    // was shown.
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    ASSERT_TRUE(gReportRecordset);
    // One line in two copies: two empty values joined read ",". The Null signer flag likewise has
    // to print no name.
    EXPECT_EQ(column(*gReportRecordset, "PurchaseOrderSale"), QStringLiteral(","));
    EXPECT_EQ(column(*gReportRecordset, "PurchaseOrderSignName"), QStringLiteral(","));
}

// TEST_P bodies run only for the values named here, so each test above runs once per value of
// bothEngines().
INSTANTIATE_TEST_SUITE_P(Engines, PurchaseOrderPrint, bothEngines(), engineCaseName);
