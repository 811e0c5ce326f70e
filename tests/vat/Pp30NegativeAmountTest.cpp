// The PP30 form prints the typed items (sales, purchases, their taxes, the
// carried overpayment, surcharge and penalty) with no room for a sign: the
// window refuses a negative one where it is typed (the box keeps the
// amount it held) and at Save (nothing is stored, the window keeps what was
// typed), each time naming the item. A worked-out item keeps its sign.

#include "Pp30AmountEntry.h"

#include "platform/ado/Connection.h"

namespace vattest {
namespace {

class Pp30NegativeAmount : public Pp30AmountEntry {
protected:
    static QString refusalOf(int n, const QString& typed)
    {
        return QStringLiteral("%1 \"%2\" เป็นจำนวนติดลบ กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป")
            .arg(pp30computation::caption(n), typed);
    }
};

}  // namespace

// Every typed item, left with a negative amount: told, naming the item, and
// the box takes back what it held; item 4 is worked out from what is kept.
TEST_F(Pp30NegativeAmount, ATypedItemLeftNegativeIsRefusedAndKeepsItsAmount)
{
    const struct {
        const char* typed;
        bool refused;
    } amounts[] = {
        {"-100", true},
        {"-1,000.00", true},
        {"-0.50", true},  // no whole baht to carry the sign
        {" -0.01 ", true},
        {"-0.00", false},  // no less than zero
        {"250", false},
    };
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    // The items typed into the window.
    for (int n : {1, 2, 3, 5, 6, 7, 10, 13, 14}) {
        for (const auto& a : amounts) {
            const QString typed = QString::fromUtf8(a.typed);
            SCOPED_TRACE(QStringLiteral("item %1, \"%2\"").arg(n).arg(typed).toStdString());
            itemBox(w, n).setText(QStringLiteral("1,000.00"));
            enter(w, neighbourOf(n));
            enter(w, n);
            itemBox(w, n).setText(typed);
            msgs.clear();
            enter(w, neighbourOf(n));
            if (a.refused) {
                ASSERT_EQ(msgs.shown().size(), 1u);
                EXPECT_EQ(msgs.last().prompt, refusalOf(n, typed));
                EXPECT_EQ(msgs.last().icon(), vb::vbExclamation);
                EXPECT_EQ(item(w, n), QStringLiteral("1,000.00"));
            } else {
                EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
                EXPECT_EQ(item(w, n), typed);
            }
            EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
            itemBox(w, n).setText(QStringLiteral("0.00"));
        }
    }
}

// Item 4 is worked out from what the typed items keep: exempt sales typed
// as -100 are refused and never add to the taxable sales; zero-rated sales
// above the month's sales leave it below zero.
TEST_F(Pp30NegativeAmount, ItemFourIsWorkedOutFromWhatTheTypedItemsKeep)
{
    const struct {
        const char* what;
        const char* sales;
        int item;
        const char* typed;
        bool refused;
        const char* taxableSales;
    } cases[] = {
        {"negative exempt sales", "10,000,000.00", 3, "-100", true, "10,000,000.00"},
        {"zero-rated sales above the sales", "100.00", 2, "300.00", false, "-200.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        itemBox(w, 1).setText(QString::fromUtf8(c.sales));
        enter(w, c.item);
        const QString typed = QString::fromUtf8(c.typed);
        itemBox(w, c.item).setText(typed);
        enter(w, neighbourOf(c.item));
        if (c.refused) {
            ASSERT_EQ(msgs.shown().size(), 1u);
            EXPECT_EQ(msgs.last().prompt, refusalOf(c.item, typed));
            EXPECT_EQ(item(w, c.item), QStringLiteral("0.00"));
        } else {
            EXPECT_TRUE(msgs.shown().empty()) << msgs.last().prompt.toStdString();
        }
        EXPECT_EQ(item(w, 4), QString::fromUtf8(c.taxableSales));
    }
}

// A negative typed item that never left its box (or was brought in so):
// Save names it and puts the focus in its box; nothing is stored and the
// window keeps what was typed. The F7 key does what the button does.
TEST_F(Pp30NegativeAmount, SaveRefusesANegativeTypedItemAndStoresNothing)
{
    const struct {
        const char* what;
        int item;
        const char* typed;
        bool byKey;
    } cases[] = {
        {"negative exempt sales", 3, "-100", false},
        {"a penalty between -1 and 0", 14, "-0.50", false},
        {"a negative carry by F7", 10, "-1,250.00", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM PP30"));
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        itemBox(w, 1).setText(QStringLiteral("10,000,000.00"));
        const QString typed = QString::fromUtf8(c.typed);
        itemBox(w, c.item).setText(typed);
        w.SSTab1.setTab(0);
        msgs.clear();
        if (c.byKey)
            press(w, Qt::Key_F7);
        else
            click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refusalOf(c.item, typed));
        EXPECT_EQ(w.SSTab1.Tab(), c.item <= 12 ? 1 : 2);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(item(w, c.item), typed);
        EXPECT_EQ(rowCount(QStringLiteral("PP30")), 0);
    }
}

// Zero-rated sales above the month's sales, saved at once: item 4 is
// worked out below zero, shown and stored so, and nothing is refused.
TEST_F(Pp30NegativeAmount, AWorkedOutItemBelowZeroIsSaved)
{
    frmPP30& w = pp30();
    click(w, QStringLiteral("Add"));
    itemBox(w, 1).setText(QStringLiteral("100.00"));
    itemBox(w, 2).setText(QStringLiteral("300.00"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(msgs.shown().size(), 1u);
    EXPECT_EQ(msgs.last().prompt, QStringLiteral("คุณต้องการพิมพ์แบบหรือไม่!!! "));
    EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
    EXPECT_EQ(item(w, 4), QStringLiteral("-200.00"));
    EXPECT_EQ(rowCount(QStringLiteral("PP30")), 1);
    EXPECT_EQ(Money::tryParse(scalar(QStringLiteral("SELECT TotalS_Vat FROM PP30"))),
              Money::tryParse(QStringLiteral("-200")));
}

}  // namespace vattest
