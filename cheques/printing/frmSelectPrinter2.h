#pragma once

#include "cheques/printing/ChequePrinting.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"

#include <optional>

namespace printer {
class Printer;
}

// The outline's size: Width is the height drawn and Height the width drawn.
struct RECT {
    qint32 X = 0;
    qint32 Y = 0;
    qint32 Width = 0;
    qint32 Height = 0;
};

// The modal dialog through which every cheque and every template test page
// reaches the printer. The user picks one of the cheque printers of table
// Printer and a date format; the print button reads that printer's margins
// afresh, makes the installed printer of exactly that name the current one
// (landscape, millimetres, A4), draws the real cheque through the
// ChequeDrawer or a test page of gChequeLayout, and ends the document: one
// press, one page. A printer that cannot be used is refused with a message
// and nothing is sent (the dialog stays open; never another printer); a
// drawing step that fails abandons the document with a message.
class frmSelectPrinter2 : public forms::Form {
public:
    frmSelectPrinter2();

    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::ComboBox Combo1{Frame1, QStringLiteral("Combo1")};
    forms::Frame Frame2{*this, QStringLiteral("Frame2")};
    forms::ComboBox cboDateFormat{Frame2, QStringLiteral("cboDateFormat")};
    forms::CommandButton OKButton{*this, QStringLiteral("OKButton")};
    forms::CommandButton CancelButton{*this, QStringLiteral("CancelButton")};

    // What the print button prints; set by the caller before the dialog is
    // shown (a test page when never set).
    void setJob(const ChequePrintJob& job) { m_job = job; }
    // The margins of the printer the last print used, read afresh at every
    // print; none before a print succeeds in choosing a printer.
    const std::optional<PrinterMargins>& chosenMargins() const { return m_margins; }
    // Where the dialog tells how it was left: Printed after a successful
    // print; left untouched otherwise (the caller starts it at Cancelled).
    void reportOutcomeTo(ChequePrintOutcome* outcome) { m_outcome = outcome; }

    // The rectangle's outline as four black lines: top, bottom, left, right.
    void drawRectangle(printer::Printer& printer, qint32 x, qint32 y, qint32 width, qint32 height);

    // The not-found message of a printer that cannot be used.
    static QString printerNotFoundText();

private:
    void Form_Load();
    void OKButton_Click();
    void CancelButton_Click();

    // The test page of `layout`, as printChequeFields draws a cheque, with
    // the sample texts, the company name and logo as gChequeTestCompany
    // and gChequeTestLogo say, and the bearer mark, cross text and lines
    // always.
    void PrintChequeLayout(printer::Printer& printer, const ChequeLayout& layout, const PrinterMargins& margins, const QString& payText,
                           const QString& dateText, const QString& amountText, const QString& wordsText,
                           const QString& payeeOnlyText, const QString& bearerText, const QString& companyText,
                           const QString& logoPath);

    ChequePrintJob m_job;
    std::optional<PrinterMargins> m_margins;
    ChequePrintOutcome* m_outcome = nullptr;
    bool m_printing = false;
    RECT m_outline;
};
