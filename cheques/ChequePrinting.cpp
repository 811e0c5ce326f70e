#include "cheques/ChequePrinting.h"

qint32 PrinterMargins::xFor(qint16 size) const
{
    return size == 0 ? SMarginX : size == 1 ? LMarginX : 0;
}

qint32 PrinterMargins::yFor(qint16 size) const
{
    return size == 0 ? SMarginY : size == 1 ? LMarginY : 0;
}

std::optional<ChequeTemplate> loadChequeTemplate(const QString&, QString*) { return std::nullopt; }
ChequePrintOutcome PrintCheque2(const QString&, ChequeDrawer&, forms::Form*) { return ChequePrintOutcome::Refused; }
QString chequeDateText(const QString& dateText, float) { return dateText; }
void DoPrintReal(printer::Printer&, const PrinterMargins&, float, const ChequePrintRequest&) {}
void printChequeFields(printer::Printer&, const ChequeLayout&, const ChequeTexts&, qint16, const PrinterMargins&,
                       const ChequeElements&)
{
}
bool chequeSwitchOn(const QString&) { return false; }
CompanyChequeLogo loadCompanyChequeLogo() { return {}; }
QString chequeImagePath(const QString&) { return {}; }
bool isBareImageName(const QString&) { return false; }
