#pragma once

#include "cheques/chequedata/ChequePrintData.h"

#include <QString>
#include <QtGlobal>

#include <optional>

namespace printer {
class Printer;
}

// Drawing a cheque onto cheque paper, without a window: the register
// window (frmCheque) and the print dialog (frmSelectPrinter2) call these
// with their inputs given explicitly.
//
// How the register window prints (its Print key, and the key F10/Ctrl+P
// doing the same):
//
//   class frmCheque : public ..., public ChequeDrawer {
//       void PrintCheque2() { ::PrintCheque2(txtFieldData[5].Text(), *this, this); }
//       void templateLoaded(const ChequeTemplate& t) override
//       { templateLogoType = t.logoType; templateCompanyStatus = t.companyStatus; }
//       void DoPrintReal(printer::Printer& p, const PrinterMargins& m, float dateFormatType) override
//       { ::DoPrintReal(p, m, dateFormatType, printRequest()); }  // the boxes and ticks shown now
//   };
//
// PrintCheque2 (cheques/printing/PrintCheque.h) loads the template into
// gChequeLayout and gChequeSize, tells the window its logo and company
// switches, and opens frmSelectPrinter2 modally with a real-cheque job; the
// dialog's print button chooses and sets up the printer and calls back
// DoPrintReal. A template that cannot be
// loaded is refused with a message naming it and no dialog opens: a
// previous template's layout is never used.

// The window that draws a real cheque when the print dialog's print
// button has chosen and set up the printer.
class ChequeDrawer {
public:
    virtual ~ChequeDrawer() = default;
    // The template PrintCheque2 loaded, before the dialog opens.
    virtual void templateLoaded(const ChequeTemplate& loaded) = 0;
    // Draws the cheque on `printer` and leaves the document open (the
    // dialog ends it). A failed step raises vb::Error: the dialog then
    // abandons the document.
    virtual void DoPrintReal(printer::Printer& printer, const PrinterMargins& margins, float dateFormatType) = 0;
};

// What one opening of the print dialog prints: a test page of gChequeLayout,
// or the real cheque the drawer draws.
struct ChequePrintJob {
    ChequePrintType type = ChequePrintType::TestPage;
    ChequeDrawer* drawer = nullptr;  // the register window, for a real cheque
};

// The width, in millimetres, the amount element takes to print
// `amountText` as a cheque prints it ("**" either side, the element's
// font, size and weight); none when its font cannot be set (no font name,
// a size no font has).
std::optional<double> printedAmountWidth(const ChequeTextItem& amountItem, const QString& amountText);

// Formats the date and draws the cheque (printChequeFields) with the
// register's texts, "A/C Payee Only", "///", the company name and logo.
void DoPrintReal(printer::Printer& printer, const PrinterMargins& margins, float dateFormatType,
                 const ChequePrintRequest& request);

// Draws one cheque at its layout's positions plus the printer's margins for
// `size`: date, company name, logo, payee, "**words**", "**amount**", the
// bearer mark, the cross text, the two crossing lines (1 mm above, below
// and beyond the cross text, measured in the cross element's font). Only
// the logo may be skipped (missing or unreadable picture, no file name);
// any other failing step raises vb::Error. Starts no page and ends no
// document.
void printChequeFields(printer::Printer& printer, const ChequeLayout& layout, const ChequeTexts& texts,
                       qint16 size, const PrinterMargins& margins, const ChequeElements& elements);
