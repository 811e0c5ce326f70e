/*
 * Checks how changes made through a recordset reach the database, and what happens when they are
 * refused, cancelled or in conflict with another program's write. The fixture builds a new
 * database for each test, whose invoices are A-001, a-002 and B-003, and opens a connection on it.
 * A test edits rows through a Recordset, at times changes the same rows past it with db->run, and
 * compares what the recordset shows with what a direct query finds. Under the optimistic lock a
 * change is written by Update or by moving off the record. Under the batch lock it waits for
 * UpdateBatch.
 */
#include "AdoTestDatabase.h"

#include "platform/ado/Connection.h"
#include "platform/ado/ProviderError.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Convert.h"
#include "platform/vb/Error.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

using namespace ado;

namespace {

// The engine is the test parameter, so the tests run the same steps on the engines named in the
// instantiation at the end. Where the engines need different SQL, db->sql takes both forms, the
// PostgreSQL one second.
class RecordsetEdit : public ::testing::TestWithParam<TestEngine> {
protected:
    void SetUp() override
    {
        // The engine check stands first because the database below is created on that engine.
        KESTROVA_SKIP_WITHOUT_ENGINE(GetParam());
        db = std::make_unique<AdoTestDatabase>(AdoTestDatabase::invoiceSchema(), GetParam());
        // The cursor location is set before Open, so the connection already has it when the tests
        // open recordsets on it.
        connection.setCursorLocation(adUseClient);
        connection.Open(db->connectionString());
    }

    // The default statement sorts by InvoiceId, which puts A-001 first, a-002 second and B-003
    // third. Tests that move by position or expect a certain current record depend on that order.
    void open(Recordset& rs, LockTypeEnum lock = adLockOptimistic,
              const QString& sql = QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"))
    {
        rs.Open(sql, connection, adOpenKeyset, lock);
    }

    // Reads one value from the database itself, not from the recordset's copy. The column text is
    // pasted into the SELECT as it stands, so it may be an expression such as count(*) or CustName
    // || '/' || Qty. The invoice number goes between quotes unescaped and so must not contain an
    // apostrophe. A Null comes back as an empty text.
    QString stored(const QString& column, const QString& invoiceNo) const
    {
        return db->scalar(QStringLiteral("SELECT ") + column
                         + QStringLiteral(" FROM Invoice WHERE InvoiceNo = '") + invoiceNo
                         + QLatin1Char('\''));
    }

    // The number comes back as text, so tests compare it with "3" and not with 3.
    QString count() const { return db->scalar(QStringLiteral("SELECT count(*) FROM Invoice")); }

    // True for the engine whose sequences and prepared statements behave differently enough that
    // some expectations below must differ.
    bool onServer() const { return GetParam() == TestEngine::Postgres; }

    // Members are destroyed in reverse order of declaration, so the connection goes before the
    // database it is open on. Keep db declared first.
    std::unique_ptr<AdoTestDatabase> db;
    Connection connection;
};

}  // namespace

// Follows one new row from AddNew to the database. The numbers and one date are given as typed
// text, to show that the assignment converts them to the type of the field.
TEST_P(RecordsetEdit, AddedRowsGetTheirAutoNumberAndDefaultsOnUpdate)
{
    Recordset rs;
    open(rs);
    rs.AddNew();
    EXPECT_EQ(rs.EditMode(), adEditAdd);
    // The new row counts at once, before it is written: three rows in the table and this one make
    // four, and it stands last.
    EXPECT_EQ(rs.RecordCount(), 4);
    EXPECT_EQ(rs.AbsolutePosition(), 4);
    // The database draws the auto-number during the INSERT, so the field is Null until Update.
    EXPECT_TRUE(rs.value(QStringLiteral("InvoiceId")).isNull());
    // Written in lower case on purpose: a field is found whatever the letter case of its name.
    rs.setValue(QStringLiteral("invoiceno"), QStringLiteral("N-100"));
    rs.setValue(QStringLiteral("Amount"), QStringLiteral("1,234.50"));
    rs.setValue(QStringLiteral("Qty"), QStringLiteral("10,000"));
    rs.setValue(QStringLiteral("IssuedOn"), vb::Date::fromParts(2024, 1, 31));
    rs.setValue(QStringLiteral("PrintedAt"), QStringLiteral("31-Jan-24 14:07:09"));
    rs.Update();
    EXPECT_EQ(rs.EditMode(), adEditNone);
    // Update reads back what the database filled in. Three invoices exist, so the new one gets 4.
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceId")), vb::Variant(qint32(4)));
    EXPECT_EQ(rs.value(QStringLiteral("Paid")), vb::Variant(false));  // the column's default
    // Currency holds a whole number of ten-thousandths: 1234.50 times 10000 is 12345000.
    EXPECT_EQ(rs.value(QStringLiteral("Amount")), vb::Variant(vb::Currency::fromScaled(12345000)));
    // The server writes numeric(19,4) with its four places, and keeps a DATE
    // column as a timestamp (the shipped schema has no DATE column).
    EXPECT_EQ(stored(db->sql(QStringLiteral("Amount"), QStringLiteral("trim_scale(Amount)")), QStringLiteral("N-100")),
              QStringLiteral("1234.5"));
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("N-100")), QStringLiteral("10000"));
    EXPECT_EQ(stored(db->sql(QStringLiteral("IssuedOn"), QStringLiteral("to_char(IssuedOn, 'YYYY-MM-DD')")),
                     QStringLiteral("N-100")),
              QStringLiteral("2024-01-31"));
    EXPECT_EQ(stored(QStringLiteral("PrintedAt"), QStringLiteral("N-100")),
              QStringLiteral("2024-01-31 14:07:09"));
    // The row can be changed again at once: it is located by its new rowid.
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Later"));
    // This second Update can find its row only if the first one left the new key in the record.
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("N-100")), QStringLiteral("Later"));
}

