// The payee windows: domestic payees with their two numbers and the
// juristic-person tick, and foreign payees.
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmPuTukHark.h"
#include "masterdata/windows/frmPuTukHark54.h"
#include "platform/forms/Constants.h"

using namespace mastertest;

namespace {

// Covers the two payee windows on both engines. For domestic payees it checks which combinations
// of the two numbers, the name and the address Save accepts, and how the juristic-person tick
// travels between the box and the IS_COMPANY column. For foreign payees it checks that a name is
// all the user must type, and that the Print key changes nothing.
struct Payee : EngineMasterDataFixture {};

const QString kPayeeTable = QStringLiteral("PUTUKHARK");

}  // namespace

TEST_P(Payee, ChecksBeforeTheSave)
{
    // Box 3, the 13-digit number, is left empty here, since the ten-digit one in box 2 is enough
    // by itself.
    const Typed valid = {{1, QStringLiteral("บริษัท ขนส่งด่วน จำกัด")}, {2, QStringLiteral("0105547012")},
                         {4, QStringLiteral("กรุงเทพฯ")}};
    // Length and content are told apart: nine digits in box 2 give 11027, while ten characters
    // ending in letters give 11006. In box 3 a hyphen within the right length of 13 gives 11071,
    // and twelve digits give 11027 again.
    checkSaves<frmPuTukHark>(
        kPayeeTable, {}, valid,
        {
            {"neither number", {{2, QString()}, {3, QString()}}, "11006"},
            {"a tax id of nine digits", {{2, QStringLiteral("010554701")}}, "11027"},
            {"a tax id with letters", {{2, QStringLiteral("01055470AB")}}, "11006"},
            {"a 13-character number with a hyphen", {{3, QStringLiteral("010554-012345")}}, "11071"},
            {"a number of twelve digits", {{3, QStringLiteral("010554701234")}}, "11027"},
            {"only a 13-digit number", {{2, QString()}, {3, QStringLiteral("0105547012345")}}, nullptr},
            {"both numbers", {{3, QStringLiteral("0105547012345")}}, nullptr},
            {"no name", {{1, QString()}}, "11008"},
            {"no address", {{4, QString()}}, "11011"},
        });
}

TEST_P(Payee, TheJuristicPersonTickIsStoredAndShown)
{
    // The second row's flag is NULL rather than 0, to show that an unset flag is displayed as no
    // tick.
    reset(kPayeeTable, {QStringLiteral("'0001', 'นาย ก', '0105547012', '', 'x', '0'"),
                        QStringLiteral("'0002', 'นาย ข', '0105547013', '', 'x', NULL")});
    frmPuTukHark& w = window<frmPuTukHark>();
    click(w, QStringLiteral("Add"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0003"));
    EXPECT_FALSE(w.txtFieldData(0).Enabled());
    type(w, {{1, QStringLiteral("บริษัท ค จำกัด")}, {2, QStringLiteral("0105547014")}, {4, QStringLiteral("x")}});
    w.Check1.setValue(forms::vbChecked);
    click(w, QStringLiteral("Save"));
    // Saving the third payee must leave the other rows alone: the NULL of 0002 is still NULL and
    // has not become 0.
    EXPECT_EQ(stored(kPayeeTable, QStringLiteral("PUTUKHARK_CODE, IS_COMPANY")),
              (QStringList{QStringLiteral("0001|0"), QStringLiteral("0002|NULL"), QStringLiteral("0003|1")}));
    // Back to a record whose flag was never set: no tick is carried over.
    click(w, QStringLiteral("PreviousRecord"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("0002"));
    EXPECT_EQ(w.Check1.Value(), forms::vbUnchecked);
    click(w, QStringLiteral("LastRecord"));
    EXPECT_EQ(w.Check1.Value(), forms::vbChecked);
    // The tick is open from the start of a search, and closes with Cancel.
    click(w, QStringLiteral("Search"));
    EXPECT_TRUE(w.Check1.Enabled());
    click(w, QStringLiteral("Cancel"));
    EXPECT_FALSE(w.Check1.Enabled());
}

TEST_P(Payee, AForeignPayeeNeedsOnlyACodeAndAName)
{
    // The code is not typed, because Add proposes it; the first case therefore changes nothing and
    // saves the name alone.
    checkSaves<frmPuTukHark54>(QStringLiteral("PUTUKHARK_54"), {}, {{1, QStringLiteral("Nordic Design AB")}},
                               {
                                   {"a code and a name", {}, nullptr},
                                   {"no name", {{1, QString()}}, "11008"},
                               });
}

TEST_P(Payee, TheForeignPayeesPrintButtonIsShownAndPrintsNothing)
{
    reset(QStringLiteral("PUTUKHARK_54"), {QStringLiteral("'0001', 'Nordic Design AB', '', '', '', ''")});
    frmPuTukHark54& w = shownWindow<frmPuTukHark54>();
    EXPECT_TRUE(w.Toolbar.Buttons(QStringLiteral("Print")).Visible());
    press(w, Qt::Key_F8);
    // The window must still be browsing after F8: buttons 4 and 7, the ones open during adding or
    // editing, are not in the list.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("1 2 3 5 8 10 11 14 15"));
}

INSTANTIATE_TEST_SUITE_P(Engines, Payee, bothEngines(), engineCaseName);
