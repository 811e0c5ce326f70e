/*
 * Builds the window that the record tests drive and keeps a written trace of what its controller
 * asks of it. The constructor lays out one label and one text box per column of Fixture and names
 * the required boxes, the key box and the controls that mirror a column. After that, control
 * arrives through the overridden steps, which append to log, ownEditing and heard in the order
 * they are called. Switches set by a test make a step refuse or raise. The lines in FixtureLine
 * belong to the record whose code stands in box 0.
 */
#include "RecordTestWindow.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/forms/Constants.h"
#include "platform/vb/Error.h"
#include "platform/vb/Format.h"

// The fixture runs each statement by itself on the raw SQLite handle. The column order must stay
// as it is, since the tests' inserts name no columns, and the declared lengths are what the boxes'
// MaxLength is checked against.
QStringList frmRecordTest::fixtureTable()
{
    // SQLite's own text, as the shipped schema writes it: the old engine's
    // DDL has a single date type, and STAMP must be a date-time.
    return {QStringLiteral("CREATE TABLE Fixture (CODE VARCHAR(10) COLLATE NOCASE NOT NULL, "
                           "NAME VARCHAR(50) COLLATE NOCASE, FIXED CHAR(5) COLLATE NOCASE, QTY LONG, "
                           "PRICE CURRENCY, [DAY] DATE, STAMP DATETIME, FLAG VARCHAR(1) COLLATE NOCASE, "
                           "OPT VARCHAR(1) COLLATE NOCASE, PRIMARY KEY (CODE))"),
            QStringLiteral("CREATE TABLE FixtureLine (CODE VARCHAR(10) COLLATE NOCASE, "
                           "LINE VARCHAR(50) COLLATE NOCASE)")};
}

frmRecordTest::frmRecordTest() : DataEntryForm(QStringLiteral("frmRecordTest"))
{
    // Layout
    setBorderStyle(forms::vbFixedSingle);
    Move(0, 0, 7800, 5400);
    lblTitle.setCaption(QStringLiteral(" ข้อมูลทดสอบ"));
    lblTitle.setFontSize(12);
    lblTitle.Move(120, 480, 7400, 375);
    Frame1.Move(120, 900, 7440, 3960);
    const QStringList captions = {QStringLiteral("รหัส"),       QStringLiteral("ชื่อ"),
                                  QStringLiteral("รหัสคงที่"),  QStringLiteral("จำนวน"),
                                  QStringLiteral("ราคา"),       QStringLiteral("วันที่"),
                                  QStringLiteral("วันเวลา"),    QStringLiteral("ใช้งาน"),
                                  QStringLiteral("ตัวเลือก")};
    for (int i = 0; i < 9; ++i) {
        // Rows are 400 apart: the last, index 8, starts at 3440 and ends at 3755, inside the
        // frame's height of 3960.
        const int top = 240 + i * 400;
        forms::Label& label = lblName.add(i, Frame1);
        label.setCaption(captions.at(i));
        label.Move(120, top + 30, 1400, 285);
        forms::TextBox& box = txtFieldData.add(i, Frame1);
        // Most boxes end at 3760, which leaves room for the controls placed at 3900. The NAME box
        // runs to 5760 and has nothing beside it.
        box.Move(1560, top, i == 1 ? 4200 : 2200, 315);
    }
    // The message codes of the boxes that must not be empty.
    lblName(0).setTag(QStringLiteral("10035"));
    // Both codes need a line in the errmsg.txt that the fixture's open() writes.
    lblName(1).setTag(QStringLiteral("10036"));
    // The flags are set with these; their boxes stay small beside them.
    ChkField.add(7, Frame1).Move(3900, 240 + 7 * 400, 1800, 315);
    ChkField(7).setCaption(QStringLiteral("ใช้งาน"));
    // The index is the column's number, as with the check box: radioField(8) goes with box 8.
    radioField.add(8, Frame1).Move(3900, 240 + 8 * 400, 1800, 315);
    radioField(8).setCaption(QStringLiteral("เลือก"));
    CmdField.add(0, Frame1).Move(3900, 240, 375, 315);
    CmdField(0).setCaption(QStringLiteral("..."));
    // The record.
    requiredBoxes = {0, 1};
    // Box 0 is in both lists; its tag ends as the key mark, and it still counts as required.
    keyBoxes = {0};
    // These are pointers to the window's own members, so they hold for as long as the window does.
    mapped.checkBoxes = &ChkField;
    mapped.optionButtons = &radioField;
    mapped.buttons = &CmdField;
}

