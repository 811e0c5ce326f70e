// A window built as the system's windows are, drawn to a PNG with Thai
// text (set KESTROVA_SCREENSHOT_DIR to keep the picture).
#include "FormsTestSupport.h"

#include "platform/forms/CheckBox.h"
#include "platform/forms/ComboBox.h"
#include "platform/forms/CommandButton.h"
#include "platform/forms/ControlArray.h"
#include "platform/forms/FlexGrid.h"
#include "platform/forms/Frame.h"
#include "platform/forms/ImageList.h"
#include "platform/forms/Label.h"
#include "platform/forms/MDIForm.h"
#include "platform/forms/Menu.h"
#include "platform/forms/OptionButton.h"
#include "platform/forms/StatusBar.h"
#include "platform/forms/TextBox.h"
#include "platform/forms/Toolbar.h"
#include "platform/forms/WindowImage.h"
#include "platform/vb/CodePage874.h"

#include <QDir>
#include <QImage>
#include <QTemporaryDir>

using namespace forms;
using formstest::FormsFixture;

namespace {

// The main window around the sample: menus, a toolbar and a status bar, filled in the constructor
// so that Show needs no further set-up. Its form name is "frmMain", which differs from the class
// name.
class frmSampleMain : public MDIForm {
public:
    frmSampleMain() : MDIForm(QStringLiteral("frmMain"))
    {
        Move(0, 0, 12600, 8400);
        setCaption(QStringLiteral("Kestrova 1.0 [ ผู้ดูแลระบบ ]"));
        setBackColor(vbWhite);
        mnuFile.setCaption(QStringLiteral("ข้อมูลหลัก"));
        mnuSell.setCaption(QStringLiteral("ซื้อ-ขาย"));
        mnuTax.setCaption(QStringLiteral("ภาษีหัก ณ ที่จ่าย"));
        mnuExit.setCaption(QStringLiteral("จบการทำงาน"));
        // The icon is painted here, so the test depends on no picture file.
        QImage icon(16, 16, QImage::Format_ARGB32);
        icon.fill(qRgb(40, 110, 190));
        Images.Add(QStringLiteral("Tool01"), Picture::fromImage(icon));
        Toolbar1.setImageList(&Images);
        // The buttons have no keys, and all use picture 1, the first in the list since positions
        // start at 1.
        for (const char* caption : {"ใบหักภาษี", "พิมพ์เช็ค", "ใบสั่งซื้อ", "ใบเสนอราคา"})
            Toolbar1.AddButton({}, QString::fromUtf8(caption), ToolbarButton::tbrDefault, 1);
        StatusBar1.AddPanel(QStringLiteral("user"), QStringLiteral("admin"));
        StatusBar1.AddPanel(QStringLiteral("form"), QStringLiteral("frmCustomer")).setAutoSize(StatusBarPanel::sbrSpring);
        StatusBar1.AddPanel(QStringLiteral("date"), {}, StatusBarPanel::sbrDate);
    }
    Menu mnuFile{*this, QStringLiteral("mnuFile")};
    Menu mnuSell{*this, QStringLiteral("mnuSell")};
    Menu mnuTax{*this, QStringLiteral("mnuTax")};
    Menu mnuExit{*this, QStringLiteral("mnuExit")};
    // Toolbar1 is given a pointer to this list. Declared before the toolbar, the list is also
    // destroyed after it, so the pointer stays good for the toolbar's whole life.
    ImageList Images{*this, QStringLiteral("Images")};
    Toolbar Toolbar1{*this, QStringLiteral("Toolbar1")};
    StatusBar StatusBar1{*this, QStringLiteral("StatusBar1")};
};

// A child window with the usual mix of controls: a title, a frame of fields, options, a list, a
// button and a grid. The test measures only the four labels of lblName; the rest is there for the
// picture.
class frmSample : public Form {
public:
    frmSample() : Form(QStringLiteral("frmSample"))
    {
        setMDIChild(true);
        Move(0, 0, 10200, 7200);
        setCaption(QStringLiteral("frmSample: ข้อมูลลูกค้า"));
        lblTitle.Move(120, 120, 9800, 375);
        lblTitle.setCaption(QStringLiteral(" ข้อมูลลูกค้า"));
        lblTitle.setBackColor(0x808080);
        lblTitle.setForeColor(vbWhite);
        lblTitle.setFontBold(true);
        lblTitle.setFontSize(12);
        lblTitle.setBorderStyle(1);
        Frame1.Move(120, 600, 9800, 2300);
        Frame1.setCaption(QStringLiteral("รายละเอียด"));
        // The two arrays run in step: entry i of each makes one row of label and text box.
        const char* labels[] = {"รหัสลูกค้า", "ชื่อลูกค้า", "ที่อยู่", "เลขประจำตัวผู้เสียภาษี"};
        const char* values[] = {"0001", "บริษัท ตัวอย่าง จำกัด", "๑๒๓ ถนนสุขุมวิท แขวงคลองเตย", "0105551234567"};
        // Rows stand 420 apart, at 300, 720, 1140 and 1560, so the last ends at 1875 inside the
        // frame's 2300. Boxes normally end at 2400 + 3500 = 5900, short of the check box and
        // options at 6200. Row 2, the address, has nothing to its right and may run to 9400.
        for (int i = 0; i < 4; ++i) {
            // The call to add makes the element and returns it; lblName(i) can reach it only after
            // that.
            lblName.add(i).Move(240, 300 + 420 * i, 2100, 315);
            lblName(i).setCaption(QString::fromUtf8(labels[i]));
            txtFieldData.add(i).Move(2400, 300 + 420 * i, i == 2 ? 7000 : 3500, 315);
            txtFieldData(i).setText(QString::fromUtf8(values[i]));
        }
        txtFieldData(0).setBackColor(0xD0FFFF);
        chkVat.Move(6200, 300, 3000, 315);
        chkVat.setCaption(QStringLiteral("จดทะเบียนภาษีมูลค่าเพิ่ม"));
        chkVat.setValue(vbChecked);
        // Both options go into Frame1 and share the height of the second row. The first ends at
        // 7700, before the next begins at 7800.
        radioField.add(0, Frame1).Move(6200, 720, 1500, 315);
        radioField(0).setCaption(QStringLiteral("บุคคล"));
        radioField.add(1, Frame1).Move(7800, 720, 1800, 315);
        radioField(1).setCaption(QStringLiteral("นิติบุคคล"));
        radioField(1).setValue(true);
        cboMonth.Move(240, 3000, 2000, 315);
        cboMonth.setStyle(vbComboDropdownList);
        cboMonth.AddItem(QStringLiteral("มกราคม"));
        cboMonth.AddItem(QStringLiteral("กุมภาพันธ์"));
        // Entries count from 0, so this shows the second month.
        cboMonth.setListIndex(1);
        cmdSave.Move(8400, 3000, 1500, 375);
        cmdSave.setCaption(QStringLiteral("บันทึก"));
        MSHFlexGrid1.Move(120, 3500, 9800, 2400);
        MSHFlexGrid1.setCols(5);
        MSHFlexGrid1.setRows(4);
        const char* captions[] = {"เลือก", "เลขที่", "ผู้ถูกหักภาษี", "จำนวนที่จ่าย", "ภาษี"};
        // Together 9100, so all five columns fit the grid's width of 9800.
        const int widths[] = {600, 1200, 4000, 1800, 1500};
        for (int c = 0; c < 5; ++c) {
            MSHFlexGrid1.setColWidth(c, widths[c]);
            // Alignment and text go to the current cell, so row and column must be chosen before
            // either is set.
            MSHFlexGrid1.setRow(0);
            MSHFlexGrid1.setCol(c);
            MSHFlexGrid1.setCellAlignment(FlexGrid::flexAlignCenterCenter);
            MSHFlexGrid1.setText(QString::fromUtf8(captions[c]));
        }
        const char* names[] = {"นายสมชาย ใจดี", "นางสาวกนกพร ศรีสุข", "บริษัท ก้าวหน้า จำกัด"};
        // Row 0 holds the captions, so data rows run from 1 to 3 and take names[r - 1].
        for (int r = 1; r <= 3; ++r) {
            MSHFlexGrid1.setRow(r);
            MSHFlexGrid1.setCol(0);
            // Wingdings draws symbols in place of letters, which is how the first column shows its
            // marks: row 2 gets TickMark, the others "q". The font is set for the current cell,
            // while setTextMatrix below names its cell directly and leaves the choice alone.
            MSHFlexGrid1.setCellFontName(QStringLiteral("Wingdings"));
            MSHFlexGrid1.setCellFontSize(14);
            MSHFlexGrid1.setCellAlignment(FlexGrid::flexAlignCenterCenter);
            MSHFlexGrid1.setText(r == 2 ? QString(QChar(vb::cp874::TickMark)) : QStringLiteral("q"));
            MSHFlexGrid1.setTextMatrix(r, 1, QStringLiteral("1/%1").arg(r));
            MSHFlexGrid1.setTextMatrix(r, 2, QString::fromUtf8(names[r - 1]));
            MSHFlexGrid1.setTextMatrix(r, 3, QStringLiteral("10,000.00"));
            MSHFlexGrid1.setTextMatrix(r, 4, QStringLiteral("300.00"));
        }
    }
    Label lblTitle{*this, QStringLiteral("lblTitle")};
    // Has to come before the controls and arrays that take it as their container, since members
    // are built in the order of declaration.
    Frame Frame1{*this, QStringLiteral("Frame1")};
    ControlArray<Label> lblName{Frame1, QStringLiteral("lblName")};
    ControlArray<TextBox> txtFieldData{Frame1, QStringLiteral("txtFieldData")};
    CheckBox chkVat{Frame1, QStringLiteral("chkVat")};
    ControlArray<OptionButton> radioField{Frame1, QStringLiteral("radioField")};
    ComboBox cboMonth{*this, QStringLiteral("cboMonth")};
    CommandButton cmdSave{*this, QStringLiteral("cmdSave")};
    FlexGrid MSHFlexGrid1{*this, QStringLiteral("MSHFlexGrid1")};
};

// How many pixels of a rectangle are dark (drawn text).
int darkPixels(const QImage& image, const QRect& area)
{
    int n = 0;
    for (int y = area.top(); y <= area.bottom() && y < image.height(); ++y)
        for (int x = area.left(); x <= area.right() && x < image.width(); ++x)
            n += qGray(image.pixel(x, y)) < 100;
    return n;
}

}  // namespace