// Tries one bad value after another on the same record. A refusal is raised by the assignment
// itself, before any Update, and must not start an edit, so the cases do not affect each other.
TEST_P(RecordsetEdit, AssignmentsThatDoNotFitTheFieldAreRefusedAndChangeNothing)
{
    Recordset rs;
    open(rs);
    // A value to assign, the field to assign it to, and a part of the message the refusal must
    // contain.
    struct Case {
        const char* field;
        vb::Variant value;
        const char* says;
    };
    // The texts are just over their limits: 14 characters where 13 fit and 5 where 4 fit. "1.2.3"
    // has one decimal point too many, and February 2024 has 29 days, so the 31st is no date.
    const Case cases[] = {
        {"InvoiceNo", QStringLiteral("12345678901234"), "at most 13"},
        {"Code", QStringLiteral("ABCDE"), "at most 4"},
        {"Qty", QStringLiteral("abc"), "not a number"},
        {"Qty", QStringLiteral(""), "not a number"},
        {"Amount", QStringLiteral("1.2.3"), "not a number"},
        {"Copies", 70000, "out of the range"},
        {"IssuedOn", QStringLiteral("31/02/2024"), "not a date"},
        {"InvoiceId", 99, "auto-number"},
    };
    for (const Case& c : cases) {
        QString description;
        // The helper runs the assignment and gives back the number of the error it raised, with
        // the message put in description.
        EXPECT_EQ(errorNumberOf([&] { rs.setValue(QLatin1String(c.field), c.value); }, &description),
                  AdoErr::FieldValue)
            << c.field;
        // The field name is matched under the engine's own rule for letter case, since PostgreSQL
        // folds unquoted names to lower case.
        EXPECT_TRUE(description.contains(QLatin1String(c.field), db->nameCase())) << description.toStdString();
        EXPECT_TRUE(description.contains(QLatin1String(c.says))) << description.toStdString();
        // The windows read the refusal back to tell it with the box's label.
        const std::optional<FieldRefusal> refusal = FieldRefusalOf(vb::Error(AdoErr::FieldValue, description));
        // Each refusal but the one for the auto-number can be taken apart into a FieldRefusal.
        // Both sides are wrapped in QLatin1String so that the characters are compared and not the
        // pointers.
        EXPECT_EQ(refusal.has_value(), QLatin1String(c.says) != QLatin1String("auto-number")) << description.toStdString();
        if (refusal) {
            EXPECT_EQ(refusal->field.compare(QLatin1String(c.field), Qt::CaseInsensitive), 0)
                << description.toStdString();
        }
    }
    // After all the refusals the record is still untouched: no edit is open and Qty has its stored
    // 12.
    EXPECT_EQ(rs.EditMode(), adEditNone);
    EXPECT_EQ(rs.value(QStringLiteral("Qty")), vb::Variant(qint32(12)));
    // Thirteen characters, Thai ones counted one each, fit.
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("ใบแจ้งหนี้-01"));
    rs.Update();
    // The ten Thai characters and "-01" make 13, though they take 33 bytes in UTF-8, so a limit
    // counted in bytes would have refused them. The count also proves that the text reached the
    // database unchanged, as the WHERE clause looks for it.
    EXPECT_EQ(stored(QStringLiteral("count(*)"), QStringLiteral("ใบแจ้งหนี้-01")), QStringLiteral("1"));
}

