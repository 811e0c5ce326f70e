// The employee window measures the employee's address against the address
// line of the PND1K attachment, which lists every employee paid in the
// year, on SQLite only: the form measures it, whichever engine keeps it.
#include "MasterDataTestSupport.h"
#include "RealCompany.h"
#include "TypedTextChecks.h"

#include "masterdata/windows/frmEmployee.h"
#include "platform/reports/Report.h"

using namespace mastertest;

namespace {

const QString kEmployeeTable = QStringLiteral("EMPLOYEE");

struct EmployeeAddressFit : MasterDataFixture {
    static constexpr int kAddress = 2;

    // A new employee, its address box holding "x".
    frmEmployee& adding()
    {
        frmEmployee& w = shownWindow<frmEmployee>();
        click(w, QStringLiteral("Add"));
        type(w, {{1, realcompany::kPerson},
                 {kAddress, QStringLiteral("x")},
                 {3, realcompany::kPersonId},
                 {5, QStringLiteral("พนักงานบัญชี")}});
        return w;
    }
};

// Whether the attachment's address line prints `address` whole.
bool attachmentPrints(const QString& address)
{
    const auto form = reports::Report::open(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/reportpnd1kdetail.rpt"));
    return form->printsWhole(QStringLiteral("address1"), address);
}

const typedtext::Refusal kRefusal{QStringLiteral("ที่อยู่"), QStringLiteral("ภ.ง.ด.1ก"),
                                  QStringLiteral("reportpnd1kdetail.rpt"), QStringLiteral("address1")};

}  // namespace

// Refused where it is typed (the box keeps it, and the focus) and at Save
// (nothing stored, the window adding with what was typed).
TEST_F(EmployeeAddressFit, AnAddressTheAttachmentCannotPrintIsRefusedNamingTheForm)
{
    const QString shortAddress = QStringLiteral("12 หมู่ 3 ตำบลบางพูด อำเภอปากเกร็ด จังหวัดนนทบุรี 11120");
    // The column's 200 characters, the real company's address and more: no line of a form holds it.
    const QString tooLong = (realcompany::oneLineAddress() + QLatin1Char(' ') + realcompany::oneLineAddress()).left(250);
    // The column is narrower than a return's address line: a Bangkok
    // address of 125 characters fits it drawn narrower.
    EXPECT_TRUE(attachmentPrints(realcompany::homeAddress()));
    EXPECT_TRUE(attachmentPrints(realcompany::streetAddress()));
    EXPECT_FALSE(attachmentPrints(tooLong));
    const struct {
        const char* what;
        QString typed;
        bool refused;
    } cases[] = {
        {"an address of 125 characters", realcompany::homeAddress(), false},
        {"its address from the house number on", realcompany::streetAddress(), false},
        {"a short address", shortAddress, false},
        {"an address of 200 characters", tooLong, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset(kEmployeeTable);
        const typedtext::Refusal refusal = c.refused ? kRefusal : typedtext::Refusal{};
        frmEmployee& w = adding();
        forms::TextBox& address = w.txtFieldData(kAddress);
        typedtext::expectTypedAndLeft(msgs, address, w.txtFieldData(1), c.typed, refusal);

        // Put in without leaving the box, and saved.
        expectAddedWith(w, kEmployeeTable, kAddress, QStringLiteral("ADDRESS"), c.typed, refusal);
    }
}

// An address the attachment cannot print: the box keeps it until it is
// shortened to what the message says the column prints, which Save takes.
TEST_F(EmployeeAddressFit, AnAddressNoLineHoldsIsKeptUntilShortened)
{
    reset(kEmployeeTable);
    frmEmployee& w = adding();
    expectRefusedUntilShortened(w, kEmployeeTable, kAddress, QStringLiteral("ADDRESS"), w.txtFieldData(1),
                                typedtext::unprintableAddress(), kRefusal);
}

// Edit: a refused address typed over a stored one stays for the user to
// shorten, and Cancel gives the stored one back; an employee stored with a
// longer address saves with it while it is left as it was.
TEST_F(EmployeeAddressFit, AnAddressStoredBeforeIsKeptWhileUnchanged)
{
    for (const QString& kept : {realcompany::oneLineAddress(), realcompany::roadAddress()}) {
        SCOPED_TRACE(kept.toStdString());
        reset(kEmployeeTable, {QStringLiteral("'0001', 'นายสมชาย ใจดี', '%1', '3100500123456', '', 'พนักงานบัญชี', "
                                              "18500, '', '1', 350")
                                   .arg(kept)});
        frmEmployee& w = shownWindow<frmEmployee>();
        forms::TextBox& address = w.txtFieldData(kAddress);
        EXPECT_EQ(address.Text(), kept);
        click(w, QStringLiteral("Edit"));
        const QString refused = realcompany::oneLineAddress() + QStringLiteral(" ประเทศไทย");
        typedtext::expectTypedAndLeft(msgs, address, w.txtFieldData(1), refused, kRefusal);
        // The toolbar acts while the box holds the refused text.
        click(w, QStringLiteral("Cancel"));
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(address.Text(), kept);
        click(w, QStringLiteral("Edit"));
        w.txtFieldData(5).setText(QStringLiteral("ผู้จัดการ"));
        click(w, QStringLiteral("Save"));
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(stored(kEmployeeTable, QStringLiteral("ADDRESS, EMP_POSITION")),
                  QStringList{kept + QStringLiteral("|ผู้จัดการ")});
    }
}

// F7 with the cursor in the refused address box tells the refusal once, as
// the toolbar's Save does.
TEST_F(EmployeeAddressFit, SaveByItsKeyInTheRefusedBoxTellsTheRefusalOnce)
{
    const QString tooLong = (realcompany::oneLineAddress() + QLatin1Char(' ') + realcompany::oneLineAddress()).left(250);
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "F7" : "the toolbar's Save");
        reset(kEmployeeTable);
        frmEmployee& w = adding();
        forms::TextBox& address = w.txtFieldData(kAddress);
        address.SetFocus();
        address.setText(tooLong);
        msgs.clear();
        if (byKey)
            press(w, Qt::Key_F7);
        else
            click(w, QStringLiteral("Save"));
        EXPECT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(address.Text(), tooLong);
        EXPECT_EQ(rowCount(kEmployeeTable), 0);
        click(w, QStringLiteral("Cancel"));
    }
}
