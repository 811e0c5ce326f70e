// The totals follow the discount as it is typed: an emptied percent counts
// as nothing at once, the discount, the VAT and the net with it; the save
// asks about a VAT typed by hand only when the VAT box was typed into.
#include "DocumentTestSupport.h"

#include <QApplication>
#include <QTest>

using namespace doctest;

namespace {

const QString kVatQuestion =
    QStringLiteral("คุณได้ทำการแก้ไขจำนวนภาษีมูลค่าเพิ่มเอง คุณต้องการบันทึกข้อมูล หรือไม่?");

struct DiscountFollow : EngineDocumentFixture {
    DocumentEditor& quotation()
    {
        forget();
        for (const OpenedKind& kind : documentKinds(true)) {
            if (QLatin1String(kind.name) == QLatin1String("quotation")) {
                DocumentEditor& w = kind.open();
                click(w, QStringLiteral("Add"));
                fillRequiredBoxes(w);
                addLine(w, {"ค่าบริการ", "1", "งาน", "7537.46"});
                w.SSTab1.setTab(1);
                return w;
            }
        }
        throw std::logic_error("no quotation window");
    }
    static forms::TextBox& box(DocumentEditor& w, int DocumentBoxes::*which)
    {
        return w.txtFieldData(w.members().boxes().*which);
    }
    // discount amount|VAT|net total
    static QString totals(DocumentEditor& w)
    {
        return box(w, &DocumentBoxes::discountAmount).Text() + QLatin1Char('|') + box(w, &DocumentBoxes::vat).Text()
               + QLatin1Char('|') + box(w, &DocumentBoxes::netTotal).Text();
    }
    // A click into the box, then the keys.
    static void typeInto(forms::TextBox& b, const QString& keys)
    {
        QWidget* edit = forms::qtWidget(b);
        QTest::mouseClick(edit, Qt::LeftButton, Qt::NoModifier, edit->rect().center());
        QApplication::processEvents();
        QTest::keyClicks(QApplication::focusWidget(), keys);
        QApplication::processEvents();
    }
    bool askedAboutVat() const
    {
        for (const vb::MsgBoxRequest& r : msgs.shown()) {
            if (r.prompt == kVatQuestion)
                return true;
        }
        return false;
    }
};

}  // namespace

TEST_P(DiscountFollow, AnEmptiedPercentCountsAsNothingAtOnceAndNoVatQuestionFollows)
{
    DocumentEditor& w = quotation();
    forms::TextBox& percent = box(w, &DocumentBoxes::discountPercent);
    typeInto(percent, QStringLiteral("10"));
    EXPECT_EQ(totals(w), QStringLiteral("753.75|474.86|7,258.57")) << "the totals follow the percent typed";
    // Emptied, still in the box.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QApplication::processEvents();
    EXPECT_EQ(percent.Text(), QString());
    EXPECT_EQ(totals(w), QStringLiteral("0.00|527.62|8,065.08"));
    msgs.answer(vb::vbNo);  // no print
    click(w, QStringLiteral("Save"));
    EXPECT_FALSE(askedAboutVat());
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
}

TEST_P(DiscountFollow, AnAmountTypedMovesTheVatAndNetAndOnlyATypedVatIsAskedAbout)
{
    DocumentEditor& w = quotation();
    typeInto(box(w, &DocumentBoxes::discountAmount), QStringLiteral("537.46"));
    EXPECT_EQ(totals(w), QStringLiteral("537.46|490.00|7,490.00"));
    // The VAT typed by hand: the net follows it, and the save asks.
    typeInto(box(w, &DocumentBoxes::vat), QStringLiteral("500"));
    EXPECT_EQ(box(w, &DocumentBoxes::netTotal).Text(), QStringLiteral("7,500.00"));
    msgs.answer(vb::vbNo);  // the VAT question: not now
    click(w, QStringLiteral("Save"));
    EXPECT_TRUE(askedAboutVat());
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
}

INSTANTIATE_TEST_SUITE_P(Engines, DiscountFollow, bothEngines(), engineCaseName);
