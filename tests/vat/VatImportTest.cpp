#include "VatTestSupport.h"

#include "core/values/Money.h"
#include "vat/registerdata/VatSalesImport.h"

namespace vattest {
namespace {

class VatImport : public EngineVatFixture {
protected:
    static void receipt(const char* no, const char* date, const char* type, const char* total, const char* sale,
                        const char* vat)
    {
        gConnection->Execute(
            QStringLiteral("INSERT INTO Receipt (ReceiptNo, ReceiptName, ReceiptDate, ReceiptGrandTotal, ReceiptSale, "
                           "ReceiptVAT, Type) VALUES (?, 'ลูกค้า', ?, ?, ?, ?, ?)"),
            {QString::fromUtf8(no), QString::fromUtf8(date), QString::fromUtf8(total),
             sale ? vb::Variant(QString::fromUtf8(sale)) : vb::Variant(vb::Null),
             vat ? vb::Variant(QString::fromUtf8(vat)) : vb::Variant(vb::Null), QString::fromUtf8(type)});
    }
    static void delivery(const char* no, const char* date, const char* type, const char* total, const char* sale,
                         const char* vat)
    {
        gConnection->Execute(
            QStringLiteral("INSERT INTO DeliveryOrder (DeliveryOrderNo, DeliveryOrderName, DeliveryOrderDate, "
                           "DeliveryOrderGrandTotal, DeliveryOrderSale, DeliveryOrderVAT, Type, DeliveryCustTaxID, "
                           "DeliveryCustBranch) VALUES (?, 'ผู้ซื้อ', ?, ?, ?, ?, ?, '0105559876543', 'สาขา 1')"),
            {QString::fromUtf8(no), QString::fromUtf8(date), QString::fromUtf8(total), QString::fromUtf8(sale),
             vat ? vb::Variant(QString::fromUtf8(vat)) : vb::Variant(vb::Null), QString::fromUtf8(type)});
    }
    static QStringList imported()
    {
        QStringList rows;
        for (const VatLine& l : vatimport::monthLines(QStringLiteral("02"), QStringLiteral("2567")))
            rows << joined(l);
        return rows;
    }
};

// Service receipts and goods delivery orders of the month, by date; on one
// day the receipts first, each kind by number. Each line's value is what
// its VAT was charged on: a discounted delivery order's too.
TEST_P(VatImport, ServiceReceiptsAndGoodsDeliveryOrdersByDate)
{
    receipt("RC002", "17/02/2567", "บริการ", "1,000.00", "100.00", "63.00");
    receipt("RC001", "01/02/2567", "บริการ", "1,000.00", "0", "70.00");
    receipt("RC003", "02/02/2567", "สินค้า", "5.00", nullptr, "0.35");      // goods receipt
    receipt("RC004", "02/02/2566", "บริการ", "5.00", nullptr, "0.35");      // another year
    receipt("RC005", "02/03/2567", "บริการ", "5.00", nullptr, "0.35");      // another month
    receipt("RC006", "15/02/2567", "บริการ", "10.00", nullptr, "0.70");
    delivery("DO003", "15/02/2567", "สินค้า", "20.00", "0", "1.40");        // the day of RC006
    delivery("DO001", "03/02/2567", "สินค้า", "1,000.00", "100.00", nullptr);  // VAT Null
    delivery("DO002", "04/02/2567", "บริการ", "5.00", "0", "0.35");         // service delivery order
    // Delivery order 69002: 33,608.00 less 1,680.40, its VAT 7 % of the rest.
    delivery("DO004", "15/02/2567", "สินค้า", "33,608.00", "1,680.40", "2,234.93");
    EXPECT_EQ(imported(), (QStringList{
                              "1|RC001|ลูกค้า|01/02/2567|1,000.00|70.00||",
                              "2|DO001|ผู้ซื้อ|03/02/2567|900.00||0105559876543|สาขา 1",
                              "3|RC006|ลูกค้า|15/02/2567|10.00|0.70||",
                              "4|DO003|ผู้ซื้อ|15/02/2567|20.00|1.40|0105559876543|สาขา 1",
                              "5|DO004|ผู้ซื้อ|15/02/2567|31,927.60|2,234.93|0105559876543|สาขา 1",
                              "6|RC002|ลูกค้า|17/02/2567|900.00|63.00||",
                          }));
    // Each line with a VAT: 7 % of its value to the satang, so the month's
    // sales and its tax (PP30's items 1 and 5, from the register) agree.
    for (const VatLine& line : vatimport::monthLines(QStringLiteral("02"), QStringLiteral("2567"))) {
        if (line.vat.isEmpty())
            continue;
        SCOPED_TRACE(line.invoiceNo.toStdString());
        EXPECT_EQ(Money::parse(line.value).percent(7, Money::Rounding::HalfAwayFromZero).format(), line.vat);
    }
}

TEST_P(VatImport, EitherKindAloneOrNothing)
{
    EXPECT_TRUE(imported().isEmpty());
    delivery("DO001", "03/02/2567", "สินค้า", "10", "0", "0.70");
    delivery("DO002", "04/02/2567", "สินค้า", "20", "0", "1.40");
    EXPECT_EQ(imported(), (QStringList{"1|DO001|ผู้ซื้อ|03/02/2567|10.00|0.70|0105559876543|สาขา 1",
                                       "2|DO002|ผู้ซื้อ|04/02/2567|20.00|1.40|0105559876543|สาขา 1"}));
    gConnection->Execute(QStringLiteral("DELETE FROM DeliveryOrder"));
    receipt("RC001", "01/02/2567", "บริการ", "10", nullptr, "0.70");
    EXPECT_EQ(imported(), (QStringList{"1|RC001|ลูกค้า|01/02/2567|10.00|0.70||"}));
}

INSTANTIATE_TEST_SUITE_P(Engines, VatImport, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