// A text assigned to a row already being added or edited goes into the
// cache as it is checked: one refused (too long, U+0000) leaves the field
// as it was, and the texts assigned after it are kept and written whole.
TEST_P(RecordsetEdit, RefusedTextsOfARowBeingAddedOrEditedChangeNothing)
{
    // A text of length 1 whose only character is U+0000, which makes it different from an empty
    // text.
    const QString nul(QChar(u'\0'));
    // The first text has 15 characters for a limit of 13, the second 51 for a limit of 50. U+0000
    // is tried both between other characters and alone.
    const struct {
        const char* field;
        QString text;
        const char* says;
    } refused[] = {
        {"InvoiceNo", QStringLiteral("ใบแจ้งหนี้-0001"), "at most 13"},
        {"CustName", QString(51, QLatin1Char('x')), "at most 50"},
        {"CustName", QStringLiteral("สม") + nul + QStringLiteral("ชาย"), "U+0000"},
        {"Note", nul, "U+0000"},
    };
    // The first pass adds N-1 and writes it. The second opens a new recordset, whose first record
    // is still A-001 because N-1 got a higher InvoiceId.
    for (const bool adding : {true, false}) {
        SCOPED_TRACE(adding ? "a row being added" : "a row being edited");
        const QString no = adding ? QStringLiteral("N-1") : QStringLiteral("A-001");
        Recordset rs;
        open(rs);
        if (adding)
            rs.AddNew();
        rs.setValue(QStringLiteral("InvoiceNo"), no);
        rs.setValue(QStringLiteral("CustName"), QStringLiteral("ก่อน"));
        // Taken after two good assignments, so it is the mode of a row already being added or
        // edited. No refusal below may change it.
        const EditModeEnum mode = rs.EditMode();
        for (const auto& r : refused) {
            SCOPED_TRACE(r.field);
            QString description;
            EXPECT_EQ(errorNumberOf([&] { rs.setValue(QLatin1String(r.field), r.text); }, &description),
                      AdoErr::FieldValue);
            EXPECT_TRUE(description.contains(QLatin1String(r.says))) << qPrintable(description);
            EXPECT_EQ(rs.EditMode(), mode);
            // Both fields are checked after each refusal, so a refused text that spilled into the
            // field next to it would show as well.
            EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(no));
            EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("ก่อน")));
        }
        rs.setValue(QStringLiteral("Note"), QStringLiteral("หมายเหตุ"));
        // The emoji takes two UTF-16 units and four bytes in UTF-8, so a text cut or measured
        // wrongly after the refusals would not come back equal.
        rs.setValue(QStringLiteral("CustName"), QStringLiteral("หลัง 😀"));
        rs.Update();
        EXPECT_EQ(stored(QStringLiteral("CustName"), no), QStringLiteral("หลัง 😀"));
        EXPECT_EQ(stored(QStringLiteral("Note"), no), QStringLiteral("หมายเหตุ"));
        EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("หลัง 😀")));
    }
}

// Update is not called here at all: under the optimistic lock, leaving the record is what writes
// it.
TEST_P(RecordsetEdit, MovingOffAnEditedRecordWritesIt)
{
    Recordset rs;
    open(rs);
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Changed"));
    EXPECT_EQ(rs.EditMode(), adEditInProgress);
    // The assignment has changed only the recordset's copy; the database still has the old name.
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("A-001")), QStringLiteral("Somchai Co."));
    rs.MoveNext();
    EXPECT_EQ(rs.EditMode(), adEditNone);
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("A-001")), QStringLiteral("Changed"));

    // So does AddNew, and a new row is written when the recordset moves on.
    rs.setValue(QStringLiteral("Qty"), 5);
    rs.AddNew();
    // AddNew left a-002, the record that MoveNext had reached, and so wrote its Qty.
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("a-002")), QStringLiteral("5"));
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("N-1"));
    rs.MoveFirst();
    // MoveFirst wrote the pending N-1, making four rows out of three.
    EXPECT_EQ(count(), QStringLiteral("4"));
}

// Checks both sides after a cancel: the record shows its old values again, and nothing reaches the
// database later, when the recordset moves on.
TEST_P(RecordsetEdit, CancelUpdateGivesUpTheEditOrTheNewRow)
{
    Recordset rs;
    open(rs);
    rs.MoveNext();
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Typed"));
    rs.CancelUpdate();
    EXPECT_EQ(rs.EditMode(), adEditNone);
    // The name of a-002 is Null in the table, so the cancel must bring back a Null and not an
    // empty text.
    EXPECT_TRUE(rs.value(QStringLiteral("CustName")).isNull());
    // A move writes a pending edit, so this one would put "Typed" in the database if the cancel
    // had left anything behind.
    rs.MoveNext();
    EXPECT_TRUE(stored(QStringLiteral("CustName"), QStringLiteral("a-002")).isEmpty());

    rs.MovePrevious();
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("N-2"));
    rs.CancelUpdate();
    EXPECT_EQ(rs.RecordCount(), 3);
    // Cancelling a new row goes back to the record that was current before AddNew, here a-002.
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("a-002")));
    EXPECT_EQ(count(), QStringLiteral("3"));
}

// After a delete the position stays where the record was, with no record to read there, until the
// next move. The test deletes the middle, the last and then the only record.
TEST_P(RecordsetEdit, DeleteRemovesTheRecordAndMoveNextGoesToTheOneAfter)
{
    Recordset rs;
    open(rs);
    rs.MoveNext();
    rs.Delete();
    EXPECT_EQ(rs.RecordCount(), 2);
    EXPECT_FALSE(rs.IsEOF());
    // Not at the end and yet without a current record: reading a field in this state is an error.
    EXPECT_EQ(errorNumberOf([&] { rs.value(0); }), AdoErr::NoCurrentRecord);
    EXPECT_EQ(count(), QStringLiteral("2"));
    rs.MoveNext();
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("B-003")));
    // Deleting the last record leaves the position past the end.
    rs.Delete();
    rs.MoveNext();
    EXPECT_TRUE(rs.IsEOF());
    rs.MoveLast();
    // Only A-001 is left, so it is the last record as well as the first.
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("A-001")));
    rs.Delete();
    rs.MoveNext();
    // With no records left both ends are reported at once, and the position is a negative marker
    // instead of a record number.
    EXPECT_TRUE(rs.IsEOF() && rs.IsBOF());
    EXPECT_LT(rs.AbsolutePosition(), 0);
    EXPECT_EQ(count(), QStringLiteral("0"));
}

