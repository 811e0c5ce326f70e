// A figure typed into the certificate and PND54 as a user types it: a click
// into the box showing a figure (at its start, in its middle, at its end),
// then the keys. What is typed replaces the figure; the tax worked out and
// stored is the one of the figures typed; a rate above 100 is refused where
// it is typed and no tax is shown from it; a text that is a figure only in
// part ("1.2.3", "12,3,4") shows no tax, not that of the figure it begins with, and
// is refused at Save in its own box.

#include "CertificateTestSupport.h"
#include "Pnd54TestSupport.h"

#include "core/messagewindow/ErrorMessageDialog.h"
#include "platform/forms/BoxNote.h"
#include "platform/forms/BringIntoView.h"
#include "platform/forms/QtBridge.h"
#include "withholding/certificates/CertificateRows.h"
#include "withholding/certificates/CertificateSaveRules.h"

#include <QApplication>
#include <QClipboard>
#include <QTest>

namespace {

enum class Where { Start, Middle, End };

// A click into `box` where `where` says, then `keys` typed where the focus
// is, as the keyboard types them.
void clickAndType(forms::TextBox& box, Where where, const QString& keys)
{
    forms::ShowTabsHolding(box);
    QApplication::processEvents();
    QWidget* edit = forms::qtWidget(box);
    const QRect r = edit->rect();
    const QPoint at = where == Where::Start ? QPoint(2, r.center().y())
                      : where == Where::End ? QPoint(r.width() - 3, r.center().y())
                                            : r.center();
    QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, at);
    QApplication::processEvents();
    QTest::keyClicks(QApplication::focusWidget(), keys);
    QApplication::processEvents();
}

struct CertificateTypedFigure : certtest::CertificateFixture {};

}  // namespace

TEST_F(CertificateTypedFigure, AnAmountClickedAndTypedOverIsStoredWithItsOwnTax)
{
    const struct Case {
        const char* what;
        Where where;
        const char* typed;
        const char* amount;  // stored
        const char* tax;     // stored
    } cases[] = {
        {"clicked at its start", Where::Start, "15000", "15000", "450"},
        {"clicked in its middle", Where::Middle, "15000", "15000", "450"},
        {"clicked at its end", Where::End, "2000", "2000", "60"},
    };
    const IncomeRow& row = certificate::Row(1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
        frmBiNaTiJai5& w = window();
        ASSERT_EQ(w.txtFieldData(row.amountBox).Text(), QStringLiteral("1,000.00"));
        certtest::click(w, QStringLiteral("Edit"));
        w.SSTab1.setTab(0);
        QApplication::processEvents();
        clickAndType(w.txtFieldData(row.amountBox), c.where, QString::fromLatin1(c.typed));
        EXPECT_EQ(w.txtFieldData(row.amountBox).Text(), QString::fromLatin1(c.typed));
        // The rate typed over as well: 3 stays 3.
        clickAndType(w.txtFieldData(row.rateBox), c.where, QStringLiteral("3"));
        EXPECT_EQ(w.txtFieldData(row.rateBox).Text(), QStringLiteral("3"));
        msgs.answer(vb::vbNo);  // no print
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(stored(QStringLiteral("TYPE1_AMOUNT"), QStringLiteral("1"), QStringLiteral("001")),
                  QString::fromLatin1(c.amount));
        EXPECT_EQ(stored(QStringLiteral("TYPE1_RATE"), QStringLiteral("1"), QStringLiteral("001")), QStringLiteral("3"));
        EXPECT_EQ(stored(QStringLiteral("TYPE1_HARKWI"), QStringLiteral("1"), QStringLiteral("001")),
                  QString::fromLatin1(c.tax));
    }
}

TEST_F(CertificateTypedFigure, ARateAbove100IsRefusedWhereTypedAndWorksOutNoTax)
{
    const IncomeRow& row = certificate::Row(1);
    storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
    frmBiNaTiJai5& w = window();
    certtest::click(w, QStringLiteral("Edit"));
    clickAndType(w.txtFieldData(row.rateBox), Where::Middle, QStringLiteral("150"));
    EXPECT_EQ(w.txtHarkWi(1).Text(), QString()) << "no tax from a rate of 150 %";
    // Left for the amount: refused, the focus back in the rate, the typing kept.
    clickAndType(w.txtFieldData(row.amountBox), Where::Middle, QString());
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt,
              QStringLiteral("อัตราภาษีของรายการ \"1. เงินเดือน ค่าจ้าง เบี้ยเลี้ยง โบนัส ฯลฯ ตามมาตรา 40(1)\" "
                             "ต้องอยู่ระหว่าง 0 ถึง 100: \"150\""));
    EXPECT_TRUE(w.txtFieldData(row.rateBox).HasFocus());
    EXPECT_EQ(w.txtFieldData(row.rateBox).Text(), QStringLiteral("150"));
    msgs.clear();
    // Put right: the tax follows the rate typed.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("5"));
    EXPECT_EQ(w.txtHarkWi(1).Text(), QStringLiteral("50.00"));
}

