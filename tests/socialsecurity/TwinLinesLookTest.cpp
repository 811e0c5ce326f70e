// How the lines tabs of the SPS1-03/1 and SPS6-09 windows look: two
// employees listed with the workplace editor open over its cell, and three
// employees with their reasons and the reasons' legend.

#include "Sps110WindowSupport.h"

#include "PictureCheck.h"

#include "socialsecurity/twinwindows/frmSPS1031.h"
#include "socialsecurity/twinwindows/frmSPS609.h"

using namespace sstest;

namespace {

struct TwinLinesLook : Sps110Fixture {
    static void addAll(TwinLinesForm& w)
    {
        click(w, QStringLiteral("Add"));
        w.DcboPayPerson.setText(QStringLiteral("นาง ผู้ลงนาม"));
        w.linesPanel().CboEmployee.setListIndex(0);
        w.linesPanel().CmdAdd.Click();
        w.SSTab1.setTab(1);
    }
};

}  // namespace

TEST_F(TwinLinesLook, Sps1031LinesWithTheWorkplaceEditorOpen)
{
    frmSPS1031& w = shownWindow<frmSPS1031>();
    addAll(w);
    TwinLinesPanel& panel = w.linesPanel();
    panel.MSHFlexGrid1.setRow(2);
    panel.MSHFlexGrid1.setCol(3);
    panel.MSHFlexGrid1.Click();
    ASSERT_TRUE(panel.TextLastCompanyName->Visible());
    panel.TextLastCompanyName->setText(QStringLiteral("บริษัท ก้าวหน้า จำกัด"));
    picturecheck::CheckPicture(
        w, QStringLiteral("sps1031-lines"),
        {{QStringLiteral("TextLastCompanyName"), picturecheck::Allowed::Overlaps,
          QStringLiteral("the editor lies over the cell it edits")}});
    EXPECT_TRUE(picturecheck::InSight(panel.CmdDelete));
}

TEST_F(TwinLinesLook, Sps609LinesWithTheirReasons)
{
    frmSPS609& w = shownWindow<frmSPS609>();
    addAll(w);
    TwinLinesPanel& panel = w.linesPanel();
    panel.MSHFlexGrid1.setRow(2);
    panel.MSHFlexGrid1.setCol(6);
    panel.MSHFlexGrid1.Click();
    picturecheck::CheckPicture(w, QStringLiteral("sps609-lines"));
    EXPECT_TRUE(picturecheck::InSight(panel.Label2));
}
