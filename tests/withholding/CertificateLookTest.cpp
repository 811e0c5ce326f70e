// The certificate window as a user sees it, each of its four tabs while a
// certificate is added (and the agent's inner tab): each picture is
// checked (captions fit, no overlaps) and written as
// kestrova-certificate-*.png to look at (in the temporary folder, or in
// the folder KESTROVA_PICTURES names).

#include "CertificateTestSupport.h"

#include "PictureCheck.h"
#include "RealCompany.h"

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

// A payee's name of 60 characters shows whole in the payee list as it
// drops down.
TEST_F(CertificateLook, ALongPayeeNameShowsWholeInTheDroppedDownList)
{
    run(QStringLiteral("INSERT INTO PUTUKHARK (PUTUKHARK_CODE, PUTUKHARK_NAME, PUTUKHARK_VATID, PUTUKHARK_CARDID, "
                       "PUTUKHARK_ADDRESS, IS_COMPANY) VALUES ('0009', ?, '', '0105559876543', 'กรุงเทพฯ', '1')"),
        {vb::Variant(realcompany::kCustomer)});
    frmBiNaTiJai5& w = window();
    click(w, QStringLiteral("Add"));
    picturecheck::CheckPicture(w, QStringLiteral("certificate-long-payee"));
}
