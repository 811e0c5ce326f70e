#pragma once

// The cheque window tests: the shipped database with its rows, templates and
// cheques put in as the template editor and the register store them, the
// message catalogue beside it, scripted message boxes and dialogs, and the
// windows driven as a user drives them.

// The core's record tests lend their helpers: enabledButtons, click.
#include "RecordTestSupport.h"
#include "WindowFixture.h"

#include "core/record/RecordToolbar.h"

#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace chequewindows {

class ChequeWindowFixture : public windowtest::WindowFixture {
protected:
    // A window of this kind, loaded and shown (for the focus and the keys).
    template <class W>
    W& window()
    {
        return shownWindow<W>();
    }

    // A template row of the default layout (size "0" small, "1" large).
    static void storeTemplate(const QString& id, const QString& name, const QString& size = QStringLiteral("0"));
    // A cheque row: key, date, payee, amount, template, number; no ticks.
    static void storeCheque(const QString& id, const QString& date, const QString& payee, const QString& amount,
                            const QString& bank, const QString& number = QString());
    // A printer row with its offsets.
    static void storePrinter(const QString& id, const QString& name, int sx, int sy, int lx, int ly);
    static void run(const QString& sql, const std::vector<vb::Variant>& values = {});
    // "a|b|c" of the columns of every row the query gives, in its order.
    static QStringList rows(const QString& sql);
};

// The same on both engines.
using EngineChequeWindowFixture = windowtest::OnBothEngines<ChequeWindowFixture>;

using recordtest::click;
using recordtest::enabledButtons;

// The toolbar button of an action, as click() takes it.
inline QString key(RecordAction action)
{
    return RecordToolbar::Key(action);
}

}  // namespace chequewindows
