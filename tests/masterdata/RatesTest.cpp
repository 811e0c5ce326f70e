// The withholding-rates window: one row, edited only, every rate a number
// from 0 to 100.
#include "CountBoxChecks.h"
#include "MasterDataTestSupport.h"

#include "masterdata/windows/frmDetailPase.h"
#include "platform/forms/QtBridge.h"

#include <QApplication>
#include <QTest>

using namespace mastertest;

namespace {

// Tests the rates window, whose single row can be edited but not added to or deleted. Boxes 1 to
// 20 hold rates except box 9, which like box 21 holds a wording, and box 0 is the key. The tests
// follow a rate from typing to storage and check refusals at two moments, on Save and on leaving
// the box; a refusal must name the faulty row and bring its tab to the front. Most tests first
// store a known row with reset, while the first two work on the row the database ships with.
struct Rates : EngineMasterDataFixture {};

const QString kRatesTable = QStringLiteral("DetailPase");
// The numbers of the buttons open while the row is only being looked at. Number 1, which is Add in
// the other master-data windows, is missing because no row can be added.
const QString kBrowse = QStringLiteral("2 8 10 11 14 15");

}  // namespace

TEST_P(Rates, TheOneRowIsEditedOnly)
{
    // There is no reset here on purpose of the checks that follow: they read the shipped row, with
    // a rate of 0 and dashes for a wording.
    frmDetailPase& w = window<frmDetailPase>();
    EXPECT_EQ(enabledButtons(w), kBrowse);
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("0"));
    EXPECT_EQ(w.txtFieldData(9).Text(), QStringLiteral("---"));
    click(w, QStringLiteral("Edit"));
    // One sign stands for each box, starting at box 0: the key stays closed during an edit and
    // every other box opens.
    EXPECT_EQ(enabledBoxes(w), QStringLiteral("-+++++++++++++++++++++"));
    type(w, {{1, QStringLiteral("5")}, {14, QStringLiteral("1.5")}, {21, QStringLiteral("ค่าบริการพิเศษ")}});
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(enabledButtons(w), kBrowse);
    // Boxes 1, 14 and 21 are stored in these three columns. The rate 1.5 must come back with its
    // decimal.
    EXPECT_EQ(stored(kRatesTable, QStringLiteral("TYPE1, TYPE5_3, TYPE6_detail")),
              QStringList{QStringLiteral("5|1.5|ค่าบริการพิเศษ")});
    click(w, QStringLiteral("Edit"));
    click(w, QStringLiteral("Cancel"));
    EXPECT_EQ(enabledButtons(w), kBrowse);
}

// The two wordings the program ships as dashes: a click near their end and
// what is typed replaces the dashes, which no new certificate then takes.
TEST_P(Rates, TheShippedDashesAreTypedOverWhole)
{
    frmDetailPase& w = shownWindow<frmDetailPase>();
    // Both wordings are joined into one comparison. If the dashes were not there to begin with,
    // typing over them would prove nothing.
    ASSERT_EQ(w.txtFieldData(9).Text() + QLatin1Char('|') + w.txtFieldData(21).Text(), QStringLiteral("---|-----"));
    click(w, QStringLiteral("Edit"));
    const std::pair<int, QString> typed[] = {{9, QStringLiteral("15")}, {21, QStringLiteral("ค่าบริการพิเศษ")}};
    for (const auto& [box, text] : typed) {
        // A click near the end would normally leave the cursor there, and typing 15 would give
        // ---15. Only if the box selects its whole text does the result equal the typed text
        // alone.
        countbox::clickNearTextEnd(w.txtFieldData(box));
        countbox::typeKeys(text);
        EXPECT_EQ(w.txtFieldData(box).Text(), text);
    }
    click(w, QStringLiteral("Save"));
    EXPECT_EQ(enabledButtons(w), kBrowse);
    EXPECT_EQ(stored(kRatesTable, QStringLiteral("TYPE4_2_1_4_DETAIL, TYPE6_detail")),
              QStringList{QStringLiteral("15|ค่าบริการพิเศษ")});
}

