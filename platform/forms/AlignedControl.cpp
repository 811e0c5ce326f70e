/*
 * Passes a control's change on to its window's client layout.
 */
#include "platform/forms/AlignedControl.h"

#include "platform/forms/Form.h"

namespace forms {

void AlignedControl::relayout(Form& form)
{
    form.layoutClient();
}

}  // namespace forms
