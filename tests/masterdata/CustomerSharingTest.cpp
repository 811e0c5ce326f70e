// Two machines on one customer: each save writes the fields it changed,
// the window shows the record as stored, and what stops a save is told in
// Thai. "Another machine" is a connection of its own, outside the program.
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmCustomer.h"
#include "OtherMachine.h"
#include "platform/ado/SharedDatabase.h"

using namespace mastertest;

namespace {

const QString kSharedCustomerTable = QStringLiteral("CUSTOMER");
const QString kSharedColumns = QStringLiteral("CUSTOMER_NO, NAME, ADDRESS");
const QStringList kTwo = {
    QStringLiteral("'0001', 'บริษัท ก', 'กรุงเทพฯ', '', '', '', '', ''"),
    QStringLiteral("'0002', 'บริษัท ข', 'นนทบุรี', '', '', '', '', ''"),
};
const QString kDuplicateKey = QStringLiteral("รหัสเอกสารนี้มีอยู่แล้วในระบบ กรุณาเพิ่มข้อมูลใหม่อีกครั้ง");

struct CustomerSharing : EngineMasterDataFixture {
    void SetUp() override
    {
        // A held lock is waited for briefly, so the test need not wait long.
        m_busyTimeout = ado::SharedDatabase::busyTimeout();
        ado::SharedDatabase::setBusyTimeout(200);
        EngineMasterDataFixture::SetUp();
        if (db)
            reset(kSharedCustomerTable, kTwo);
    }
    void TearDown() override
    {
        EngineMasterDataFixture::TearDown();
        ado::SharedDatabase::setBusyTimeout(m_busyTimeout);
    }

    // The customer window on the first customer, editing.
    frmCustomer& editing()
    {
        frmCustomer& w = window<frmCustomer>();
        click(w, QStringLiteral("Edit"));
        return w;
    }

    int m_busyTimeout = 0;
};

}  // namespace

TEST_P(CustomerSharing, DifferentFieldsBothSaveAndTheWindowShowsTheStoredRecord)
{
    OtherMachine a(*db);
    frmCustomer& b = editing();
    a.run(QStringLiteral("UPDATE CUSTOMER SET NAME = 'บริษัท ก (จาก A)' WHERE CUSTOMER_NO = '0001'"));
    type(b, {{2, QStringLiteral("เชียงใหม่")}});
    click(b, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(stored(kSharedCustomerTable, kSharedColumns).first(), QStringLiteral("0001|บริษัท ก (จาก A)|เชียงใหม่"));
    // B's window shows A's name beside its own address.
    EXPECT_EQ(b.txtFieldData(1).Text(), QStringLiteral("บริษัท ก (จาก A)"));
    EXPECT_EQ(b.txtFieldData(2).Text(), QStringLiteral("เชียงใหม่"));
    // The name B now shows is the one its next save checks against.
    click(b, QStringLiteral("Edit"));
    type(b, {{1, QStringLiteral("บริษัท ก (จาก B)")}});
    click(b, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(stored(kSharedCustomerTable, kSharedColumns).first(), QStringLiteral("0001|บริษัท ก (จาก B)|เชียงใหม่"));
}

TEST_P(CustomerSharing, WhatAnotherMachineChangedOrHoldsStopsTheSaveWithAThaiMessage)
{
    struct Case {
        const char* what;
        std::function<void(OtherMachine&)> before;
        const char* says;
    };
    const Case cases[] = {
        {"the same field changed there",
         [](OtherMachine& a) { a.run(QStringLiteral("UPDATE CUSTOMER SET ADDRESS = 'ระยอง' WHERE CUSTOMER_NO = '0001'")); },
         "รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู ระบบจึงยังไม่ได้บันทึกรายการนี้"},
        {"the customer deleted there",
         [](OtherMachine& a) { a.run(QStringLiteral("DELETE FROM CUSTOMER WHERE CUSTOMER_NO = '0001'")); },
         "รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู ระบบจึงยังไม่ได้บันทึกรายการนี้"},
        {"the customer held there", [](OtherMachine& a) { a.holdRow(QStringLiteral("customer"), QStringLiteral("customer_no"), QStringLiteral("0001")); },
         "รายการนี้กำลังถูกบันทึกจากเครื่องอื่นหรือโปรแกรมอื่นในขณะนี้ ระบบจึงยังไม่ได้บันทึกรายการนี้ "
         "กรุณารอสักครู่แล้วลองอีกครั้ง"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset(kSharedCustomerTable, kTwo);
        OtherMachine a(*db);
        frmCustomer& b = editing();
        c.before(a);
        type(b, {{2, QStringLiteral("เชียงใหม่")}});
        click(b, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        const QString shown = msgs.last().prompt;
        EXPECT_TRUE(shown.startsWith(QString::fromUtf8(c.says))) << shown.toStdString();
        EXPECT_NE(shown, kDuplicateKey);
        // No engine's words, no database file on a server.
        for (const char* english : {"another user", "database file", "Number", "Func->"})
            EXPECT_FALSE(shown.contains(QLatin1String(english))) << shown.toStdString();
        // Still editing, with what was typed.
        EXPECT_EQ(enabledButtons(b), QStringLiteral("4 7"));
        EXPECT_EQ(b.txtFieldData(2).Text(), QStringLiteral("เชียงใหม่"));
        EXPECT_FALSE(stored(kSharedCustomerTable, kSharedColumns).contains(QStringLiteral("0001|บริษัท ก|เชียงใหม่")));
        a.rollback();
    }
}

TEST_P(CustomerSharing, ADeleteOverAnotherMachinesChangeIsRefusedInThai)
{
    OtherMachine a(*db);
    frmCustomer& b = window<frmCustomer>();
    a.run(QStringLiteral("UPDATE CUSTOMER SET NAME = 'บริษัท ก (จาก A)' WHERE CUSTOMER_NO = '0001'"));
    msgs.answer(vb::vbYes);
    click(b, QStringLiteral("Delete"));
    ASSERT_EQ(msgs.shown().size(), 2u);
    EXPECT_TRUE(msgs.last().prompt.startsWith(
        QStringLiteral("รายการนี้ถูกแก้ไขหรือลบจากเครื่องอื่นหลังจากที่เปิดขึ้นมาดู ระบบจึงยังไม่ได้ลบรายการนี้")))
        << msgs.last().prompt.toStdString();
    EXPECT_EQ(stored(kSharedCustomerTable, kSharedColumns).size(), 2);
}

INSTANTIATE_TEST_SUITE_P(Engines, CustomerSharing, bothEngines(), engineCaseName);
