// Pictures of the company window's six tabs, to look at the layout:
//   KESTROVA_PICTURES=<folder> test_masterdata --gtest_also_run_disabled_tests
//       --gtest_filter='CompanyLook.*'

#include "CompanyTestSupport.h"

#include "platform/forms/WindowImage.h"

using namespace companytest;

namespace {

struct CompanyLook : CompanyFixture {};

}  // namespace

TEST_F(CompanyLook, DISABLED_EachTab)
{
    const QString out = qEnvironmentVariable("KESTROVA_PICTURES", folder());
    fillCompany();
    run(QStringLiteral("UPDATE Company SET COMPANY_ADDR4 = '99/1', COMPANY_ADDR7 = 'สุขุมวิท', "
                       "COMPANY_ADDR10 = 'กรุงเทพมหานคร', COMPANY_LOGO = 'logo.png'"));
    writePicture(imagesFile(QStringLiteral("logo.png")), 365, 120);
    frmCompany& w = window();
    w.Show();
    click(w, QStringLiteral("Edit"));
    for (int tab = 0; tab < w.SSTab1.Tabs(); ++tab) {
        w.SSTab1.setTab(tab);
        EXPECT_TRUE(forms::SaveWindowImage(w, QStringLiteral("%1/company-tab%2.png").arg(out).arg(tab)));
    }
    click(w, QStringLiteral("Cancel"));
    w.SSTab1.setTab(3);
    EXPECT_TRUE(forms::SaveWindowImage(w, out + QStringLiteral("/company-browse.png")));
}
