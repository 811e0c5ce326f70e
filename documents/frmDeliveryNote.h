#pragma once

#include "documents/editor/DocumentEditor.h"

// The delivery notes: the document editor over DeliveryOrder and
// ItemDeliveryOrder; a delivery note can be filled from an invoice.
class frmDeliveryNote : public DocumentEditor {
public:
    frmDeliveryNote();
};

// The kind the window is made of: its columns, tables and rules.
DocumentMembers deliveryNoteMembers();