TEST_P(Rates, EveryRateMustBeANumber)
{
    struct Case {
        const char* what;
        Typed typed;
        const char* message;
    };
    // The texts are typed over a row whose rates are all 0. An empty rate is refused like a wrong
    // one, whereas the wordings in boxes 9 and 21 may be empty or hold any letters. Two faulty
    // rates must still bring up a single message.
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
        // Stored anew for each case, because a case that passes really saves its texts into the
        // row.
        reset(kRatesTable,
              {QStringLiteral("'1', 0, 0, 0, 0, 0, 0, 0, 0, '---', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '-----'")});
        frmDetailPase& w = window<frmDetailPase>();
        click(w, QStringLiteral("Edit"));
        type(w, c.typed);
        QString shown;
        if (c.message)
            expectMessage(shown);
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(shown, QString::fromLatin1(c.message ? c.message : ""));
        // A dialog still pending would mean that Save never brought up the expected message.
        EXPECT_EQ(dialogs->pending(), 0);
        EXPECT_EQ(enabledButtons(w), c.message ? QStringLiteral("4 7") : kBrowse);
    }
}

TEST_P(Rates, ARateOutOfRangeOrNoNumberNamesItsRowAndTab)
{
    struct Case {
        const char* what;
        Typed typed;
        const char* message;  // nullptr: saved
        int tab;
        const char* row;
    };
    // Code 11020 stands for a number outside 0 to 100 and 11017 for a text that is no number. Both
    // limits are allowed: 100 is saved and 100.01 refused. In the last case box 16 is typed before
    // box 3, yet box 3 is named, so the order of the rows decides and not the order of typing.
    const Case cases[] = {
        {"150 %", {{2, QStringLiteral("150")}}, "11020", 0, "2. ค่าธรรมเนียม ค่านายหน้า ฯลฯ ตามมาตรา 40(2)"},
        {"a negative rate", {{15, QStringLiteral("-1")}}, "11020", 1, "- ค่าโฆษณา"},
        {"just over 100", {{20, QStringLiteral("100.01")}}, "11020", 1, "6. อื่นๆ (ระบุ)"},
        {"0 and 100 are rates", {{1, QStringLiteral("100")}, {19, QStringLiteral("0")}}, nullptr, 0, ""},
        {"no number, on the second tab", {{13, QStringLiteral("ห้า")}}, "11017", 1, "- ค่าแสดงของนักแสดงสาธารณะ"},
        {"a row that continues its heading", {{10, QStringLiteral("x")}}, "11017", 0,
         "(2) กิจการที่ได้รับการยกเว้นภาษีเงินได้นิติบุคคลซึ่งผู้รับเงินไม่ได้ รับเครดิตภาษี"},
        {"the first faulty row is named", {{16, QStringLiteral("x")}, {3, QStringLiteral("101")}}, "11020", 0,
         "3. ค่าแห่งลิขสิทธิ์ ฯลฯ ตามมาตรา 40(3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        reset(kRatesTable,
              {QStringLiteral("'1', 0, 0, 0, 0, 0, 0, 0, 0, '---', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '-----'")});
        frmDetailPase& w = window<frmDetailPase>();
        click(w, QStringLiteral("Edit"));
        type(w, c.typed);
        QString code;
        QString shown;
        // No tab has the number -1, so the comparison below fails if the message never opens.
        int tabShown = -1;
        if (c.message) {
            // Runs while the message is open, inside the click on Save, and so records the tab
            // that lies behind the message at that moment. The captured locals are still alive
            // then, and the cast relies on the dialog being matched by its name.
            dialogs->modal(QStringLiteral("frmErrorMsg"), [&](forms::Form& f) {
                auto& message = static_cast<frmErrorMsg&>(f);
                code = message.txtFielddata(0).Text();
                shown = message.txtFielddata(1).Text() + QLatin1Char('\n') + message.txtFielddata(2).Text();
                tabShown = w.SSTab1.Tab();
            });
        }
        click(w, QStringLiteral("Save"));
        EXPECT_EQ(dialogs->pending(), 0);
        if (!c.message) {
            EXPECT_EQ(enabledButtons(w), kBrowse);
            // A saved case has no message, row or tab to compare.
            continue;
        }
        EXPECT_EQ(code, QString::fromLatin1(c.message));
        const QString row = QString::fromUtf8(c.row);
        EXPECT_TRUE(shown.contains(row)) << shown.toStdString();
        EXPECT_TRUE(shown.contains(w.SSTab1.TabCaption(c.tab))) << shown.toStdString();
        EXPECT_EQ(tabShown, c.tab);
        EXPECT_EQ(enabledButtons(w), QStringLiteral("4 7"));
        for (const auto& [box, text] : c.typed)
            EXPECT_EQ(w.txtFieldData(box).Text(), text) << "box " << box;
        // A sample of the rate columns: each still holds the 0 stored by reset, so the refused
        // save wrote none of them.
        EXPECT_EQ(stored(kRatesTable, QStringLiteral("TYPE1, TYPE2, TYPE3, TYPE5_4, TYPE6")),
                  QStringList{QStringLiteral("0|0|0|0|0")});
    }
}

