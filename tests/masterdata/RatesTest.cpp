// The withholding-rates window: one row, edited only, every rate numeric.
#include "MasterDataTestSupport.h"

#include "masterdata/frmDetailPase.h"

using namespace mastertest;

namespace {

struct Rates : MasterDataFixture {};

const QString kTable = QStringLiteral("DetailPase");
const QString kBrowse = QStringLiteral("2 8 10 11 14 15");

}  // namespace

TEST_F(Rates, TheOneRowIsEditedOnly)
{
    frmDetailPase& w = window<frmDetailPase>();
    EXPECT_EQ(enabledButtons(w), kBrowse);
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("---"));
    click(w, QStringLiteral("Edit"));
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("-+++++++++++++++++++++"));
    type(w, {{1, QStringLiteral("5")}, {14, QStringLiteral("1.5")}, {21, QStringLiteral("ค่าบริการพิเศษ")}});
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(enabledButtons(w), kBrowse);
    EXPECT_EQ(stored(kTable, QStringLiteral("TYPE1, TYPE5_3, TYPE6_detail")),
              QStringList{QStringLiteral("5|1.5|ค่าบริการพิเศษ")});
    click(w, QStringLiteral("Edit"));
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(enabledButtons(w), kBrowse);
}

TEST_F(Rates, EveryRateMustBeANumber)
{
    struct Case {
        const char* what;
        Typed typed;
        const char* message;
    };
    const Case cases[] = {
        {"all rates 0, both wordings given", {}, nullptr},
        {"the other dividend rate empty, though not shaded", {{8, QString()}}, "11017"},
        {"the other income rate empty", {{20, QString()}}, "11017"},
        {"a rate of 5%", {{3, QStringLiteral("5%")}}, "11017"},
        {"two rates wrong: one message", {{1, QStringLiteral("x")}, {2, QString()}}, "11017"},
        {"a rate of 1.5", {{5, QStringLiteral("1.5")}}, nullptr},
        {"the wordings empty or in letters", {{9, QString()}, {21, QStringLiteral("ค่านายหน้า")}}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset(kTable, {QStringLiteral("'1', 0, 0, 0, 0, 0, 0, 0, 0, '---', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '-----'")});
        frmDetailPase& w = window<frmDetailPase>();
        click(w, QStringLiteral("Edit"));
        type(w, c.typed);
        QString shown;
        if (c.message)
            expectMessage(shown);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(shown, QString::fromLatin1(c.message ? c.message : ""));
        EXPECT_EQ(dialogs->pending(), 0);
        EXPECT_EQ(enabledButtons(w), c.message ? QStringLiteral("4 7") : kBrowse);
    }
}

TEST_F(Rates, AnEmptyTableOffersOnlyExit)
{
    reset(kTable);
    frmDetailPase& w = window<frmDetailPase>();
    EXPECT_EQ(enabledButtons(w), QStringLiteral("8"));
}
