#pragma once

#include "documents/editor/DocumentEditor.h"

// The quotations: the document editor over Quotation and Item, with the
// company's contact and an optional signer; a new quotation can copy an
// earlier one and take lines from the item history.
class frmQuotation : public DocumentEditor {
public:
    frmQuotation();
};

// The kind the window is made of: its columns, tables and rules.
DocumentMembers quotationMembers();
