// The one-step screens as a user types into them: the header's boxes
// select their text on focus, hold at most what their columns store, and a
// sale typed is not thrown away by closing without a question.
#include "DocumentTestSupport.h"

#include "documents/onestep/frmGoodsForm.h"
#include "documents/onestep/frmServiceForm.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/forms/QtBridge.h"

#include <QPlainTextEdit>
#include <QTest>

using namespace doctest;

namespace {

// The exact prompt expected from both ways of closing. It asks whether to close without saving, so
// Yes discards the sale and No keeps the window.
const QString kCloseQuestion = QStringLiteral("ข้อมูลที่แก้ไขยังไม่ได้บันทึก ต้องการปิดหน้าต่างนี้โดยไม่บันทึกหรือไม่");

// The box list is built on the base form, OneStepSalesForm, so the focus test and the size test
// walk the same boxes and cannot drift apart.
struct OneStepEntry : EngineDocumentFixture {
    // The ten header boxes and the Invoice column each one is written into.
    static std::vector<std::pair<forms::TextBox*, const char*>> headerBoxes(OneStepSalesForm& w)
    {
        // The pointers lead into w and hold only while that form lives. The contact box has a null
        // column: the focus test still covers it, while the size test must skip it.
        return {{&w.txtName, "InvoiceName"},       {&w.txtAddress, "InvoiceAddress"},
                {&w.txtPhone, "InvoicePhone"},     {&w.txtFAX, "InvoiceFAX"},
                {&w.TxtCustTaxID, "InvoiceCustTaxID"}, {&w.TxtCustBranch, "InvoiceCustBranch"},
                {&w.txtPONO, "InvoicePONO"},       {&w.txtPaymentTerm, "InvoicePaymentTerm"},
                {&w.txtContactName, nullptr},      {&w.txtComment, "InvoiceComment"}};
    }
    // The widget a click lands on: a multi-line box's viewport.
    static QWidget* clickTarget(forms::TextBox& box)
    {
        // A QPlainTextEdit receives mouse events through its viewport, so a click sent to the
        // outer widget would not reach the text. Single-line boxes take the click themselves.
        QWidget* widget = forms::qtWidget(box);
        if (auto* plain = qobject_cast<QPlainTextEdit*>(widget))
            return plain->viewport();
        return widget;
    }
    static int declaredSize(const char* column)
    {
        // WHERE 1 = 0 returns no rows but still describes the field, so this works on an empty
        // table and reads the width from the schema of the engine under test. The column is
        // spliced in because an identifier cannot be a bound parameter.
        ado::Recordset rs;
        rs.Open(QStringLiteral("SELECT %1 FROM Invoice WHERE 1 = 0").arg(QString::fromLatin1(column)),
                *gConnection, ado::adOpenStatic, ado::adLockReadOnly, ado::adCmdText);
        return rs.fieldInfo(0).definedSize;
    }
};

void closeByFrame(forms::Form& w)
{
    // window() climbs to the top-level window, so the close goes through its close event and not
    // through the form's own button.
    forms::qtWidget(w)->window()->close();
}

}  // namespace

TEST_P(OneStepEntry, TheHeaderBoxesSelectTheirTextOnFocusByClickAsByKey)
{
    frmGoodsForm& w = shownWindow<frmGoodsForm>();
    w.SSTab1.setTab(0);
    for (const auto& [box, column] : headerBoxes(w)) {
        SCOPED_TRACE(box->Name().toStdString());
        // The text must not be empty, or a full selection and none would both measure 0. Its
        // length is read back from the box.
        box->setText(QStringLiteral("ข้อความเดิม"));
        const int length = int(box->Text().size());
        // Into it from another box by a click.
        w.cmdListCompType.SetFocus();
        QApplication::processEvents();
        QWidget* target = clickTarget(*box);
        // The point is 5 pixels from the top, on the first line even in a multi-line box. The
        // selection made on focus has to survive this same click.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(target->width() / 2, 5));
        QApplication::processEvents();
        // Without focus the selection checks below would mean nothing, so the test stops here.
        ASSERT_TRUE(box->HasFocus());
        EXPECT_EQ(box->SelStart(), 0);
        EXPECT_EQ(box->SelLength(), length);
        // A second click inside the box places the caret.
        QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, QPoint(2, 5));
        // The box already has focus, so nothing may be selected again; otherwise a user could
        // never place the caret by mouse.
        EXPECT_EQ(box->SelLength(), 0);
        // And by the keyboard.
        w.cmdListCompType.SetFocus();
        box->SetFocus();
        QApplication::processEvents();
        // The click before left a selection of 0, so the full length can only come from regaining
        // focus.
        EXPECT_EQ(box->SelLength(), length);
    }
}

