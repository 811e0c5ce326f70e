#pragma once

#include "documents/documentdata/DocumentColumns.h"
#include "documents/documentdata/DocumentPrintData.h"

#include <QString>

#include <functional>
#include <utility>
#include <vector>

// What one kind of document states to the document editor: its tables and
// their SQL, which entry box holds which part of the document, the captions
// and codes its window shows, and the checks of its save. The invoice,
// receipt and delivery-note windows are nothing but one of these.

class PrintPreviewWindow;

// How a new document can be filled from an invoice.
enum class DocumentImport {
    None,
    // The invoice window: an earlier invoice chosen in Combo1, header and
    // lines as stored (CmdImport).
    CopyEarlierInvoice,
    // The receipt and delivery-note windows: an invoice picked in a list
    // beside the source-invoice box, lines renumbered, amounts recomputed.
    FromInvoice,
};

// How a kind's printed copies are decided at its print start.
enum class CopyPrinting {
    // From the company row's paper setting: three numbered copies on A4,
    // one set on any other paper (the invoice).
    ThreeByCompanyPaper,
    // As ThreeByCompanyPaper, the setting of the latest print kept in the
    // window's hidden Type_Paper2 box (the receipt and the delivery note).
    ThreeByKeptPaper,
    // From the company row's paper setting, two numbered copies on A4 (the
    // purchase order).
    TwoByCompanyPaper,
    // One set, whatever the paper; no paper setting is read (the quotation).
    OneSet,
};

// The numbered copies on A4 paper (paper setting 0) of a kind's copy rule.
int numberedCopies(CopyPrinting rule);
// Whether the print start reads the company's paper setting at all.
bool readsPaperSetting(CopyPrinting rule);
// Whether the paper setting read is kept in the window's Type_Paper2 box.
bool keepsPaperSetting(CopyPrinting rule);

// A pick list behind one CmdField button: the dialog's title, columns and
// query, and the boxes that take the picked row's columns (box, column
// index of the query).
struct PickList {
    int button = -1;
    QString title;
    QString header;
    QString idColumn;
    QString nameColumn;
    QString sql;
    std::vector<std::pair<int, qint16>> targets;
};

struct DocumentMembers {
    // The window.
    QString windowName;      // "frmInvoice"
    QString designCaption;   // the caption before the controller sets its own
    QString title;           // lblTitle
    QString lineFrameName;   // the frame switched with the entry boxes
    // The record source's columns in box order, one row each.
    std::vector<DocumentColumn> columns;
    int boxCount() const { return int(columns.size()); }
    // The caption of the box holding `part` ("วันที่ออกใบแจ้งหนี้").
    QString caption(DocumentPart part) const { return doccolumns::caption(columns, part); }
    DocumentBoxes boxes() const { return doccolumns::boxes(columns); }

    // The header table and its record source.
    QString headerTable;     // "Invoice"
    QString numberColumn;    // "InvoiceNo"
    QString selectList() const { return doccolumns::selectList(columns); }
    QString fromText;        // "  FROM Invoice "
    QString orderText;       // "  ORDER BY InvoiceId, InvoiceNo "
    QString* printGlobal = nullptr;  // gPrintInvoiceId: one document only, emptied at load

    // The line table.
    QString lineTable;        // "ItemInvoice"
    QString lineNumberColumn; // "InvoiceNo"

    // Numbering.
    QString prefixColumn;     // "COMPANY_INVOICE_PREFIX"

    // Required boxes (pale yellow); the number box is the key.
    std::vector<int> requiredBoxes() const { return doccolumns::requiredBoxes(columns); }
    // The message code each such box's label carries.
    std::vector<std::pair<int, QString>> labelCodes() const { return doccolumns::labelCodes(columns); }

    // Whether the save checks the buyer's tax id (the boxes refused empty
    // by the window itself are the columns' `emptyRefusal`).
    bool checksBuyerTaxId = false;

    // Captions.
    QString typeFrameCaption; // "ประเภทของใบแจ้งหนี้"
    QString buyerFrameCaption;
    QString addCaption;       // Command1
    QString editCaption;      // CmdEdit
    QString deleteCaption;    // Command2

    // The grid: the name column's width up to 7 rows and with more.
    int wideNameWidth = 3670;
    int narrowNameWidth = 3430;
    int gridWidth = 9135;

    // The customer list of the buyer picker.
    QString customerSql;

    // Filling from an invoice.
    DocumentImport import = DocumentImport::None;
    // FromInvoice: the invoice list; the import fills each column's
    // `imported` (the date box gets today's date, the source-invoice box
    // the number).
    QString invoiceListHeader;
    bool invoiceListNewestFirst = false;
    std::vector<ColumnToBox> importedColumns() const { return doccolumns::importedColumns(columns); }
    // CopyEarlierInvoice: the copy fills each column's `copied`; the type
    // combo and the VAT check box are set at their steps.
    std::vector<ColumnToBox> copiedColumns() const { return doccolumns::copiedColumns(columns); }

    // The print data's fields, in order.
    std::vector<PrintField> printFields;
    // The document kind its printed title is looked up by ("invoice",
    // "receipt", "delivery"; empty: no title is set, the layout prints its
    // own), and its print window.
    QString printKind;
    std::function<PrintPreviewWindow&()> printWindow;
    // How the print start decides the printed copies.
    CopyPrinting copyPrinting = CopyPrinting::ThreeByCompanyPaper;

    // Switches of the quotation-style windows; the defaults are the
    // invoice's.
    // The kind-of-sale combo CboField(type) shows and sets the type box;
    // without it the box keeps what was stored or copied.
    bool kindOfSaleCombo = true;
    // ChkField(useSign) opens the signer frame while adding or editing; a
    // copied document ticks it when its signer's name is not empty.
    bool signerFrame = false;
    // The titles of the contact's and the signer's employee lists.
    QString contactListTitle;
    QString signerListTitle;
    // CmdDetail(0), while adding or editing: the latest stored line of each
    // item name, picked into the entry boxes.
    bool itemHistory = false;
    // Edit opens the VAT amount for typing while VAT is charged (else Edit
    // keeps every total closed).
    bool vatTypedAfterEdit = false;
    // CopyEarlierInvoice: the caption before Combo1, and the copied lines
    // in the numeric order of their numbers (else in text order).
    QString copyCaption = QStringLiteral("นำเข้าจากใบแจ้งหนี้เลขที่");
    bool copiesLinesInNumericOrder = false;
    // The captions of the tab control's two pages.
    QString headerPageCaption = QStringLiteral("ข้อมูลเอกสาร");
    QString linesPageCaption = QStringLiteral("รายการสินค้า/บริการ");
    // The print window's text object that takes the VAT caption.
    QString vatCaptionObject = QStringLiteral("txtVatCaption");

    // Switches of the purchase-order-style windows; the defaults are the
    // invoice's.
    // The grid's amount column width, and the "Name" header cell
    // left-aligned (else centred).
    int amountWidth = 1500;
    bool nameHeaderLeft = false;
    // Pick lists of the kind's own; a list takes its button before the
    // editor's buyer list would.
    std::vector<PickList> pickLists;
};

// The print fields every document has first: title, copy and the line's
// columns. The description holds a line break and the entry box's 1000
// characters.
std::vector<PrintField> linePrintFields(const QString& copyFieldName);
// The line's columns alone, for print data without title and copy.
std::vector<PrintField> itemPrintFields();
