// Negative amounts on the returns whose lines are typed into a grid (PND1,
// PND1K, PND2, PND2K), on both engines. The forms print rates, incomes,
// taxes and surcharges with no room for a sign: a negative typed into a
// cell is refused with a message naming the column and the cell keeps its
// amount, "-0.50" included; a negative surcharge, or a line brought in with
// a negative amount, refuses the save with a message naming the box or the
// line, and nothing is stored.

#include "LineEntryWindowsTestSupport.h"

#include "platform/forms/FlexGrid.h"
#include "platform/forms/TextBox.h"
#include "platform/vb/Convert.h"
#include "withholding/pnd1data/Pnd1Lines.h"
#include "withholding/pnd1k/frmPND1K.h"
#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

#include <functional>

namespace {

QString negativeMessage(const QString& name, const QString& typed)
{
    return QStringLiteral("%1 \"%2\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป").arg(name, typed);
}

struct LineEntryNegativeAmount : windowtest::OnBothEngines<pnd1test::LineEntryWindowsFixture> {};

}  // namespace

TEST_P(LineEntryNegativeAmount, ACellRefusesANegativeAmountAndKeepsItsOwn)
{
    const struct {
        const char* typed;
        bool refused;
    } cases[] = {
        {"-1000", true},
        {"-1,000.00", true},
        {"-0.50", true},  // between -1 and 0: no whole baht to carry the sign
        {" -0.01 ", true},
        {"-0.00", false},  // no less than zero
        {"0", false},
        {"250.5", false},  // every column takes it, the PND2 form's narrow rate column too
    };
    for (const auto& [name, open] : windows()) {
        forget();
        LineEntryReturnEditor& w = open();
        addReturnOf(w);
        ASSERT_FALSE(w.lines().table().isBlank(0)) << name;
        for (const auto& [column, editor] : w.members().cellEditors) {
            const LineColumn& declared = w.lines().table().columns().at(size_t(column));
            if (declared.editor != LineEditorKind::Amount)
                continue;
            for (const auto& c : cases) {
                SCOPED_TRACE(QStringLiteral("%1, %2, \"%3\"").arg(QString::fromLatin1(name), editor,
                                                                  QString::fromLatin1(c.typed)).toStdString());
                openCell(w, 1, column);
                auto& box = static_cast<forms::TextBox&>(w.cellEditor(editor));
                ASSERT_TRUE(box.Visible());
                const QString before = w.lines().table().shownText(0, column);
                const size_t shown = msgs.shown().size();
                const QString typed = QString::fromLatin1(c.typed);
                box.setText(typed);
                if (c.refused) {
                    ASSERT_EQ(msgs.shown().size(), shown + 1);
                    EXPECT_EQ(msgs.last().prompt, negativeMessage(declared.caption, typed));
                    EXPECT_EQ(w.lines().table().shownText(0, column), before);
                    EXPECT_EQ(w.MSHFlexGrid1.TextMatrix(1, column), before);
                } else {
                    EXPECT_EQ(msgs.shown().size(), shown);
                    EXPECT_FALSE(w.lines().table().shownText(0, column).startsWith(QLatin1Char('-')));
                }
                box.LostFocus();
            }
        }
    }
}

TEST_P(LineEntryNegativeAmount, ASaveRefusesANegativeSurchargeOrLineAndStoresNothing)
{
    // The pay of "นาย สอง" on file, the lines added, and the surcharge
    // typed.
    const struct {
        const char* name;
        const char* window;
        const char* salary;
        const char* monthlyTax;
        const char* payee;  // the one line added; none: every payee
        const char* surcharge;
        QString refusal;
    } cases[] = {
        {"a negative surcharge", "frmPND1", "20000.5", "500.25", nullptr, "-5.00",
         negativeMessage(QStringLiteral("เงินเพิ่ม"), QStringLiteral("-5.00"))},
        {"a surcharge between -1 and 0", "frmPND2", "20000.5", "500.25", nullptr, "-0.50",
         negativeMessage(QStringLiteral("เงินเพิ่ม"), QStringLiteral("-0.50"))},
        {"an employee's negative salary brought in as a line", "frmPND1", "-1000", "0", "นาย สอง", "0.00",
         QStringLiteral("รายการที่ 1: ") + negativeMessage(QStringLiteral("เงินได้"), QStringLiteral("-1,000.00"))},
        {"an employee's monthly tax between -1 and 0 brought in as a line", "frmPND1K", "1000", "-0.5", "นาย สอง", nullptr,
         QStringLiteral("รายการที่ 1: ") + negativeMessage(QStringLiteral("หักส่งภาษี"), QStringLiteral("-0.50"))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        forget();
        run(QStringLiteral("UPDATE EMPLOYEE SET SALARY = ?, HARKPASE = ? WHERE EMPLOYEE_NO = 'E2'"),
            {vb::CCur(vb::Variant(QString::fromLatin1(c.salary))), vb::CCur(vb::Variant(QString::fromLatin1(c.monthlyTax)))});
        LineEntryReturnEditor* window = nullptr;
        for (const auto& [name, open] : windows()) {
            if (QLatin1String(name) == QLatin1String(c.window))
                window = &open();
        }
        ASSERT_NE(window, nullptr);
        LineEntryReturnEditor& w = *window;
        addReturnOf(w, QString::fromUtf8(c.payee));
        ASSERT_FALSE(w.lines().table().isBlank(0));
        if (c.surcharge)
            w.setText(w.boxes().surcharge, QString::fromLatin1(c.surcharge));
        msgs.answer(vb::vbNo);
        const size_t shown = msgs.shown().size();
        certtest::click(w, QStringLiteral("Save"));
        ASSERT_GT(msgs.shown().size(), shown);
        EXPECT_EQ(msgs.last().prompt, c.refusal);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(storedRows(w), 0);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, LineEntryNegativeAmount, bothEngines(), engineCaseName);
