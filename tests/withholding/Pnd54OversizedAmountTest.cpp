// The PND54 amounts against the form and the window's boxes: an amount
// typed that the window's box cannot show whole, or the form cannot print
// whole, is refused where it is typed (the box keeps the amount it held,
// the tax follows it) and at Save, each time naming its box; a tax or
// total Save computes too large is refused naming its box, and nothing is
// written; a stored return too large prints nothing cut; amounts of a real
// business are taken; on both engines.

#include "Pnd54TestSupport.h"

#include "PictureCheck.h"
#include "withholding/pnd54data/Pnd54AmountFit.h"
#include "withholding/pnd54data/Pnd54Amounts.h"

using namespace pnd54test;

namespace {

struct Pnd54OversizedAmount : windowtest::OnBothEngines<Pnd54Fixture> {
    int records() { return rowCount(QStringLiteral("SELECT * FROM PND54")); }

    // A new return of section 70 at 15 %, or of section 70 bis, of 1,000.00.
    void addOf(frmPND54& w, int page)
    {
        addSection70(w);
        if (page == Page70Bis) {
            w.radioField(BoxSection70Bis).setValue(true);
            w.txtFieldData(BoxPayee70Bis).setText(QStringLiteral("Pacific Holdings Ltd"));
            w.txtFieldData(BoxProfit70Bis).setText(QStringLiteral("1,000.00"));
        }
        w.SSTab1.setTab(page);
    }
};

QString pnd54Refusal(const char* box, const char* typed)
{
    return QStringLiteral("%1 \"%2\" มากเกินกว่าที่ช่องของแบบ ภ.ง.ด.54 พิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน")
        .arg(QString::fromUtf8(box), QString::fromUtf8(typed));
}

}  // namespace

TEST_P(Pnd54OversizedAmount, IsRefusedWhereTypedAndAtSaveNamingItsBox)
{
    struct Case {
        const char* what;
        int page;
        int box;
        const char* typed;
        const char* refusal;  // the box's name, or nullptr: taken
        const char* kept;     // the box's text once left
        const char* tax;      // the section's tax then
    } cases[] = {
        {"an income one digit wider than the form's cells", Page70, BoxIncome70, "10,000,000,000.00",
         "จำนวนเงินได้พึงประเมินจ่าย", "1,000.00", "150.00"},
        {"an income of fourteen digits", Page70, BoxIncome70, "99999999999999", "จำนวนเงินได้พึงประเมินจ่าย",
         "1,000.00", "150.00"},
        {"a surcharge above the largest", Page70, BoxSurcharge70, "10000000000.01", "เงินเพิ่ม (มาตรา 70)", "0.00",
         "150.00"},
        {"a profit above the largest", Page70Bis, BoxProfit70Bis, "123,456,789,012.00", "จำนวนเงินกำไรที่จำหน่าย",
         "1,000.00", "100.00"},
        {"a section 70 bis surcharge above the largest", Page70Bis, BoxSurcharge70Bis, "10,000,000,000.00",
         "เงินเพิ่ม (มาตรา 70 ทวิ)", "0.00", "100.00"},
        {"the largest income is taken", Page70, BoxIncome70, "9999999999.99", nullptr, "9,999,999,999.99",
         "1,500,000,000.00"},
        {"half a thousand million is taken", Page70Bis, BoxProfit70Bis, "500000000", nullptr, "500,000,000.00",
         "50,000,000.00"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM PND54"));
        frmPND54& w = pnd54();
        addOf(w, c.page);
        forms::TextBox& typedBox = w.txtFieldData(c.box);
        const int taxBox = c.page == Page70 ? BoxTax70 : BoxTax70Bis;
        // Another box of the same page to leave it for.
        forms::TextBox& next = w.txtFieldData(c.page == Page70 ? BoxDocument70 : BoxDocument70Bis);

        // Typed and left.
        typedBox.SetFocus();
        QApplication::processEvents();
        typedBox.setText(QString::fromUtf8(c.typed));
        next.SetFocus();
        QApplication::processEvents();
        if (c.refusal) {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, pnd54Refusal(c.refusal, c.typed));
            EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        } else {
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        }
        EXPECT_EQ(typedBox.Text(), QString::fromUtf8(c.kept));
        EXPECT_EQ(box(w, taxBox), QString::fromUtf8(c.tax)) << "the tax follows the amount kept";
        msgs.clear();

        // Put in without leaving the box, and saved from another page: Save
        // shows the amount as the boxes keep it.
        typedBox.setText(QString::fromUtf8(c.typed));
        w.SSTab1.setTab(PageMain);
        certtest::click(w, QStringLiteral("Save"));
        if (!c.refusal) {
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
            EXPECT_EQ(records(), 1);
            continue;
        }
        const QString kept = Money::tryParse(QString::fromUtf8(c.typed))->format();
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, pnd54Refusal(c.refusal, kept.toUtf8().constData()));
        EXPECT_EQ(w.SSTab1.Tab(), c.page) << "the refusal's page is shown";
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(records(), 0);
        EXPECT_EQ(typedBox.Text(), kept) << "the window stays as typed";
    }
}

