// The line save: a return's lines become exactly its ticked rows, ticked
// rows written with their shown values, unticked ones deleted, other rows
// and the blank row left alone; a refused write raises so that the caller's
// transaction takes the header back with the lines.
#include "socialsecurity/sps110/Sps110LineSave.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/vb/Error.h"

#include "CoreTestDatabase.h"
#include "Sps110TestGrid.h"

#include <gtest/gtest.h>

namespace {

using sps110test::tick;

// These tests run the line save against a test database and read the stored lines back. Most of
// them start from a fresh three-employee grid, change marks or cells, call save(), and compare
// lines() with the expected text. Rows that must already exist are put in by storeLine(), which
// bypasses the save. The fixture holds the database, and the save reaches it through the global
// connection, so refusals set on the fixture also affect what the save writes.
struct Sps110LineSave : ::testing::Test {
    CoreTestDatabase db{TestDatabase::Options{}};

    // The id is captured by value, so the returned reader stays usable after the caller's string
    // is gone. Every box other than Id reads as an empty string.
    sps110::BoxReader returnId(const QString& id) const
    {
        return [id](int box) { return box == sps110::Box::Id ? id : QString(); };
    }
    void save(const LineTable& grid, const QString& id = QStringLiteral("1"))
    {
        sps110::SaveContributionLines(grid, returnId(id), *gConnection);
    }
    void storeLine(const QString& id, const QString& code, const QString& wage, const QString& paid)
    {
        // The card 'old' and the name 'เดิม' differ from what the grid shows, so a line the save
        // has rewritten can be told from one it left alone. Wage and contribution go in unquoted
        // and must therefore be valid number literals.
        db.run(QStringLiteral("insert into SPS110_DETAIL (SPS_ID, EMPLOYEE_NO, Employee_CARDID, employee_name, "
                              "salary_total, employee_total) values ('%1', '%2', 'old', 'เดิม', %3, %4)")
                   .arg(id, code, wage, paid));
    }
    // "code|card|name|wage|contribution" per line of a return, in line order.
    QString lines(const QString& id = QStringLiteral("1")) const
    {
        // A null amount is shown as '-' because concatenating a null would make the whole line
        // null, and group_concat would then leave that line out of the result.
        return db.scalar(QStringLiteral("select group_concat(l, ';') from (select EMPLOYEE_NO || '|' || "
                                        "Employee_CARDID || '|' || employee_name || '|' || "
                                        "ifnull(salary_total, '-') || '|' || ifnull(employee_total, '-') as l "
                                        "from SPS110_DETAIL where SPS_ID = '%1' order by id)")
                             .arg(id));
    }
};

TEST_F(Sps110LineSave, WritesTheTickedRowsAsShown)
{
    LineTable grid = sps110test::threeEmployees();
    // Row 1 is not ticked, so E02 must be missing from the result although it stands between the
    // two saved rows.
    tick(grid, 0, true);
    tick(grid, 2, true);
    save(grid);
    EXPECT_EQ(lines(), QStringLiteral("E01|3100100000001|นายหนึ่ง ใจดี|1000|83;"
                                      "E03|3100100000003|นายสาม มั่นคง|20000|750"));
    // The print's line count agrees with the ticked rows, and the lines read back in their order.
    EXPECT_EQ(sps110::savedLineCount(QStringLiteral("1"), *gConnection), sps110::CountTickedRows(grid));
    EXPECT_EQ(sps110::savedLineCount(QStringLiteral("2"), *gConnection), 0);
    ado::Recordset rs;
    // The query takes the return's id as its single parameter.
    rs.Open(sps110::linesQuery(), *gConnection, ado::adOpenStatic, ado::adLockOptimistic, ado::adCmdText,
            {vb::Variant(QStringLiteral("1"))});
    QStringList codes;
    for (; !rs.IsEOF(); rs.MoveNext())
        codes << rs.value(QStringLiteral("EMPLOYEE_NO")).string();
    EXPECT_EQ(codes, QStringList({"E01", "E03"}));
}

TEST_F(Sps110LineSave, UntickingDeletesTheLineAndAStoredLineKeepsItsPlace)
{
    storeLine(QStringLiteral("1"), QStringLiteral("E02"), QStringLiteral("9000"), QStringLiteral("450"));
    // Stored before E01 has any line, so this line has the lower id and must still come first
    // after the save.
    storeLine(QStringLiteral("1"), QStringLiteral("e03"), QStringLiteral("18000"), QStringLiteral("750"));
    // The same employee code under another return: a delete that matched on the code alone would
    // remove this line too.
    storeLine(QStringLiteral("2"), QStringLiteral("E02"), QStringLiteral("9000"), QStringLiteral("450"));
    const QString e03 = db.scalar(QStringLiteral("select id from SPS110_DETAIL where EMPLOYEE_NO = 'e03'"));

    LineTable grid = sps110test::threeEmployees();
    tick(grid, 0, true);
    tick(grid, 1, false);
    tick(grid, 2, true);
    grid.setValue(2, sps110::Grid.contribution, QStringLiteral("750.00"));
    save(grid);

    // E02 is gone; e03 kept its key (codes compare ignoring case) and took the shown values.
    EXPECT_EQ(lines(), QStringLiteral("e03|3100100000003|นายสาม มั่นคง|20000|750;"
                                      "E01|3100100000001|นายหนึ่ง ใจดี|1000|83"));
    // The id shows that the line was updated in place. A delete followed by an insert could leave
    // the same text but not the same key.
    EXPECT_EQ(db.scalar(QStringLiteral("select id from SPS110_DETAIL where SPS_ID = '1' and EMPLOYEE_NO = 'e03'")), e03);
    // Another return's line stays.
    EXPECT_EQ(lines(QStringLiteral("2")), QStringLiteral("E02|old|เดิม|9000|450"));

    // A second save without changes deletes nothing and rewrites the same values.
    save(grid);
    // E02 is still unticked but no longer has a line, so this also covers a delete that finds
    // nothing to remove.
    EXPECT_EQ(lines(), QStringLiteral("e03|3100100000003|นายสาม มั่นคง|20000|750;"
                                      "E01|3100100000001|นายหนึ่ง ใจดี|1000|83"));
}

TEST_F(Sps110LineSave, RowsWithoutAMarkOrACodeWriteNothing)
{
    // This line keeps the card 'old' through all cases, so an update, a delete or an extra insert
    // under return 1 would show up in lines().
    storeLine(QStringLiteral("1"), QStringLiteral("E01"), QStringLiteral("1000"), QStringLiteral("83"));
    struct Case {
        const char* name;
        std::function<void(LineTable&)> change;
    };
    const Case cases[] = {
        // Neither "q" nor the ticked mark: the stored line stays as it is.
        {"empty tick cell", [](LineTable& g) { g.setValue(0, sps110::Grid.tick, QString()); }},
        {"other tick text", [](LineTable& g) { g.setValue(0, sps110::Grid.tick, QStringLiteral("Q")); }},
        // A ticked line with nothing else has no employee: no line.
        {"ticked blank row", [](LineTable& g) {
             g.clear();
             g.addLine({sps110::TickedMark});
         }},
        {"ticked row without a code", [](LineTable& g) {
             // Clearing the mark of row 0 keeps E01 out of this case, leaving the ticked row 1
             // without a code as the only candidate for a write.
             g.setValue(0, sps110::Grid.tick, QString());
             g.setValue(1, sps110::Grid.employeeNo, QString());
             tick(g, 1, true);
         }},
    };
    // The table is not reset between cases, because each one must leave the stored line exactly as
    // it found it.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LineTable grid = sps110test::threeEmployees();
        c.change(grid);
        save(grid);
        EXPECT_EQ(lines(), QStringLiteral("E01|old|เดิม|1000|83"));
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from SPS110_DETAIL where EMPLOYEE_NO = ''")),
                  QStringLiteral("0"));
    }
}

