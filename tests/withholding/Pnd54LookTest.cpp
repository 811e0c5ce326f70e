// How the PND54 window looks: each of its three pages filled as a user
// fills a return, on its own and on a 1366 x 768 screen.

#include "Pnd54TestSupport.h"

#include "PictureCheck.h"

using namespace pnd54test;

namespace {

struct Pnd54Look : Pnd54Fixture {};

}  // namespace

TEST_F(Pnd54Look, EachPageFitsAndShowsItsValues)
{
    frmPND54& w = pnd54();
    addSection70(w, QStringLiteral("1,250,000.00"), 25);
    w.txtFieldData(BoxOtherIncomeDetail).setText(QStringLiteral("ค่าบริการที่ปรึกษา"));
    w.txtFieldData(BoxSignerName2).setText(QStringLiteral("นาย สอง"));
    w.txtFieldData(BoxSignerPosition1).setText(QStringLiteral("ผู้จัดการ"));
    w.txtFieldData(BoxSignerPosition2).setText(QStringLiteral("สมุห์บัญชี"));
    w.txtFieldData(BoxPayee70 + 1).setText(QStringLiteral("12"));
    w.txtFieldData(BoxPayee70 + 2).setText(QStringLiteral("Hafenstrasse"));
    w.txtFieldData(BoxPayee70 + 3).setText(QStringLiteral("Hamburg"));
    w.txtFieldData(BoxPayee70 + 4).setText(QStringLiteral("Germany"));
    w.txtFieldData(BoxDocument70).setText(QStringLiteral("FX-0815"));
    w.txtFieldData(BoxSurcharge70).setText(QStringLiteral("1,500.00"));
    w.radioField(BoxWithheld).setValue(true);
    w.SSTab1.setTab(PageMain);
    picturecheck::CheckPicture(w, QStringLiteral("pnd54-main"));
    w.SSTab1.setTab(Page70);
    picturecheck::CheckPicture(w, QStringLiteral("pnd54-section70"));
    EXPECT_TRUE(picturecheck::ScreenFaults(w).isEmpty()) << picturecheck::ScreenFaults(w).join('\n').toStdString();
    w.radioField(BoxSection70Bis).setValue(true);
    w.txtFieldData(BoxPayee70Bis).setText(QStringLiteral("Pacific Holdings Ltd"));
    w.txtFieldData(BoxPayee70Bis + 4).setText(QStringLiteral("China"));
    w.txtFieldData(BoxProfit70Bis).setText(QStringLiteral("2,500,000.00"));
    w.txtFieldData(BoxDocument70Bis).setText(QStringLiteral("FX-0901"));
    w.SSTab1.setTab(Page70Bis);
    picturecheck::CheckPicture(w, QStringLiteral("pnd54-section70bis"));
}
