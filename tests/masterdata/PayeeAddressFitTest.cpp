// The withholding payee window measures the payee's address against the
// line of the attachment that lists the payee, on SQLite only: the forms
// measure it, whichever engine keeps it.
#include "MasterDataTestSupport.h"
#include "RealCompany.h"
#include "TypedTextChecks.h"

#include "masterdata/windows/frmPuTukHark.h"
#include "platform/forms/Constants.h"
#include "platform/reports/Report.h"

using namespace mastertest;

namespace {

const QString kPayeeTable = QStringLiteral("PUTUKHARK");

struct PayeeAddressFit : MasterDataFixture {
    static constexpr int kAddress = 4;

    // A new payee, a juristic person or not, its address box holding "x".
    frmPuTukHark& adding(bool juristic)
    {
        frmPuTukHark& w = shownWindow<frmPuTukHark>();
        click(w, QStringLiteral("Add"));
        type(w, {{1, QStringLiteral("บริษัท ค จำกัด")},
                 {2, QStringLiteral("0105547014")},
                 {kAddress, QStringLiteral("x")}});
        w.Check1.setValue(juristic ? forms::vbChecked : forms::vbUnchecked);
        return w;
    }
};

// Whether the attachment's address line prints `address` whole.
bool attachmentPrints(const char* layout, const QString& address)
{
    const auto form = reports::Report::open(QStringLiteral(KESTROVA_SOURCE_DIR "/appdir/Report/") + QString::fromLatin1(layout));
    return form->printsWhole(QStringLiteral("pthaddr1"), address);
}

}  // namespace

// A person is listed on PND3, a juristic person on PND53: the address is
// measured against the line of the payee's own attachment, refused where it
// is typed (the box keeps it, and the focus) and at Save (nothing stored,
// the window adding with what was typed).
TEST_F(PayeeAddressFit, AnAddressTheAttachmentCannotPrintIsRefusedNamingTheForm)
{
    const QString streetAddress =
        QStringLiteral("175/1234 ซอยสุขุมวิท 101/1 ถนนเจริญกรุง แขวงบางกระเจ้า เขตบางคอแหลม กรุงเทพมหานคร 10120");
    const QString shortAddress = QStringLiteral("12 หมู่ 3 ตำบลบางพูด อำเภอปากเกร็ด จังหวัดนนทบุรี 11120");
    // The column's 200 characters, the real company's address and more: no line of a form holds it.
    const QString tooLong = (realcompany::oneLineAddress() + QLatin1Char(' ') + realcompany::oneLineAddress()).left(250);
    // What the attachments hold, drawn narrower where the line is short:
    // PND3 the real company's whole address; PND53, whose line ends at its
    // column's rule, its address from the house number on.
    EXPECT_TRUE(attachmentPrints("reportpnd3detail.rpt", realcompany::oneLineAddress()));
    EXPECT_FALSE(attachmentPrints("reportpnd53.rpt", realcompany::oneLineAddress()));
    for (const char* layout : {"reportpnd3detail.rpt", "reportpnd53.rpt"}) {
        SCOPED_TRACE(layout);
        EXPECT_TRUE(attachmentPrints(layout, streetAddress));
        EXPECT_FALSE(attachmentPrints(layout, tooLong));
    }
    const struct {
        const char* what;
        bool juristic;
        QString typed;
        const char* refusedBy;  // none: taken
    } cases[] = {
        {"a person at the real company's address", false, realcompany::oneLineAddress(), nullptr},
        {"a juristic person at the real company's address", true, realcompany::oneLineAddress(), "ภ.ง.ด.53"},
        {"a juristic person's street address", true, streetAddress, nullptr},
        {"a short address of a juristic person", true, shortAddress, nullptr},
        {"a person's address of 250 characters", false, tooLong, "ภ.ง.ด.3"},
        {"a juristic person's address of 250 characters", true, tooLong, "ภ.ง.ด.53"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        reset(kPayeeTable);
        const typedtext::Refusal refusal = typedtext::payeeAddressRefusal(c.refusedBy);
        frmPuTukHark& w = adding(c.juristic);
        forms::TextBox& address = w.txtFieldData(kAddress);
        typedtext::expectTypedAndLeft(msgs, address, w.txtFieldData(1), c.typed, refusal);

        // Put in without leaving the box, and saved.
        expectAddedWith(w, kPayeeTable, kAddress, QStringLiteral("PUTUKHARK_ADDRESS"), c.typed, refusal);
    }
}

// An address no attachment prints: the box keeps it until it is shortened
// to what the message says the line prints, which Save takes.
TEST_F(PayeeAddressFit, AnAddressNoLineHoldsIsKeptUntilShortened)
{
    for (const bool juristic : {false, true}) {
        SCOPED_TRACE(juristic ? "a juristic person" : "a person");
        reset(kPayeeTable);
        frmPuTukHark& w = adding(juristic);
        expectRefusedUntilShortened(w, kPayeeTable, kAddress, QStringLiteral("PUTUKHARK_ADDRESS"), w.txtFieldData(1),
                                    typedtext::unprintableAddress(),
                                    typedtext::payeeAddressRefusal(juristic ? "ภ.ง.ด.53" : "ภ.ง.ด.3"));
    }
}

// A payee stored with a longer address opens with it, and saves with it
// while it is left as it was.
TEST_F(PayeeAddressFit, AnAddressStoredBeforeIsKeptWhileUnchanged)
{
    reset(kPayeeTable, {QStringLiteral("'0001', 'บริษัท ค จำกัด', '0105547014', '', '%1', '1'")
                            .arg(realcompany::oneLineAddress())});
    frmPuTukHark& w = shownWindow<frmPuTukHark>();
    EXPECT_EQ(w.txtFieldData(kAddress).Text(), realcompany::oneLineAddress());
    click(w, QStringLiteral("Edit"));
    typedtext::focus(w.txtFieldData(kAddress));
    typedtext::focus(w.txtFieldData(1));
    w.txtFieldData(1).setText(QStringLiteral("บริษัท ค (ประเทศไทย) จำกัด"));
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(msgs.shown().empty());
    EXPECT_EQ(stored(kPayeeTable, QStringLiteral("PUTUKHARK_NAME, PUTUKHARK_ADDRESS")),
              QStringList{QStringLiteral("บริษัท ค (ประเทศไทย) จำกัด|") + realcompany::oneLineAddress()});
}
