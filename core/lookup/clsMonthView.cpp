/*
 * Wraps a modal calendar: SetDate blocks until the window closes, and the calendar's events decide
 * whether a date was picked.
 */
#include "core/lookup/clsMonthView.h"

#include "core/lookup/frmMonth.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/vb/Convert.h"

clsMonthView::clsMonthView()
{
    m_form = &forms::New<frmMonth>();
    forms::Load(*m_form);
    forms::MonthView& calendar = m_form->MonthView1;
    calendar.DblClick = [this] { pick(); };
    calendar.KeyDown = [this](int& keyCode, int) {
        if (keyCode == forms::vbKeyReturn)
            pick();
    };
    calendar.KeyPress = [this](int& keyAscii) {
        if (keyAscii == forms::vbKeyEscape)
            forms::Unload(*m_form);
    };
}

clsMonthView::~clsMonthView()
{
    if (m_form->IsLoaded())
        forms::Unload(*m_form);
}

void clsMonthView::pick()
{
    // The date is copied before the unload, so GetDate does not need the window.
    m_date = m_form->MonthView1.Value();
    m_picked = true;
    forms::Unload(*m_form);
}

void clsMonthView::SetDate(const vb::Variant& value)
{
    // Forgets an earlier pick, so closing the calendar now yields Empty.
    m_picked = false;
    // A value that is no date leaves the calendar on the date it already has.
    if (vb::IsDate(value))
        m_form->MonthView1.setValue(vb::CDate(value));
    if (!m_form->IsLoaded())
        forms::Load(*m_form);
    m_form->Show(forms::vbModal);
}

vb::Variant clsMonthView::GetDate() const
{
    return m_picked ? vb::Variant(m_date) : vb::Variant();
}
