// A PP30 return whose Save is refused for an amount still in the box it
// was typed into: the refusal is told once, the box keeps what was typed,
// the worked-out items follow only what the items keep, and the box still
// checks what it holds when the user leaves it.

#include "Pp30AmountEntry.h"

#include "platform/ado/Connection.h"

#include <QTest>

namespace vattest {
namespace {

class Pp30RefusedSave : public Pp30AmountEntry {
protected:
    // Types `text` over what item n's box holds, key by key.
    static void typeOver(frmPP30& w, int n, const QString& text)
    {
        enter(w, n);
        QWidget* box = QApplication::focusWidget();
        QTest::keyClick(box, Qt::Key_End);
        for (qsizetype i = item(w, n).size(); i > 0; --i)
            QTest::keyClick(box, Qt::Key_Backspace);
        QTest::keyClicks(box, text);
    }
    static void key(int qtKey)
    {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key(qtKey));
        QApplication::processEvents();
    }
};

}  // namespace

TEST_F(Pp30RefusedSave, ARefusedAmountNeverReachesTheWorkedOutItemsAndIsCheckedWhenLeft)
{
    const QString refused = QStringLiteral("3.ลบ ยอดขายที่ได้รับยกเว้น (ถ้ามี) \"-100\" เป็นจำนวนติดลบ "
                                           "กรุณาใส่ตัวเลขตั้งแต่ 0 ขึ้นไป");
    for (const bool byKey : {true, false}) {
        SCOPED_TRACE(byKey ? "F7" : "the toolbar's Save");
        forget();
        gConnection->Execute(QStringLiteral("DELETE FROM PP30"));
        frmPP30& w = pp30();
        click(w, QStringLiteral("Add"));
        typeOver(w, 1, QStringLiteral("1000"));
        typeOver(w, 3, QStringLiteral("-100"));
        ASSERT_EQ(item(w, 4), QStringLiteral("1,000.00"));
        msgs.clear();
        if (byKey)
            key(Qt::Key_F7);
        else
            click(w, QStringLiteral("Save"));
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refused);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Adding);
        EXPECT_EQ(rowCount(QStringLiteral("PP30")), 0);
        // The box keeps what was typed, the focus in it; item 4 is as the
        // kept items give it.
        EXPECT_EQ(item(w, 3), QStringLiteral("-100"));
        EXPECT_TRUE(itemBox(w, 3).HasFocus());
        EXPECT_EQ(item(w, 4), QStringLiteral("1,000.00"));
        // Left with Tab, the box checks what it holds again and takes back
        // what it held.
        msgs.clear();
        key(Qt::Key_Tab);
        ASSERT_EQ(msgs.shown().size(), 1u);
        EXPECT_EQ(msgs.last().prompt, refused);
        EXPECT_EQ(item(w, 3), QStringLiteral("0.00"));
        EXPECT_EQ(item(w, 4), QStringLiteral("1,000.00"));
        msgs.answer(vb::vbNo);
        key(Qt::Key_F7);
        EXPECT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse);
        EXPECT_EQ(scalar(QStringLiteral("SELECT TotalS_Vat FROM PP30")), QStringLiteral("1,000.00"));
    }
}

}  // namespace vattest
