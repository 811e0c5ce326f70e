/*
 * Gives the shared print window the sales register's title, report file and month column.
 */
#include "vat/registers/frmPrintVatSale.h"

frmPrintVatSale::frmPrintVatSale()
    : VatPrintWindow(QStringLiteral("frmPrintVatSale"), QStringLiteral("พิมพ์ใบรายงานภาษีขาย"), QStringLiteral("cRptVatSale.rpt"),
                     QStringLiteral("VatSale_month"))
{
}
