// The saved lines of the SPS1-03/1 and SPS6-09 forms: a save replaces the
// record's lines by the ticked rows, dates kept as their texts (a Buddhist
// leap day included), reasons as their numbers; a load gives them back in
// the order written, and the employee list and the add read EMPLOYEE.
#include "socialsecurity/twins/TwinLineStore.h"

#include "core/globals/sysGlobal.h"
#include "platform/ado/Connection.h"
#include "platform/vb/Convert.h"

#include "CoreTestDatabase.h"

#include <gtest/gtest.h>

namespace {

using namespace twinlines;

const QDate StoreToday(2024, 5, 1);

struct TwinLineStore : ::testing::Test {
    static TestDatabase::Options options()
    {
        TestDatabase::Options o;
        o.sql = QStringLiteral("insert into EMPLOYEE (EMPLOYEE_NO, NAME, CARDID) values "
                               "('E02', 'นางสอง', '3100100000002'), ('E01', 'นายหนึ่ง', '3100100000001'), "
                               "('E03', 'นายหนึ่ง', null), ('E04', 'นายสี่', '')");
        return o;
    }
    CoreTestDatabase db{options()};

    // One employee by name, then all of them: lines in add order, not in
    // code or name order.
    LineTable added(const TwinLineLayout& layout)
    {
        LineTable table = makeTable(layout);
        AddGrid(table, layout, chosenEmployees(layout, false, QStringLiteral("นางสอง"), *gConnection), StoreToday);
        AddGrid(table, layout, chosenEmployees(layout, true, QString(), *gConnection), StoreToday);
        return table;
    }
    LineTable reloaded(const TwinLineLayout& layout, const QString& id = QStringLiteral("7"))
    {
        LineTable table = makeTable(layout);
        LoadDetail(table, layout, id, *gConnection);
        return table;
    }
};

TEST_F(TwinLineStore, EmployeeListAndChoice)
{
    const QStringList entries = payeeEntries(*gConnection);
    ASSERT_EQ(entries.size(), 5);
    EXPECT_EQ(entries.first(), QStringLiteral(" พนักงานทุกคน"));

    const auto all = chosenEmployees(registrationLayout(), true, QString(), *gConnection);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(vb::TextOf(all[0].code), QStringLiteral("E01"));  // by code
    EXPECT_TRUE(all[2].cardId.isNull());
    // A name bound as a value: a quote in it is no SQL.
    EXPECT_EQ(chosenEmployees(registrationLayout(), false, QStringLiteral("นายหนึ่ง"), *gConnection).size(), 2u);
    EXPECT_TRUE(chosenEmployees(registrationLayout(), false, QStringLiteral("x' or '1'='1"), *gConnection).empty());

    db.run(QStringLiteral("delete from EMPLOYEE"));
    EXPECT_TRUE(payeeEntries(*gConnection).isEmpty());
}

// All employees come in the order the form's layout states: SPS1-03/1 by
// code and name, another order when a layout states it.
TEST_F(TwinLineStore, AllEmployeesInTheLayoutsOrder)
{
    const auto codesOf = [](const TwinLineLayout& layout) {
        QStringList codes;
        for (const Employee& e : chosenEmployees(layout, true, QString(), *gConnection))
            codes << vb::TextOf(e.code);
        return codes.join(QLatin1Char(','));
    };
    EXPECT_EQ(codesOf(registrationLayout()), QStringLiteral("E01,E02,E03,E04"));
    TwinLineLayout descending = terminationLayout();
    descending.allEmployeesOrder = QStringLiteral("EMPLOYEE_NO desc");
    EXPECT_EQ(codesOf(descending), QStringLiteral("E04,E03,E02,E01"));
}

TEST_F(TwinLineStore, RegistrationSavesAndReloadsInOrder)
{
    const TwinLineLayout& layout = registrationLayout();
    LineTable table = added(layout);
    ASSERT_EQ(table.lineCount(), 4);
    // Workplaces typed, a Buddhist leap day picked, one date emptied.
    table.setValue(0, 3, QStringLiteral("บริษัท เก่า จำกัด"));
    table.setValue(0, 7, QStringLiteral("ร้าน 'อื่น'"));
    table.setValue(0, layout.date, QStringLiteral("29/02/2567"));
    table.setValue(1, layout.date, QString());
    db.run(QStringLiteral("insert into SPS1031_DETAIL (SPS_ID, EMPLOYEE_NO) values ('7', 'OLD'), ('8', 'KEEP')"));

    SaveRegistrationLines(table, QStringLiteral("7"), *gConnection);
    EXPECT_EQ(db.scalar(QStringLiteral("select group_concat(EMPLOYEE_NO || '|' || ifnull(indate, 'null'), ';') "
                                       "from (select * from SPS1031_DETAIL where SPS_ID = '7' order by id)")),
              QStringLiteral("E02|29/02/2567;E01|null;E03|01/05/2567;E04|01/05/2567"));
    EXPECT_EQ(db.scalar(QStringLiteral("select count(*) from SPS1031_DETAIL where SPS_ID = '8'")), QStringLiteral("1"));

    const LineTable back = reloaded(layout);
    ASSERT_EQ(back.lineCount(), 4);
    for (int line = 0; line < 4; ++line) {
        SCOPED_TRACE(line);
        for (int column : {0, 1, 2, 3, 4, 6, 7})
            EXPECT_EQ(back.shownText(line, column), table.shownText(line, column)) << column;
        EXPECT_EQ(back.shownText(line, layout.recordId), QStringLiteral("7"));
    }

    // Saved again after a delete: the record's lines are exactly the rows.
    CmdDelete(table, 1);
    SaveRegistrationLines(table, QStringLiteral("7"), *gConnection);
    EXPECT_EQ(reloaded(layout).lineCount(), 3);
    // A record without lines loads as no line.
    const LineTable none = reloaded(layout, QStringLiteral("99"));
    EXPECT_EQ(none.lineCount(), 0);
    EXPECT_EQ(CountTickedRows(none), 0);
}

TEST_F(TwinLineStore, TerminationReasonsSaveAndReload)
{
    const TwinLineLayout& layout = terminationLayout();
    LineTable table = makeTable(layout);
    // One line per stored reason 0 to 6.
    std::vector<Employee> seven;
    for (int k = 0; k <= ReasonCount; ++k)
        seven.push_back({vb::Variant(QStringLiteral("R%1").arg(k)), vb::Variant(QStringLiteral("คน %1").arg(k)),
                         vb::Variant(QStringLiteral("31000000000%1").arg(k))});
    ASSERT_EQ(AddGrid(table, layout, seven, StoreToday), 7);
    // Line k gets reason k: line 0 has its reason cleared, line 1 keeps
    // the new line's reason 1.
    CheckReasonColumn(table, layout, 0, layout.firstReason);
    for (int k = 2; k <= ReasonCount; ++k)
        CheckReasonColumn(table, layout, k, layout.firstReason + k - 1);
    table.setValue(2, layout.date, QStringLiteral("29/02/2567"));

    SaveTerminationLines(table, QStringLiteral("7"), *gConnection);
    EXPECT_EQ(db.scalar(QStringLiteral("select group_concat(stype, '') from "
                                       "(select stype from SPS609_DETAIL where SPS_ID = '7' order by id)")),
              QStringLiteral("0123456"));
    const LineTable back = reloaded(layout);
    ASSERT_EQ(back.lineCount(), 7);
    for (int line = 0; line < 7; ++line) {
        SCOPED_TRACE(line);
        EXPECT_EQ(GetTerminationReason(back, layout, line), line);
        EXPECT_EQ(back.shownText(line, layout.employeeNo), QStringLiteral("R%1").arg(line));
        EXPECT_EQ(back.shownText(line, layout.date), table.shownText(line, layout.date));
    }
    EXPECT_EQ(back.shownText(2, layout.date), QStringLiteral("29/02/2567"));
}

}  // namespace
