// PND54 rates typed so large that the section's tax could not be computed:
// refused as typed and left, naming the rate box, with no tax worked out
// from them; the save refuses them the same way and stores nothing; a
// mended rate saves. On both engines.

#include "Pnd54TestSupport.h"

#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>

using namespace pnd54test;

namespace {

struct Pnd54BeyondRange : windowtest::OnBothEngines<Pnd54Fixture> {
    // Types `text` into box `box` over what it holds, as the user does.
    static void type(frmPND54& w, int box, const QString& text)
    {
        w.SSTab1.setTab(box == BoxProfit70Bis || box == BoxSurcharge70Bis ? Page70Bis : Page70);
        w.txtFieldData(box).SetFocus();
        QApplication::processEvents();
        QWidget* into = QApplication::focusWidget();
        ASSERT_NE(into, nullptr);
        QTest::keyClick(into, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(into, text);
        QApplication::processEvents();
    }
    // The box typed last left by Tab, as the user leaves it.
    static void tabOut()
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
    }
    // The focus taken away from the box typed last.
    static void leave(frmPND54& w)
    {
        w.SSTab1.setTab(PageMain);
        w.txtFieldData(BoxSignerPosition1).SetFocus();
        QApplication::processEvents();
    }
    QStringList prompts() const
    {
        QStringList out;
        for (const auto& m : msgs.shown())
            out << m.prompt;
        return out;
    }
};

}  // namespace

TEST_P(Pnd54BeyondRange, ARateFarBeyondAPercentageIsRefusedWhereTypedAndWorksOutNoTax)
{
    // The amount boxes take no more than the form prints, so only a rate far
    // beyond a percentage could carry the tax out of range: the rate box
    // refuses it as it is left, and no tax is worked out from it meanwhile.
    const struct Case {
        const char* what;
        const char* rate;
        const char* refusal;
        const char* mended;
    } cases[] = {
        {"a rate far beyond 100 percent of the largest income", "10000000",
         "อัตราภาษีร้อยละ 10000000 % เกิน 100 % กรุณาใส่อัตราร้อยละตั้งแต่ 0 ถึง 100", "15"},
        {"a rate below 0", "-5", "อัตราภาษีร้อยละ -5 % ต่ำกว่า 0 % กรุณาใส่อัตราร้อยละตั้งแต่ 0 ถึง 100", "5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM PND54"));
        frmPND54& w = pnd54();
        addSection70(w);
        type(w, BoxIncome70, QStringLiteral("9,999,999,999.99"));
        msgs.clear();
        type(w, BoxRate, QString::fromUtf8(c.rate));
        EXPECT_EQ(box(w, BoxTax70), QStringLiteral("0.00")) << "no tax from a rate that is none";
        EXPECT_EQ(box(w, BoxTotal70), QStringLiteral("0.00"));
        tabOut();
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.refusal));
        EXPECT_TRUE(w.txtFieldData(BoxRate).HasFocus());
        EXPECT_EQ(box(w, BoxRate), QString::fromUtf8(c.rate));

        msgs.clear();
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u) << prompts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(msgs.last().prompt, QString::fromUtf8(c.refusal));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND54")), 0);

        msgs.clear();
        type(w, BoxRate, QString::fromUtf8(c.mended));
        tabOut();
        EXPECT_TRUE(msgs.shown().empty()) << prompts().join(QLatin1Char('|')).toStdString();
        msgs.answer(vb::vbNo);
        certtest::click(w, QStringLiteral("Save"));
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts().join(QLatin1Char('|')).toStdString();
        EXPECT_EQ(rowCount(QStringLiteral("SELECT * FROM PND54")), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pnd54BeyondRange, bothEngines(), engineCaseName);
