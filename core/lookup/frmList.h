#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

// The pick list of clsLOV: a title and a sorted list box.
class frmList : public forms::Form {
public:
    frmList();
    forms::Label lblTitle{*this, QStringLiteral("lblTitle")};
    forms::ListBox lstData{*this, QStringLiteral("lstData")};
};
