// The core's windows as a user sees them, with realistic Thai data: the
// message dialogs, the calendar, the pick lists and the lookups. Each
// picture is checked (captions fit, no overlaps) and written as
// kestrova-<window>.png to look at.

#include "CoreTestDatabase.h"

#include "core/lookup/clsLOV.h"
#include "core/lookup/clsLOV2.h"
#include "core/lookup/clsListView.h"
#include "core/lookup/clsListViewVatBuy.h"
#include "core/lookup/clsLstTime.h"
#include "core/lookup/clsMonthView.h"
#include "core/lookup/frmMonth.h"
#include "core/messagewindow/ErrorMessageDialog.h"
#include "platform/forms/Constants.h"
#include "platform/forms/FormRegistry.h"
#include "platform/forms/ScriptedDialogs.h"
#include "platform/vb/MsgBox.h"
#include "PictureCheck.h"

#include <gtest/gtest.h>

using picturecheck::CheckPicture;

namespace {

// The statements run in this order, so each table is created before its rows are inserted.
const QStringList kRows = {
    QStringLiteral("CREATE TABLE BANK (BankID VARCHAR(5), BankName VARCHAR(50), Branch VARCHAR(50))"),
    QStringLiteral("INSERT INTO BANK VALUES ('002', 'ธนาคารกรุงเทพ จำกัด (มหาชน)', 'สีลม')"),
    QStringLiteral("INSERT INTO BANK VALUES ('004', 'ธนาคารกสิกรไทย จำกัด (มหาชน)', 'ราษฎร์บูรณะ')"),
    QStringLiteral("INSERT INTO BANK VALUES ('014', 'ธนาคารไทยพาณิชย์ จำกัด (มหาชน)', 'สำนักงานใหญ่')"),
    QStringLiteral("CREATE TABLE CUSTOMER (CUSTOMER_NO VARCHAR(10), NAME VARCHAR(150), TELNO VARCHAR(50))"),
    QStringLiteral("INSERT INTO CUSTOMER VALUES ('0001', 'บริษัท ไทยรุ่งเรือง จำกัด', '02-123-4567')"),
    QStringLiteral("INSERT INTO CUSTOMER VALUES ('0002', 'ห้างหุ้นส่วนจำกัด ศรีสุขพัฒนา', '053-222-111')"),
    QStringLiteral("INSERT INTO CUSTOMER VALUES ('0003', 'ร้านเจริญผลค้าวัสดุ', '081-555-0101')"),
};

// Each test gets its own database and its own scripts for dialogs and message boxes, so nothing
// queued or shown in one test reaches the next.
struct CoreLook : ::testing::Test {
    CoreTestDatabase db{kRows};
    forms::ScriptedDialogs dialogs;
    vb::ScriptedMsgBox msgs;
    // TearDown runs before the members are destroyed, so the registered forms go while the
    // database and the scripted dialogs still exist.
    void TearDown() override { forms::FormRegistry::instance().clear(); }

    // Names the data-link file that CoreTestDatabase wrote into its folder, so a lookup opening
    // its own connection reaches the same rows as gConnection.
    QString connection() const { return QStringLiteral("FILE NAME=") + db.folder() + QStringLiteral("/datalink.udl"); }

    // The dialog `name`, when it opens, is checked and closed.
    void checkWhenShown(const QString& name)
    {
        // Only queues the script, so it has to be called before the dialog opens. The name is
        // captured by value because the script runs after this function has returned. Unloading
        // the form ends the modal call; without it Initialize() would not come back.
        dialogs.modal(name, [name](forms::Form& f) {
            CheckPicture(f, name);
            forms::Unload(f, forms::vbFormControlMenu);
        });
    }

    // A template, so both lookup classes can be set up by the same calls without sharing a base
    // class.
    template <class Lookup>
    void configure(Lookup& lookup)
    {
        lookup.setTitle(QStringLiteral("ข้อมูลรายชื่อลูกค้า"));
        lookup.AssignCon(connection());
        // One caption and number for each column, separated by commas, in the order in which the
        // SELECT below names the columns. The ID and name columns are then given by their database
        // names.
        lookup.Header_Name = QStringLiteral("  รหัสลูกค้า:1100,ชื่อลูกค้า:3000,เบอร์โทร:1200");
        lookup.setColumnID(QStringLiteral("CUSTOMER_NO"));
        lookup.setColumnName(QStringLiteral("NAME"));
        lookup.AssignSQL(QStringLiteral("SELECT CUSTOMER_NO, NAME, TELNO FROM CUSTOMER ORDER BY CUSTOMER_NO"));
    }
};

}  // namespace

TEST_F(CoreLook, MessageDialogs)
{
    // The list type is spelled out because the two dialogs are of different classes and meet only
    // in their base pointer.
    for (ErrorMessageDialog* dialog : std::initializer_list<ErrorMessageDialog*>{
             &forms::Default<frmErrorMsg>(), &forms::Default<frmErrorMsg2>()}) {
        // Loaded before the texts are set, so that loading can't overwrite them.
        forms::Load(*dialog);
        dialog->txtFielddata(0).setText(QStringLiteral("11027"));
        dialog->txtFielddata(1).setText(QStringLiteral("เลขประจำตัวมีจำนวนหลักไม่ครบ"));
        dialog->txtFielddata(2).setText(QStringLiteral("กรุณาตรวจสอบจำนวนหลักของเลขประจำตัว"));
        CheckPicture(*dialog, dialog->Name());
    }
}

TEST_F(CoreLook, Calendar)
{
    clsMonthView picker;
    // A fixed date keeps the picture the same on every day the test runs; the check at the end
    // shows that drawing the window did not change it.
    picker.window().MonthView1.setValue(vb::Date::fromParts(2023, 3, 15));
    CheckPicture(picker.window(), QStringLiteral("frmMonth"));
    EXPECT_EQ(picker.window().MonthView1.Value(), vb::Date::fromParts(2023, 3, 15));
}

TEST_F(CoreLook, PickLists)
{
    {
        // Gets no connection string, unlike the clsLOV2 below, which is given the data-link file.
        clsLOV lov;
        lov.setTitle(QStringLiteral("ธนาคาร"));
        lov.AssignSQL(QStringLiteral("SELECT BankID, BankName FROM BANK ORDER BY BankID"));
        checkWhenShown(QStringLiteral("frmList"));
        lov.Initialize();
    }
    {
        clsLOV2 lov;
        lov.setTitle(QStringLiteral("ธนาคาร"));
        lov.AssignCon(connection());
        lov.AssignSQL(QStringLiteral("SELECT BankID, BankName, Branch FROM BANK ORDER BY BankID"));
        checkWhenShown(QStringLiteral("frmList3"));
        lov.Initialize();
    }
    {
        clsLstTime times;
        checkWhenShown(QStringLiteral("frmListTime"));
        times.Initialize();
    }
    // Nothing may be left in the queue: a dialog that never opened would otherwise skip its
    // picture check without failing the test.
    EXPECT_EQ(dialogs.pending(), 0);
}

TEST_F(CoreLook, Lookups)
{
    {
        clsListView lookup;
        // The setup comes first, as Initialize() opens the window and returns after the script has
        // closed it.
        configure(lookup);
        checkWhenShown(QStringLiteral("frmListView"));
        lookup.Initialize();
    }
    {
        clsListViewVatBuy lookup;
        configure(lookup);
        checkWhenShown(QStringLiteral("frmListViewVatBuy"));
        lookup.Initialize();
    }
    EXPECT_EQ(dialogs.pending(), 0);
}