TEST_P(RecordsetEdit, ADuplicateKeyFailsWithTheProviderNumberAndKeepsTheNewRowPending)
{
    Recordset rs;
    open(rs);
    // Remembers A-001 before AddNew moves the position, for the return further down.
    const vb::Variant before = rs.Bookmark();
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("b-003"));  // keys ignore letter case
    QString description;
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("Invoice.InvoiceNo"), db->nameCase()))
        << description.toStdString();
    // The failed Update keeps the row and its values, so the user can correct the number and try
    // again. Only CancelUpdate gives the row up.
    EXPECT_EQ(rs.EditMode(), adEditAdd);
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("b-003")));
    // The controller's failure path: give up the change and go back.
    rs.CancelUpdate();
    rs.setBookmark(before);
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("A-001")));
    EXPECT_EQ(count(), QStringLiteral("3"));
    // A move off a row that cannot be written does not happen.
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("B-003"));
    EXPECT_EQ(errorNumberOf([&] { rs.MoveNext(); }), AdoErr::ProviderFailure);
    // MoveNext has to write A-001 first. As that fails, the position stays at 1 and the error
    // comes out of the move itself.
    EXPECT_EQ(rs.AbsolutePosition(), 1);
}

// The conflict check looks at the columns being written, with the values the record last held. A
// foreign change to such a column stops the write; one to another column is left alone and read
// back.
TEST_P(RecordsetEdit, ARowAnotherProgramChangedIsNotOverwritten)
{
    Recordset rs;
    open(rs);
    // Runs after the recordset has read its rows, so the record still holds the old name.
    db->run(QStringLiteral("UPDATE Invoice SET CustName = 'Theirs', Qty = 99 WHERE InvoiceNo = 'A-001'"));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Ours"));
    QString description;
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("changed"))) << description.toStdString();
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("A-001")), QStringLiteral("Theirs"));
    // Nothing typed is lost: the edit is still pending.
    EXPECT_EQ(rs.EditMode(), adEditInProgress);
    EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("Ours")));
    // The refused edit has to be given up first, or the MoveNext below would try to write it again
    // and fail.
    rs.CancelUpdate();

    // A change to another column of the row does not stand in the way.
    db->run(QStringLiteral("UPDATE Invoice SET Qty = 50 WHERE InvoiceNo = 'a-002'"));
    rs.MoveNext();
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Ours"));
    rs.Update();
    // Only CustName was assigned, so the UPDATE leaves the other program's 50 in place.
    EXPECT_EQ(stored(QStringLiteral("CustName || '/' || Qty"), QStringLiteral("a-002")),
              QStringLiteral("Ours/50"));
    // The record now shows the row as the database holds it, the other
    // program's column too; an edit after it checks against that.
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("Qty"))), QStringLiteral("50"));
    EXPECT_EQ(vb::CStr(rs.value(QStringLiteral("CustName"))), QStringLiteral("Ours"));
    // This write goes through only because the record took over the 50. Checked against the Qty it
    // first read, the row would look changed.
    rs.setValue(QStringLiteral("Qty"), 51);
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("CustName || '/' || Qty"), QStringLiteral("a-002")),
              QStringLiteral("Ours/51"));

    db->run(QStringLiteral("DELETE FROM Invoice WHERE InvoiceNo = 'B-003'"));
    rs.MoveNext();
    rs.setValue(QStringLiteral("Qty"), 1);
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::ProviderFailure);
    // A row that is gone is told apart from one that was changed, though neither can be written.
    EXPECT_TRUE(description.contains(QStringLiteral("deleted"))) << description.toStdString();
    rs.CancelUpdate();
    EXPECT_EQ(errorNumberOf([&] { rs.Delete(); }), AdoErr::ProviderFailure);
    // The refused delete does not take the record out of the recordset, so three are still counted
    // while the table has two.
    EXPECT_EQ(rs.RecordCount(), 3);
}

// After a write the record holds every column as the row now stands, the
// texts another program wrote meanwhile to the letter (Thai, an empty
// text, a Null), and the next write checks against them.
TEST_P(RecordsetEdit, TextsAnotherProgramWroteComeBackWithTheWriteAndHoldForTheNext)
{
    Recordset rs;
    open(rs);
    db->run(QStringLiteral("UPDATE Invoice SET CustName = 'ร้านค้าสมใจ', Note = '', DocDate = NULL "
                           "WHERE InvoiceNo = 'A-001'"));
    // Only Qty is assigned, so none of the three foreign changes is in conflict, and the Update
    // brings them into the record.
    rs.setValue(QStringLiteral("Qty"), 13);
    rs.Update();
    EXPECT_EQ(rs.value(QStringLiteral("CustName")), vb::Variant(QStringLiteral("ร้านค้าสมใจ")));
    EXPECT_EQ(rs.value(QStringLiteral("Note")), vb::Variant(QString()));
    EXPECT_TRUE(rs.value(QStringLiteral("DocDate")).isNull());
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("A-001")));
    // The new name and note are checked against the texts just read back. Had the record kept its
    // older ones, this Update would be refused as a conflict.
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("ร้านค้าสมใจ 2"));
    rs.setValue(QStringLiteral("Note"), QStringLiteral("โน้ต"));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("CustName || '/' || Note || '/' || Qty"), QStringLiteral("A-001")),
              QStringLiteral("ร้านค้าสมใจ 2/โน้ต/13"));
}