TEST_F(CertificateTypedFigure, AnAmountTypedOnlyInPartShowsNoTaxAndIsRefusedInItsBox)
{
    enum class How { Typed, Pasted };
    const struct Case {
        const char* what;
        How how;
        const char* text;
    } cases[] = {
        {"a second point", How::Typed, "1.2.3"},
        {"a second point pasted", How::Pasted, "1.2.3"},
        {"separators out of place", How::Typed, "12,3,4"},
    };
    const IncomeRow& row = certificate::Row(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
        const QString storedAmount = stored(QStringLiteral("TYPE2_AMOUNT"), QStringLiteral("1"), QStringLiteral("001"));
        frmBiNaTiJai5& w = window();
        certtest::click(w, QStringLiteral("Edit"));
        forms::TextBox& amount = w.txtFieldData(row.amountBox);
        const QString text = QString::fromLatin1(c.text);
        if (c.how == How::Typed) {
            clickAndType(amount, Where::Middle, text);
        } else {
            QGuiApplication::clipboard()->setText(text);
            clickAndType(amount, Where::Middle, QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
        }
        ASSERT_EQ(amount.Text(), text);
        EXPECT_EQ(w.txtHarkWi(2).Text(), QString()) << "no tax from the figure the text begins with";
        // Left for the next row: the totals count the first row alone.
        clickAndType(w.txtFieldData(certificate::Row(3).amountBox), Where::End, QString());
        EXPECT_EQ(w.txtLevelData(frmBiNaTiJai5::AmountTotalBox).Text(), QStringLiteral("1,000.00"));
        EXPECT_EQ(w.txtLevelData(frmBiNaTiJai5::TaxTotalBox).Text(), QStringLiteral("30.00"));
        // Save refuses it in Thai, naming the box, the focus back in it with
        // its text selected.
        QString code;
        QString description;
        dialogs->modal(QStringLiteral("frmErrorMsg"), [&](forms::Form& f) {
            code = static_cast<frmErrorMsg&>(f).txtFielddata(0).Text();
            description = static_cast<frmErrorMsg&>(f).txtFielddata(1).Text();
        });
        certtest::click(w, QStringLiteral("Save"));
        QApplication::processEvents();
        EXPECT_EQ(code, QStringLiteral("11019"));
        EXPECT_EQ(description, QStringLiteral("จำนวนเงินที่จ่ายไม่ใช่ตัวเลข (") + certificate::PaidAmountName(2)
                                   + QLatin1Char(')'));
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Editing);
        EXPECT_EQ(w.SSTab1.Tab(), certificate::TabOfRow(2));
        EXPECT_TRUE(amount.HasFocus());
        EXPECT_EQ(amount.SelStart(), 0);
        EXPECT_EQ(amount.SelLength(), int(text.size()));
        EXPECT_EQ(amount.Text(), text);
        EXPECT_EQ(stored(QStringLiteral("TYPE2_AMOUNT"), QStringLiteral("1"), QStringLiteral("001")), storedAmount);
        // A figure typed over it: the tax comes back.
        QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1,200.50"));
        EXPECT_EQ(amount.Text(), QStringLiteral("1,200.50"));
        EXPECT_EQ(w.txtHarkWi(2).Text(), QStringLiteral("36.02"));
    }
}

// Letters typed or pasted into a row's amount are not taken where they are
// typed: the box keeps the figure, a note says why, and the tax is that of
// the figure the box holds.
TEST_F(CertificateTypedFigure, LettersInAnAmountAreRefusedWhereTyped)
{
    enum class How { Typed, Pasted };
    const IncomeRow& row = certificate::Row(2);
    for (const How how : {How::Typed, How::Pasted}) {
        SCOPED_TRACE(how == How::Typed ? "typed" : "pasted");
        forget();
        run(QStringLiteral("DELETE FROM BIHARKNATIJAI"));
        storeCertificate(QStringLiteral("1"), QStringLiteral("001"), QStringLiteral("1,000.00"), QStringLiteral("30.00"));
        frmBiNaTiJai5& w = window();
        certtest::click(w, QStringLiteral("Edit"));
        forms::TextBox& amount = w.txtFieldData(row.amountBox);
        forms::boxnote::hide();
        if (how == How::Typed) {
            clickAndType(amount, Where::Middle, QStringLiteral("12abc"));
        } else {
            QGuiApplication::clipboard()->setText(QStringLiteral("12abc"));
            clickAndType(amount, Where::Middle, QString());
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
            QApplication::processEvents();
        }
        EXPECT_EQ(amount.Text(), QStringLiteral("12"));
        EXPECT_FALSE(forms::boxnote::shown().isEmpty()) << "the letters refused with a note at the box";
        EXPECT_EQ(w.txtHarkWi(2).Text(), QStringLiteral("0.36")) << "the tax of the 12 the box holds";
    }
}

