#pragma once

#include "documents/editor/DocumentEditor.h"

// The purchase orders to suppliers: the document editor over PurchaseOrder
// and ItemPurchaseOrder, with a supplier, an orderer and a signer; a new
// order can copy an earlier one, its date included.
class frmPurchaseOrder : public DocumentEditor {
public:
    frmPurchaseOrder();
};

// The kind the window is made of: its columns, tables and rules.
DocumentMembers purchaseOrderMembers();
