// How the PND1 return window looks on each of its three tabs, with a new
// return of every employee, on a 1366 x 768 screen.

#include "Pnd1TestSupport.h"

#include "PictureCheck.h"

using namespace pnd1test;

namespace {

struct Pnd1Look : Pnd1Fixture {};

}  // namespace

TEST_F(Pnd1Look, EachTabOfANewReturnPassesThePictureCheck)
{
    run(QStringLiteral("UPDATE Company SET IS_EXPORT_ONLINE = 'Y'"));
    frmPND1& w = pnd1();
    addReturn(w);
    addLines(w);
    using picturecheck::Allowed;
    // The grid's sliver column "เลือก" keeps the width the line grid
    // declares; its caption is cut.
    const QString sliver = QStringLiteral("the line grid's sliver column keeps its declared width");
    const struct {
        const char* picture;
        std::vector<picturecheck::Exception> exceptions;
    } tabs[] = {
        {"pnd1-header",
         {{QStringLiteral("Picture1"), Allowed::Overlaps, QStringLiteral("the media options are laid over their frame")}}},
        {"pnd1-lines",
         {{QStringLiteral("SSTab1"), Allowed::Clips, sliver},
          {QStringLiteral("Frame1"), Allowed::Clips, sliver},
          {QStringLiteral("MSHFlexGrid1"), Allowed::Clips, sliver}}},
        {"pnd1-totals", {}},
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
