/*
 * Takes each register window through one chain of button presses and, after each press, compares
 * the controller's mode with the controls that depend on it. The presses are closures in a table,
 * run in order on a single window, so each step starts from the state the previous one left and
 * cannot be moved or dropped alone. A wrong mode ends the test at that step, because the later
 * expectations build on it.
 */
#include "VatTestSupport.h"

#include "platform/forms/Constants.h"
#include "vat/registers/frmVatBuy.h"
#include "vat/registers/frmVatsale.h"

#include <functional>

// What only one register has follows the controller's mode: the sales
// register's calculate-VAT option (and the VAT total it opens to typing)
// and import button, the purchase register's description pick list.
namespace vattest {
namespace {

using VatRegisterFeatures = EngineVatFixture;

TEST_P(VatRegisterFeatures, TheSalesOptionAndImportFollowTheModeAndTheRegisterShown)
{
    // Register 1: its stored VAT is not the lines' sum (the option was on);
    // register 2: it is.
    storeRegister(true, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"),
                  {"A|100.10|7.01", "B|100.10|7.01", "C|100.10|7.01"}, QStringLiteral("300.30"),
                  QStringLiteral("21.02"));
    storeRegister(true, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2567"), {"A|100.10|7.01"},
                  QStringLiteral("100.10"), QStringLiteral("7.01"));
    frmVatsale& w = window<frmVatsale>();
    const auto tick = [&w](bool on) { w.CheckCalculateVat.setValue(on ? forms::vbChecked : forms::vbUnchecked); };
    // The option and the openness of the VAT total are separate columns because the total opens
    // only when the option is ticked and the register is being added or edited.
    struct Step {
        const char* what;
        std::function<void()> act;
        RecordMode mode;
        bool ticked;
        bool vatTotalOpen;
        const char* vatTotal;  // nullptr: not checked
    };
    // Edit keeps the stored 21.02, unticking replaces it with the lines' sum, 3 x 7.01 = 21.03,
    // and Cancel brings 21.02 back. Add starts unticked at 0.00, whatever the register shown
    // before had.
    const Step steps[] = {
        {"shown at load", [] {}, RecordMode::Browse, true, false, "21.02"},
        {"Edit", [&] { click(w, QStringLiteral("Edit")); }, RecordMode::Editing, true, true, "21.02"},
        {"untick while editing", [&] { tick(false); }, RecordMode::Editing, false, false, "21.03"},
        {"Cancel", [&] { click(w, QStringLiteral("Cancel")); }, RecordMode::Browse, true, false, "21.02"},
        {"Add", [&] { click(w, QStringLiteral("Add")); }, RecordMode::Adding, false, false, "0.00"},
        {"tick while adding", [&] { tick(true); }, RecordMode::Adding, true, true, "0.00"},
        {"a refused Save stays adding",
         [&] {
             // Nothing has been typed since Add, so Save answers with a message, and its reply
             // must be waiting before the click.
             msgs.answer(vb::vbOK);
             click(w, QStringLiteral("Save"));
         },
         RecordMode::Adding, true, true, nullptr},
        {"Cancel", [&] { click(w, QStringLiteral("Cancel")); }, RecordMode::Browse, true, false, "21.02"},
        {"the next register", [&] { click(w, QStringLiteral("NextRecord")); }, RecordMode::Browse, false, false,
         "7.01"},
        {"a delete shows the register left with its own option",
         [&] {
             // The Yes confirms the delete of register 2, the one shown; register 1 is then left,
             // and its tick and 21.02 must return with it.
             msgs.answer(vb::vbYes);
             click(w, QStringLiteral("Delete"));
         },
         RecordMode::Browse, true, false, "21.02"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        ASSERT_EQ(w.PrimaryCLS->mode(), s.mode);
        const bool changing = s.mode == RecordMode::Adding || s.mode == RecordMode::Editing;
        // isChanging() holds for adding and editing alike, isEditing() for editing alone. The
        // import button follows the first and ignores the tick.
        EXPECT_EQ(w.isChanging(), changing);
        EXPECT_EQ(w.isEditing(), s.mode == RecordMode::Editing);
        EXPECT_EQ(w.CheckCalculateVat.Value() == forms::vbChecked, s.ticked);
        EXPECT_EQ(w.txtFieldData(VatRegisterWindow::BoxVatTotal).Enabled(), s.vatTotalOpen);
        EXPECT_EQ(w.CmdInputData.Enabled(), changing);
        if (s.vatTotal) {
            EXPECT_EQ(w.txtFieldData(VatRegisterWindow::BoxVatTotal).Text(), QString::fromLatin1(s.vatTotal));
        }
    }
}

TEST_P(VatRegisterFeatures, ThePurchasePickListIsOpenWhileAddingOrEditing)
{
    storeRegister(false, QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("2567"), {"A|1.00|0.07"});
    storeRegister(false, QStringLiteral("2"), QStringLiteral("2"), QStringLiteral("2567"), {"B|2.00|0.14"});
    frmVatBuy& w = window<frmVatBuy>();
    // Returns a closure, so the click happens when the step is run and not while the table is
    // being built.
    const auto press = [&w](const char* key) { return [&w, key] { click(w, QString::fromLatin1(key)); }; };
    struct Step {
        const char* what;
        std::function<void()> act;
        RecordMode mode;
        bool open;
    };
    const Step steps[] = {
        {"shown at load", [] {}, RecordMode::Browse, false},
        {"Edit", press("Edit"), RecordMode::Editing, true},
        {"Save of the edited register",
         [&] {
             // Save refuses an empty filing date with a message, and this chain expects none, so a
             // real day is typed first.
             w.txtFieldData(VatRegisterWindow::BoxDate).setText(QStringLiteral("15/02/2567"));
             click(w, QStringLiteral("Save"));
         },
         RecordMode::Browse, false},
        {"Add", press("Add"), RecordMode::Adding, true},
        {"Cancel", press("Cancel"), RecordMode::Browse, false},
        {"search criteria", press("Search"), RecordMode::SearchCriteria, false},
        {"Cancel of the search", press("Cancel"), RecordMode::Browse, false},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        s.act();
        ASSERT_EQ(w.PrimaryCLS->mode(), s.mode);
        // The messages are not cleared between steps, so one raised at any step fails here.
        EXPECT_TRUE(msgs.shown().empty());
        EXPECT_EQ(w.CmdVatBuy(0).Enabled(), s.open);
    }
    // The edited register kept its number: no third register, no number 3.
    EXPECT_EQ(rowCount(QStringLiteral("VatBuy")), 2);
    // The count alone would still be 2 if the edited register had been removed and stored again as
    // number 3; the highest number rules that out.
    EXPECT_EQ(scalar(QStringLiteral("SELECT MAX(VatbuyNo) FROM VatBuy")), QStringLiteral("2"));
    EXPECT_EQ(w.txtFieldData(VatRegisterWindow::BoxNumber).Text(), QStringLiteral("1"));
}

INSTANTIATE_TEST_SUITE_P(Engines, VatRegisterFeatures, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
