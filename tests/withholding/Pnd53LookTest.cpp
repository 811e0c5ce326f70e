// How the PND53 return window looks with ticked certificates, and its foot
// on a 1366 x 768 screen, also with the notice of a certificate changed
// since the return's save.

#include "Pnd3TestSupport.h"
#include "RealCompany.h"

#include "withholding/pnd53/frmPND53.h"

namespace {

struct Pnd53Look : pnd3test::Pnd3Fixture {};

}  // namespace

TEST_F(Pnd53Look, ATickedGridFitsAndItsFootComesIntoSightAt1366x768)
{
    gConnection->Execute(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    const std::map<QString, const char*> juristic = {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}};
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("บริษัท ก้าวหน้า จำกัด"),
           {{"TYPE1", "10000", "300"}, {"TYPE5_3", "500", "15"}}, juristic});
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("ห้างหุ้นส่วนจำกัด สยามค้า"),
           {{"TYPE1", "2500", "75"}}, juristic});
    store({QStringLiteral("1"), QStringLiteral("3"), QStringLiteral("บริษัท ค จำกัด"), {{"TYPE1", "300", "9"}},
           juristic});
    // A payee's name of 60 characters: whole in its cell or in its tooltip.
    store({QStringLiteral("1"), QStringLiteral("4"), realcompany::kCustomer, {{"TYPE1", "1000", "30"}}, juristic});
    frmPND53& w = shownWindow<frmPND53>();
    addReturn(w);
    tick(w, QStringLiteral("1/1"));
    tick(w, QStringLiteral("1/3"));
    checkFootAt1366(w, QStringLiteral("pnd53-add"), QStringLiteral("pnd53-foot-1366"));
}

TEST_F(Pnd53Look, TheNoticeOfACertificateChangedSinceTheSaveFitsAt1366x768)
{
    gConnection->Execute(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    const std::map<QString, const char*> juristic = {{QStringLiteral("P3"), "0"}, {QStringLiteral("P53"), "1"}};
    // Named in the notice by a payee's name of 60 characters.
    const qint32 changed =
        store({QStringLiteral("1"), QStringLiteral("1"), realcompany::kCustomer, {{"TYPE1", "1000", "30"}}, juristic});
    store({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("บริษัท ค จำกัด"), {{"TYPE1", "300", "9"}},
           juristic});
    saveNew(shownWindow<frmPND53>(), {"1/1", "1/2"});
    run(QStringLiteral("UPDATE BIHARKNATIJAI SET TYPE1_HARKWI = 999999.99 WHERE ID = ?"), {changed});
    forget();
    frmPND53& w = shownWindow<frmPND53>();
    ASSERT_TRUE(w.lblChanged.Visible());
    checkFootAt1366(w, QStringLiteral("pnd53-changed"), QStringLiteral("pnd53-changed-foot-1366"));
}
