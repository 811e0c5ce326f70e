#pragma once

#include "cheques/PrintChequeUtil.h"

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
// PrintCheque2 (cheques/PrintCheque.h) loads the template into
// gChequeLayout and gChequeSize, tells the window its logo and company
// switches, and opens frmSelectPrinter2 modally with a real-cheque job; the
// dialog's print button chooses and sets up the printer and calls back
// DoPrintReal. A template that cannot be
// loaded is refused with a message naming it and no dialog opens: a
// previous template's layout is never used.

// The positions of the dialog's date formats.
enum class ChequeDateFormat { Slashed = 0, DigitBoxes = 1 };

// The chosen printer's offsets in whole millimetres, for small (S) and
// large (L) cheques, as table Printer keeps them.
struct PrinterMargins {
    qint32 SMarginX = 0;
    qint32 SMarginY = 0;
    qint32 LMarginX = 0;
    qint32 LMarginY = 0;

    // mX and mY for a cheque size: the small pair for 0, the large pair for
    // 1, none for any other size.
    qint32 xFor(qint16 size) const;
    qint32 yFor(qint16 size) const;

    bool operator==(const PrinterMargins&) const = default;
};

// The register window's three ticks.
struct ChequeMarks {
    bool bearerStruck = false;  // ChkField(3): print "///" over the bearer clause
    bool payeeOnly = false;     // ChkField(6): "A/C Payee Only" between the crossing lines
    bool crossed = false;       // ChkField(7): the crossing lines alone
};

// A template as printing needs it.
struct ChequeTemplate {
    QString bankId;
    QString name;  // BankName
    ChequeLayout layout;
    qint16 size = 0;        // 0 small or 1 large
    QString logoType;       // "1" prints the company's logo
    QString companyStatus;  // "1" prints the company name
    // The width of the amount's box on the cheque (AmtWidth), millimetres;
    // none when the template gives none (empty, no number, 0 or less).
    std::optional<double> amountWidth;
};

// What the register window shows when the cheque is printed.
struct ChequePrintRequest {
    QString dateText;    // txtFieldData(1), dd/mm/yyyy
    QString payText;     // txtFieldData(2)
    QString amountText;  // txtFieldData(4)
    QString wordsText;   // txtFieldData(8)
    ChequeMarks marks;
    QString templateLogoType;       // from templateLoaded
    QString templateCompanyStatus;  // from templateLoaded
    QString companyName;            // from loadCompanyChequeLogo
    QString logoPath;               // gChequeLogoPath
};

// What the print button of frmSelectPrinter2 prints.
enum class ChequePrintType : qint16 { TestPage = 0, RealCheque = 1 };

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

// How a print ended.
enum class ChequePrintOutcome { Printed, Cancelled, Refused };

// What one opening of the print dialog prints: a test page of gChequeLayout,
// or the real cheque the drawer draws.
struct ChequePrintJob {
    ChequePrintType type = ChequePrintType::TestPage;
    ChequeDrawer* drawer = nullptr;  // the register window, for a real cheque
};

// The template of `bankId`, or none with `error` set to a message naming
// the template: no row, a layout value or ChequeSize that does not
// convert, or a size other than 0 and 1.
std::optional<ChequeTemplate> loadChequeTemplate(const QString& bankId, QString* error = nullptr);

// The width, in millimetres, the amount element takes to print
// `amountText` as a cheque prints it ("**" either side, the element's
// font, size and weight); none when its font cannot be set (no font name,
// a size no font has).
std::optional<double> printedAmountWidth(const ChequeTextItem& amountItem, const QString& amountText);

// The date as the chosen format prints it: as typed for format 0; for
// format 1 the first eight characters left after removing every "/", each
// followed by one blank (a missing character gives an empty piece).
QString chequeDateText(const QString& dateText, float dateFormatType);

// Formats the date and draws the cheque (printChequeFields) with the
// register's texts, "A/C Payee Only", "///", the company name and logo.
void DoPrintReal(printer::Printer& printer, const PrinterMargins& margins, float dateFormatType,
                 const ChequePrintRequest& request);

// The texts of one cheque, in printChequeFields' order.
struct ChequeTexts {
    QString payText;
    QString dateText;
    QString amountText;
    QString wordsText;
    QString payeeOnlyText = QStringLiteral("A/C Payee Only");
    QString bearerText = QStringLiteral("///");
    QString companyText;
    QString logoPath;
};

// Which of the optional elements a drawing includes.
struct ChequeElements {
    bool company = false;      // the company name, printed as given
    bool logo = false;         // the logo picture in the logo box
    ChequeMarks marks;
};

// Draws one cheque at its layout's positions plus the printer's margins for
// `size`: date, company name, logo, payee, "**words**", "**amount**", the
// bearer mark, the cross text, the two crossing lines (1 mm above, below
// and beyond the cross text, measured in the cross element's font). Only
// the logo may be skipped (missing or unreadable picture, no file name);
// any other failing step raises vb::Error. Starts no page and ends no
// document.
void printChequeFields(printer::Printer& printer, const ChequeLayout& layout, const ChequeTexts& texts,
                       qint16 size, const PrinterMargins& margins, const ChequeElements& elements);

// True when a template switch text (LogoType, companyStatus) is the number 1.
bool chequeSwitchOn(const QString& text);

// The company's name and cheque logo file, read from table Company.
struct CompanyChequeLogo {
    QString companyName;
    QString chequeLogoFile;
    QString logoPath;  // empty when there is no usable file name
};

// Reads "select  company_name,Cheque_LOGO from Company " and sets
// gChequeLogoPath to the logo's path inside images/ (empty when the name is
// empty or has a path in it). No Company row gives empty values.
CompanyChequeLogo loadCompanyChequeLogo();

// The path of a picture of the program's images folder, for a bare file
// name only; empty for an empty name or one with a folder, drive, "." or
// "..".
QString chequeImagePath(const QString& fileName);
bool isBareImageName(const QString& fileName);
