#pragma once

#include <QString>

#include <utility>
#include <vector>

// The columns of a kind's record source, one row each: the entry box that
// shows it and everything the editor does with that box. A kind's table
// lists its columns in box order; the select list, the required boxes, the
// label codes and what an import or a copy fills are all read from it.

// Which part of a document a column holds.
enum class DocumentPart {
    None,
    Number,
    PaymentTerm,
    PoReference,
    Date,
    SellerTaxId,
    Name,
    Address,
    Phone,
    Fax,
    GrandTotal,
    Vat,
    NetTotal,
    Comment,
    SourceInvoice,  // the invoice a receipt or delivery note was made from
    Type,           // kind of sale, shown by CboField(type)
    UseVat,         // "1"/"0", shown by ChkField(useVat)
    VatRate,
    DiscountAmount,
    DiscountPercent,
    BuyerTaxId,
    BuyerBranch,
    // The offer's validity and the company's contact person (picked from
    // the employees); the signer: "1"/"0" shown by ChkField(useSign), the
    // name (picked from the employees) in the frame FrmSign.
    Validity,
    Contact,
    UseSign,
    Signer,
    // The supplier's contact person ("Attn:") and e-mail, in a row under
    // the buyer's boxes.
    Attention,
    Email,
};

// Where a new document's box takes its text from: a column of the source
// row, at its step of the filling (1 first; 0: the box is not filled). The
// steps keep the order the boxes answer one another in (a discount amount
// set after its percent wins over it).
struct ColumnSource {
    QString column = {};
    int step = 0;

    bool operator==(const ColumnSource&) const = default;
};

struct DocumentColumn {
    QString column = {};     // the record-source column, as selected
    int box = -1;            // the entry box (txtFieldData index) showing it
    DocumentPart part = DocumentPart::None;
    QString caption = {};    // its label's caption, where the kind sets one
    bool required = false;   // pale yellow; the controller refuses it empty
    QString labelCode = {};  // the message code its label carries
    // The window's own refusal of the box left empty at the save (shown on
    // the header's page, the box focused); empty: no such check.
    QString emptyRefusal = {};
    bool selectOnFocus = false;  // its whole text is selected on the focus
    ColumnSource imported = {};  // from the invoice a receipt or delivery note is filled from
    ColumnSource copied = {};    // from the earlier document of the kind a copy is taken from
};

// The entry box of each part of a document; -1 where the kind has no such
// box.
struct DocumentBoxes {
    int number = -1;
    int paymentTerm = -1;
    int poReference = -1;
    int date = -1;
    int sellerTaxId = -1;
    int name = -1;
    int address = -1;
    int phone = -1;
    int fax = -1;
    int grandTotal = -1;
    int vat = -1;
    int netTotal = -1;
    int comment = -1;
    int sourceInvoice = -1;
    int type = -1;
    int useVat = -1;
    int vatRate = -1;
    int discountAmount = -1;
    int discountPercent = -1;
    int buyerTaxId = -1;
    int buyerBranch = -1;
    int validity = -1;
    int contact = -1;
    int useSign = -1;
    int signer = -1;
    int attention = -1;
    int email = -1;
};

// A column of a source row and the box it fills.
using ColumnToBox = std::pair<QString, int>;

namespace doccolumns {

DocumentBoxes boxes(const std::vector<DocumentColumn>& columns);
// "  SELECT a, b, c " in box order.
QString selectList(const std::vector<DocumentColumn>& columns);
std::vector<int> requiredBoxes(const std::vector<DocumentColumn>& columns);
// (box, code) of the boxes whose label carries a message code.
std::vector<std::pair<int, QString>> labelCodes(const std::vector<DocumentColumn>& columns);
bool selectsOnFocus(const std::vector<DocumentColumn>& columns, int box);
// The column holding `part`; nothing where the kind has none.
const DocumentColumn* column(const std::vector<DocumentColumn>& columns, DocumentPart part);
// The caption of the column holding `part`; empty where none is set.
QString caption(const std::vector<DocumentColumn>& columns, DocumentPart part);
// What an import or a copy fills, in the order of its steps.
std::vector<ColumnToBox> importedColumns(const std::vector<DocumentColumn>& columns);
std::vector<ColumnToBox> copiedColumns(const std::vector<DocumentColumn>& columns);

}  // namespace doccolumns
