#pragma once

#include "documents/editor/DocumentEditor.h"

// The invoices: the document editor over Invoice and ItemInvoice; a new
// invoice can copy an earlier one.
class frmInvoice : public DocumentEditor {
public:
    frmInvoice();
};

// The kind the window is made of: its columns, tables and rules.
DocumentMembers invoiceMembers();
