// How the PND3 return window looks, browsing and adding, and its foot on a
// 1366 x 768 screen.

#include "Pnd3TestSupport.h"

#include "PictureCheck.h"

namespace {

// The tests here store certificates before the window opens, start a return, tick a certificate,
// and compare the window as drawn at that point.
struct Pnd3Look : pnd3test::Pnd3Fixture {};

}  // namespace

TEST_F(Pnd3Look, BrowsingAndAdding)
{
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"),
           {{"TYPE1", "1000", "30"}, {"TYPE5_3", "500", "15"}}});
    frmPND3& w = pnd3();
    picturecheck::CheckPicture(w, QStringLiteral("pnd3-browse"));
    addReturn(w);
    tick(w, QStringLiteral("1/1"));
    picturecheck::CheckPicture(w, QStringLiteral("pnd3-add"));
}

TEST_F(Pnd3Look, OnA1366x768ScreenTheTotalsAndTheExportButtonComeIntoSight)
{
    // Set before pnd3() opens the window, so that it opens for a company marked for online export,
    // which the export button in the test's name goes with.
    gConnection->Execute(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    store({QStringLiteral("1"), QStringLiteral("1"), QStringLiteral("นาย ก"), {{"TYPE1", "1000", "30"}}});
    frmPND3& w = pnd3();
    addReturn(w);
    tick(w, QStringLiteral("1/1"));
    checkFootAt1366(w, QStringLiteral("pnd3-1366"), QStringLiteral("pnd3-foot-1366"));
}
