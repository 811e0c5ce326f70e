// A cheque prints its amount in figures in the box its template gives it:
// the register refuses an amount that box cannot hold where it is typed
// (the box keeps the typing and the focus), at Save for
// a template chosen afterwards, and before printing a stored cheque, each
// time naming the box and the template; a template that gives its box no
// width takes amounts up to the largest a cheque is written for, and a
// real business's amounts are taken.

#include "ChequeWindowTestSupport.h"

#include "cheques/chequedata/ChequeAmountFit.h"
#include "cheques/chequedata/ChequeEntry.h"
#include "cheques/printing/ChequePrinting.h"
#include "cheques/windows/frmCheque.h"

#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QLineEdit>
#include <QStyle>

namespace {

using chequewindows::ChequeWindowFixture;
using chequewindows::key;
using recordtest::click;

struct ChequeOversizedAmount : chequewindows::EngineChequeWindowFixture {
    void setUpOn(TestEngine engine) override
    {
        ChequeWindowFixture::setUpOn(engine);
        // The default layout's amount box, 54 mm; one of 45 mm; one without
        // a width; one of no width.
        storeTemplate(QStringLiteral("0001"), QStringLiteral("ธนาคาร ก"));
        storeTemplate(QStringLiteral("0002"), QStringLiteral("ธนาคาร ข"));
        storeTemplate(QStringLiteral("0003"), QStringLiteral("ธนาคาร ค"));
        storeTemplate(QStringLiteral("0004"), QStringLiteral("ธนาคาร ง"));
        run(QStringLiteral("UPDATE Bank SET AmtWidth = '45' WHERE BankID = '0002'"));
        run(QStringLiteral("UPDATE Bank SET AmtWidth = '' WHERE BankID = '0003'"));
        run(QStringLiteral("UPDATE Bank SET AmtWidth = '0' WHERE BankID = '0004'"));
    }

    static QString refusalOf(const QString& typed, const QString& bank)
    {
        return QStringLiteral("จำนวนเงิน \"%1\" มากเกินกว่าที่ช่องของแบบ เช็ค \"%2\" พิมพ์ได้ "
                              "กรุณาตรวจสอบจำนวนเงิน")
            .arg(typed, bank);
    }

    // Add, a payee and the template at `index` of the list.
    static void addCheque(frmCheque& w, int index)
    {
        click(w, key(RecordAction::Add));
        w.txtFieldData(frmCheque::PayeeBox).setText(QStringLiteral("บริษัท ก จำกัด"));
        w.CboField(frmCheque::TemplateBox).setListIndex(index);
    }

    static void enter(forms::TextBox& box)
    {
        box.SetFocus();
        QApplication::processEvents();
    }
};

}  // namespace

TEST_P(ChequeOversizedAmount, AnAmountItsTemplatesBoxCannotHoldIsRefusedWhereTyped)
{
    const struct {
        const char* what;
        int index;
        const char* typed;
        const char* bank;  // the template named in the refusal; none: taken
    } cases[] = {
        {"fourteen digits on the default box", 0, "99,999,999,999,999.00", "ธนาคาร ก"},
        {"a thousand million on a short box", 1, "1000000000", "ธนาคาร ข"},
        {"hundreds of millions on the default box", 0, "999,999,999.99", nullptr},
        {"a million on a short box", 1, "1,500,000.00", nullptr},
        {"fourteen digits where the box has no width", 2, "99,999,999,999,999.00", "ธนาคาร ค"},
        {"twelve digits where the box is zero wide", 3, "999,999,999,999.00", "ธนาคาร ง"},
        {"the largest amount where the box is zero wide", 3, "9,999,999,999.99", nullptr},
        {"the largest amount where the box has no width", 2, "9999999999.99", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmCheque& w = window<frmCheque>();
        addCheque(w, c.index);
        forms::TextBox& amount = w.txtFieldData(frmCheque::AmountBox);
        amount.setText(QStringLiteral("1,500.00"));
        enter(amount);
        const QString typed = QString::fromUtf8(c.typed);
        amount.setText(typed);
        enter(w.txtFieldData(frmCheque::NumberBox));
        if (!c.bank) {
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
            EXPECT_EQ(amount.Text(), typed);
            continue;
        }
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refusalOf(typed, QString::fromUtf8(c.bank)));
        EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
        // The box keeps the typing and the focus, as other refused boxes do.
        EXPECT_EQ(amount.Text(), typed);
        EXPECT_TRUE(amount.HasFocus());
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    }
}