TEST_P(OneStepEntry, EachHeaderBoxTakesAtMostWhatItsColumnStores)
{
    frmGoodsForm& w = shownWindow<frmGoodsForm>();
    for (const auto& [box, column] : headerBoxes(w)) {
        if (!column)
            continue;  // the contact is not stored with the sale
        SCOPED_TRACE(column);
        const int width = declaredSize(column);
        // A width of 0 would mean that no limit was read from the schema, and the comparison below
        // would prove nothing.
        ASSERT_GT(width, 0);
        box->setText(QString());
        box->SetFocus();
        // Three keys more than fit are typed: for a width of 50, 53 keys go in and 50 characters
        // must remain. The box is emptied first so that only typed digits count.
        QTest::keyClicks(forms::qtWidget(*box), QString(width + 3, QLatin1Char('7')));
        EXPECT_EQ(box->Text().size(), width);
    }
}

TEST_P(OneStepEntry, ClosingASaleTypedAsksFirstAndNoKeepsTheScreen)
{
    struct Case {
        const char* what;
        std::function<void(OneStepSalesForm&)> type;  // nullptr: nothing typed
        bool byFrame;
        vb::MsgBoxResult answer;
        bool stillOpen;
    };
    const Case cases[] = {
        {"a buyer, the button, No", [](OneStepSalesForm& w) { w.txtName.setText(QStringLiteral("ผู้ซื้อ")); },
         false, vb::vbNo, true},
        {"a buyer, the frame, No", [](OneStepSalesForm& w) { w.txtName.setText(QStringLiteral("ผู้ซื้อ")); }, true,
         vb::vbNo, true},
        {"a line, the button, Yes",
         [](OneStepSalesForm& w) {
             w.txtFieldListName.setText(QStringLiteral("ก"));
             w.txtFieldAmount.setText(QStringLiteral("1"));
             w.txtFieldUOM.setText(QStringLiteral("ชิ้น"));
             w.txtFieldUnit.setText(QStringLiteral("10"));
             w.Command6.Click();
         },
         false, vb::vbYes, false},
        {"a buyer's tax id, the frame, Yes",
         [](OneStepSalesForm& w) { w.TxtCustTaxID.setText(QStringLiteral("0105559876543")); }, true, vb::vbYes,
         false},
        {"nothing typed, the button", nullptr, false, vb::vbNo, false},
        {"nothing typed, the frame", nullptr, true, vb::vbNo, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case expects exactly one message or none, so nothing may carry over from the case
        // before.
        forget();
        frmGoodsForm& w = shownWindow<frmGoodsForm>();
        // A second form stays open beside the first, to show that closing one leaves the other
        // loaded.
        frmServiceForm& other = shownWindow<frmServiceForm>();
        if (c.type)
            c.type(w);
        const int lines = w.CountItems();
        // The answer must be set before closing, since the question comes up inside the close
        // call. In the untyped cases it is No, so a question asked there by mistake would also
        // keep the window open and fail the IsLoaded check.
        msgs.answer(c.answer);
        if (c.byFrame)
            closeByFrame(w);
        else
            w.Command3.Click();
        if (c.type) {
            // Exactly one question: a button that closes the window must not make the user answer
            // twice.
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, kCloseQuestion);
            // The second button, No, is the default, so pressing Enter by habit keeps the sale.
            EXPECT_EQ(msgs.last().style, vb::vbYesNo + vb::vbCritical + vb::vbDefaultButton2);
        } else {
            EXPECT_TRUE(msgs.shown().empty());
        }
        EXPECT_EQ(w.IsLoaded(), c.stillOpen);
        EXPECT_TRUE(other.IsLoaded());
        if (c.stillOpen) {
            // Both cases answered No type this same buyer, so one literal serves them.
            EXPECT_EQ(w.txtName.Text(), QStringLiteral("ผู้ซื้อ"));
            EXPECT_EQ(w.CountItems(), lines);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, OneStepEntry, bothEngines(), engineCaseName);
