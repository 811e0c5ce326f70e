// Saving a record: the per-type rules of the write path, the required
// boxes, refused writes, and the rows that go with the record.

#include "RecordTestSupport.h"

#include "core/messagewindow/ErrorMessageDialog.h"

using namespace recordtest;

namespace {

// The tests drive the fixture's window the way a user does, by typing into boxes and clicking
// named buttons, and then compare three things: the window's own log, the messages shown and the
// rows in the table. A test opens its rows first, takes the window after that, and queues answers
// to message boxes before the click that raises them.
struct RecordWrite : RecordFixture {
    // The stored text of one column of the record with the key.
    QString stored(const QString& column, const QString& code = QStringLiteral("0001"))
    {
        // A new recordset on each call reads the table itself, so a check never passes merely
        // because the window still holds the expected value.
        ado::Recordset rs;
        // A column name cannot be a query parameter, so it is put into the SQL text and must be a
        // fixed name from a test; the key goes through the placeholder.
        rs.Open(QStringLiteral("SELECT %1 FROM Fixture WHERE CODE = ?").arg(column), *gConnection,
                ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText, {code});
        // A missing record, a Null and an empty text give three different results, so an expected
        // "" means that empty text was really stored.
        if (rs.IsEOF())
            return QStringLiteral("(no record)");
        const vb::Variant v = rs.value(0);
        if (v.isNull())
            return QStringLiteral("NULL");
        // Dates are always written out with their time, so a lost or added time shows: a day typed
        // as 06/04/2023 reads back as "2023-04-06 00:00:00".
        return v.isDate() ? v.date().dateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) : vb::TextOf(v);
    }
};

}  // namespace

// Each case stores one record, edits at most one box, saves, and reads back the one column behind
// that box.
TEST_F(RecordWrite, EachColumnTypeHasItsRule)
{
    struct Case {
        const char* what;
        const char* row;     // values of the stored record 0001
        // The index into txtFieldData follows the column order of the row: 1 is NAME, 2 FIXED, 3
        // QTY, 4 PRICE, 5 DAY and 6 STAMP.
        int box;
        const char* typed;   // nullptr: the box is left as shown
        const char* column;
        const char* expected;
    };
    const char* full = "'0001', 'Alice', 'AB', 5, 12.5, '2023-03-05', '2023-03-05 14:30:00', '1', '0'";
    // NAME stays filled because an empty box 1 would refuse the save, and the case would never
    // reach the column it is about.
    const char* nulls = "'0001', 'Alice', NULL, NULL, NULL, NULL, NULL, NULL, NULL";
    // Saving an untouched Null depends on the type: a long becomes 0, text becomes empty text, a
    // date stays Null. Typed dates are read day first, so 07/04/2023 is 7 April.
    const Case cases[] = {
        {"text over a long: 0", full, 3, "abc", "QTY", "0"},
        {"empty over a long: 0", full, 3, "", "QTY", "0"},
        {"empty over a Null long: 0", nulls, 3, nullptr, "QTY", "0"},
        {"grouped number into a long", full, 3, "1,234", "QTY", "1234"},
        {"text over a currency: 0", full, 4, "twelve", "PRICE", "0"},
        {"number into a currency", nulls, 4, "7.25", "PRICE", "7.25"},
        {"a long left as shown", full, 3, nullptr, "QTY", "5"},
        {"no date over a date: emptied", full, 5, "not a date", "DAY", "NULL"},
        {"empty over a date: emptied", full, 5, "", "DAY", "NULL"},
        {"empty over a Null date: still Null", nulls, 5, nullptr, "DAY", "NULL"},
        {"a date typed", nulls, 5, "06/04/2023", "DAY", "2023-04-06 00:00:00"},
        {"a date-time left as shown keeps its time", full, 6, nullptr, "STAMP", "2023-03-05 14:30:00"},
        {"a date-time typed", full, 6, "07/04/2023", "STAMP", "2023-04-07 00:00:00"},
        {"a date-time emptied", full, 6, "", "STAMP", "NULL"},
        {"empty over Null text: empty text", nulls, 2, nullptr, "FIXED", ""},
        {"text", full, 2, "XY", "FIXED", "XY"},
        {"text emptied", full, 2, "", "FIXED", ""},
        {"Unicode text", full, 1, "อลิซ", "NAME", "อลิซ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open({insert(QString::fromUtf8(c.row))});
        frmRecordTest& w = window();
        click(w, QStringLiteral("Edit"));
        // With nullptr the box is not touched at all, which differs from typing "": the case then
        // shows what Save does with the value as it was loaded.
        if (c.typed)
            w.txtFieldData(c.box).setText(QString::fromUtf8(c.typed));
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.log.last(), QStringLiteral("after Save true"));
        EXPECT_EQ(stored(QString::fromLatin1(c.column)), QString::fromUtf8(c.expected));
        // Unusable input such as "abc" in a long is converted silently; a message here would mean
        // that the save had complained about it.
        EXPECT_TRUE(msgs.shown().empty());
        nextCase();
    }
}