// Texts another program changed without changing their length (letter
// case, two letters swapped, one Thai letter for another of as many bytes)
// come back with the write of another column exactly as they now stand, and
// the next edits of the record check against them.
TEST_P(RecordsetEdit, TextsAnotherProgramChangedToTheSameLengthComeBackWithTheWrite)
{
    // The text this recordset writes first, then the one the other program puts in its place.
    struct Case {
        const char* column;
        QString ours;
        QString theirs;
    };
    // In each pair both texts have the same length, so a comparison by length, or one that ignores
    // letter case, would take them for equal and keep the old text. The Thai pair differs only in
    // a tone mark, and each side takes 21 bytes in UTF-8.
    const std::vector<Case> cases = {
        {"CustName", QStringLiteral("Somchai Co."), QStringLiteral("SOMCHAI CO.")},
        {"Note", QStringLiteral("first"), QStringLiteral("frist")},
        {"Note", QStringLiteral("ร้านค้า"), QStringLiteral("ร้านค่า")},
        {"CustName", QStringLiteral("abc"), QStringLiteral("abC")},
    };
    Recordset rs;
    open(rs);
    // Goes up twice in each case, so every Qty write carries a new value: 21 and 22 in the first
    // case, 27 and 28 in the fourth.
    int qty = 20;
    for (const Case& c : cases) {
        const QString column = QLatin1String(c.column);
        SCOPED_TRACE(column.toStdString() + " " + c.theirs.toStdString());
        rs.setValue(column, c.ours);
        rs.Update();
        // The other program's write comes between two of ours. The Update of Qty after it is what
        // brings the text into the record.
        db->run(QStringLiteral("UPDATE Invoice SET %1 = '%2' WHERE InvoiceNo = 'A-001'").arg(column, c.theirs));
        rs.setValue(QStringLiteral("Qty"), ++qty);
        rs.Update();
        EXPECT_EQ(rs.value(column), vb::Variant(c.theirs));
        // The next edit of the record writes over their text (its check
        // holds), and the one after that finds the record as it was left.
        rs.setValue(column, c.theirs + QStringLiteral("!"));
        rs.Update();
        rs.setValue(QStringLiteral("Qty"), ++qty);
        rs.Update();
        EXPECT_EQ(stored(column + QStringLiteral(" || '/' || Qty"), QStringLiteral("A-001")),
                  c.theirs + QStringLiteral("!/") + QString::number(qty));
        EXPECT_EQ(rs.value(column), vb::Variant(c.theirs + QStringLiteral("!")));
    }
}

TEST_P(RecordsetEdit, ReadOnlyRecordsAndForeignColumnsRefuseChanges)
{
    Recordset readOnly;
    open(readOnly, adLockReadOnly);
    // The lock type alone decides this: the same statement can be updated when it is opened with
    // the optimistic lock.
    EXPECT_EQ(errorNumberOf([&] { readOnly.AddNew(); }), AdoErr::NotUpdatable);
    EXPECT_EQ(errorNumberOf([&] { readOnly.setValue(QStringLiteral("Qty"), 1); }), AdoErr::NotUpdatable);
    EXPECT_EQ(errorNumberOf([&] { readOnly.Delete(); }), AdoErr::NotUpdatable);

    // In a join the first table's columns are written; the others are not.
    Recordset joined;
    open(joined, adLockOptimistic,
         QStringLiteral("SELECT i.InvoiceNo, i.Qty, c.Name FROM Invoice i INNER JOIN Customer c "
                        "ON c.Code = i.Code"));
    // Only one invoice has a Code that matches a customer, and the edit below needs that record to
    // be A-001.
    ASSERT_EQ(joined.RecordCount(), 1);
    // Name comes from Customer, the second table, and is refused as a bad field value and not as a
    // read-only recordset.
    EXPECT_EQ(errorNumberOf([&] { joined.setValue(QStringLiteral("Name"), QStringLiteral("x")); }),
              AdoErr::FieldValue);
    joined.setValue(QStringLiteral("Qty"), 13);
    joined.Update();
    // The statement does not select InvoiceId, and still the right row is found.
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("A-001")), QStringLiteral("13"));
}

TEST_P(RecordsetEdit, ColumnNumbersInTheStatementKeepTheirMeaning)
{
    Recordset rs;
    // The 2 means Qty. If a column for locating the row were put in front of the selected ones, 2
    // would mean InvoiceNo, and B-003 would come first instead of A-001.
    open(rs, adLockOptimistic, QStringLiteral("SELECT InvoiceNo, Qty FROM Invoice ORDER BY 2 DESC"));
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceNo")), vb::Variant(QStringLiteral("A-001")));
    // Whatever the recordset uses to find its rows must not show up among the fields.
    EXPECT_EQ(rs.fieldCount(), 2);
    rs.setValue(QStringLiteral("Qty"), 20);
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("A-001")), QStringLiteral("20"));
}

