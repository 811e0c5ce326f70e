#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Frame.h"
#include "platform/forms/Label.h"
#include "platform/forms/TextBox.h"

// The coded-message dialog: code, description and detail in three
// read-only boxes, with OK (default) and Cancel. frmErrorMsg shows OK only;
// frmErrorMsg2 shows both and keeps the answer in gConfirmAnswer.
class ErrorMessageDialog : public forms::Form {
public:
    forms::Frame Frame1{*this, QStringLiteral("Frame1")};
    forms::ControlArray<forms::Label> lblTxt{Frame1, QStringLiteral("lblTxt")};
    forms::ControlArray<forms::TextBox> txtFielddata{Frame1, QStringLiteral("txtFielddata")};
    forms::CommandButton cmdOK{*this, QStringLiteral("cmdOK")};
    forms::CommandButton cmdCancel{*this, QStringLiteral("cmdCancel")};

protected:
    ErrorMessageDialog(const QString& name, bool showCancel);

private:
    void Form_Load();
};

class frmErrorMsg : public ErrorMessageDialog {
public:
    frmErrorMsg();
};

class frmErrorMsg2 : public ErrorMessageDialog {
public:
    frmErrorMsg2();
};

// Shows the catalogue's message of `code` in frmErrorMsg and waits until it
// is closed. A code the catalogue lacks shows the fallback message; a
// missing catalogue raises the file error, and no dialog is shown.
void ShowMessage(const QString& code);
// The same for a refusal of a box, naming the box as the window captions
// it (NamedMessage); an empty caption shows the catalogue's message as it
// is.
void ShowMessage(const QString& code, const QString& boxCaption);
