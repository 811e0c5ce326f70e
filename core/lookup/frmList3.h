#pragma once

#include "platform/forms/Adodc.h"
#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

// The pick list of clsLOV2: a title and a list of column 1 of the rows of
// its own data control (DataList1 stands for the data list).
class frmList3 : public forms::Form {
public:
    frmList3();
    forms::Label lblTitle{*this, QStringLiteral("lblTitle")};
    forms::ListBox DataList1{*this, QStringLiteral("DataList1")};
    forms::Adodc Adodc1{*this, QStringLiteral("Adodc1")};
};