// One batch holds three new rows, an edit and a delete. It is first made to fail and then
// repaired, to show that a failure leaves both the database and the pending changes as they were.
TEST_P(RecordsetEdit, BatchRowsWaitForUpdateBatchAndGoAllOrNone)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice"), connection, adOpenStatic, adLockBatchOptimistic);
    for (const char* no : {"L-1", "L-2", "L-3"}) {
        rs.AddNew();
        rs.setValue(QStringLiteral("InvoiceNo"), QString::fromLatin1(no));
        // Under the batch lock Update only closes the edit of the row; nothing is sent yet.
        rs.Update();
    }
    rs.MoveFirst();
    rs.setValue(QStringLiteral("Qty"), 1);
    rs.Update();
    rs.MoveNext();
    rs.Delete();
    // Five changes are pending, and the table still has its three rows.
    EXPECT_EQ(count(), QStringLiteral("3"));

    // A row the filter hides is written all the same.
    rs.setFilter(QStringLiteral("InvoiceNo = 'L-2'"));
    EXPECT_EQ(rs.RecordCount(), 1);
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("B-003"));  // a duplicate: the batch fails
    EXPECT_EQ(errorNumberOf([&] { rs.UpdateBatch(); }), AdoErr::ProviderFailure);
    EXPECT_EQ(count(), QStringLiteral("3"));
    // The edit of A-001 was not at fault, but it was undone together with the duplicate.
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("A-001")), QStringLiteral("12"));
    // Reading the rows again would throw the pending changes away, so it is refused while there
    // are any.
    EXPECT_EQ(errorNumberOf([&] { rs.Requery(); }), AdoErr::IllegalOperation);

    // Repairing the one bad value is enough; the other changes are still waiting. No Update is
    // needed, as UpdateBatch takes the open edit with it.
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("L-2"));
    rs.UpdateBatch();
    // Three rows, less a-002 and plus the three new ones, make five.
    EXPECT_EQ(db->scalar(db->sql(QStringLiteral("SELECT group_concat(InvoiceNo) FROM (SELECT InvoiceNo FROM "
                                                "Invoice ORDER BY InvoiceNo)"),
                                 QStringLiteral("SELECT string_agg(InvoiceNo, ',' ORDER BY InvoiceNo) FROM Invoice"))),
              QStringLiteral("A-001,B-003,L-1,L-2,L-3"));
    EXPECT_EQ(stored(QStringLiteral("Qty"), QStringLiteral("A-001")), QStringLiteral("1"));
    // A server's sequence does not go back with a rolled-back batch: the
    // numbers the failed one drew stay used, and the row has a later one.
    EXPECT_EQ(rs.value(QStringLiteral("InvoiceId")),
              vb::Variant(qint32(onServer() ? stored(QStringLiteral("InvoiceId"), QStringLiteral("L-2")).toInt() : 5)));
    // Nothing is pending any more, so the Requery refused above now goes through.
    rs.Requery();
    EXPECT_EQ(rs.RecordCount(), 1);  // the filter survives
    EXPECT_EQ(rs.Filter(), QStringLiteral("InvoiceNo = 'L-2'"));
}

TEST_P(RecordsetEdit, AddedRowsOfOneBatchEachWriteTheFieldsTheyAssigned)
{
    // Rows one after the other assign the same fields, then others, then
    // the first ones again: each row's INSERT names its own fields.
    struct Row {
        // A missing qty or a null name means that the row does not assign that field at all, which
        // is not the same as assigning a Null.
        const char* no;
        std::optional<int> qty;
        const char* name;
    } rows[] = {
        {"M-1", 5, nullptr}, {"M-2", 6, nullptr}, {"M-3", std::nullopt, nullptr},
        {"M-4", 8, nullptr}, {"M-5", std::nullopt, "Name 5"}, {"M-6", 9, "Name 6"},
    };
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice"), connection, adOpenStatic, adLockBatchOptimistic);
    for (const Row& row : rows) {
        // The row before is not closed with Update; AddNew does that and leaves it pending in the
        // batch.
        rs.AddNew();
        rs.setValue(QStringLiteral("InvoiceNo"), QString::fromLatin1(row.no));
        if (row.qty)
            rs.setValue(QStringLiteral("Qty"), *row.qty);
        if (row.name)
            rs.setValue(QStringLiteral("CustName"), QString::fromLatin1(row.name));
    }
    rs.UpdateBatch();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.no);
        const QString no = QString::fromLatin1(row.no);
        // M-3 follows two rows that assign Qty. Were their INSERT used for it, a Qty would turn up
        // here instead of nothing.
        EXPECT_EQ(stored(QStringLiteral("Qty"), no), row.qty ? QString::number(*row.qty) : QString());
        EXPECT_EQ(stored(QStringLiteral("CustName"), no), row.name ? QString::fromLatin1(row.name) : QString());
    }
}

