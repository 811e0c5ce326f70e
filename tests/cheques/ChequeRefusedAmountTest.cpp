// An amount the cheque's template cannot print, typed into an empty amount
// box: refused once as the box is left or at Save, and the words follow
// what the amount box keeps.

#include "ChequeWindowTestSupport.h"

#include "cheques/windows/frmCheque.h"

#include <QApplication>
#include <QTest>

namespace {

using chequewindows::key;
using recordtest::click;

struct ChequeRefusedAmount : chequewindows::ChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        ChequeWindowFixture::setUpOn(engine);
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
    }
    static void keyIn(int qtKey)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtKey));
        QApplication::processEvents();
    }
};

const QString kTooLarge = QStringLiteral("99999999999999");

}  // namespace

TEST_F(ChequeRefusedAmount, TheWordsFollowTheAmountBoxAfterARefusalAndItIsToldOnce)
{
    const QString refusal = QStringLiteral("จำนวนเงิน \"%1\" มากเกินกว่าที่ช่องของแบบ เช็ค \"ธนาคาร ก\" พิมพ์ได้ "
                                           "กรุณาตรวจสอบจำนวนเงิน")
                                .arg(kTooLarge);
    for (const bool bySave : {false, true}) {
        SCOPED_TRACE(bySave ? "F7 in the box" : "the box left with Tab");
        forget();
        frmCheque& w = window<frmCheque>();
        click(w, key(RecordAction::Add));
        w.txtFieldData(frmCheque::PayeeBox).setText(QStringLiteral("บริษัท ก จำกัด"));
        forms::TextBox& amount = w.txtFieldData(frmCheque::AmountBox);
        amount.SetFocus();
        QApplication::processEvents();
        ASSERT_EQ(amount.Text(), QString());
        QTest::keyClicks(QApplication::focusWidget(), kTooLarge);
        msgs.clear();
        keyIn(bySave ? Qt::Key_F7 : Qt::Key_Tab);
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refusal);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_TRUE(rows(QStringLiteral("SELECT ChequeID FROM Cheque")).isEmpty());
        if (bySave) {
            // Refused at Save: the box keeps what was typed until it is left.
            EXPECT_EQ(amount.Text(), kTooLarge);
            msgs.clear();
            keyIn(Qt::Key_Tab);
            ASSERT_EQ(msgs.shown().size(), 1u);
        }
        // The box takes back what it held, nothing, and so do the words.
        EXPECT_EQ(amount.Text(), QString());
        EXPECT_EQ(w.txtFieldData(frmCheque::WordsBox).Text(), QString());
    }
}
