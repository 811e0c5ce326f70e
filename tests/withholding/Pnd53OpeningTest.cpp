// How the PND53 return window opens on a 1366 x 768 screen, where it is
// taller than the main window's area: at its top.

#include "PictureCheck.h"
#include "Pnd3TestSupport.h"

#include "platform/forms/QtBridge.h"
#include "withholding/pnd53/frmPND53.h"

#include <QApplication>

namespace {

struct Pnd53Opening : pnd3test::EnginePnd3Fixture {};

}  // namespace

TEST_P(Pnd53Opening, OpensAtItsTopAt1366x768)
{
    gConnection->Execute(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    frmPND53& w = forms::New<frmPND53>();
    forms::Load(w);
    picturecheck::OpenAt1366(w, QStringLiteral("pnd53-open-1366"));
    QPoint end;
    EXPECT_EQ(picturecheck::InsideScroll(w, &end), QPoint(0, 0));
    EXPECT_GT(end.y(), 0) << "the window does not scroll at 1366 x 768";
    // The focus stays in the window, as the window's own first pick.
    QWidget* focus = QApplication::focusWidget();
    EXPECT_TRUE(focus == forms::qtWidget(w) || forms::qtWidget(w)->isAncestorOf(focus));
    // The toolbar's record counter and the first choice of the withholder
    // are in sight.
    EXPECT_TRUE(picturecheck::InSight(w.txtRecords));
    EXPECT_TRUE(picturecheck::InSight(w.radioField(CertificateReturnEditor::BoxOwnCompany)));
    // Adding, the window stays at its top.
    certtest::click(w, QStringLiteral("Add"));
    QApplication::processEvents();
    EXPECT_EQ(picturecheck::InsideScroll(w), QPoint(0, 0));
}

INSTANTIATE_TEST_SUITE_P(Engines, Pnd53Opening, bothEngines(), engineCaseName);