// Leaves an edit, a delete and a new row pending, then drops all three with one call.
TEST_P(RecordsetEdit, CancelBatchGivesUpEveryPendingRow)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenStatic,
            adLockBatchOptimistic);
    rs.setValue(QStringLiteral("Qty"), 1);
    rs.MoveNext();
    rs.Delete();
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("L-9"));
    rs.CancelBatch();
    EXPECT_EQ(rs.RecordCount(), 3);
    // Back to 12 from the 1 assigned above, and the deleted record is counted again.
    EXPECT_EQ(rs.value(QStringLiteral("Qty")), vb::Variant(qint32(12)));
    // Proves that the cancelled changes are really gone: with nothing pending, the batch writes
    // nothing.
    rs.UpdateBatch();
    EXPECT_EQ(count(), QStringLiteral("3"));
}

// Under the optimistic lock there is no batch to wait for, so UpdateBatch does for the current
// record what Update does.
TEST_P(RecordsetEdit, UpdateBatchOnAnOptimisticRecordsetWritesTheCurrentEdit)
{
    Recordset rs;
    open(rs);
    rs.setValue(QStringLiteral("Rate"), QStringLiteral("0.1"));
    rs.UpdateBatch();
    EXPECT_EQ(rs.EditMode(), adEditNone);
    EXPECT_EQ(stored(QStringLiteral("Rate"), QStringLiteral("A-001")), QStringLiteral("0.1"));
}

// The transaction is begun on one connection and the rows are written over another one to the same
// database. The rollback on the first must undo both.
TEST_P(RecordsetEdit, TheRecordsOfTwoConnectionsWriteInsideOneTransaction)
{
    Connection lines;
    lines.Open(db->connectionString());
    Recordset rs;
    // The condition is never true, so the recordset starts empty and serves only to add rows.
    rs.Open(QStringLiteral("SELECT * FROM Invoice WHERE 1 = 0"), lines, adOpenStatic,
            adLockBatchOptimistic);
    connection.BeginTrans();
    connection.Execute(QStringLiteral("DELETE FROM Invoice"));
    for (int i = 0; i < 3; ++i) {
        rs.AddNew();
        rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("T-%1").arg(i));
    }
    rs.UpdateBatch();
    connection.RollbackTrans();
    // Had the batch been committed on its own connection, T-0 to T-2 would be in the list. The
    // deleted invoices are back as well.
    EXPECT_EQ(db->scalar(db->sql(QStringLiteral("SELECT group_concat(InvoiceNo) FROM Invoice"),
                                 QStringLiteral("SELECT string_agg(InvoiceNo, ',' ORDER BY InvoiceId) FROM Invoice"))),
              QStringLiteral("A-001,a-002,B-003"));
}

// Text compares ignoring letter case, yet a change of letter case alone by
// another program is a change: neither an edit nor a delete goes over it.
TEST_P(RecordsetEdit, ALetterCaseChangeByAnotherProgramIsAConflict)
{
    Recordset rs;
    open(rs);
    db->run(QStringLiteral("UPDATE Invoice SET CustName = 'SOMCHAI CO.' WHERE InvoiceNo = 'A-001'"));
    QString description;
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Ours"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("changed"))) << description.toStdString();
    rs.CancelUpdate();
    // A delete assigns no column, yet the changed name stops it too, so its check covers more than
    // an edit's does.
    EXPECT_EQ(errorNumberOf([&] { rs.Delete(); }, &description), AdoErr::ProviderFailure);
    EXPECT_TRUE(description.contains(QStringLiteral("changed"))) << description.toStdString();
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("A-001")).toStdString(), "SOMCHAI CO.");
    EXPECT_EQ(count().toStdString(), "3");
}

// A table with no key: an edit or a delete of one of two alike rows
// changes that one alone.
TEST_P(RecordsetEdit, AWriteOnOneOfTwoAlikeRowsChangesOneRow)
{
    db->run(db->sql(QStringLiteral("CREATE TABLE Remark (Topic VARCHAR(20) COLLATE NOCASE, Body VARCHAR(20) COLLATE NOCASE)"),
                    QStringLiteral("CREATE TABLE remark (topic varchar(20) COLLATE jet_thai, body varchar(20) COLLATE jet_thai)")));
    // Two pairs of equal rows, one of them with a Null. In SQL a comparison of Null with = is
    // never true, so a search by plain = would not find a Gap row at all.
    db->run(QStringLiteral("INSERT INTO Remark VALUES ('Same', 'x'), ('Same', 'x'), ('Gap', NULL), ('Gap', NULL)"));
    Recordset rs;
    // Sorted downwards, the Same rows come first and the Gap rows last, so the edit hits the one
    // kind and the delete after MoveLast the other.
    open(rs, adLockOptimistic, QStringLiteral("SELECT * FROM Remark ORDER BY Topic DESC"));
    rs.setValue(QStringLiteral("Body"), QStringLiteral("ours"));
    rs.Update();
    rs.MoveLast();
    rs.Delete();
    // One Same row is changed and its twin is not; one Gap row is deleted and its twin remains.
    // The Null body is shown as '-', since joining a Null would make the whole text Null.
    EXPECT_EQ(db->scalar(db->sql(QStringLiteral("SELECT group_concat(Topic || '/' || coalesce(Body, '-'), ',') FROM "
                                                "(SELECT * FROM Remark ORDER BY Topic DESC, Body)"),
                                 QStringLiteral("SELECT string_agg(topic || '/' || coalesce(body, '-'), ',' "
                                                "ORDER BY topic DESC, body) FROM remark")))
                  .toStdString(),
              "Same/ours,Same/x,Gap/-");
}

