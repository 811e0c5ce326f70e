#pragma once

#include "documents/editor/DocumentEditor.h"

// The receipts (tax invoices): the document editor over Receipt and
// ItemReceipt; a receipt can be filled from an invoice.
class frmReceipt : public DocumentEditor {
public:
    frmReceipt();
};

// The kind the window is made of: its columns, tables and rules.
DocumentMembers receiptMembers();
