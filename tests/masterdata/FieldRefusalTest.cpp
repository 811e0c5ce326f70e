// A value its column cannot take (a text longer than the column, an amount
// beyond its range) is refused in Thai with the label beside the box, the
// column's name after it for the administrator; the typing stays and
// nothing is stored.
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmCustomer.h"
#include "masterdata/windows/frmEmployee.h"

#include <functional>

using namespace mastertest;

namespace {

struct FieldRefusal : EngineMasterDataFixture {};

struct RefusalCase {
    const char* what;
    QString table;
    std::function<DataEntryForm&()> open;
    Typed typed;
    QString refusal;
};

}  // namespace

TEST_P(FieldRefusal, AValueItsColumnCannotTakeIsRefusedNamingTheBox)
{
    const auto customer = [this]() -> DataEntryForm& { return window<frmCustomer>(); };
    const auto employee = [this]() -> DataEntryForm& { return window<frmEmployee>(); };
    const Typed customerValid = {{0, QStringLiteral("0020")}, {1, QStringLiteral("ร้าน ง")}, {2, QStringLiteral("ลำปาง")}};
    const Typed employeeValid = {{1, QStringLiteral("นายสมชาย ใจดี")}, {2, QStringLiteral("กรุงเทพฯ")},
                                 {3, QStringLiteral("3100500123456")}, {5, QStringLiteral("พนักงานบัญชี")},
                                 {6, QStringLiteral("18500")}, {9, QStringLiteral("350")}};
    const std::vector<RefusalCase> cases = {
        // The customer's telephone box is laid out beside a label of
        // another index.
        {"a customer's telephone longer than its column", QStringLiteral("CUSTOMER"), customer,
         {{3, QString(51, QLatin1Char('1'))}},
         QStringLiteral("เบอร์ติดต่อ ยาว 51 ตัวอักษร ซึ่งเกินกว่าที่เก็บได้ 50 ตัวอักษร กรุณาแก้ไขให้สั้นลง")},
        {"an employee's name longer than its column", QStringLiteral("EMPLOYEE"), employee,
         {{1, QString(51, QChar(0x0E01))}},
         QStringLiteral("ชื่อพนักงาน ยาว 51 ตัวอักษร ซึ่งเกินกว่าที่เก็บได้ 50 ตัวอักษร กรุณาแก้ไขให้สั้นลง")},
        {"a salary beyond the range of its column", QStringLiteral("EMPLOYEE"), employee,
         {{6, QStringLiteral("99999999999999999")}},
         QStringLiteral("เงินเดือน \"99999999999999999\" มีค่าเกินกว่าที่เก็บได้ กรุณาตรวจสอบจำนวนอีกครั้ง")},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(c.what);
        reset(c.table);
        DataEntryForm& w = c.open();
        click(w, QStringLiteral("Add"));
        type(w, c.table == QStringLiteral("CUSTOMER") ? customerValid : employeeValid);
        type(w, c.typed);
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        // The box is named by its label, the column by nothing.
        EXPECT_EQ(msgs.last().prompt.compare(c.refusal, Qt::CaseInsensitive), 0) << msgs.last().prompt.toStdString();
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        for (const auto& [box, text] : c.typed)
            EXPECT_EQ(w.txtFieldData(box).Text(), text) << "box " << box;
        EXPECT_EQ(rowCount(c.table), 0);
        msgs.clear();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, FieldRefusal, bothEngines(), engineCaseName);
