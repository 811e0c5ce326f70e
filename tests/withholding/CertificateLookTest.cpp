// The certificate window as a user sees it, each of its four tabs while a
// certificate is added (and the agent's inner tab): each picture is
// checked (captions fit, no overlaps) and written as
// kestrova-certificate-*.png to look at (in the temporary folder, or in
// the folder KESTROVA_PICTURES names).

#include "CertificateTestSupport.h"

#include "PictureCheck.h"

using namespace certtest;

namespace {

struct CertificateLook : CertificateFixture {};

}  // namespace

TEST_F(CertificateLook, EachTab)
{
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    fillNew(w, QStringLiteral("1,250,000.00"));
    for (int tab = 0; tab < w.SSTab1.Tabs(); ++tab) {
        SCOPED_TRACE(tab);
        w.SSTab1.setTab(tab);
        picturecheck::CheckPicture(w, QStringLiteral("certificate-tab%1").arg(tab));
    }
    w.SSTab1.setTab(0);
    w.SSTab2.setTab(1);
    picturecheck::CheckPicture(w, QStringLiteral("certificate-agent"));
}
