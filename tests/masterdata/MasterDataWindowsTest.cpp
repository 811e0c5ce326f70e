// The master-data windows the main window's menus open.
#include "MasterDataTestSupport.h"

#include "core/startup/MenuRegistry.h"
#include "masterdata/windows/MasterDataWindows.h"
#include "masterdata/windows/frmCompany.h"
#include "masterdata/windows/frmCustomer.h"
#include "masterdata/windows/frmDetailPase.h"
#include "masterdata/windows/frmEmployee.h"
#include "masterdata/windows/frmPuTukHark.h"
#include "masterdata/windows/frmPuTukHark54.h"
#include "masterdata/windows/frmSupplier.h"
#include "masterdata/windows/frmdoTran.h"
#include "MenuOpenerCheck.h"

using namespace mastertest;

namespace {

struct MasterDataWindows : EngineMasterDataFixture {};

}  // namespace

TEST_P(MasterDataWindows, EachWindowOpensOneInstanceOfItself)
{
    registerMasterDataWindows();
    menutest::ExpectEachOpensOneInstance({"frmdoTran", "frmPuTukHark", "frmPuTukHark54", "frmEmployee", "frmCustomer",
                             "frmSupplier", "frmCompany", "frmDetailPase"});
    EXPECT_FALSE(MenuWindowOpener(QStringLiteral("frmInvoice")));
}

// Print is laid out hidden in the customer, supplier, employee, payee and
// agent windows, and shown (never enabled) in the others; the counter
// follows the buttons that are shown.
TEST_P(MasterDataWindows, PrintIsHiddenOnlyWhereTheWindowLaysItOutHidden)
{
    const auto check = [this](DataEntryForm& w, bool shown) {
        SCOPED_TRACE(qPrintable(w.Name()));
        forms::Load(w);
        const forms::ToolbarButton& print = w.Toolbar.Buttons(RecordToolbar::Print);
        EXPECT_EQ(print.Visible(), shown);
        EXPECT_FALSE(print.Enabled());
        EXPECT_EQ(w.txtRecords.Left(), RecordToolbar::CounterLeft(w.Toolbar));
    };
    check(forms::New<frmCustomer>(), false);
    check(forms::New<frmSupplier>(), false);
    check(forms::New<frmEmployee>(), false);
    check(forms::New<frmPuTukHark>(), false);
    check(forms::New<frmdoTran>(), false);
    check(forms::New<frmPuTukHark54>(), true);
    check(forms::New<frmDetailPase>(), true);
    check(forms::New<frmCompany>(), true);
}

INSTANTIATE_TEST_SUITE_P(Engines, MasterDataWindows, bothEngines(), engineCaseName);