// A recordset keeps its prepared writes from one batch to the next.
TEST_P(RecordsetEdit, AWriteAfterAFailedOneGoesThroughTheSameStatement)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset, adLockOptimistic);
    // An UPDATE the database refuses (a duplicate key), then the same
    // UPDATE of another row.
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("B-003"));
    // The statement has failed with its values bound. It must take new ones for the next write
    // without keeping anything of this one.
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    rs.CancelUpdate();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("A-101"));
    rs.Update();
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice WHERE InvoiceNo = 'A-101'")),
              QStringLiteral("1"));

    // An INSERT refused, then the same INSERT of another number.
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("B-003"));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("first"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    rs.CancelUpdate();
    rs.AddNew();
    rs.setValue(QStringLiteral("InvoiceNo"), QStringLiteral("C-004"));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("second"));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("C-004")), QStringLiteral("second"));
    // Three rows and C-004 make four, so the refused INSERT left nothing behind.
    EXPECT_EQ(db->scalar(QStringLiteral("SELECT count(*) FROM Invoice")), QStringLiteral("4"));

    // The conflict check still holds on the kept statement.
    db->run(QStringLiteral("UPDATE Invoice SET CustName = 'Theirs' WHERE InvoiceNo = 'C-004'"));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("Ours"));
    EXPECT_EQ(errorNumberOf([&] { rs.Update(); }), AdoErr::ProviderFailure);
    // A kept statement must be given the old values of the record each time, or this foreign
    // change would be overwritten.
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("C-004")), QStringLiteral("Theirs"));
    rs.CancelUpdate();
}

// The table is altered after the write statements were prepared. One refused write is accepted,
// but the next has to succeed, which means the outdated statement is not used for ever.
TEST_P(RecordsetEdit, AWriteAfterTheTableChangedUnderItGoesThroughBySecondTry)
{
    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset, adLockOptimistic);
    ASSERT_GT(rs.RecordCount(), 0);
    // Read before any change, to find the same row in the database at the end.
    const QString number = vb::CStr(rs.value(QStringLiteral("InvoiceNo")));
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("before"));
    rs.Update();  // the statements are kept from here
    // Another program changes the table: on a server a column's type, which
    // a statement prepared before can no longer run with.
    db->run(onServer() ? QStringLiteral("ALTER TABLE Invoice ALTER COLUMN CustName TYPE VARCHAR(80)")
                       : QStringLiteral("ALTER TABLE Invoice ADD COLUMN Extra INTEGER"));
    int refused = 0;
    QString written;
    for (const QString& name : {QStringLiteral("first try"), QStringLiteral("second try")}) {
        rs.setValue(QStringLiteral("CustName"), name);
        try {
            rs.Update();
            written = name;
            break;
        } catch (const vb::Error&) {
            ++refused;
            // The refused edit is still pending, so it is dropped before the second try assigns
            // its own value.
            rs.CancelUpdate();
        }
    }
    // None or one refusal will do. With two, the loop would end without a write.
    EXPECT_LE(refused, 1);
    EXPECT_EQ(stored(QStringLiteral("CustName"), number), written);
}

// Uses one Recordset object on two databases in turn. Statements kept from the first Open must not
// be used after the second.
TEST_P(RecordsetEdit, ARecordsetOpenedAgainWritesToTheDatabaseItWasOpenedOn)
{
    // A second database with the same schema, so both have an A-001 and a write to the wrong one
    // would be seen.
    AdoTestDatabase other(AdoTestDatabase::invoiceSchema(), GetParam());
    Connection second;
    second.setCursorLocation(adUseClient);
    second.Open(other.connectionString());

    Recordset rs;
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset, adLockOptimistic);
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("on the first"));
    rs.Update();
    rs.Close();
    // A shorter column list than the first time, so the writes kept for the earlier statement
    // would not fit either.
    rs.Open(QStringLiteral("SELECT InvoiceNo, CustName FROM Invoice ORDER BY InvoiceId"), second, adOpenKeyset,
            adLockOptimistic);
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("on the second"));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("A-001")), QStringLiteral("on the first"));
    EXPECT_EQ(other.scalar(QStringLiteral("SELECT CustName FROM Invoice WHERE InvoiceNo = 'A-001'")),
              QStringLiteral("on the second"));

    // The first connection closed and opened again: its statements are new.
    connection.Close();
    // The recordset is open on the second connection at this point, so closing and reopening the
    // first does not touch it.
    connection.Open(db->connectionString());
    rs.Close();
    rs.Open(QStringLiteral("SELECT * FROM Invoice ORDER BY InvoiceId"), connection, adOpenKeyset, adLockOptimistic);
    rs.setValue(QStringLiteral("CustName"), QStringLiteral("again"));
    rs.Update();
    EXPECT_EQ(stored(QStringLiteral("CustName"), QStringLiteral("A-001")), QStringLiteral("again"));
}

// Without this line the TEST_P cases above would have no engine to run on. The last argument
// supplies the name under which each engine's cases are listed.
INSTANTIATE_TEST_SUITE_P(Engines, RecordsetEdit, bothEngines(), engineCaseName);
