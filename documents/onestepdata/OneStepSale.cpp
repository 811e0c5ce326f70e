#include "documents/onestepdata/OneStepSale.h"

#include "core/data/CompanyRow.h"
#include "core/data/Transaction.h"
#include "core/globals/sysGlobal.h"
#include "documents/documentdata/DocumentNumbering.h"
#include "documents/documentdata/LineStore.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"

namespace onestepsale {

namespace {

QString textOf(const vb::Variant& value)
{
    return value.isNull() || value.isEmpty() ? QString() : vb::CStr(value);
}

QString sellerTaxId()
{
    // Without a company row the documents carry no seller's tax id.
    const std::optional<vb::Variant> id = CompanyRow::readColumn(QStringLiteral("COMPANY_VATID"));
    return id ? textOf(*id) : QString();
}

void insertHeaders(const OneStepSale& s, const QString& taxId)
{
    const OneStepNumberSet& n = s.numbers;
    gConnection->Execute(
        QStringLiteral("INSERT INTO Invoice (InvoiceNo, InvoicePaymentTerm, InvoicePONO, InvoiceDate, InvoiceName, "
                       "InvoiceTaxID, InvoiceAddress, InvoicePhone, InvoiceFAX, Type, InvoiceComment, "
                       "InvoiceGrandTotal, InvoiceVAT, InvoiceNetTotal, USE_VAT, VAT_RATE, InvoiceSale, SalePercen, "
                       "InvoiceCustTaxID, InvoiceCustBranch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?)"),
        {n.invoice, s.paymentTerm, s.poNumber, s.date, s.name, taxId, s.address, s.phone, s.fax, s.kind, s.comment,
         s.grandTotal, s.vat, s.netTotal, s.useVat, s.vatRate, s.discountAmount, s.discountPercent, s.buyerTaxId,
         s.buyerBranch});
    gConnection->Execute(
        QStringLiteral("INSERT INTO Receipt (ReceiptNo, InvoiceNo, ReceiptPaymentTerm, ReceiptPONO, ReceiptDate, "
                       "ReceiptName, ReceiptTaxID, ReceiptAddress, ReceiptPhone, ReceiptFax, Type, ReceiptComment, "
                       "ReceiptGrandTotal, ReceiptVAT, ReceiptNetTotal, USE_VAT, VAT_RATE, ReceiptSale, SalePercen, "
                       "ReceiptCustTaxID, ReceiptCustBranch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                       "?, ?, ?, ?, ?)"),
        {n.receipt, n.invoice, s.paymentTerm, s.poNumber, s.date, s.name, taxId, s.address, s.phone, s.fax, s.kind,
         s.comment, s.grandTotal, s.vat, s.netTotal, s.useVat, s.vatRate, s.discountAmount, s.discountPercent,
         s.buyerTaxId, s.buyerBranch});
    gConnection->Execute(
        QStringLiteral("INSERT INTO DeliveryOrder (DeliveryOrderNo, DeliveryOrderRef, DeliveryOrderDate, "
                       "DeliveryOrderName, DeliveryOrderTaxID, DeliveryOrderAddress, DeliveryOrderPhone, "
                       "DeliveryOrderFax, Type, DeliveryOrderComment, DeliveryOrderGrandTotal, DeliveryOrderVAT, "
                       "DeliveryOrderNetTotal, USE_VAT, VAT_RATE, DeliveryOrderSale, SalePercen, DeliveryCustTaxID, "
                       "DeliveryCustBranch) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
        {n.deliveryOrder, s.poNumber, s.date, s.name, taxId, s.address, s.phone, s.fax, s.kind, s.comment,
         s.grandTotal, s.vat, s.netTotal, s.useVat, s.vatRate, s.discountAmount, s.discountPercent, s.buyerTaxId,
         s.buyerBranch});
}

}  // namespace

bool numbersTaken(const OneStepNumberSet& numbers)
{
    const DocumentNumbering invoice(QStringLiteral("Invoice"), QStringLiteral("InvoiceNo"),
                                    QStringLiteral("COMPANY_INVOICE_PREFIX"));
    const DocumentNumbering receipt(QStringLiteral("Receipt"), QStringLiteral("ReceiptNo"),
                                    QStringLiteral("COMPANY_RECEIPT_PREFIX"));
    const DocumentNumbering delivery(QStringLiteral("DeliveryOrder"), QStringLiteral("DeliveryOrderNo"),
                                     QStringLiteral("COMPANY_DELIVERYNOTE_PREFIX"));
    return invoice.CheckKey(numbers.invoice) > 0 || receipt.CheckKey(numbers.receipt) > 0
           || delivery.CheckKey(numbers.deliveryOrder) > 0;
}

std::optional<QString> quotationFlag(const QString& quotationNo)
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT OperateFlag FROM Quotation where quotationno = ?"), *gConnection,
            ado::adOpenForwardOnly, ado::adLockReadOnly, ado::adCmdText, {vb::Variant(quotationNo)});
    if (rs.IsEOF()) {
        rs.Close();
        return std::nullopt;
    }
    const vb::Variant flag = rs.value(0);
    rs.Close();
    return flag.isNull() ? QStringLiteral("0") : vb::CStr(flag);
}

void SaveSalesDocuments(const OneStepSale& sale)
{
    const QString taxId = sellerTaxId();
    InTransaction(*gConnection, [&] {
        // The headers first: a number another document holds stops the
        // save before any line under it is touched.
        insertHeaders(sale, taxId);
        LineStore(QStringLiteral("ItemInvoice"), QStringLiteral("InvoiceNo")).save(sale.numbers.invoice, sale.lines);
        LineStore(QStringLiteral("ItemReceipt"), QStringLiteral("ReceiptNo")).save(sale.numbers.receipt, sale.lines);
        LineStore(QStringLiteral("ItemDeliveryOrder"), QStringLiteral("DeliveryOrderNo"))
            .save(sale.numbers.deliveryOrder, sale.lines);
        if (!sale.quotationNo.isEmpty())
            gConnection->Execute(QStringLiteral("UPDATE Quotation SET OperateFlag = '1' WHERE QuotationNo = ?"),
                                 {vb::Variant(sale.quotationNo)});
    });
}

}  // namespace onestepsale