// whereClause is put in as it stands and must bring its own WHERE; left empty, it lets every row
// through.
QString frmRecordTest::recordSource() const
{
    return QStringLiteral("  SELECT CODE, NAME, FIXED, QTY, PRICE, [DAY], STAMP, FLAG, OPT ")
        + QStringLiteral("  FROM Fixture ") + whereClause + QStringLiteral("  ORDER BY CODE ");
}

bool frmRecordTest::beforeToolbarAction(RecordAction action)
{
    log << QStringLiteral("before ") + RecordToolbar::Key(action);
    ownEditing << QStringLiteral("before %1 %2").arg(RecordToolbar::Key(action)).arg(isAddEdit() ? 1 : 0);
    if (whileBefore)
        whileBefore(action);
    // Only Save can be refused. The step is logged and whileBefore has run by now, so a refused
    // Save still leaves its "before Save" entry.
    return !(action == RecordAction::Save && refuseSave);
}

void frmRecordTest::afterToolbarAction(RecordAction action, bool done)
{
    log << QStringLiteral("after %1 %2")
               .arg(RecordToolbar::Key(action), done ? QStringLiteral("true") : QStringLiteral("false"));
    ownEditing << QStringLiteral("after %1 %2").arg(RecordToolbar::Key(action)).arg(isAddEdit() ? 1 : 0);
    if (whileAfter)
        whileAfter(action);
    // Raised after the entries are made, so the trace shows the step even when it fails, but
    // before the numbering below, which is then skipped.
    if (failAfterAction)
        vb::Raise(11, QStringLiteral("Division by zero"), QStringLiteral("frmRecordTest"));
    // With records 0001 to 0003 the next key is 4, and box 0 gets "0004".
    if (action == RecordAction::Add && done && numberNewRecords)
        txtFieldData(0).setText(vb::Format(PrimaryCLS->getNewKey(QStringLiteral("CODE")), QStringLiteral("0000")));
}

void frmRecordTest::writeRelatedRows()
{
    ownEditing << QStringLiteral("lines %1").arg(isAddEdit() ? 1 : 0);
    // Without a text the stored lines are left alone, and only ownEditing shows that the step was
    // called.
    if (lineText.isEmpty())
        return;
    log << QStringLiteral("lines ") + lineText;
    // The old lines go first, so saving a record again replaces its line instead of adding a
    // second.
    gConnection->Execute(QStringLiteral("DELETE FROM FixtureLine WHERE CODE = ?"), {txtFieldData(0).Text()});
    gConnection->Execute(QStringLiteral("INSERT INTO FixtureLine (CODE, LINE) VALUES (?, ?)"),
                         {txtFieldData(0).Text(), lineText});
    // Fails only after the line has been written, so there is a change to undo when the error
    // reaches the caller.
    if (failLines)
        vb::Raise(5, QStringLiteral("The lines could not be written."));
}

void frmRecordTest::deleteRelatedRows()
{
    gConnection->Execute(QStringLiteral("DELETE FROM FixtureLine WHERE CODE = ?"), {txtFieldData(0).Text()});
    // As with writing, the error comes after the rows are deleted.
    if (failLines)
        vb::Raise(5, QStringLiteral("The lines could not be deleted."));
}

void frmRecordTest::setEnableControl(bool enabled)
{
    log << QStringLiteral("enable %1").arg(enabled ? 1 : 0);
    ownEditing << QStringLiteral("enable %1 %2").arg(enabled ? 1 : 0).arg(isAddEdit() ? 1 : 0);
}

void frmRecordTest::recordShown()
{
    // For the first of the three usual records, whose FLAG is 1, the entry reads "shown 0001 1".
    heard << QStringLiteral("shown %1 %2").arg(txtFieldData(0).Text()).arg(ChkField(7).Value());
}

void frmRecordTest::editingChanged(bool editing)
{
    heard << QStringLiteral("editing %1").arg(editing ? 1 : 0);
}
