/*
 * Builds the calendar popup as a bare tool window, then shrinks it around the calendar when the
 * form loads.
 */
#include "core/lookup/frmMonth.h"

#include "platform/forms/Constants.h"

frmMonth::frmMonth() : Form(QStringLiteral("frmMonth"))
{
    // Layout
    setCaption(QString());
    setBorderStyle(forms::vbFixedToolWindow);
    setMinButton(false);
    setMaxButton(false);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpOwner);
    Move(0, 0, 2715 + 105, 2355 + 315);
    MonthView1.Move(0, 0, 2700, 2370);
    // Events
    Load = [this] { Form_Load(); };
}

// Width() less ScaleWidth() is what the borders take; adding it to the calendar's width leaves an
// inside exactly that wide. Height works alike.
void frmMonth::Form_Load()
{
    // The window fits its inside to the calendar.
    Move(Left(), Top(), MonthView1.Width() + Width() - ScaleWidth(), MonthView1.Height() + Height() - ScaleHeight());
}