TEST_F(FormsFixture, SampleWindowWithThaiTextRendersToAPicture)
{
    // The main window is shown first, because the sample is an MDI child.
    auto& main = Default<frmSampleMain>();
    main.Show();
    auto& f = Default<frmSample>();
    f.Show();
    QTemporaryDir temp;
    // Without the variable the pictures go to the temporary folder, which is deleted when the test
    // ends.
    const QString folder = qEnvironmentVariableIsSet("KESTROVA_SCREENSHOT_DIR")
        ? qEnvironmentVariable("KESTROVA_SCREENSHOT_DIR")
        : temp.path();
    const QString childPng = QDir(folder).filePath(QStringLiteral("sample_window.png"));
    const QString mainPng = QDir(folder).filePath(QStringLiteral("sample_main.png"));
    ASSERT_TRUE(SaveWindowImage(f, childPng));
    ASSERT_TRUE(SaveWindowImage(main, mainPng));
    // Read back from disk, which proves that the file holds a picture that can be decoded and not
    // just that saving reported success.
    const QImage image(childPng);
    ASSERT_FALSE(image.isNull());
    // The labels' Thai captions are drawn: dark pixels where each one stands.
    const QImage inside = qtWidget(f)->grab().toImage();
    // The grabbed image is in device pixels, while widget positions are not. At a ratio of 1.5, a
    // label 140 wide covers 210 pixels of the image, so the rectangles below are scaled before
    // counting.
    const double scale = inside.devicePixelRatio();
    for (int i = 0; i < 4; ++i) {
        // The labels sit inside Frame1, so their own positions are relative to the frame; mapTo
        // turns them into positions in the window.
        const QRect label(qtWidget(f.lblName(i))->mapTo(qtWidget(f), QPoint(0, 0)),
                          qtWidget(f.lblName(i))->size());
        const QRect scaled(QPoint(int(label.left() * scale), int(label.top() * scale)),
                           QSize(int(label.width() * scale), int(label.height() * scale)));
        // A low bar on purpose: it tells drawn text from an empty label, but does not check that
        // the letters are right.
        EXPECT_GT(darkPixels(inside, scaled), 20) << i;
    }
}
