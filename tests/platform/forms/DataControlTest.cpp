// The data control and the data combo over a database.
#include "FormsTestSupport.h"
#include "TestDatabase.h"

#include "platform/ado/Recordset.h"
#include "platform/forms/Adodc.h"
#include "platform/forms/DataCombo.h"
#include "platform/forms/TextBox.h"

#include <QComboBox>

#include <sqlite3.h>

using namespace forms;
using formstest::FormsFixture;

namespace {

// A database file of employees and its data-link file in a fresh folder.
class EmployeeDatabase : public TestDatabase {
public:
    EmployeeDatabase() : TestDatabase(Employees()) {}
    QString path() const { return databasePath(); }

private:
    static Options Employees()
    {
        Options o;
        o.sqlFiles.clear();
        o.sql = QStringLiteral("CREATE TABLE EMPLOYEE (EMPLOYEE_NO VARCHAR(10) COLLATE NOCASE, "
                               "NAME VARCHAR(100) COLLATE NOCASE);"
                               "INSERT INTO EMPLOYEE VALUES ('0002', 'สมชาย ใจดี');"
                               "INSERT INTO EMPLOYEE VALUES ('0001', 'กนกพร ศรีสุข');"
                               "INSERT INTO EMPLOYEE VALUES ('0003', 'วิชัย มั่นคง');");
        return o;
    }
};

class frmPayer : public Form {
public:
    explicit frmPayer(const QString& connection) : Form(QStringLiteral("frmPayer"))
    {
        Adodc2.setConnectionString(connection);
        Adodc2.setRecordSource(QStringLiteral("select * from EMPLOYEE order by NAME"));
        DcboPayPerson.Move(120, 120, 3000, 315);
        DcboPayPerson.setRowSource(&Adodc2);
        DcboPayPerson.setListField(QStringLiteral("NAME"));
        DcboPayPerson.setBoundColumn(QStringLiteral("EMPLOYEE_NO"));
        txtNo.setDataField(QStringLiteral("employee_no"));
        txtNo.setDataSource(&Adodc2);
        Load = [this] { loadedWith = Adodc2.Recordset().RecordCount(); };
        DcboPayPerson.Change = [this] { changes << DcboPayPerson.Text(); };
    }
    Adodc Adodc2{*this, QStringLiteral("Adodc2")};
    DataCombo DcboPayPerson{*this, QStringLiteral("DcboPayPerson")};
    TextBox txtNo{*this, QStringLiteral("txtNo")};
    int loadedWith = -1;
    QStringList changes;
};

}  // namespace

TEST_F(FormsFixture, DataControlOpensBeforeLoadAndMovesItsBoundBoxes)
{
    EmployeeDatabase db;
    auto& f = New<frmPayer>(db.connectionString());
    forms::Load(f);
    EXPECT_EQ(f.loadedWith, 3);
    EXPECT_EQ(f.txtNo.Text(), QStringLiteral("0001"));
    f.Adodc2.MoveNext();
    EXPECT_EQ(f.txtNo.Text(), QStringLiteral("0003"));
    f.Adodc2.MoveLast();
    f.Adodc2.MoveNext();  // stays on the last record
    EXPECT_EQ(f.txtNo.Text(), QStringLiteral("0002"));
    // Typed text goes into the record when the control moves on.
    f.txtNo.setText(QStringLiteral("0009"));
    f.Adodc2.MoveFirst();
    f.Adodc2.Recordset().MoveLast();
    EXPECT_EQ(f.Adodc2.Recordset().value(QStringLiteral("EMPLOYEE_NO")), vb::Variant(QStringLiteral("0009")));
}

