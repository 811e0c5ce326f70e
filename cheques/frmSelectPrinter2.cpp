/*
 * Defines the print dialog's shared state, its form name and its message for a printer that can't
 * be found.
 */
#include "cheques/frmSelectPrinter2.h"

// Static, so one set of margins serves every instance and keeps its values after a dialog closes.
qint32 frmSelectPrinter2::SMarginX = 0;
qint32 frmSelectPrinter2::SMarginY = 0;
qint32 frmSelectPrinter2::LMarginX = 0;
qint32 frmSelectPrinter2::LMarginY = 0;
// Also outlives a dialog: a type set for one opening remains until it is overwritten.
ChequePrintType frmSelectPrinter2::printType = ChequePrintType::TestPage;

frmSelectPrinter2::frmSelectPrinter2() : Form(QStringLiteral("frmSelectPrinter2")) {}

void frmSelectPrinter2::drawRectangle(printer::Printer&, qint32, qint32, qint32, qint32) {}

QString frmSelectPrinter2::printerNotFoundText()
{
    return QStringLiteral(" ไม่พบเครื่องพิมพ์นี้อยู่ในระบบ, กรุณาเลือกเครื่องพิมพ์ใหม่!!!");
}

void frmSelectPrinter2::Form_Load() {}
void frmSelectPrinter2::OKButton_Click() {}
void frmSelectPrinter2::CancelButton_Click() {}
void frmSelectPrinter2::PrintChequeLayout(printer::Printer&, const ChequeLayout&, const QString&, const QString&,
                                          const QString&, const QString&, const QString&, const QString&,
                                          const QString&, const QString&)
{
}