// What was typed reaches its column by one rule, whether the record is
// saved or left with its changes kept (answering Yes): the cases of both.
TEST_F(RecordWrite, SavingAndLeavingARecordWriteByTheSameRules)
{
    struct Case {
        const char* what;
        int box;
        const char* typed;
        const char* column;
        const char* expected;
    };
    // The stored record is 0001 from the rows below, so each expected value has to differ from
    // what is already there, except where the case is about keeping it.
    const Case cases[] = {
        {"text into a long: 0", 3, "abc", "QTY", "0"},
        {"empty into a long: 0", 3, "", "QTY", "0"},
        {"grouped number into a long", 3, "1,234", "QTY", "1234"},
        {"text into a currency: 0", 4, "twelve", "PRICE", "0"},
        {"number into a currency", 4, "7.25", "PRICE", "7.25"},
        {"no date into a date: emptied", 5, "not a date", "DAY", "NULL"},
        {"a date typed", 5, "06/04/2023", "DAY", "2023-04-06 00:00:00"},
        {"a date-time typed", 6, "07/04/2023", "STAMP", "2023-04-07 00:00:00"},
        {"a date-time emptied", 6, "", "STAMP", "NULL"},
        // Typed away and back: the box shows the stored day, the time stays.
        {"a date-time typed as shown", 6, "05-Mar-23", "STAMP", "2023-03-05 14:30:00"},
        {"text", 2, "XY", "FIXED", "XY"},
        {"text emptied", 2, "", "FIXED", ""},
    };
    // The second record gives NextRecord somewhere to go; the column checks all read 0001.
    const QStringList rows = {
        insert(QStringLiteral("'0001', 'Alice', 'AB', 5, 12.5, '2023-03-05', '2023-03-05 14:30:00', '1', '0'")),
        insert(QStringLiteral("'0002', 'Bob', 'ABC', 7, 3, '2023-03-06', NULL, '0', '1'"))};
    for (const Case& c : cases) {
        // Each case runs twice from the same rows, so 12 cases make 24 runs, and both ways of
        // writing must end in the same stored text.
        for (const bool saved : {true, false}) {
            SCOPED_TRACE(std::string(c.what) + (saved ? ", saved" : ", left with Yes"));
            open(rows);
            frmRecordTest& w = window();
            if (saved) {
                click(w, QStringLiteral("Edit"));
            } else {
                // The found records can be typed into and left.
                click(w, QStringLiteral("Search"));
                // The first click starts the criteria and the second runs the search; with nothing
                // typed in between, 0001 is the first record found.
                click(w, QStringLiteral("Search"));
                ASSERT_EQ(codeShown(w), QStringLiteral("0001"));
            }
            forms::TextBox& box = w.txtFieldData(c.box);
            // The box is first given a text that differs from what it showed, so it has been
            // changed even when the final text equals the shown one, as with "05-Mar-23".
            box.setText(QStringLiteral("?"));
            box.setText(QString::fromUtf8(c.typed));
            if (saved) {
                click(w, QStringLiteral("Save"));
            } else {
                // The answer has to be waiting before the click, because the question comes up
                // while NextRecord is being handled.
                msgs.answer(vb::vbYes);
                click(w, QStringLiteral("NextRecord"));
                ASSERT_EQ(msgs.shown().size(), 1u);
                // The move went on after the changes were kept, so the window no longer shows the
                // record that is read back below.
                EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
            }
            EXPECT_FALSE(w.PrimaryCLS->IsError());
            EXPECT_EQ(stored(QString::fromLatin1(c.column)), QString::fromUtf8(c.expected));
            nextCase();
        }
    }
}

