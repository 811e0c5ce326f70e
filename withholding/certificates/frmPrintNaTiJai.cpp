/*
 * Hands the shared preview window the name, caption and report layout of the certificate; the base
 * class does the rest.
 */
#include "withholding/certificates/frmPrintNaTiJai.h"

frmPrintNaTiJai::frmPrintNaTiJai()
    : PrintPreviewWindow({.windowName = QStringLiteral("frmPrintNaTiJai"),
                          .caption = QStringLiteral("พิมพ์หนังสือรับรองการหักภาษี ณ ที่จ่าย"),
                          .layoutFile = QStringLiteral("ReportNaTiJai911.rpt"),
                          .companyNameObjects = {}})
{
}
