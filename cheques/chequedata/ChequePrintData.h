#pragma once

#include "cheques/chequedata/PrintChequeUtil.h"

#include <QString>
#include <QtGlobal>

#include <optional>

// What a cheque print takes, without a printer or a window: the template as
// printing needs it, the printer's offsets, the register's texts and ticks,
// the date as printed and the company's name and logo. The drawing itself
// (cheques/printing/ChequePrinting.h) puts these on the printer.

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

// How a print ended.
enum class ChequePrintOutcome { Printed, Cancelled, Refused };

// The template of `bankId`, or none with `error` set to a message naming
// the template: no row, a layout value or ChequeSize that does not
// convert, or a size other than 0 and 1.
std::optional<ChequeTemplate> loadChequeTemplate(const QString& bankId, QString* error = nullptr);

// The date as the chosen format prints it: as typed for format 0; for
// format 1 the first eight characters left after removing every "/", each
// followed by one blank (a missing character gives an empty piece).
QString chequeDateText(const QString& dateText, float dateFormatType);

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

// The texts and elements of the register's cheque: the date in the chosen
// format, the company name and logo as the template's switches ask.
ChequeTexts chequeTextsOf(const ChequePrintRequest& request, float dateFormatType);
ChequeElements chequeElementsOf(const ChequePrintRequest& request);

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
