// Two machines on one PND1 return. The window is machine B; machine A is a
// connection of its own to the same database (on SQLite, another program
// on the file), whose statements are what A's save or delete wrote. A save
// or delete of B over lines A changed, or of a return A deleted, is refused
// with the Thai message of a record changed elsewhere, writes nothing, and
// leaves B editing what it typed.

#include "Pnd1TestSupport.h"

#include "ChangedElsewhere.h"

#include "withholding/pnd1data/Pnd1Lines.h"

using namespace pnd1test;
using namespace windowtest;

namespace {

using F = frmPND1;

struct LineEntrySharing : windowtest::OnBothEngines<Pnd1Fixture> {
    // Return 1 with two lines, shown in the window.
    frmPND1& shownReturn()
    {
        storeReturn(QStringLiteral("1"), {QStringLiteral("1|นาย หนึ่ง|30000|300"), QStringLiteral("1|นาย สอง|50000|500")},
                    {}, QStringLiteral("80,000.00"));
        frmPND1& w = pnd1();
        EXPECT_EQ(w.text(F::BoxId), QStringLiteral("1"));
        return w;
    }
    QString storedHeader(const QString& column) const
    {
        return db->scalar(QStringLiteral("SELECT %1 FROM PND1 WHERE ID = '1'").arg(column));
    }
    int storedLineCount() const
    {
        return rowCount(QStringLiteral("SELECT * FROM PND1_DETAIL WHERE PND_ID = '1'"));
    }
};

}  // namespace

TEST_P(LineEntrySharing, ASaveOverLinesChangedElsewhereIsRefusedAndWritesNothing)
{
    struct Case {
        const char* what;
        const char* a;  // what machine A wrote after B showed the return
    };
    const Case cases[] = {
        {"A corrected one income and the totals",
         "UPDATE PND1_DETAIL SET salary_total = 35000 WHERE PND_ID = '1' AND employee_name = 'นาย หนึ่ง';"
         "UPDATE PND1 SET GAMOUNT3 = '85,000.00' WHERE ID = '1'"},
        {"A changed both incomes, the totals the same",
         "UPDATE PND1_DETAIL SET salary_total = 40000 WHERE PND_ID = '1'"},
        {"A removed a line", "DELETE FROM PND1_DETAIL WHERE PND_ID = '1' AND employee_name = 'นาย สอง'"},
        {"A added a line",
         "INSERT INTO PND1_DETAIL (PND_ID, PND_TYPE, EMPLOYEE_NO, employee_name, salary_total, employee_total) "
         "VALUES ('1', '1', 'E3', 'นาง สาม', 1000, 10)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM PND1"));
        run(QStringLiteral("DELETE FROM PND1_DETAIL"));
        frmPND1& b = shownReturn();
        certtest::click(b, QStringLiteral("Edit"));
        for (const QString& statement : QString::fromUtf8(c.a).split(QLatin1Char(';')))
            run(statement);
        const QStringList linesOfA = storedLines(QStringLiteral("1"));
        const QString totalOfA = storedHeader(QStringLiteral("GAMOUNT3"));

        b.setText(F::BoxPayPosition, QStringLiteral("กรรมการผู้จัดการ"));
        certtest::click(b, QStringLiteral("Save"));

        expectRefusedAsChangedElsewhere(msgs, kNotSaved);
        EXPECT_EQ(storedLines(QStringLiteral("1")), linesOfA);
        EXPECT_EQ(storedHeader(QStringLiteral("GAMOUNT3")), totalOfA);
        EXPECT_EQ(storedHeader(QStringLiteral("PAY_POSITION")), QStringLiteral("ผู้จัดการ"));
        // B stays editing what it typed.
        EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Editing);
        EXPECT_EQ(b.text(F::BoxPayPosition), QStringLiteral("กรรมการผู้จัดการ"));
        // Nothing is offered for printing after a refused save.
        EXPECT_EQ(msgs.shown().size(), 1u);
        msgs.clear();
    }
}

TEST_P(LineEntrySharing, AReturnDeletedElsewhereTakesNoLinesFromASaveOrADelete)
{
    for (const char* action : {"Save", "Delete"}) {
        SCOPED_TRACE(action);
        forget();
        run(QStringLiteral("DELETE FROM PND1"));
        run(QStringLiteral("DELETE FROM PND1_DETAIL"));
        frmPND1& b = shownReturn();
        const bool saving = QString::fromLatin1(action) == QLatin1String("Save");
        if (saving)
            certtest::click(b, QStringLiteral("Edit"));
        run(QStringLiteral("DELETE FROM PND1_DETAIL WHERE PND_ID = '1'"));
        run(QStringLiteral("DELETE FROM PND1 WHERE ID = '1'"));
        if (!saving)
            msgs.answer(vb::vbYes);
        certtest::click(b, QString::fromLatin1(action));
        expectRefusedAsChangedElsewhere(msgs, saving ? kNotSaved : kNotDeleted);
        EXPECT_EQ(storedLineCount(), 0);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1")), 0);
        msgs.clear();
    }
}

TEST_P(LineEntrySharing, ADeleteOfLinesChangedElsewhereIsRefused)
{
    frmPND1& b = shownReturn();
    run(QStringLiteral("UPDATE PND1_DETAIL SET employee_total = 400 WHERE PND_ID = '1' AND employee_name = 'นาย หนึ่ง'"));
    msgs.answer(vb::vbYes);
    certtest::click(b, QStringLiteral("Delete"));
    expectRefusedAsChangedElsewhere(msgs, kNotDeleted);
    EXPECT_EQ(storedLineCount(), 2);
    EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND1 WHERE ID = '1'")), 1);
}

TEST_P(LineEntrySharing, ChangesElsewhereToOtherReturnsLetTheSaveThroughAndASaveIsComparedWithItsOwnLines)
{
    frmPND1& b = shownReturn();
    storeReturn(QStringLiteral("2"), {QStringLiteral("1|นาย อื่น|1000|10")}, QStringLiteral("2"));
    certtest::click(b, QStringLiteral("Edit"));
    run(QStringLiteral("UPDATE PND1_DETAIL SET salary_total = 2000 WHERE PND_ID = '2'"));
    run(QStringLiteral("UPDATE PND1 SET PAY_NAME = 'นาย อื่น' WHERE ID = '2'"));
    b.setText(F::BoxPayPosition, QStringLiteral("กรรมการ"));
    msgs.answer(vb::vbNo);
    certtest::click(b, QStringLiteral("Save"));
    EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(storedHeader(QStringLiteral("PAY_POSITION")), QStringLiteral("กรรมการ"));
    EXPECT_EQ(storedLineCount(), 2);
    // The lines B just wrote are the ones its next save compares with: a
    // second edit of the same return saves too.
    msgs.clear();
    certtest::click(b, QStringLiteral("Edit"));
    b.setText(F::BoxPayPosition, QStringLiteral("ผู้จัดการใหญ่"));
    msgs.answer(vb::vbNo);
    certtest::click(b, QStringLiteral("Save"));
    EXPECT_EQ(b.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(storedHeader(QStringLiteral("PAY_POSITION")), QStringLiteral("ผู้จัดการใหญ่"));
    expectNoneChangedElsewhere(msgs);
}

INSTANTIATE_TEST_SUITE_P(Engines, LineEntrySharing, bothEngines(), engineCaseName);
