/*
 * Checks on both engines that the three registered VAT forms each open from the menu as a single
 * instance.
 */
#include "VatTestSupport.h"

#include "MenuOpenerCheck.h"
#include "vat/menu/VatWindows.h"

namespace vattest {
namespace {

using VatWindows = EngineVatFixture;

TEST_P(VatWindows, TheTaxMenuOpensEachRegisterOnce)
{
    registerVatWindows();
    menutest::ExpectEachOpensOneInstance({"frmVatsale", "frmVatBuy", "frmPP30"});
}

INSTANTIATE_TEST_SUITE_P(Engines, VatWindows, bothEngines(), engineCaseName);

}  // namespace
}  // namespace vattest
