#pragma once

#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"

#include <QString>

#include <functional>

// The pick dialog of the cheque-printer window: the printers the program
// can print on (the installed ones in the system's order, then the PDF
// target) in a list; "เลือก" hands the chosen name to the window that
// opened it, "ยกเลิก" changes nothing. Shown modally.
class frmSelectPrinter : public forms::Form {
public:
    using Chosen = std::function<void(const QString& deviceName)>;

    explicit frmSelectPrinter(Chosen chosen = {});

    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::ComboBox Combo1{Frame1, QStringLiteral("Combo1")};
    forms::CommandButton OKButton{*this, QStringLiteral("OKButton")};
    forms::CommandButton CancelButton{*this, QStringLiteral("CancelButton")};

private:
    void Form_Load();
    void OKButton_Click();
    void CancelButton_Click();

    Chosen m_chosen;
};
