// The SPS1-10 window on SQLite and on the server alike: the returns in
// year and month order, a new return saved with its lines under the number
// drawn again, an employee unticked and saved, and a delete that takes the
// lines with the header.

#include "Sps110WindowSupport.h"

using namespace sstest;

namespace {

struct Sps110Engines : windowtest::OnBothEngines<Sps110Fixture> {};

}  // namespace

TEST_P(Sps110Engines, ReturnsAreListedByYearThenMonthNumerically)
{
    const struct {
        const char* id;
        const char* month;
        const char* year;
    } stored[] = {{"1", "10", "2567"}, {"2", "1", "2568"}, {"3", "2", "2567"}};
    for (const auto& r : stored) {
        storeReturn(QString::fromLatin1(r.id), {}, QStringLiteral("นาง ผู้ลงนาม"));
        run(QStringLiteral("UPDATE SPS110 SET SPS_MONTH = ?, SPS_YEAR = ? WHERE ID = ?"),
            {vb::Variant(QString::fromLatin1(r.month)), vb::Variant(QString::fromLatin1(r.year)),
             vb::Variant(QString::fromLatin1(r.id))});
    }
    frmSPS110& w = sps110();
    QStringList order{w.txtFieldData(frmSPS110::BoxId).Text()};
    click(w, QStringLiteral("NextRecord"));
    order << w.txtFieldData(frmSPS110::BoxId).Text();
    click(w, QStringLiteral("NextRecord"));
    order << w.txtFieldData(frmSPS110::BoxId).Text();
    EXPECT_EQ(order, (QStringList{"3", "1", "2"}));
    // The next number counts numerically too.
    storeReturn(QStringLiteral("10"), {});
    click(w, QStringLiteral("Add"));
    EXPECT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("11"));
}

TEST_P(Sps110Engines, LinesAreSavedAndDeletedWithTheirReturn)
{
    storeReturn(QStringLiteral("1"), {QStringLiteral("E3")}, QStringLiteral("นาง ผู้ลงนาม"));
    frmSPS110& w = sps110();
    addReturn(w);
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("2"));
    w.SelectAll.Click();
    // Another installation takes number 2 meanwhile.
    storeReturn(QStringLiteral("2"), {});
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    ASSERT_EQ(w.txtFieldData(frmSPS110::BoxId).Text(), QStringLiteral("3"));
    EXPECT_EQ(storedLines(QStringLiteral("3")).size(), 3);
    EXPECT_EQ(scalar(QStringLiteral("SELECT GRAND_TOTAL FROM SPS110 WHERE ID = '3'")), QStringLiteral("2654"));

    click(w, QStringLiteral("Edit"));
    tick(w, QStringLiteral("E2"));
    msgs.answer(vb::vbNo);
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(storedLines(QStringLiteral("3")),
              (QStringList{QStringLiteral("E1|3100100000001|นาย หนึ่ง|1000|83"),
                           QStringLiteral("E3|3100100000003|นางสาว สาม|20000|750")}));

    msgs.answer(vb::vbYes);
    click(w, QStringLiteral("Delete"));
    EXPECT_EQ(scalar(QStringLiteral("SELECT COUNT(*) FROM SPS110 WHERE ID = '3'")), QStringLiteral("0"));
    EXPECT_TRUE(storedLines(QStringLiteral("3")).isEmpty());
    EXPECT_EQ(storedLines(QStringLiteral("1")).size(), 1);
}

INSTANTIATE_TEST_SUITE_P(Engines, Sps110Engines, bothEngines(), engineCaseName);