// Saving an edit keeps the position in the list, while saving a new record moves to the end,
// whatever its key.
TEST_F(RecordWrite, ANewRecordIsShownAtTheEndAnEditedOneWhereItWas)
{
    open(threeRecords());
    frmRecordTest& w = window();
    click(w, QStringLiteral("NextRecord"));
    click(w, QStringLiteral("Edit"));
    w.txtFieldData(1).setText(QStringLiteral("Robert"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("2/3"));
    // These are the buttons of a window at rest; the same list comes back after a cancelled edit
    // in a later test.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 2 3 5 6 8 10 11 14 15"));
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("---------"));

    click(w, QStringLiteral("Add"));
    // This key sorts before 0001, so position 4/4 can only come from the record being added last,
    // not from key order.
    w.txtFieldData(0).setText(QStringLiteral("0000"));
    w.txtFieldData(1).setText(QStringLiteral("Zed"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(codeShown(w), QStringLiteral("0000"));
    EXPECT_EQ(w.txtRecords.Text(), QStringLiteral("4/4"));
    EXPECT_EQ(stored(QStringLiteral("NAME"), QStringLiteral("0000")), QStringLiteral("Zed"));
    EXPECT_EQ(stored(QStringLiteral("NAME"), QStringLiteral("0002")), QStringLiteral("Robert"));
}

TEST_F(RecordWrite, AnEmptyRequiredBoxRefusesTheSaveWithItsLabelsMessage)
{
    struct Case {
        const char* what;
        // The change is made after the window is open and before Save, so the message is built
        // from the label as the case left it.
        std::function<void(frmRecordTest&)> label;  // what the window did to lblName(1)
        // One of dialog and prompt is nullptr in each case, and that decides which branch below
        // checks the message.
        const char* dialog;                          // the coded message shown, or none
        const char* prompt;                          // else the message box naming the field
    };
    const Case cases[] = {
        {"the label's code", [](frmRecordTest&) {}, "10036", nullptr},
        {"a label without a code", [](frmRecordTest& w) { w.lblName(1).setTag(QString()); }, nullptr,
         "กรุณาใส่ข้อมูล ชื่อ"},
        {"no label at that index: the box in view, no column named", [](frmRecordTest& w) { w.lblName.Unload(1); },
         nullptr, "กรุณาใส่ข้อมูลในช่องนี้"},
        {"no catalogue", [](frmRecordTest&) { QFile::remove(os::App::Path() + QStringLiteral("/errmsg.txt")); },
         nullptr, "กรุณาใส่ข้อมูล ชื่อ"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        open(threeRecords());
        frmRecordTest& w = window();
        c.label(w);
        click(w, QStringLiteral("Add"));
        // Only the key is typed. Box 1 stays empty, and that is what refuses the save.
        w.txtFieldData(0).setText(QStringLiteral("0009"));
        QString shownCode;
        // The dialog is modal, so its handler must be in place before Save is clicked. If the
        // dialog never opens, shownCode stays empty and the comparison with the code fails.
        if (c.dialog)
            dialogs.modal(QStringLiteral("frmErrorMsg"), [&](forms::Form& f) {
                shownCode = static_cast<frmErrorMsg&>(f).txtFielddata(0).Text();
            });
        click(w, QStringLiteral("Save"));
        if (c.dialog) {
            EXPECT_EQ(shownCode, QString::fromLatin1(c.dialog));
            EXPECT_TRUE(msgs.shown().empty());
        } else {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.prompt));
        }
        // Still adding, with what was typed; the window's after-save step
        // was told the save did not happen.
        EXPECT_EQ(w.log.last(), QStringLiteral("after Save false"));
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        EXPECT_EQ(codeShown(w), QStringLiteral("0009"));
        EXPECT_TRUE(w.isAddEdit());
        // The three rows from the start are still all there is: the refused record left nothing in
        // the table.
        EXPECT_EQ(storedRows().size(), 3);
        nextCase();
    }
}

TEST_F(RecordWrite, ARefusedWriteIsShownAndTheWindowKeepsWhatWasTyped)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // A value other than 0 is set beforehand, so the later check for 0 proves that the refused
    // save resets the flag.
    gDuplicateKeyFlag = -1;
    click(w, QStringLiteral("Add"));
    // This key belongs to Bob, so the new record collides with a stored one.
    w.txtFieldData(0).setText(QStringLiteral("0002"));
    w.txtFieldData(1).setText(QStringLiteral("Twin"));
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("รหัสเอกสารนี้มีอยู่แล้วในระบบ กรุณาเพิ่มข้อมูลใหม่อีกครั้ง"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("สถานะการทำงาน"));
    EXPECT_EQ(msgs.last().style, vb::vbInformation + vb::vbOKOnly);
    EXPECT_EQ(gDuplicateKeyFlag, 0);
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save false"));
    EXPECT_TRUE(w.PrimaryCLS->IsError());
    EXPECT_TRUE(w.PrimaryCLS->IsAddRec());
    EXPECT_TRUE(w.isAddEdit());
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
    EXPECT_EQ(codeShown(w), QStringLiteral("0002"));
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("Twin"));
    // The refused record has not replaced the one that owns the key.
    EXPECT_EQ(stored(QStringLiteral("NAME"), QStringLiteral("0002")), QStringLiteral("Bob"));

    // Corrected, it saves; the error is over.
    w.txtFieldData(0).setText(QStringLiteral("0004"));
    // Add is not clicked again: the refused save left the window adding, and correcting the key is
    // enough.
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save true"));
    EXPECT_FALSE(w.PrimaryCLS->IsError());
    EXPECT_EQ(stored(QStringLiteral("NAME"), QStringLiteral("0004")), QStringLiteral("Twin"));
    EXPECT_EQ(storedRows().size(), 4);

    // A record another program changed meanwhile is not overwritten; the
    // reason is shown, and it is not the duplicate-key message.
    msgs.clear();
    // The update below must fall between Edit and Save. The window has then loaded 'Alice' while
    // the table holds 'Alicia', and the save meets a row that is not the one it read.
    click(w, QStringLiteral("FirstRecord"));
    click(w, QStringLiteral("Edit"));
    gConnection->Execute(QStringLiteral("UPDATE Fixture SET NAME = 'Alicia' WHERE CODE = '0001'"));
    w.txtFieldData(1).setText(QStringLiteral("Ally"));
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_NE(msgs.last().prompt, QStringLiteral("รหัสเอกสารนี้มีอยู่แล้วในระบบ กรุณาเพิ่มข้อมูลใหม่อีกครั้ง"));
    EXPECT_EQ(msgs.last().title, QStringLiteral("สถานะการทำงาน"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save false"));
    EXPECT_TRUE(w.PrimaryCLS->IsEditRec());
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("Ally"));
    // The other program's value stands, although the window still shows "Ally".
    EXPECT_EQ(stored(QStringLiteral("NAME")), QStringLiteral("Alicia"));
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 2 3 5 6 8 10 11 14 15"));
}

