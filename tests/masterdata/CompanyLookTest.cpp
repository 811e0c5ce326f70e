// The company window as a user sees it, each of its six tabs while editing
// and one while browsing: each picture is checked (captions fit, no
// overlaps) and written as kestrova-company-*.png to look at (in the
// temporary folder, or in the folder KESTROVA_PICTURES names).

#include "CompanyTestSupport.h"

#include "PictureCheck.h"

using namespace companytest;

namespace {

struct CompanyLook : CompanyFixture {};

}  // namespace

TEST_F(CompanyLook, EachTab)
{
    fillCompany();
    run(QStringLiteral("UPDATE Company SET COMPANY_ADDR4 = '99/1', COMPANY_ADDR7 = 'สุขุมวิท', "
                       "COMPANY_ADDR10 = 'กรุงเทพมหานคร', COMPANY_LOGO = 'logo.png'"));
    writePicture(imagesFile(QStringLiteral("logo.png")), 365, 120);
    frmCompany& w = window();
    w.Show();
    click(w, QStringLiteral("Edit"));
    for (int tab = 0; tab < w.SSTab1.Tabs(); ++tab) {
        SCOPED_TRACE(tab);
        w.SSTab1.setTab(tab);
        picturecheck::CheckPicture(w, QStringLiteral("company-tab%1").arg(tab));
    }
    click(w, QStringLiteral("Cancel"));
    w.SSTab1.setTab(3);
    picturecheck::CheckPicture(w, QStringLiteral("company-browse"));
}
