/*
 * Gives a label the look shared by the pick dialogs, without touching its caption or position.
 */
#include "core/lookup/PickListTitle.h"

#include "platform/forms/Constants.h"
#include "platform/forms/Label.h"

void PickListTitle::apply(forms::Label& label)
{
    label.setBorderStyle(1);
    label.setAlignment(forms::vbCenter);
    label.setFontName(QStringLiteral("MS Sans Serif"));
    label.setFontSize(9.75);
    label.setFontBold(true);
}