namespace {

struct Pnd54TypedFigure : pnd54test::Pnd54Fixture {
    // A section 70 payment of no income yet, at 10 %.
    frmPND54& addedAt10Percent()
    {
        frmPND54& w = pnd54();
        addSection70(w, QStringLiteral("0.00"));
        w.txtFieldData(pnd54::BoxRate).setText(QStringLiteral("10"));
        return w;
    }
};

}  // namespace

TEST_F(Pnd54TypedFigure, AnIncomeAndARateTypedOverShowAndStoreTheirTax)
{
    using namespace pnd54;
    frmPND54& w = addedAt10Percent();
    clickAndType(w.txtFieldData(BoxIncome70), Where::End, QStringLiteral("150"));
    EXPECT_EQ(w.txtFieldData(BoxIncome70).Text(), QStringLiteral("150"));
    clickAndType(w.txtFieldData(BoxRate), Where::Middle, QStringLiteral("15"));
    EXPECT_EQ(w.txtFieldData(BoxRate).Text(), QStringLiteral("15"));
    EXPECT_EQ(w.txtFieldData(BoxTax70).Text(), QStringLiteral("22.50"));
    clickAndType(w.txtFieldData(BoxSurcharge70), Where::Start, QStringLiteral("150"));
    EXPECT_EQ(w.txtFieldData(BoxSurcharge70).Text(), QStringLiteral("150"));
    certtest::click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    const QString id = box(w, BoxId);
    EXPECT_EQ(stored(QStringLiteral("INCOME_TOTAL1"), id), QStringLiteral("150.00"));
    EXPECT_EQ(stored(QStringLiteral("RATE1"), id), QStringLiteral("15"));
    EXPECT_EQ(stored(QStringLiteral("TAX_TOTAL1"), id), QStringLiteral("22.50"));
    EXPECT_EQ(stored(QStringLiteral("MONEY_OTHER1"), id), QStringLiteral("150.00"));
}

TEST_F(Pnd54TypedFigure, ARateAbove100ShowsNoTaxFromItAndIsRefusedWhenLeft)
{
    using namespace pnd54;
    frmPND54& w = pnd54();
    addSection70(w, QStringLiteral("1,000,000.00"));
    w.txtFieldData(BoxRate).setText(QStringLiteral("15"));
    ASSERT_EQ(w.txtFieldData(BoxTax70).Text(), QStringLiteral("150,000.00"));
    clickAndType(w.txtFieldData(BoxRate), Where::End, QStringLiteral("1515"));
    EXPECT_EQ(w.txtFieldData(BoxTax70).Text(), QStringLiteral("0.00")) << "no tax from a rate of 1515 %";
    clickAndType(w.txtFieldData(BoxIncome70), Where::Middle, QString());
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("1515 % เกิน 100 %"))) << msgs.last().prompt.toStdString();
    EXPECT_TRUE(w.txtFieldData(BoxRate).HasFocus());
}

TEST_F(Pnd54TypedFigure, AnAmountTypedOnlyInPartShowsNoTaxOrTotal)
{
    using namespace pnd54;
    frmPND54& w = addedAt10Percent();
    clickAndType(w.txtFieldData(BoxIncome70), Where::End, QStringLiteral("12.3.4"));
    ASSERT_EQ(w.txtFieldData(BoxIncome70).Text(), QStringLiteral("12.3.4"));
    EXPECT_EQ(w.txtFieldData(BoxTax70).Text(), QString()) << "no tax from the 12.3 it begins with";
    EXPECT_EQ(w.txtFieldData(BoxTotal70).Text(), QString());
    // A figure again: the tax and total come back; a surcharge typed only in
    // part leaves no total.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("1,500"));
    EXPECT_EQ(w.txtFieldData(BoxTax70).Text(), QStringLiteral("150.00"));
    clickAndType(w.txtFieldData(BoxSurcharge70), Where::End, QStringLiteral("5.5."));
    EXPECT_EQ(w.txtFieldData(BoxTotal70).Text(), QString()) << "no total from the 5.5 it begins with";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    EXPECT_EQ(w.txtFieldData(BoxTotal70).Text(), QStringLiteral("155.50"));
}