TEST_F(RecordWrite, TheRecordAndItsLinesAreWrittenAndDeletedTogether)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // The table is read again at each call, so the same lambda gives the state after each step.
    const auto lines = [] { return storedRows(QStringLiteral("FixtureLine")); };

    // Lines that fail: neither the record nor any line is kept.
    click(w, QStringLiteral("Add"));
    w.txtFieldData(0).setText(QStringLiteral("0005"));
    w.txtFieldData(1).setText(QStringLiteral("Eve"));
    // The text is set once and serves all three saves below, since the window stays in the same
    // unsaved record until the last one succeeds.
    w.lineText = QStringLiteral("first line");
    w.failLines = true;
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save false"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("The lines could not be written."));
    EXPECT_TRUE(lines().isEmpty());
    // The failing lines took the record with them: there are still three rows, not four.
    EXPECT_EQ(storedRows().size(), 3);
    EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));

    // A refused record takes its lines back with it.
    w.failLines = false;
    // Now the lines can be written but the key 0001 is taken, so the failure comes from the
    // record; an empty line table shows that the two are kept or dropped as one.
    w.txtFieldData(0).setText(QStringLiteral("0001"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save false"));
    EXPECT_TRUE(lines().isEmpty());

    w.txtFieldData(0).setText(QStringLiteral("0005"));
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Save true"));
    // The line is stored under the key of the save that succeeded, with nothing left from the
    // attempts under 0005 and 0001.
    EXPECT_EQ(lines(), (QStringList{QStringLiteral("0005|first line")}));
    EXPECT_EQ(storedRows().size(), 4);

    // Deleting: lines that fail keep the record too.
    w.failLines = true;
    // Delete asks first, so each of the two attempts needs its own Yes.
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Delete false"));
    EXPECT_EQ(lines().size(), 1);
    EXPECT_EQ(storedRows().size(), 4);
    // After the failed delete the window still stands on the record, so the second click deletes
    // the same one.
    EXPECT_EQ(codeShown(w), QStringLiteral("0005"));

    w.failLines = false;
    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(w.log.last(), QStringLiteral("after Delete true"));
    EXPECT_TRUE(lines().isEmpty());
    EXPECT_EQ(storedRows().size(), 3);
}

TEST_F(RecordWrite, CheckBoxesAndOptionButtonsMirrorTheirBoxes)
{
    open(threeRecords());
    frmRecordTest& w = window();
    // "1" ticks; " 1" does not.
    EXPECT_EQ(w.ChkField(7).Value(), 1);
    EXPECT_FALSE(w.radioField(8).Value());
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.ChkField(7).Value(), 0);
    EXPECT_TRUE(w.radioField(8).Value());
    click(w, QStringLiteral("NextRecord"));
    EXPECT_EQ(w.ChkField(7).Value(), 0);

    click(w, QStringLiteral("FirstRecord"));
    click(w, QStringLiteral("Edit"));
    // The controls are changed, not the text boxes behind them, so the stored "0" and "1" show
    // that a change reaches its box and is saved from there.
    w.ChkField(7).setValue(0);
    w.radioField(8).setValue(true);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(stored(QStringLiteral("FLAG")), QStringLiteral("0"));
    EXPECT_EQ(stored(QStringLiteral("OPT")), QStringLiteral("1"));
    EXPECT_EQ(w.ChkField(7).Value(), 0);

    click(w, QStringLiteral("Edit"));
    w.ChkField(7).setValue(1);
    click(w, QStringLiteral("Cancel"));
    // Cancel returns the control to the stored value as well: it was ticked a moment ago and goes
    // back to 0.
    EXPECT_EQ(w.ChkField(7).Value(), 0);
    EXPECT_EQ(stored(QStringLiteral("FLAG")), QStringLiteral("0"));
}
