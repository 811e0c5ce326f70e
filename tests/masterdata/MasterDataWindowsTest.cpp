// The master-data windows the main window's menus open.
#include "MasterDataTestSupport.h"

#include "core/startup/MenuRegistry.h"
#include "masterdata/MasterDataWindows.h"

using namespace mastertest;

namespace {

struct MasterDataWindows : MasterDataFixture {};

}  // namespace

TEST_F(MasterDataWindows, EachWindowOpensOneInstanceOfItself)
{
    registerMasterDataWindows();
    for (const char* name : {"frmdoTran", "frmPuTukHark", "frmPuTukHark54", "frmEmployee", "frmCustomer",
                             "frmSupplier", "frmCompany", "frmDetailPase"}) {
        SCOPED_TRACE(name);
        const WindowOpener open = MenuWindowOpener(QString::fromLatin1(name));
        ASSERT_TRUE(open);
        open();
        open();
        int shown = 0;
        for (forms::Form* f : forms::FormRegistry::instance().loadedForms())
            shown += f->Name() == QLatin1String(name) && f->Visible() ? 1 : 0;
        EXPECT_EQ(shown, 1);
        forms::FormRegistry::instance().clear();
    }
    EXPECT_FALSE(MenuWindowOpener(QStringLiteral("frmInvoice")));
}