TEST_P(Rates, ARateOutOfRangeIsRefusedAsItsBoxIsLeftNamingItsRow)
{
    reset(kRatesTable, {QStringLiteral("'1', 0, 0, 0, 0, 0, 0, 0, 0, '---', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '-----'")});
    frmDetailPase& w = shownWindow<frmDetailPase>();
    click(w, QStringLiteral("Edit"));
    // Box 15 is on the second tab, and a box on a hidden tab cannot take the focus.
    w.SSTab1.setTab(1);
    forms::TextBox& rate = w.txtFieldData(15);
    rate.SetFocus();
    QApplication::processEvents();
    QWidget* edit = QApplication::focusWidget();
    // The keys below are sent to this widget, so it must be the rate's own editor before any
    // typing begins.
    ASSERT_EQ(edit, forms::qtWidget(rate));
    QTest::keyClicks(edit, QStringLiteral("150"));
    EXPECT_EQ(rate.Text(), QStringLiteral("150")) << "the rate shown, selected as the box took the focus, typed over";
    QString code;
    QString row;
    // Set up before the Tab key is sent, because leaving the box is what opens the message.
    dialogs->modal(QStringLiteral("frmErrorMsg"), [&](forms::Form& f) {
        auto& message = static_cast<frmErrorMsg&>(f);
        code = message.txtFielddata(0).Text();
        row = message.txtFielddata(2).Text();
    });
    QTest::keyClick(edit, Qt::Key_Tab);
    // Lets the pending focus changes finish, since the refusal has to bring the focus back from
    // the next box.
    QApplication::processEvents();
    EXPECT_EQ(dialogs->pending(), 0);
    EXPECT_EQ(code, QStringLiteral("11020"));
    EXPECT_EQ(row, QStringLiteral("แถว \"- ค่าโฆษณา\""));
    EXPECT_TRUE(rate.HasFocus()) << "the focus back in the rate, as typed";
    EXPECT_EQ(rate.Text(), QStringLiteral("150"));
}

TEST_P(Rates, RowsAreBrowsedInTheOrderOfTheirNumber)
{
    const QString rest = QStringLiteral(", 0, 0, 0, 0, 0, 0, 0, '---', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, '-----'");
    // TYPE1 tells the rows apart; a key that is no number comes first.
    reset(kRatesTable, {QStringLiteral("'10', 10") + rest, QStringLiteral("'2', 2") + rest,
                        QStringLiteral("'X', 0") + rest, QStringLiteral("'1', 1") + rest,
                        QStringLiteral("'11', 11") + rest});
    frmDetailPase& w = window<frmDetailPase>();
    QStringList seen = {w.txtFieldData(0).Text()};
    // Four steps forward from the first row visit all five rows.
    for (int i = 0; i < 4; ++i) {
        click(w, QStringLiteral("NextRecord"));
        seen << w.txtFieldData(0).Text();
    }
    EXPECT_EQ(seen.join(QLatin1Char(' ')), QStringLiteral("X 1 2 10 11"));
    click(w, QStringLiteral("FirstRecord"));
    click(w, QStringLiteral("LastRecord"));
    EXPECT_EQ(w.txtFieldData(0).Text(), QStringLiteral("11"));
    // The rate is checked along with the key, to show that the whole record was loaded and not
    // just its number.
    EXPECT_EQ(w.txtFieldData(1).Text(), QStringLiteral("11"));
}

TEST_P(Rates, AnEmptyTableOffersOnlyExit)
{
    reset(kRatesTable);
    frmDetailPase& w = window<frmDetailPase>();
    // With no row there is nothing to edit, and since the window cannot add one, even Edit is
    // closed.
    EXPECT_EQ(enabledButtons(w), QStringLiteral("8"));
}

INSTANTIATE_TEST_SUITE_P(Engines, Rates, bothEngines(), engineCaseName);
