// The SPS1-10 window's records: the data controls on the program's one
// connection, a saved return's signer and period shown as stored, the
// filing-date button, the search by period and the function keys.

#include "Sps110WindowSupport.h"

#include "core/data/sysQueries.h"
#include "core/lookup/frmMonth.h"
#include "platform/vb/Date.h"

using namespace sstest;

namespace {

struct Sps110Records : Sps110Fixture {};

}  // namespace

TEST_F(Sps110Records, EveryDataControlReadsThroughTheProgramsConnection)
{
    frmSPS110& w = sps110();
    for (forms::Adodc* data : {&w.Adodc1, &w.Adodc2, &w.AdodcDetail}) {
        SCOPED_TRACE(data->Name().toStdString());
        EXPECT_EQ(data->ConnectionString(), GetConnectionString());
    }
    // The signers are every employee, insured or not.
    w.Adodc2.Refresh();
    EXPECT_EQ(w.Adodc2.Recordset().RecordCount(), 4);
}

TEST_F(Sps110Records, ASavedReturnShowsItsStoredSignerAndPeriod)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    run(QStringLiteral("UPDATE SPS110 SET PAY_POSITION = 'ผู้จัดการ (เดิม)'"));
    frmSPS110& w = sps110();
    EXPECT_EQ(w.DcboPayPerson.Text(), QStringLiteral("นาง ผู้ลงนาม"));
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxPayPosition).Text(), QStringLiteral("ผู้จัดการ (เดิม)"));
    EXPECT_EQ(w.CboMonth.Text(), QStringLiteral("มีนาคม"));
    EXPECT_EQ(w.CboYear.Text(), QStringLiteral("2567"));
    EXPECT_EQ(w.Label1.Caption(), QStringLiteral("ข้อมูลของเดือน มีนาคม ปี 2567"));
    // Browsing writes nothing into the record.
    EXPECT_FALSE(w.txtFieldData(frmSPS110::BoxMonth).DataChanged());
}

TEST_F(Sps110Records, TheFilingDateComesFromTheCalendarOnly)
{
    frmSPS110& w = sps110();
    addReturn(w);
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) {
        auto& month = static_cast<frmMonth&>(f);
        month.MonthView1.setValue(vb::Date::fromParts(2024, 3, 5));
        month.MonthView1.DblClick();
    });
    w.cmdListCompType(frmSPS110::BoxPrintDate).Click();
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxPrintDate).Text(), QStringLiteral("05/03/2567"));
    dialogs->modal(QStringLiteral("frmMonth"), [](forms::Form& f) { forms::Unload(f); });
    w.cmdListCompType(frmSPS110::BoxPrintDate).Click();
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxPrintDate).Text(), QStringLiteral("05/03/2567"));
    EXPECT_TRUE(w.txtFieldData(frmSPS110::BoxPrintDate).Locked());
}

TEST_F(Sps110Records, TheFunctionKeysTakeTheButtonsPath)
{
    frmSPS110& w = sps110();
    press(w, Qt::Key_F2);
    ASSERT_TRUE(w.PrimaryCLS->IsAddRec());
    EXPECT_EQ(gridRows(w).size(), 3);
    tick(w, QStringLiteral("E1"));
    // Save by its key: refused without a signer, as the button refuses.
    QString code;
    expectMessage(code);
    press(w, Qt::Key_F7);
    EXPECT_EQ(code, QStringLiteral("11026"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110")), QStringLiteral("0"));
    w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
    msgs.answer(vb::vbNo);
    press(w, Qt::Key_F7);
    EXPECT_EQ(prompts(msgs).back(), QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
    EXPECT_EQ(storedLines(QStringLiteral("1")).size(), 1);
}

TEST_F(Sps110Records, ASearchFindsTheReturnsOfThePeriodPicked)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
    storeReturn(QStringLiteral("2"), {QStringLiteral("E2")}, QStringLiteral("นาง ผู้ลงนาม"));
    run(QStringLiteral("UPDATE SPS110 SET SPS_MONTH = '4' WHERE ID = '2'"));
    frmSPS110& w = sps110();
    click(w, QStringLiteral("Search"));
    const QStringList before = gridRows(w);
    // A pick between the two presses rebuilds nothing.
    w.CboMonth.setListIndex(3);
    EXPECT_EQ(gridRows(w), before);
    click(w, QStringLiteral("Search"));
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    EXPECT_EQ(gridRows(w).value(0), QStringLiteral("X|3100100000002|นาง สอง|15,000.00|750.00|2|E2"));
    // A found return is open for change, its totals following the ticks.
    tick(w, QStringLiteral("E1"));
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxEmployeeTotal).Text(), QStringLiteral("833.00"));
}