TEST_F(FormsFixture, DataComboListsItsColumnAndRaisesChangeForPickAndCode)
{
    EmployeeDatabase db;
    auto& f = New<frmPayer>(db.connectionString());
    forms::Load(f);
    ASSERT_EQ(f.DcboPayPerson.ListCount(), 3);
    EXPECT_EQ(f.DcboPayPerson.List(0), QStringLiteral("กนกพร ศรีสุข"));
    f.DcboPayPerson.setText(QStringLiteral("วิชัย มั่นคง"));
    f.DcboPayPerson.setText(QStringLiteral("วิชัย มั่นคง"));
    EXPECT_EQ(f.changes, QStringList{QStringLiteral("วิชัย มั่นคง")});
    EXPECT_EQ(f.DcboPayPerson.BoundText(), vb::Variant(QStringLiteral("0003")));
    // The user's pick.
    auto* box = static_cast<QComboBox*>(qtWidget(f.DcboPayPerson));
    box->setCurrentIndex(2);
    emit box->activated(2);
    EXPECT_EQ(f.changes.last(), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(f.DcboPayPerson.Text(), QStringLiteral("สมชาย ใจดี"));
    EXPECT_EQ(f.changes.size(), 2);
    box->setCurrentIndex(2);
    emit box->activated(2);  // the same name again: no change
    EXPECT_EQ(f.changes.size(), 2);
    // The window filters the row source to look the name up; the list stays.
    f.Adodc2.Recordset().setFilter(QStringLiteral("NAME='สมชาย ใจดี'"));
    EXPECT_EQ(f.Adodc2.Recordset().value(QStringLiteral("EMPLOYEE_NO")), vb::Variant(QStringLiteral("0002")));
    EXPECT_EQ(f.DcboPayPerson.ListCount(), 3);
    f.Adodc2.Recordset().setFilter(QString());
    // A refresh reads the list again.
    sqlite3* raw = nullptr;
    sqlite3_open(db.path().toUtf8().constData(), &raw);
    sqlite3_exec(raw, "INSERT INTO EMPLOYEE VALUES ('0004', 'อรุณ')", nullptr, nullptr, nullptr);
    sqlite3_close(raw);
    f.Adodc2.Refresh();
    EXPECT_EQ(f.DcboPayPerson.ListCount(), 4);
}

// A pick-only data combo: typing is not taken; Up and Down move from the
// row of the name shown, whoever set it, and pick; a name that is no row's
// shows as code set it.
TEST_F(FormsFixture, ADropDownListDataComboTakesNoTypingAndMovesFromTheNameShown)
{
    EmployeeDatabase db;
    auto& f = New<frmPayer>(db.connectionString());
    f.DcboPayPerson.setStyle(DataCombo::dbcDropdownList);
    f.Show();
    formstest::activate(f);
    auto* box = static_cast<QComboBox*>(qtWidget(f.DcboPayPerson));
    box->setFocus();
    QApplication::processEvents();

    formstest::type(f.DcboPayPerson, QStringLiteral("xyz"));
    EXPECT_EQ(f.DcboPayPerson.Text(), QString());
    EXPECT_TRUE(f.changes.isEmpty());

    struct Step {
        const char* what;
        QString set;  // set by code first, when not empty
        Qt::Key key;
        QString shown;
    } steps[] = {
        {"Down from the name code set", QStringLiteral("วิชัย มั่นคง"), Qt::Key_Down, QStringLiteral("สมชาย ใจดี")},
        {"Up from the name picked", QString(), Qt::Key_Up, QStringLiteral("วิชัย มั่นคง")},
        {"Up again", QString(), Qt::Key_Up, QStringLiteral("กนกพร ศรีสุข")},
        {"Down from a name that is no row's", QStringLiteral("นาย นอกรายการ"), Qt::Key_Down,
         QStringLiteral("กนกพร ศรีสุข")},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        if (!s.set.isEmpty()) {
            f.DcboPayPerson.setText(s.set);
            EXPECT_EQ(f.DcboPayPerson.Text(), s.set);
        }
        formstest::key(f.DcboPayPerson, s.key);
        EXPECT_EQ(f.DcboPayPerson.Text(), s.shown);
        EXPECT_EQ(f.changes.last(), s.shown);
    }
    // A refresh keeps the name shown, and its row.
    f.Adodc2.Refresh();
    EXPECT_EQ(f.DcboPayPerson.Text(), QStringLiteral("กนกพร ศรีสุข"));
    formstest::key(f.DcboPayPerson, Qt::Key_Down);
    EXPECT_EQ(f.DcboPayPerson.Text(), QStringLiteral("วิชัย มั่นคง"));
}