TEST_F(Sps110LineSave, ARefusedWriteRaisesAndTheTransactionTakesBackTheHeader)
{
    // The two flags decide which statement E01 needs: not stored and ticked gives an insert,
    // stored and ticked an update, stored and unticked a delete. The refused statement in "what"
    // has to match that combination, or E01 would not run into the refusal.
    struct Case {
        const char* name;
        const char* what;
        bool stored;  // E01 has a line before the save
        bool untick;
    };
    const Case cases[] = {
        {"insert refused", "INSERT", false, false},
        {"update refused", "UPDATE", true, false},
        {"delete refused", "DELETE", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one database, so both tables are emptied before the next starting state
        // is built.
        db.run(QStringLiteral("delete from SPS110_DETAIL; delete from SPS110"));
        if (c.stored)
            storeLine(QStringLiteral("1"), QStringLiteral("E01"), QStringLiteral("1000"), QStringLiteral("83"));
        LineTable grid = sps110test::threeEmployees();
        tick(grid, 0, !c.untick);
        // E02 has no line yet and always needs an insert. In the update and delete cases that
        // insert is not refused, so if it was carried out, the rollback has to remove it again.
        tick(grid, 1, true);
        db.refuse(QString::fromLatin1(c.what), QStringLiteral("SPS110_DETAIL"), QStringLiteral("disk full"));
        const QString before = lines();
        // The transaction is opened and rolled back here, around the save. The header goes in
        // first on the same connection, so it is already written when the line is refused.
        gConnection->BeginTrans();
        gConnection->Execute(QStringLiteral("insert into SPS110 (ID, PAY_NAME) values (?, ?)"),
                             {vb::Variant(QStringLiteral("1")), vb::Variant(QStringLiteral("นายหนึ่ง"))});
        EXPECT_THROW(save(grid), vb::Error);
        gConnection->RollbackTrans();
        // The refusal must be lifted before the next case; a refused INSERT left in place would
        // stop storeLine() from setting up the update case.
        db.allow(QString::fromLatin1(c.what), QStringLiteral("SPS110_DETAIL"));
        EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from SPS110")), QStringLiteral("0"));
        EXPECT_EQ(lines(), before);
    }
}

TEST_F(Sps110LineSave, ATickedRowWhoseWageIsNoAmountRaisesNamingIt)
{
    LineTable grid = sps110test::threeEmployees();
    // The wage is spelled out in Thai words, so it cannot be read as a number.
    grid.setValue(1, sps110::Grid.wage, QStringLiteral("เก้าพัน"));
    tick(grid, 1, true);
    // The error is caught by hand because its text is checked: it must contain both the employee's
    // name and the offending wage. ADD_FAILURE marks the test as failed if the save returns
    // normally.
    try {
        save(grid);
        ADD_FAILURE() << "no error";
    } catch (const vb::Error& e) {
        EXPECT_TRUE(e.description().contains(QStringLiteral("นางสอง รักงาน"))) << e.description().toStdString();
        EXPECT_TRUE(e.description().contains(QStringLiteral("เก้าพัน")));
    }
}

}  // namespace
