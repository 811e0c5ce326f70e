// How the PND1K return window looks on each of its three tabs, with a new
// return of every employee, on a 1366 x 768 screen.

#include "Pnd1TestSupport.h"

#include "PictureCheck.h"
#include "withholding/pnd1k/frmPND1K.h"

using namespace pnd1test;

namespace {

struct Pnd1kLook : Pnd1Fixture {};

}  // namespace

TEST_F(Pnd1kLook, EachTabOfANewReturnPassesThePictureCheck)
{
    run(QStringLiteral("UPDATE Company SET PND_PT1 = 'สรรพากรพื้นที่บางรัก'"));
    auto& w = shownWindow<frmPND1K>();
    certtest::click(w, QStringLiteral("Add"));
    w.DcboPayPerson().setText(QStringLiteral("นาง ผู้ลงนาม"));
    w.CboEmployee.setListIndex(0);
    w.CmdAdd.Click();
    using picturecheck::Allowed;
    // The grid's sliver column "เลือก" and the pay date and address kept
    // out of sight keep their declared widths.
    const QString sliver = QStringLiteral("the line grid's hidden and sliver columns keep their declared widths");
    const struct {
        const char* picture;
        std::vector<picturecheck::Exception> exceptions;
    } tabs[] = {
        {"pnd1k-header",
         {{QStringLiteral("Picture2"), Allowed::Overlaps,
           QStringLiteral("the filing-type options are laid over their frame")}}},
        {"pnd1k-lines",
         {{QStringLiteral("SSTab1"), Allowed::Clips, sliver},
          {QStringLiteral("Frame1"), Allowed::Clips, sliver},
          {QStringLiteral("MSHFlexGrid1"), Allowed::Clips, sliver}}},
        {"pnd1k-totals", {}},
    };
    for (int tab = 0; tab < 3; ++tab) {
        SCOPED_TRACE(tabs[tab].picture);
        const std::vector<picturecheck::Exception>& exceptions = tabs[tab].exceptions;
        w.SSTab1.setTab(tab);
        picturecheck::CheckPicture(w, QString::fromLatin1(tabs[tab].picture), exceptions);
        const QStringList faults = picturecheck::ScreenFaults(w, exceptions);
        EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
    }
}
