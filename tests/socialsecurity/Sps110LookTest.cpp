// How the SPS1-10 window looks: both tabs of a return being added, every
// employee ticked, at its own size and on a 1366 x 768 screen; and the
// twins' first tab.

#include "Sps110WindowSupport.h"

#include "PictureCheck.h"

#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

using namespace sstest;

namespace {

struct Sps110Look : Sps110Fixture {};

}  // namespace

TEST_F(Sps110Look, BothTabsOfATickedReturnFit)
{
    frmSPS110& w = sps110();
    addReturn(w);
    w.Option2.setValue(true);
    w.txtFieldData(frmSPS110::BoxType2Detail).setText(QStringLiteral("1 แผ่น"));
    w.SelectAll.Click();
    picturecheck::CheckPicture(w, QStringLiteral("sps110-main"));
    w.SSTab1.setTab(1);
    EXPECT_EQ(w.Label1.Caption().left(15), QStringLiteral("ข้อมูลของเดือน "));
    picturecheck::CheckPicture(w, QStringLiteral("sps110-employees"));
    for (forms::Control* c : std::initializer_list<forms::Control*>{
             &w.txtFieldData(frmSPS110::BoxSalaryTotal), &w.txtFieldData(frmSPS110::BoxGrandTotal), &w.ClearAll}) {
        SCOPED_TRACE(c->Name().toStdString());
        EXPECT_TRUE(picturecheck::InSight(*c));
    }
}

TEST_F(Sps110Look, TheTwinsFirstTabFits)
{
    frmSPS1031& sps1031 = shownWindow<frmSPS1031>();
    click(sps1031, QStringLiteral("Add"));
    picturecheck::CheckPicture(sps1031, QStringLiteral("sps1031-main"));
    frmSPS609& sps609 = shownWindow<frmSPS609>();
    click(sps609, QStringLiteral("Add"));
    picturecheck::CheckPicture(sps609, QStringLiteral("sps609-main"));
}
