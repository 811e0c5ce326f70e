#pragma once

#include "platform/forms/Form.h"
#include "platform/forms/MonthView.h"

// The calendar of the date picker: one month, nothing else.
class frmMonth : public forms::Form {
public:
    frmMonth();
    forms::MonthView MonthView1{*this, QStringLiteral("MonthView1")};

private:
    void Form_Load();
};
