#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/Label.h"
#include "platform/forms/ListBox.h"

// The times of day, 07:00 to 22:00 every half hour.
class frmListTime : public forms::Form {
public:
    frmListTime();
    forms::Label lblTitle{*this, QStringLiteral("lblTitle")};
    forms::ListBox lstData{*this, QStringLiteral("lstData")};

private:
    void Form_Load();
};
