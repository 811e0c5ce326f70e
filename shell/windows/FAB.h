#pragma once

#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/Form.h"
#include "platform/forms/Image.h"
#include "platform/forms/Label.h"
#include "platform/forms/Panel.h"
#include "platform/forms/PictureBox.h"
#include "platform/forms/Timer.h"

// The About dialog: the product and its version, two lines of the
// caller's, and the machine: operating system, processor, and free memory
// refreshed every second. Filled and shown by ShowAboutBox.
class FAB : public forms::Form {
public:
    FAB();

    forms::Panel SSPanel1{*this, QStringLiteral("SSPanel1")};
    forms::Image Image1{SSPanel1, QStringLiteral("Image1")};
    forms::PictureBox IconPicture{SSPanel1, QStringLiteral("IconPicture")};
    forms::Label NameLabel{*this, QStringLiteral("NameLabel")};
    forms::ControlArray<forms::Label> OptLabel{*this, QStringLiteral("OptLabel")};
    forms::CommandButton CommandOK{*this, QStringLiteral("CommandOK")};
    forms::Timer FSR_Check{*this, QStringLiteral("FSR_Check")};

    // Hides an optional line and closes up the rows below it.
    void HideAboutLine(int index);
    void WidenForValue(forms::Label& value);

private:
    void Form_Load();
    void FSR_Check_Timer();
};
