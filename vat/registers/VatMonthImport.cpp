/*
 * Wires the window's import button to a handler that fetches the lines of the picked month and
 * year and hands them to the window's replaceLines().
 */
#include "vat/registers/VatMonthImport.h"

#include "vat/registerdata/VatPeriod.h"
#include "vat/registers/VatRegisterWindow.h"
#include "vat/registerdata/VatSalesImport.h"

VatMonthImport::VatMonthImport(VatRegisterWindow& window) : m_window(window)
{
    m_window.CmdInputData.setVisible(true);
    m_window.CmdInputData.Click = [this] { importMonth(); };
}

void VatMonthImport::enableControls(bool enabled)
{
    m_window.CmdInputData.setEnabled(enabled);
}

void VatMonthImport::importMonth()
{
    const int month = m_window.CboMonth.ListIndex() + 1;
    // With nothing picked ListIndex is -1, month becomes 0, and "00" is passed on.
    const QString twoDigits = month >= 1 ? vatperiod::TwoDigitMonth(month) : QStringLiteral("00");
    m_window.replaceLines(vatimport::monthLines(twoDigits, m_window.CboYear.Text()));
}
