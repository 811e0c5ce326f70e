#include "core/printing/EscapeCloses.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Form.h"

std::shared_ptr<void> EscapeCloses(forms::Form& window)
{
    window.setKeyPreview(true);
    return window.KeyDown.listen([&window](int& keyCode, int shift) {
        if (keyCode != forms::vbKeyEscape || shift != 0)
            return;
        keyCode = 0;
        forms::Unload(window, forms::vbFormControlMenu);
    });
}
