/*
 * Gives the shared print window the purchase register's title, report file and month column.
 */
#include "vat/registers/frmPrintVatBuy.h"

frmPrintVatBuy::frmPrintVatBuy()
    : VatPrintWindow(QStringLiteral("frmPrintVatBuy"), QStringLiteral("พิมพ์ใบรายงานภาษีซื้อ"), QStringLiteral("cRptVatBuy.rpt"),
                     QStringLiteral("Vatbuy_month"))
{
}
