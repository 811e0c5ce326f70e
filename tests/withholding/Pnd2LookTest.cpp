// How the PND2 and PND2K return windows look on each of their three tabs,
// with a new return of every individual payee, on a 1366 x 768 screen.

#include "CertificateTestSupport.h"

#include "PictureCheck.h"

#include "withholding/pnd2/frmPND2.h"
#include "withholding/pnd2/frmPND2K.h"

namespace {

struct Pnd2Look : certtest::CertificateFixture {
    // `options`: the picture box the media options stand in over their frame.
    void check(LineEntryReturnEditor& w, const QString& name, const QString& options)
    {
        certtest::click(w, QStringLiteral("Add"));
        w.CboEmployee.setListIndex(0);
        w.CmdAdd.Click();
        using picturecheck::Allowed;
        const QString sliver = QStringLiteral("the line grid's sliver and key columns keep their declared widths");
        const std::vector<picturecheck::Exception> pictures = {
            {options, Allowed::Overlaps, QStringLiteral("the media options are laid over their frame")}};
        const std::vector<picturecheck::Exception> grid = {{QStringLiteral("SSTab1"), Allowed::Clips, sliver},
                                                           {QStringLiteral("Frame1"), Allowed::Clips, sliver},
                                                           {QStringLiteral("MSHFlexGrid1"), Allowed::Clips, sliver}};
        const std::vector<picturecheck::Exception> none;
        const std::vector<picturecheck::Exception>* exceptions[] = {&pictures, &grid, &none};
        const char* tabs[] = {"header", "lines", "totals"};
        for (int tab = 0; tab < 3; ++tab) {
            SCOPED_TRACE(tabs[tab]);
            w.SSTab1.setTab(tab);
            picturecheck::CheckPicture(w, name + QLatin1Char('-') + QString::fromLatin1(tabs[tab]), *exceptions[tab]);
            const QStringList faults = picturecheck::ScreenFaults(w, *exceptions[tab]);
            EXPECT_TRUE(faults.isEmpty()) << faults.join(QLatin1Char('\n')).toStdString();
        }
    }
};

}  // namespace

TEST_F(Pnd2Look, EachTabOfANewPnd2ReturnPassesThePictureCheck)
{
    check(shownWindow<frmPND2>(), QStringLiteral("pnd2"), QStringLiteral("Picture2"));
}

TEST_F(Pnd2Look, EachTabOfANewPnd2kReturnPassesThePictureCheck)
{
    check(shownWindow<frmPND2K>(), QStringLiteral("pnd2k"), QStringLiteral("Picture1"));
}