// Amounts that each fit their box, whose tax and surcharge together the
// total's box cannot hold.
TEST_P(Pnd54OversizedAmount, ATotalItsBoxCannotHoldIsRefusedAtSave)
{
    struct Case {
        const char* what;
        int page;
        int amountBox;
        int surchargeBox;
        const char* total;
        const char* named;
    } cases[] = {
        {"section 70 at 15 %", Page70, BoxIncome70, BoxSurcharge70, "10,500,000,000.00",
         "รวมเป็นเงินทั้งสิ้น (มาตรา 70)"},
        {"section 70 bis at 10 %", Page70Bis, BoxProfit70Bis, BoxSurcharge70Bis, "10,000,000,000.00",
         "รวมเป็นเงินทั้งสิ้น (มาตรา 70 ทวิ)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmPND54& w = pnd54();
        addOf(w, c.page);
        w.txtFieldData(c.amountBox).setText(QStringLiteral("9,999,999,999.99"));
        w.txtFieldData(c.surchargeBox).setText(QStringLiteral("9,000,000,000.00"));
        w.SSTab1.setTab(PageMain);
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, pnd54Refusal(c.named, c.total));
        EXPECT_EQ(w.SSTab1.Tab(), c.page);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(records(), 0);
        EXPECT_EQ(box(w, c.amountBox), QStringLiteral("9,999,999,999.99"));
    }
}

// A return stored before its amounts were measured prints nothing cut.
TEST_P(Pnd54OversizedAmount, AStoredReturnTooLargeIsNotPrinted)
{
    frmPND54& w = pnd54();
    addSection70(w);
    msgs.answer(vb::vbNo);
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    run(QStringLiteral("UPDATE PND54 SET GRAND_TOTAL1 = ?"), {vb::Variant(QStringLiteral("123,456,789,012.00"))});
    forget();
    frmPND54& shown = pnd54();
    msgs.clear();
    certtest::click(shown, QStringLiteral("Print"));
    forms::FormRegistry::instance().collect();
    EXPECT_TRUE(viewers().empty());
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("พิมพ์แบบไม่ได้: ")
                                      + pnd54Refusal("รวมเป็นเงินทั้งสิ้น (มาตรา 70)", "123,456,789,012.00"));
}

// The largest amount taken shows whole in every amount box of the window.
TEST_P(Pnd54OversizedAmount, TheLargestAmountTakenShowsWholeInTheWindowsBoxes)
{
    frmPND54& w = pnd54();
    const QString largest = LargestAmount().format();
    EXPECT_EQ(largest, QStringLiteral("9,999,999,999.99"));
    certtest::click(w, QStringLiteral("Add"));
    for (int page : {Page70, Page70Bis}) {
        SCOPED_TRACE(page);
        w.radioField(page == Page70 ? BoxSection70 : BoxSection70Bis).setValue(true);
        for (int b : pnd54::AmountBoxes)
            w.txtFieldData(b).setText(largest);
        w.SSTab1.setTab(page);
        QStringList faults;
        for (const QString& fault : picturecheck::PictureFaults(w)) {
            for (int b : pnd54::AmountBoxes) {
                if (fault.contains(QStringLiteral("txtFieldData(%1)").arg(b)))
                    faults << fault;
            }
        }
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pnd54OversizedAmount, bothEngines(), engineCaseName);
