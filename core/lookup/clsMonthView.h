#pragma once

#include "platform/vb/Variant.h"

class frmMonth;

// The date picker: a one-use modal calendar. SetDate opens it at a date and
// returns when it closes; GetDate is the date picked by a double-click or
// Enter, or Empty when the calendar was closed without a pick.
class clsMonthView {
public:
    clsMonthView();
    ~clsMonthView();
    clsMonthView(const clsMonthView&) = delete;
    clsMonthView& operator=(const clsMonthView&) = delete;

    void SetDate(const vb::Variant& value);
    vb::Variant GetDate() const;

    // The calendar window, for tests that play the user.
    frmMonth& window() { return *m_form; }

private:
    void pick();

    frmMonth* m_form = nullptr;
    bool m_picked = false;
    vb::Date m_date;
};
