/*
 * Offers the program's printer names in a drop-down list and passes the accepted one to the
 * callback given at construction, while cancelling closes the form without calling it.
 */
#include "cheques/printing/frmSelectPrinter.h"

#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/printer/Printer.h"

frmSelectPrinter::frmSelectPrinter(Chosen chosen)
    : Form(QStringLiteral("frmSelectPrinter")), m_chosen(std::move(chosen))
{
    // Layout
    setCaption(QStringLiteral("Select Printer For Print cheque"));
    setBorderStyle(forms::vbFixedToolWindow);
    setShowInTaskbar(false);
    setStartUpPosition(forms::vbStartUpOwner);
    Move(0, 0, 4350, 1950);
    Frame1.setCaption(QStringLiteral("Available Printer "));
    Frame1.setFontName(QStringLiteral("MS Sans Serif"));
    Frame1.setFontSize(8.25);
    Frame1.setFontBold(true);
    Frame1.Move(120, 60, 3975, 795);
    Combo1.setStyle(forms::vbComboDropdownList);
    Combo1.Move(120, 300, 3735, 315);
    OKButton.setCaption(QStringLiteral("เลือก"));
    OKButton.setDefault(true);
    OKButton.Move(1080, 960, 1335, 375);
    CancelButton.setCaption(QStringLiteral("ยกเลิก"));
    CancelButton.setCancel(true);
    CancelButton.Move(2520, 960, 1335, 375);
    // Events
    Load = [this] { Form_Load(); };
    OKButton.Click = [this] { OKButton_Click(); };
    CancelButton.Click = [this] { CancelButton_Click(); };
}

void frmSelectPrinter::Form_Load()
{
    Combo1.Clear();
    for (const QString& name : printer::Printer::DeviceNames())
        Combo1.AddItem(name);
    // An empty list has no entry 0 to select, so with no printers the combo is left without a
    // selection.
    if (Combo1.ListCount() > 0)
        Combo1.setListIndex(0);
}

void frmSelectPrinter::OKButton_Click()
{
    // The name and the callback are copied to locals so that nothing after Unload reads a member
    // of this form.
    const QString name = Combo1.Text();
    const Chosen chosen = m_chosen;
    forms::Unload(*this);
    // The callback is optional: its default is an empty function, and calling that would throw.
    if (chosen)
        chosen(name);
}

void frmSelectPrinter::CancelButton_Click()
{
    forms::Unload(*this);
}
