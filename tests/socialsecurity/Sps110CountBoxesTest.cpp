// The SPS1-10 counts kept as text, typed as a user types them: a stored
// count of 3 beside the option chosen, Edit, a click near the right end of
// the 3 and a digit typed; Save stores the digit alone. A letter typed or
// "150.00" pasted is refused with a note at the box naming it by its
// option and the largest it takes.

#include "CountBoxChecks.h"
#include "Sps110WindowSupport.h"

#include "socialsecurity/sps110/Sps110Boxes.h"

using namespace sstest;

namespace {

struct Sps110CountBoxes : Sps110Fixture {};

TEST_F(Sps110CountBoxes, ACountClickedAtItsEndAndTypedOverIsStoredAsTyped)
{
    using B = frmSPS110;
    const struct Case {
        const char* what;
        int box;
        const char* flags;   // TYPE1, TYPE2
        const char* column;  // the count's
        const char* name;    // the option beside the box
    } cases[] = {
        {"the sheets of details", B::BoxType1Detail, "1|0", "TYPE1_DETAIL", "รายละเอียดการนำส่ง"},
        {"the disks", B::BoxType2Detail, "0|1", "TYPE2_DETAIL", "แผ่นจานแม่เหล็ก"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        forget();
        run(QStringLiteral("DELETE FROM SPS110_DETAIL"));
        run(QStringLiteral("DELETE FROM SPS110"));
        storeReturn(QStringLiteral("1"), {QStringLiteral("E1")}, QStringLiteral("นาง ผู้ลงนาม"));
        const QStringList flags = QString::fromLatin1(c.flags).split(QLatin1Char('|'));
        run(QStringLiteral("UPDATE SPS110 SET TYPE1 = ?, TYPE2 = ?, ") + QString::fromLatin1(c.column)
                + QStringLiteral(" = '3'"),
            {flags[0], flags[1]});
        frmSPS110& w = sps110();
        forms::TextBox& box = w.txtFieldData(c.box);
        ASSERT_EQ(box.Text(), QStringLiteral("3"));
        click(w, QStringLiteral("Edit"));
        countbox::clickNearTextEnd(box);
        countbox::typeKeys(QStringLiteral("2"));
        EXPECT_EQ(box.Text(), QStringLiteral("2"));
        int largest = 0;
        for (const CountBox& count : sps110::countBoxes())
            largest = count.box == c.box ? count.largest : largest;
        countbox::expectLettersAndFiguresRefused(box, QString::fromUtf8(c.name), largest);
        msgs.answer(vb::vbNo);
        click(w, QStringLiteral("Save"));
        ASSERT_EQ(w.PrimaryCLS->mode(), RecordMode::Browse) << prompts(msgs).join(QLatin1Char('\n')).toStdString();
        EXPECT_EQ(scalar(QStringLiteral("SELECT ") + QString::fromLatin1(c.column) + QStringLiteral(" FROM SPS110")),
                  QStringLiteral("2"));
    }
}

}  // namespace