// An amount typed for one template, the cheque then put on a template
// whose box cannot hold it: Save is refused naming the box, nothing is
// stored; a stored cheque of that kind is not printed.
TEST_P(ChequeOversizedAmount, SaveAndPrintRefuseAnAmountTheTemplatesBoxCannotHold)
{
    frmCheque& w = window<frmCheque>();
    addCheque(w, 0);
    forms::TextBox& amount = w.txtFieldData(frmCheque::AmountBox);
    enter(amount);
    amount.setText(QStringLiteral("1,000,000,000.00"));
    enter(w.txtFieldData(frmCheque::NumberBox));
    ASSERT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    w.CboField(frmCheque::TemplateBox).setListIndex(1);
    click(w, key(RecordAction::Save));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, refusalOf(QStringLiteral("1,000,000,000.00"), QStringLiteral("ธนาคาร ข")));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_TRUE(rows(QStringLiteral("SELECT ChequeID FROM Cheque")).isEmpty());
    EXPECT_EQ(amount.Text(), QStringLiteral("1,000,000,000.00"));
    click(w, key(RecordAction::Cancel));

    forget();
    storeCheque(QStringLiteral("0001"), QStringLiteral("05/01/2567"), QStringLiteral("บริษัท ก จำกัด"),
                QStringLiteral("1000000000"), QStringLiteral("0002"));
    run(QStringLiteral("UPDATE Cheque SET ChequeAmountText = ? WHERE ChequeID = '0001'"),
        {cheque::AmountWords(QStringLiteral("1000000000"), false)});
    frmCheque& stored = window<frmCheque>();
    msgs.clear();
    EXPECT_EQ(stored.PrintCheque2(), ChequePrintOutcome::Refused);
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, refusalOf(stored.txtFieldData(frmCheque::AmountBox).Text(), QStringLiteral("ธนาคาร ข")));
}

// A template whose amount box is zero wide, the amount typed and never
// left: Save refuses 999,999,999,999.00 naming the template (nothing is
// stored, the box keeps what was typed), and takes the largest amount with
// its words.
TEST_P(ChequeOversizedAmount, AZeroWideBoxTakesUpToTheLargestAmountAtSave)
{
    frmCheque& w = window<frmCheque>();
    addCheque(w, 3);
    forms::TextBox& amount = w.txtFieldData(frmCheque::AmountBox);
    amount.setText(QStringLiteral("999,999,999,999.00"));
    msgs.clear();
    click(w, key(RecordAction::Save));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, refusalOf(QStringLiteral("999,999,999,999.00"), QStringLiteral("ธนาคาร ง")));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    EXPECT_EQ(amount.Text(), QStringLiteral("999,999,999,999.00"));
    EXPECT_TRUE(rows(QStringLiteral("SELECT ChequeID FROM Cheque")).isEmpty());

    amount.setText(QStringLiteral("9,999,999,999.99"));
    msgs.clear();
    click(w, key(RecordAction::Save));
    EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    const QStringList stored = rows(QStringLiteral("SELECT ChequeAmount, ChequeAmountText, ChequeBank FROM Cheque"));
    ASSERT_EQ(stored.size(), 1);
    const QStringList columns = stored[0].split(QLatin1Char('|'));
    ASSERT_EQ(columns.size(), 3);
    EXPECT_EQ(cheque::ReadAmount(columns[0]), cheque::LargestAmount());
    EXPECT_EQ(columns[1], cheque::AmountWords(QStringLiteral("9999999999.99"), false));
    EXPECT_EQ(columns[2], QStringLiteral("0004"));
}

// Any amount the window takes shows whole in its amount box: no leading
// digit is hidden.
TEST_P(ChequeOversizedAmount, TheLargestAmountShowsWholeInTheAmountBox)
{
    frmCheque& w = window<frmCheque>();
    auto* line = qobject_cast<QLineEdit*>(forms::qtWidget(w.txtFieldData(frmCheque::AmountBox)));
    ASSERT_NE(line, nullptr);
    // The largest amount there is: one satang more is none.
    const QString largest = QStringLiteral("922,337,203,685,477.58");
    ASSERT_TRUE(cheque::ReadAmount(largest));
    ASSERT_FALSE(cheque::ReadAmount(QStringLiteral("922,337,203,685,477.59")));
    // Within the frame and the line's own margins on either side.
    const int room = line->contentsRect().width() - 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth) - 4
                     - line->textMargins().left() - line->textMargins().right();
    EXPECT_LE(line->fontMetrics().horizontalAdvance(largest), room);
}

// The widths behind the cases: a thousand million is wider than the short
// box, a million is not; hundreds of millions fit the default box.
TEST(ChequeAmountWidth, TheCasesStandClearOfTheirBoxes)
{
    ChequeTextItem amount;
    amount.Font = QStringLiteral("AngsanaUPC");
    amount.FontSize = 16;
    amount.FontType = 1;
    const auto width = [&](const char* text) { return printedAmountWidth(amount, QString::fromUtf8(text)).value(); };
    EXPECT_GT(width("1,000,000,000.00"), 45);
    EXPECT_LT(width("1,500,000.00"), 45);
    EXPECT_LT(width("999,999,999.99"), 54);
    EXPECT_GT(width("99,999,999,999,999.00"), 54);
    amount.Font.clear();
    EXPECT_FALSE(printedAmountWidth(amount, QStringLiteral("1.00")));
}

INSTANTIATE_TEST_SUITE_P(Engines, ChequeOversizedAmount, bothEngines(), engineCaseName);
