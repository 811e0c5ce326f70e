#include "VatTestSupport.h"

#include "MenuOpenerCheck.h"
#include "vat/VatWindows.h"

namespace vattest {
namespace {

TEST_F(VatFixture, TheTaxMenuOpensEachRegisterOnce)
{
    registerVatWindows();
    menutest::ExpectEachOpensOneInstance({"frmVatsale", "frmVatBuy", "frmPP30"});
}

}  // namespace
}  // namespace vattest
