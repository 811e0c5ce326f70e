// The PP30 form prints each item's amount in its baht and satang cells at
// 7 points at least as drawn: the window refuses an amount its box on the form
// cannot print where it is typed (the box keeps the amount it held), and at
// Save an item worked out or imported that cannot print (nothing is
// stored), each time naming the item; a real business's amounts are taken
// and the window's boxes show the largest amount taken whole.

#include "Pp30AmountEntry.h"
#include "DrawnText.h"
#include "ShownLine.h"

#include "core/returns/FormAmountFit.h"
#include "platform/ado/Connection.h"
#include "platform/ado/Recordset.h"
#include "platform/reports/Report.h"
#include "platform/reports/TextMetrics.h"
#include "vat/pp30data/Pp30AmountFit.h"
#include "vat/pp30/Pp30Print.h"

#include <QLineEdit>
#include <QStyle>

namespace vattest {
namespace {

class Pp30OversizedAmount : public windowtest::OnBothEngines<Pp30AmountEntry> {
protected:
    static QString refusalOf(int n, const QString& typed)
    {
        return QStringLiteral("%1 \"%2\" มากเกินกว่าที่ช่องของแบบ ภ.พ.30 พิมพ์ได้ กรุณาตรวจสอบจำนวนเงิน")
            .arg(pp30computation::caption(n), typed);
    }
};


}  // namespace

TEST_P(Pp30OversizedAmount, IsRefusedWhereTypedNamingItsItem)
{
    const struct {
        const char* what;
        int item;
        const char* typed;
        bool refused;
    } cases[] = {
        {"a sales total of fourteen digits", 1, "99,999,999,999,999.00", true},
        {"a purchase total above the largest", 6, "100000000000", true},
        {"a surcharge of thirteen digits", 13, "9,999,999,999,999.99", true},
        {"a negative carry of fourteen digits", 10, "-99,999,999,999,999.00", true},
        {"hundreds of millions are taken", 1, "999,999,999.99", false},
        {"the largest amount is taken", 7, "99,999,999,999.99", false},
        {"a penalty of the largest amount is taken", 14, "99999999999.99", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        const QString typed = QString::fromUtf8(c.typed);
        itemBox(w, c.item).setText(QStringLiteral("1,000.00"));
        enter(w, c.item);
        itemBox(w, c.item).setText(typed);
        // Left for the next item of the same tab.
        enter(w, neighbourOf(c.item));
        if (c.refused) {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, refusalOf(c.item, typed));
            EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
            EXPECT_EQ(item(w, c.item), QStringLiteral("1,000.00"));
        } else {
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
            EXPECT_EQ(item(w, c.item), typed);
        }
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
    }
}

// Items that each fit their cells, whose sums the worked-out items cannot
// hold, and an import larger than the form prints: refused at Save naming
// the item, with the focus in its box; nothing is stored and the window
// keeps what was typed.
TEST_P(Pp30OversizedAmount, AnItemWorkedOutOrImportedThatCannotPrintIsRefusedAtSave)
{
    const QString largest = QStringLiteral("99,999,999,999.99");
    const struct {
        const char* what;
        int refusedItem;
        std::function<void(frmPP30&)> fill;
    } cases[] = {
        {"the tax with surcharge and penalty", 15,
         [&](frmPP30& w) {
             for (int n : {5, 13, 14})
                 itemBox(w, n).setText(largest);
         }},
        {"the overpaid tax with the carry", 12,
         [&](frmPP30& w) {
             for (int n : {7, 10})
                 itemBox(w, n).setText(largest);
         }},
        {"an imported sales total", 1,
         [](frmPP30& w) {
             storeRegister(true, QStringLiteral("1"), w.txtFieldData(frmPP30::BoxMonth).Text(),
                           w.txtFieldData(frmPP30::BoxYear).Text(), {}, QStringLiteral("99999999999999"),
                           QStringLiteral("7.00"));
             w.CmdImp.Click();
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM VatSale"));
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        c.fill(w);
        w.SSTab1.setTab(0);
        msgs.clear();
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_TRUE(msgs.last().prompt.startsWith(pp30computation::caption(c.refusedItem) + QStringLiteral(" \"")))
            << msgs.last().prompt.toStdString();
        EXPECT_TRUE(msgs.last().prompt.contains(QStringLiteral("ภ.พ.30"))) << msgs.last().prompt.toStdString();
        EXPECT_EQ(w.SSTab1.Tab(), c.refusedItem <= 12 ? 1 : 2);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("PP30")), 0);
    }
}

// The largest amount the window takes shows whole in every item's box: no
// leading digit is hidden.
TEST_P(Pp30OversizedAmount, TheLargestAmountTakenShowsWholeInTheItemsBoxes)
{
    frmPP30& w = pp30();
    const QString largest = pp30amounts::LargestAmount().format();
    EXPECT_EQ(largest, QStringLiteral("99,999,999,999.99"));
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        QLineEdit* line = shownline::lineEditOf(itemBox(w, n));
        ASSERT_NE(line, nullptr);
        // Within the frame and the line's own margins on either side.
        const int room = line->contentsRect().width() - 2 * line->style()->pixelMetric(QStyle::PM_DefaultFrameWidth)
                         - 4 - line->textMargins().left() - line->textMargins().right();
        EXPECT_LE(line->fontMetrics().horizontalAdvance(QStringLiteral("-") + largest), room);
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, Pp30OversizedAmount, bothEngines(), engineCaseName);

// The form itself: the largest amount taken, and its negative, print whole
// in every item's baht and satang cells at 7 points at least as drawn.
TEST(Pp30AmountFitLayout, TheLargestAmountPrintsWholeInEveryItemsCells)
{
    const std::shared_ptr<const reports::Report> layout(reports::Report::open(kPp30Layout));
    ASSERT_EQ(layout->layout().smallestSize, 7);
    const returns::FormAmountFit form(layout);
    for (int n = 1; n <= 16; ++n) {
        SCOPED_TRACE(n);
        const QString box = pp30print::formBox(n);
        for (const Money& amount : {pp30amounts::LargestAmount(), -pp30amounts::LargestAmount()}) {
            EXPECT_TRUE(form.printsWhole(box, amount));
            EXPECT_TRUE(pp30amounts::oversizedRefusal(form, n, amount.format()).isEmpty());

            // Drawn: the whole baht inside its cell, at 7 points at least as drawn.
            pp30print::Pp30Texts texts;
            for (int k = 1; k <= 16; ++k)
                texts[size_t(pp30computation::fieldIndex(k))] = QStringLiteral("0.00");
            texts[size_t(pp30computation::fieldIndex(n))] = amount.format();
            auto drawn = reports::Report::open(kPp30Layout);
            drawn->SetDataSource(pp30print::createRecordset(texts));
            const QString baht = amount.format().section(QLatin1Char('.'), 0, 0);
            drawntext::expectDrawnWholeOnce(*drawn, baht);
        }
    }
}

}  // namespace vattest
