// The certificate measures the payee's address against the line of the
// attachment of the return chosen for it (PND3 or PND53): one the line
// cannot print whole is refused where it is typed (the box keeps it, and
// the focus) and at Save (nothing stored, the typing kept); other returns'
// certificates take it. On SQLite only: the forms measure it, whichever
// engine keeps it.

#include "CertificateTestSupport.h"
#include "RealCompany.h"
#include "TypedTextChecks.h"

#include "withholding/certificates/CertificateRows.h"

using namespace certtest;

namespace {

struct CertificatePayeeAddress : CertificateFixture {
    // A new certificate that passes every check, filed on the return that
    // `form` of the window ticks.
    frmBiNaTiJai5& adding(forms::OptionButton frmBiNaTiJai5::*form)
    {
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        frmBiNaTiJai5& w = window();
        click(w, QStringLiteral("Add"));
        fillNew(w);
        (w.*form).setValue(true);
        return w;
    }
};

}  // namespace

TEST_F(CertificatePayeeAddress, AnAddressTheChosenReturnCannotPrintIsRefusedNamingIt)
{
    const QString streetAddress =
        QStringLiteral("175/1234 ซอยสุขุมวิท 101/1 ถนนเจริญกรุง แขวงบางกระเจ้า เขตบางคอแหลม กรุงเทพมหานคร 10120");
    // The column's 200 characters, the real company's address and more: no line of a form holds it.
    const QString tooLong = (realcompany::oneLineAddress() + QLatin1Char(' ') + realcompany::oneLineAddress()).left(250);
    const struct {
        const char* what;
        forms::OptionButton frmBiNaTiJai5::*form;
        QString typed;
        const char* refusedBy;  // none: taken
    } cases[] = {
        {"PND3, the real company's address", &frmBiNaTiJai5::Option5, realcompany::oneLineAddress(), nullptr},
        // PND53's line ends at its column's rule: the building, room and floor too are more than it holds.
        {"PND53, the real company's address", &frmBiNaTiJai5::Option7, realcompany::oneLineAddress(), "ภ.ง.ด.53"},
        {"PND53, a street address", &frmBiNaTiJai5::Option7, streetAddress, nullptr},
        {"PND3, an address of 200 characters", &frmBiNaTiJai5::Option5, tooLong, "ภ.ง.ด.3"},
        {"PND53, an address of 200 characters", &frmBiNaTiJai5::Option7, tooLong, "ภ.ง.ด.53"},
        {"PND1K, which lists no address of this box", &frmBiNaTiJai5::Option1, realcompany::oneLineAddress(), nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const typedtext::Refusal refusal = typedtext::payeeAddressRefusal(c.refusedBy);
        frmBiNaTiJai5& w = adding(c.form);
        forms::TextBox& address = w.txtFieldData(certificate::PayeeAddressBox);
        ASSERT_EQ(address.Text(), QStringLiteral("ที่อยู่ ก"));
        typedtext::expectTypedAndLeft(msgs, address, w.txtFieldData(certificate::PayeeCardIdBox), c.typed, refusal);

        // Put in while another box has the focus, and saved from another tab.
        address.setText(QStringLiteral("ที่อยู่ ก"));
        typedtext::focus(w.txtFieldData(certificate::PayeeCardIdBox));
        address.setText(c.typed);
        w.SSTab1.setTab(1);
        if (!c.refusedBy)
            msgs.answer(vb::vbNo);  // no print
        click(w, QStringLiteral("Save"));
        if (c.refusedBy) {
            typedtext::expectSaveRefused(msgs, address, c.typed, refusal);
            EXPECT_EQ(w.SSTab1.Tab(), 0) << "the payee's tab is shown";
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 0);
        } else {
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(stored(QStringLiteral("PUTUKHARK_ADDRESS"), w.currentBook, w.currentNumber), c.typed);
        }
    }
}

// An address no attachment line prints, left for another tab: the refusal
// brings the payee's tab back with the focus in the box, which keeps the
// address until it is shortened to what the message says the line prints;
// Save takes that.
TEST_F(CertificatePayeeAddress, AnAddressNoLineHoldsIsKeptUntilShortened)
{
    const QString typed = typedtext::unprintableAddress();
    for (const char* form : {"ภ.ง.ด.3", "ภ.ง.ด.53"}) {
        SCOPED_TRACE(form);
        const bool pnd53 = QByteArray(form) == "ภ.ง.ด.53";
        frmBiNaTiJai5& w = adding(pnd53 ? &frmBiNaTiJai5::Option7 : &frmBiNaTiJai5::Option5);
        forms::TextBox& address = w.txtFieldData(certificate::PayeeAddressBox);
        typedtext::focus(address);
        address.setText(typed);
        w.SSTab1.setTab(1);
        QApplication::processEvents();
        ASSERT_EQ(msgs.shown().size(), 1u);
        const typedtext::Refusal refusal = typedtext::payeeAddressRefusal(form);
        const qsizetype printed = typedtext::expectRefusal(msgs.last().prompt, refusal, typed);
        ASSERT_GT(printed, 0);
        EXPECT_EQ(w.SSTab1.Tab(), 0) << "the payee's tab is shown";
        EXPECT_TRUE(address.HasFocus());
        EXPECT_EQ(address.Text(), typed);
        msgs.clear();

        click(w, QStringLiteral("Save"));
        typedtext::expectSaveRefused(msgs, address, typed, refusal);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM BIHARKNATIJAI")), 0);
        msgs.clear();

        address.setText(typed.left(printed));
        msgs.answer(vb::vbNo);  // no print
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(msgs.shown().size(), 1u) << "the print question alone";
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(stored(QStringLiteral("PUTUKHARK_ADDRESS"), w.currentBook, w.currentNumber), typed.left(printed));
    }
}
