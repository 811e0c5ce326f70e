#pragma once

// The PND54 window tests: the PND3 tests' database (the company with its
// address, two employees), two foreign payees, and the window driven as a
// user drives it: the pickers played in their lists, the calendar in its
// month view.

#include "Pnd3TestSupport.h"

#include "core/lookup/frmListView.h"
#include "core/lookup/frmMonth.h"
#include "platform/forms/ListView.h"
#include "withholding/pnd54/frmPND54.h"

#include <QDate>

namespace pnd54test {

using namespace pnd54;

class Pnd54Fixture : public pnd3test::Pnd3Fixture {
protected:
    void setUpOn(TestEngine engine) override
    {
        Pnd3Fixture::setUpOn(engine);
        run(QStringLiteral("INSERT INTO PUTUKHARK_54 VALUES ('F1', 'Nordwind Consulting GmbH', '12', "
                           "'Hafenstrasse', 'Hamburg', 'Germany')"));
        run(QStringLiteral("INSERT INTO PUTUKHARK_54 VALUES ('F2', 'Pacific Holdings Ltd', '8', 'Queen''s Road', "
                           "'Hong Kong', 'China')"));
    }

    frmPND54& pnd54() { return shownWindow<frmPND54>(); }

    // Today as the boxes keep it: "dd/mm/yyyy", the year Buddhist.
    static QString today()
    {
        const QDate d = QDate::currentDate();
        return QStringLiteral("%1/%2/%3")
            .arg(d.day(), 2, 10, QLatin1Char('0'))
            .arg(d.month(), 2, 10, QLatin1Char('0'))
            .arg(d.year() + 543);
    }

    // The list picker's next showing: its caption into `title` when given,
    // and the row `row` (0 the first) picked; a negative row closes it
    // without a pick.
    void pickInList(int row, QString* title = nullptr)
    {
        dialogs->modal(QStringLiteral("frmListView"), [row, title](forms::Form& form) {
            auto& list = static_cast<frmListView&>(form);
            if (title)
                *title = list.lblTitle.Caption();
            if (row < 0) {
                forms::Unload(list);
                return;
            }
            list.ListView1.setSelectedItem(&list.ListView1.ListItems(row + 1));
            list.ListView1.DblClick();
        });
    }

    // The calendar's next showing: the date it opened on into `opened`
    // when given, and `picked` picked (an invalid date closes it).
    void pickInCalendar(const QDate& picked, QDate* opened = nullptr)
    {
        dialogs->modal(QStringLiteral("frmMonth"), [picked, opened](forms::Form& f) {
            auto& month = static_cast<frmMonth&>(f);
            if (opened) {
                const vb::Date shown = month.MonthView1.Value();
                *opened = QDate(shown.year(), shown.month(), shown.day());
            }
            if (!picked.isValid()) {
                forms::Unload(f);
                return;
            }
            month.MonthView1.setValue(vb::Date::fromParts(picked.year(), picked.month(), picked.day()));
            month.MonthView1.DblClick();
        });
    }

    // Add, the company as withholder, the first signer and a section 70
    // payment to the first payee of `income` at the type's default rate.
    void addSection70(frmPND54& w, const QString& income = QStringLiteral("1,000.00"), int type = 18)
    {
        certtest::click(w, QStringLiteral("Add"));
        w.LoadCompanyAsWithholder();
        w.txtFieldData(BoxSignerName1).setText(QStringLiteral("นาง ผู้ลงนาม"));
        w.txtFieldData(BoxPayee70).setText(QStringLiteral("Nordwind Consulting GmbH"));
        w.radioField(type).setValue(true);
        w.txtFieldData(BoxIncome70).setText(income);
    }

    static QString stored(const QString& column, const QString& id)
    {
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM PND54 WHERE ID = ?").arg(column), *gConnection, ado::adOpenStatic,
                ado::adLockReadOnly, ado::adCmdText, {vb::Variant(id)});
        if (rs.IsEOF())
            return QStringLiteral("<no record>");
        return vb::TextOf(rs.value(0));
    }

    static QString box(frmPND54& w, int i) { return w.txtFieldData(i).Text(); }
};

}  // namespace pnd54test
