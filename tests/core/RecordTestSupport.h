#pragma once

// The record controller's tests: a fresh database with the Fixture table,
// the message catalogue beside it, scripted message boxes and dialogs, and
// the test window driven as a user drives it.

#include <QString>

#include <ostream>

#include "QStringPrinting.h"
#include "CoreTestDatabase.h"
#include "RecordTestWindow.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/QtBridge.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/os/App.h"
#include "platform/os/Files.h"
#include "platform/vb/Convert.h"
#include "platform/vb/MsgBox.h"

#include <QStringList>
#include <QToolButton>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <memory>

namespace recordtest {

// Rows of Fixture, as "CODE,NAME,FIXED,QTY,PRICE,DAY,STAMP,FLAG,OPT" values.
inline QString insert(const QString& values)
{
    return QStringLiteral("INSERT INTO Fixture VALUES (%1)").arg(values);
}

// The three records most tests browse.
inline QStringList threeRecords()
{
    return {insert(QStringLiteral("'0001', 'Alice', 'AB', 5, 12.5, '2023-03-05', '2023-03-05 14:30:00', '1', '0'")),
            insert(QStringLiteral("'0002', 'Bob', 'ABC', 7, 3, '2023-03-06', NULL, '0', '1'")),
            insert(QStringLiteral("'0003', 'Carol', NULL, NULL, NULL, NULL, NULL, ' 1', NULL"))};
}

struct RecordFixture : ::testing::Test {
    // The Fixture table holding these rows, and nothing else; the database
    // is made once per test, as that is the slow part.
    void open(const QStringList& rows = {})
    {
        if (!db) {
            db = std::make_unique<CoreTestDatabase>();
            for (const QString& statement : frmRecordTest::fixtureTable())
                sqlite3_exec(gConnection->handle(), statement.toUtf8().constData(), nullptr, nullptr, nullptr);
            os::App::setPath(db->folder());
        } else {
            gConnection->Execute(QStringLiteral("DELETE FROM Fixture"));
            gConnection->Execute(QStringLiteral("DELETE FROM FixtureLine"));
        }
        os::WriteTextCp874(db->folder() + QStringLiteral("/errmsg.txt"),
                           QStringLiteral("10035:กรุณาใส่รหัส:รหัส: ห้ามว่าง\r\n"
                                          "10036:กรุณาใส่ชื่อ:ชื่อ: ห้ามว่าง\r\n"));
        for (const QString& row : rows)
            gConnection->Execute(row);
    }

    // Between the cases of a table: the windows and messages go.
    void nextCase()
    {
        forms::FormRegistry::instance().clear();
        msgs.clear();
    }

    template <class W = frmRecordTest>
    W& window(const std::function<void(W&)>& beforeLoad = {})
    {
        W& w = forms::New<W>();
        if (beforeLoad)
            beforeLoad(w);
        forms::Load(w);
        return w;
    }

    void TearDown() override
    {
        nextCase();
        os::App::setPath(QString());
        db.reset();
    }

    std::unique_ptr<CoreTestDatabase> db;
    vb::ScriptedMsgBox msgs;
    forms::ScriptedDialogs dialogs;
};

// The positions of the enabled toolbar buttons: "1 2 3 5".
inline QString enabledButtons(DataEntryForm& w)
{
    QStringList on;
    for (int i = 1; i <= w.Toolbar.ButtonCount(); ++i) {
        if (w.Toolbar.Buttons(i).Style() != forms::ToolbarButton::tbrPlaceholder && w.Toolbar.Buttons(i).Enabled())
            on << QString::number(i);
    }
    return on.join(QLatin1Char(' '));
}

// The entry boxes' enabled states: "+" enabled, "-" disabled, box 0 first.
inline QString enabledBoxes(DataEntryForm& w)
{
    QString out;
    w.txtFieldData.forEach([&](forms::TextBox& b) { out += b.Enabled() ? QLatin1Char('+') : QLatin1Char('-'); });
    return out;
}

// A click of an enabled button (a disabled one cannot be clicked).
// Clicks a toolbar button as the user does: through Qt, so what the
// action throws is shown by the entry guard and never reaches the test.
inline void click(DataEntryForm& w, const QString& key)
{
    forms::ToolbarButton& b = w.Toolbar.Buttons(key);
    ASSERT_TRUE(b.Enabled()) << key.toStdString() << " is disabled";
    auto* button = forms::qtWidget(w.Toolbar)->findChild<QToolButton*>(key);
    ASSERT_NE(button, nullptr) << key.toStdString();
    ASSERT_TRUE(button->isEnabled()) << key.toStdString() << " is disabled on the screen";
    button->click();
}

// Each field's text of every stored row, in key order: "0001|Alice|...".
inline QStringList storedRows(const QString& table = QStringLiteral("Fixture"))
{
    ado::Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM ") + table, *gConnection, ado::adOpenStatic, ado::adLockReadOnly);
    QStringList rows;
    for (; !rs.IsEOF(); rs.MoveNext()) {
        QStringList cells;
        for (int i = 0; i < rs.fieldCount(); ++i) {
            const vb::Variant v = rs.value(i);
            cells << (v.isNull() ? QStringLiteral("NULL") : vb::TextOf(v));
        }
        rows << cells.join(QLatin1Char('|'));
    }
    rows.sort();
    return rows;
}

inline QString codeShown(frmRecordTest& w)
{
    return w.txtFieldData(0).Text();
}

}  // namespace recordtest
