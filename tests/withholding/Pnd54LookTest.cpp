// How the PND54 window looks: each of its three pages filled as a user
// fills a return, on its own and on a 1366 x 768 screen.

#include "Pnd54TestSupport.h"

#include "PictureCheck.h"

#include "platform/forms/QtBridge.h"

#include <QGroupBox>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionGroupBox>

#include <algorithm>

using namespace pnd54test;

namespace {

// Drives the live PND54 window and measures what it draws. One test fills a single return page by
// page and hands each shown page to the picture checks, so values set for one page are still there
// on the next. Another opens lists from their buttons and checks each while it is on screen. The
// last needs no values: it selects each tab in turn and compares widget rectangles with those the
// current style gives for the frames.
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
    // The boxes after the payee's name follow it by index: number, road, city and country at + 1
    // to + 4. Section 70 bis has the same layout from BoxPayee70Bis.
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

TEST_F(Pnd54Look, ThePickersShowTheirColumnsWhole)
{
    frmPND54& w = pnd54();
    certtest::click(w, QStringLiteral("Add"));
    const struct {
        int button;
        const char* picture;
    } pickers[] = {
        {BoxWithholder, "pnd54-withholder-picker"},
        {BoxPayee70, "pnd54-payee-picker"},
        {BoxSignerName1, "pnd54-employee-picker"},
    };
    for (const auto& p : pickers) {
        SCOPED_TRACE(p.picture);
        bool shown = false;
        // The handler must be in place before the click below, because the list is modal and runs
        // inside Click(). Unload ends the list and lets Click() return.
        dialogs->modal(QStringLiteral("frmListView"), [&](forms::Form& list) {
            shown = true;
            picturecheck::CheckPicture(list, QString::fromLatin1(p.picture));
            forms::Unload(list);
        });
        w.CmdField(p.button).Click();
        // The picture check lives in the handler, so without this flag a button that opened no
        // list would pass.
        EXPECT_TRUE(shown);
    }
}

// Each frame's controls stand inside it, below its caption and clear of
// its border, on each of the three pages; the first option of a frame
// below the line under its caption.
TEST_F(Pnd54Look, EachFrameHoldsItsControlsClearOfItsBorder)
{
    frmPND54& w = pnd54();
    for (int page : {PageMain, Page70, Page70Bis}) {
        w.SSTab1.setTab(page);
        for (QGroupBox* frame : forms::qtWidget(w)->findChildren<QGroupBox*>()) {
            // Frames of the tabs not selected are hidden; they are measured when their own page's
            // turn comes.
            if (!frame->isVisible())
                continue;
            SCOPED_TRACE(frame->title().toStdString());
            // initFrom copies only the widget's general state, so the caption and the parts wanted
            // are set by hand; the style needs the text to size the label.
            QStyleOptionGroupBox opt;
            opt.initFrom(frame);
            opt.text = frame->title();
            opt.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxContents;
            const QRect label = frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxLabel, frame);
            const QRect border =
                frame->style()->subControlRect(QStyle::CC_GroupBox, &opt, QStyle::SC_GroupBoxFrame, frame);
            // Inside the border's line, and below the caption.
            QRect room = border.adjusted(1, 1, -1, -1);
            // QRect's bottom() is the last row inside, hence the + 1. With a border top at 8 and a
            // caption on rows 0 to 15, room starts at max(9, 16) = 16.
            room.setTop(std::max(room.top(), label.bottom() + 1));
            // geometry() is relative to the parent, so only direct children share the frame's
            // coordinates. A nested group box is still checked for its own children, as the outer
            // search is recursive.
            for (QWidget* child : frame->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
                if (!child->isVisible() || child->isWindow())
                    continue;
                const QString name = child->objectName().isEmpty() ? child->metaObject()->className()
                                                                    : child->objectName();
                EXPECT_TRUE(room.contains(child->geometry()))
                    << name.toStdString() << " at " << child->geometry().top() << "," << child->geometry().left()
                    << " outside " << room.top() << "," << room.left() << " to " << room.bottom() << ","
                    << room.right();
                // An option, which draws no box of its own, stands clear
                // of the line the frame draws under its caption.
                if (qobject_cast<QRadioButton*>(child)) {
                    // With the caption ending at row 15 and the border at 8, an option may start
                    // at row 19 or lower. Every visible option directly in the frame is held to
                    // this.
                    EXPECT_GE(child->geometry().top(), std::max(border.top(), label.bottom()) + 4)
                        << name.toStdString() << " sits on the frame's top line";
                }
            }
        }
    }
}
